/*
 * Describes the building in Common::nowBuild and, in upgrade mode, what its next level brings and
 * demands. initData sets the mode and refreshData redraws the whole window from the building's
 * record, so both can run again at any time. The requirement rows decide whether the upgrade
 * button is enabled. A tap on it checks the cost and the build line before a request is sent and
 * the window closes.
 */
#include "base/windows/build_info_win.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/names/base.h"
#include "app/rows.h"
#include "app/state/base.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "base/build.h"
#include "base/build_rules.h"
#include "protocol/103_buildings.h"
#include "protocol/proto_user_info.h"
#include "tables/build_sort_config.h"
#include "tables/build_up_config.h"
#include "tables/eff_config.h"
#include "texts/app/attributes.h"
#include "texts/hud/hud.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

constexpr char kRequirements[] = "lvUpBox/buildListBox/buildGridBox/buildList";
constexpr char kLevelUpButton[] = "lvUpBox/buildLvUpBt";
constexpr char kGainColor[] = "[2CFF72]";

std::string levelText(int lv) { return IncClass::showLevel(lv); }

/// A building that the next level needs.
class ItemBuildInfoLvUpBuildList final : public View {
 public:
  // A missing building reads as locked, while one that is merely too low shows the level it needs.
  // Only an unmet row gets the tap handlers, on the row itself and on its button.
  void initData(const proto_build_front_info& needed, bool exists, bool isMet) {
    if (const auto level = findBuildLevel(needed.build_sort_id, needed.need_lv)) setSprite("buildImg", level->Pic);
    setText("nameLab", build_sort_config::GetObj(needed.build_sort_id)->Name());
    setText("buildLv", exists ? levelText(needed.need_lv) : Inter(text::Locked));
    for (const char* label : {"nameLab", "buildLv"}) {
      get<Label>(label)->setColor(isMet ? ColorType::GreenColor : ColorType::RedColor);
    }
    setActive("goBt", !isMet);
    setActive("metImg", isMet);
    if (isMet) return;
    for (const char* control : {"", "goBt"}) onTap(control, [sort = needed.build_sort_id] { goTo(sort); });
  }

 private:
  static void goTo(int buildSortId) {
    // The window closes only if the way to that building was found.
    if (goToBuilding(buildSortId)) Windows::close(WinName::BuildInfoWin);
  }
};

}  // namespace

struct BuildInfoWin::Effect {
  int effId;
  float now;
  float next;
  float max;
};

void BuildInfoWin::created() {
  onTap(kLevelUpButton, [this] { levelUp(); });
}

void BuildInfoWin::initData(bool isShowUp) {
  // The mode has to be set before the refresh, which reads it in each part of the window.
  this->isShowUp = isShowUp;
  refreshData();
}

void BuildInfoWin::refreshData() {
  const Handle<Build> build = Common::nowBuild;
  // Opened without a chosen building, or with one that has no record, the window closes itself.
  if (!build || !build->dataVo) return closeWin();
  const proto_build_info& record = *build->dataVo;
  showBuilding(build);
  showEffect("buildInfoPanel1", {record.eff_id1, record.eff_num1, record.eff_next_num1, record.eff_num_max1});
  showEffect("buildInfoPanel2", {record.eff_id2, record.eff_num2, record.eff_next_num2, record.eff_num_max2});
  showUpgrade(build);
}

void BuildInfoWin::showBuilding(const Build& build) {
  const auto kind = build_sort_config::GetObj(build.buildSortId);
  setText("buildTitle", kind->Name());
  setText("buildInfoTxt", kind->Info());
  setActive("buildInfoTxt", !isShowUp);
  setSprite("buildInfoImg", build.picture());
  setText("buildLv", levelText(build.lv));

  // The gain is a difference: 1200 hit points at the next level against 1000 now reads (+200).
  const int hpGain = build.dataVo->next_max_hp - build.maxHp;
  const std::string gain = isShowUp ? colored(ColorType::Green, concat("(+", IncClass::showGrouped(hpGain), ")")) : "";
  setText("hpNumLab", IncClass::showGroupedOf(build.nowHp, build.maxHp) + gain);
  setFill("hpBarImg", ratio(build.nowHp, build.maxHp));
}

