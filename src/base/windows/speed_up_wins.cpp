/*
 * Drives the two speed-up windows: a one-second clock calls tick, and showProgress hands the
 * seconds left to the bar, the label and every row. The building window counts down its own copy
 * of the job, which initData replaces, while the repair window reads Common::nowBuild at each
 * tick. A use in a row comes back through useItem, which only sends a request, so the shorter time
 * shows once the job or the building has been updated.
 */
#include "base/windows/speed_up_wins.h"

#include "app/constants/goods.h"
#include "app/rows.h"
#include "app/state/base.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "base/build.h"
#include "base/windows/speed_up_row.h"
#include "protocol/103_buildings.h"
#include "protocol/proto_user_info.h"
#include "tables/build_sort_config.h"
#include "tables/item_config.h"
#include "texts/app/units.h"
#include "ui/sprite.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr char kClock[] = "clock";
constexpr char kTitle[] = "buildInfoBox/buildInfoLab";
constexpr float kBarSeconds = 0.2F;

/// A building's job leads to its next level; a tower is put up at the level of its kind.
std::string titleOf(const BuildJob& job) {
  const std::string kind = build_sort_config::GetObj(job.buildSortId)->Name();
  if (job.buildSortId != BuildSort::Fortress) return Inter(text::NameAndLevel, kind, job.lv + 1);
  return Inter(text::NameAndLevel, job.buildName.empty() ? kind : job.buildName, job.lv);
}

}  // namespace

// A snapshot: later changes of the building reach the window only through another initData.
BuildJob BuildJob::of(const Build& build) {
  return {.id = build.id,
          .buildSortId = build.buildSortId,
          .missionId = build.missionId,
          .lastTime = build.nowTime,
          .needTime = build.needTime,
          .lv = build.lv,
          .position = build.position,
          .buildName = build.buildName};
}

// Appends to allItemList, so a second call on the same window would double the rows.
void SpeedUpWin::addRows(int itemSortId) {
  auto items = item_config::findAll([&](const auto& item) { return item.Item_Sort_Id == itemSortId; });
  items.sortBy([](auto item) { return item->Num; });
  const Row::Use use{this, [this](int itemId, int count) { useItem(itemId, count); }};
  for (const auto& item : items) {
    allItemList.push_back(addRow<Row>(get("chooseBox/chooseListBox/chooseList"), item->Id, use));
  }
}

void SpeedUpWin::showProgress(float progress, int secondsLeft) {
  tween::fill(get<Sprite>("buildInfoBox/lvUpPro"), progress, kBarSeconds);
  setText("buildInfoBox/lvUpTime", IncClass::secondToTime(secondsLeft));
  for (Row& row : allItemList) row.refreshData(secondsLeft);
}

void SpeedUpWin::restartClock() {
  // initData may run again on an open window; without this, the old countdown could go on beside
  // the new one.
  cancelTimer(kClock);
  every(kClock, 0, 1, [this] { tick(); });
}

void SpeedUpWin::stopAndClose() {
  cancelTimer(kClock);
  closeWin();
}

void BuildingSpeedUpWin::open(const BuildJob& job) {
  if (auto* window = ensureWindow<BuildingSpeedUpWin>()) window->initData(job);
}

void BuildingSpeedUpWin::created() {
  // The rows have to exist before initData, which refreshes them and points at one.
  addRows(ItemSort::AddBuildSpeed);
  // The tutorial addresses the rows by these names.
  int place = 0;
  for (Row& row : allItemList) row.node().setName(concat(row.node().name(), ++place));
}

void BuildingSpeedUpWin::started() {
  // job_ starts with missionId 0, so a window that was given no job closes here.
  if (job_.missionId == 0) stopAndClose();
}

void BuildingSpeedUpWin::initData(const BuildJob& job) {
  job_ = job;
  setText(kTitle, titleOf(job));
  // With 150 of 600 seconds left, the bar stands at 450 of 600, or 0.75.
  showProgress(ratio(job.needTime - job.lastTime, job.needTime), job.lastTime);
  restartClock();
  pointAtBestItem();
}

void BuildingSpeedUpWin::pointAtBestItem() {
  // std::ranges::min must not be given an empty range, hence the first test.
  if (allItemList.empty() || job_.lastTime < 1 || Common::userVo->new_step != 0) return;
  // With 1500 seconds left, an item of 300 is off by 1200 and one of 3600 by 2100, so the first is
  // chosen. On a tie the earlier, smaller item wins.
  const auto misfit = [this](const Handle<Row>& row) { return std::abs(row->secondsPerItem() - job_.lastTime); };
  std::ranges::min(allItemList.items(), {}, misfit)->showHint();
}

void BuildingSpeedUpWin::tick() {
  // Tested before the countdown, so the tick that reaches 0 still shows it and the next one closes
  // the window.
  if (job_.lastTime < 1) return stopAndClose();
  --job_.lastTime;
  showProgress(ratio(job_.needTime - job_.lastTime, job_.needTime), job_.lastTime);
}

void BuildingSpeedUpWin::useItem(int itemId, int count) {
  Net::send(send_fast_build_up{.mission_id = job_.missionId, .item_id = itemId, .item_num = count});
}

void RepairSpeedUpWin::started() {
  if (!Common::nowBuild) return closeWin();
  setText(kTitle, Inter(text::NameAndLevel, Common::nowBuild->buildName, Common::nowBuild->lv));
  addRows(ItemSort::BuildRepair);
  restartClock();
}

void RepairSpeedUpWin::tick() {
  const Handle<Build> build = Common::nowBuild;
  // Without a building only the clock stops; a finished repair closes the window too.
  if (!build) return cancelTimer(kClock);
  if (build->repairTimeNum <= 0) return stopAndClose();
  // The bar follows the hit points, not the time: 300 of 1200 fills a quarter, whatever the
  // seconds left.
  showProgress(ratio(build->nowHp, build->maxHp), toInt(build->repairTimeNum));
}

void RepairSpeedUpWin::useItem(int itemId, int count) {
  const Build& build = Common::nowBuild;
  Net::send(
      send_fast_repair_build{.build_posi_id = build.position, .id = build.id, .item_id = itemId, .item_num = count});
}

}  // namespace pelundo
