/*
 * Fills the build queue with a row for each running job, those of allBuildItemVos first, then
 * those of allFortressBuildItemVos. Each row counts down on its own one-second clock. The first
 * one that finds its job over has the window run initData again, which refills the list or closes
 * the window.
 */
#include "base/windows/build_list_win.h"

#include "app/goods.h"
#include "app/names/base.h"
#include "app/names/shop.h"
#include "app/rows.h"
#include "app/state/base.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "base/build.h"
#include "base/windows/speed_up_wins.h"
#include "protocol/proto_user_info.h"
#include "texts/base/base.h"
#include "ui/sprite.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr float kBarSeconds = 0.2F;

// The same test picks the rows and ends them, so a rebuild that a finished job set off does not
// list that job again.
bool hasJob(const Handle<Build>& build) { return build->missionId > 0 && build->isUpgrading(); }

/// One job, or the offer of a further build line.
class ItemBuildListWinBuildList final : public View {
 public:
  void initData(Handle<Build> build) {
    buildVo = build;
    setSprite("buildImg", build->picture());
    // A tower shows its present level, another building the one it is rising to: at lv 3 they read
    // 3 and 4.
    setText("tipsLab", build->isTower() ? Inter(text::BuildingTower, build->lv, build->buildName)
                                        : Inter(text::UpgradingTo, build->lv + 1, build->buildName));
    onTap("speedUpBt", [build] { BuildingSpeedUpWin::open(build); });
    every("clock", 0, 1, [this] { showTimeLeft(); });
  }

  // Starts no clock, as there is no job in buildVo for showTimeLeft to read.
  void showGoVip() {
    for (const char* part : {"speedUpBt", "barImg", "buildImg"}) setActive(part, false);
    for (const char* part : {"goBt", "vipImg"}) setActive(part, true);
    setText("tipsLab", Inter(text::MoreLinesWithVip));
    onTap("goBt", [] {
      openWindow(WinName::VipWin);
      for (auto name : {WinName::BuildListWin, WinName::BuildInfoWin, WinName::SpaceTowerUpgradeWin}) {
        Windows::close(name);
      }
    });
  }

 private:
  void showTimeLeft() {
    if (!hasJob(buildVo)) return BuildListWin::Instance->initData();
    tween::fill(get<Sprite>("barImg"), buildVo->jobProgress(), kBarSeconds);
    setText("speedUpBt/timeLab", IncClass::secondToTime(buildVo->nowTime));
  }

  Handle<Build> buildVo;
};

}  // namespace

void BuildListWin::started() { initData(); }

void BuildListWin::initData() {
  auto jobs = Common::allBuildItemVos.filter(hasJob);
  jobs.append(Common::allFortressBuildItemVos.filter(hasJob));
  const Handle<Node> buildList = get("buildListBox/buildListGridBox/buildList");
  fillRows<ItemBuildListWinBuildList>(buildList, jobs);

  const proto_user_info& player = *Common::userVo;
  // With 2 lines, 1 job closes the window. 2 jobs keep it open, and if max_build_line is 3, the
  // offer follows as the last row.
  if (jobs.size() < player.now_build_line) return closeWin();
  if (player.now_build_line < player.max_build_line) addRow<ItemBuildListWinBuildList>(buildList)->showGoVip();
}

}  // namespace pelundo