void BuildInfoWin::showEffect(std::string_view panelName, const Effect& effect) {
  Node& panel = get(panelName);
  // A maximum of 0 marks an unused effect. Its panel is hidden, and the early return keeps 0 from
  // being used as a divisor.
  panel.setActive(effect.max != 0);
  if (effect.max == 0) return;
  panel.get<Sprite>("numImg")->setFill(ratio(effect.now, effect.max));
  panel.get<Sprite>("numNextImg")->setFill(ratio(effect.next, effect.max));
  // Made transparent rather than inactive, so the bar for the next level keeps its fill in both
  // modes.
  panel.get("numNextImg")->setAlpha(isShowUp ? 1 : 0);

  // Both values become whole numbers before the subtraction, so the number shown plus the gain
  // shown equals the whole next value.
  const int now = toInt(effect.now);
  const std::string gain =
      isShowUp ? colored(kGainColor, concat("(+", IncClass::showGrouped(toInt(effect.next) - now), ")")) : "";
  const std::string wording = effect.effId > 0 ? eff_config::GetObj(effect.effId)->Name() : "";
  panel.get<Label>("numInfo")->setText(formatText(wording, IncClass::showGrouped(now) + gain));
}

void BuildInfoWin::showUpgrade(const Build& build) {
  const proto_build_info& record = *build.dataVo;
  const proto_user_info& player = *Common::userVo;
  const bool hasNext = static_cast<bool>(findBuildLevel(build.buildSortId, build.lv + 1));
  // The cap comes from the player's civilization. At a cap of 10, a level 10 building shows the
  // cap notice if level 11 exists, and both the cost box and the button are hidden.
  const bool isCapped = record.lv >= player.civilization_max_build_lv;

  setActive("lvUpBox", isShowUp);
  setText("nextBuildLv", levelText(build.lv + 1));
  setActive("nextBuildLv", isShowUp && hasNext);
  setActive("lvUpBox/maxLvTipsLab", !hasNext);
  setText("lvUpBox/nowMaxTipsLab", Inter(text::BuildLevelCap, player.civilization_max_build_lv));
  setActive("lvUpBox/nowMaxTipsLab", isCapped && hasNext);
  setActive(kLevelUpButton, !isCapped);

  setActive("lvUpBox/costBox", !isCapped && hasNext);
  showCost(*this, "lvUpBox/costBox/lvUpGameMoney", record.need_game_money, player.game_money);
  showCost(*this, "lvUpBox/costBox/lvUpMetal", record.need_met, player.metal);
  showCost(*this, "lvUpBox/costBox/lvUpParticle", record.need_par, player.particle);
  setText("lvUpBox/costBox/buildCountTime", IncClass::secondToTime(record.next_need_time));

  get(kRequirements)->destroyChildren();
  bool areAllMet = true;
  // The &= calls addRequirement for every entry. A short-circuiting && would stop adding rows
  // after the first unmet one.
  for (const auto& needed : record.front_list) areAllMet &= addRequirement(*needed);
  // A building without requirements leaves the flag true, so its button is enabled.
  get<Button>(kLevelUpButton)->setEnabled(areAllMet);
}

// Adds the row and reports whether it is met. Having level 5 where 5 is needed is enough; a
// building that does not exist is never met.
bool BuildInfoWin::addRequirement(const proto_build_front_info& needed) {
  const auto build =
      Common::allBuildItemVos.find([&](auto& each) { return each->buildSortId == needed.build_sort_id; });
  const bool isMet = build && build->lv >= needed.need_lv;
  addRow<ItemBuildInfoLvUpBuildList>(get(kRequirements), needed, static_cast<bool>(build), isMet);
  return isMet;
}

void BuildInfoWin::levelUp() {
  const Handle<Build> build = Common::nowBuild;
  // The cost is checked before the build line, and a failure of either leaves the window open with
  // nothing sent.
  if (!build || !checkUpgradeCost(*build->dataVo) || !checkBuildLineIsFree()) return;
  Net::send(send_build_up{.build_id = build->buildId});
  closeWin();
}

}  // namespace pelundo
