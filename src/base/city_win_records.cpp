// How the server's records reach the buildings, and the windows that are open over them.

#include <utility>

#include "app/constants/goods.h"
#include "app/contracts/base.h"
#include "app/contracts/login.h"
#include "app/contracts/social.h"
#include "app/goods.h"
#include "app/names/base.h"
#include "app/navigation.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/base.h"
#include "app/state/navigation.h"
#include "app/window.h"
#include "base/build.h"
#include "base/city_win.h"
#include "base/item_wreckage.h"
#include "base/untold_attacks.h"
#include "base/windows/speed_up_wins.h"
#include "platform/preferences.h"
#include "protocol/103_buildings.h"
#include "protocol/present.h"
#include "support/numbers.h"

namespace pelundo {
namespace {

using Record = Ref<proto_build_info>;

constexpr float kLevelUpEffectSeconds = 1;

bool isTowerKind(const Record& record) { return record->build_sort_id == BuildSort::Fortress; }

bool opensTowerSlots(const Record& record) { return record->build_sort_id == BuildSort::CityDef && record->lv > 0; }

// Keyed on build_id: a known entry is overwritten in place, so the list keeps its order, and a new
// one goes to the end. With ids 4 and 7 held, a record for 7 takes the second slot and one for 9
// becomes the third.
void replaceOrAdd(List<Record>& records, const Record& newer) {
  const int index = records.findIndex([&](const Record& each) { return each->build_id == newer->build_id; });
  if (index < 0) return records.push_back(newer);
  records[index] = newer;
}

void celebrateLevel(Build& build) {
  addTemplate("ItemCoreDeviceWinUpgradeEff", build)->destroyAfter(kLevelUpEffectSeconds);
  SoundAction::PlayUISound(SoundName::lvUpTip);
}

/// A tower kind's record holds the upgrade of the kind, which only the tower upgrade window speeds up.
void refillSpeedUpWin(const Record& record) {
  auto* window = opened<BuildingSpeedUpWin>();
  // A speed-up window open on another job is left alone; the match is by the record's id, not its
  // build_id.
  if (!window || window->job().id != record->id) return;
  if (isTowerKind(record) && !Windows::isOpen(WinName::SpaceTowerUpgradeWin)) return;
  const auto& equipment = record->equip_id_list;
  window->initData({
      .id = record->id,
      .buildSortId = record->build_sort_id,
      .missionId = record->mission_id,
      .lastTime = record->need_time,
      .needTime = record->next_need_time,
      .lv = record->lv,
      .buildName = equipment.empty() ? "" : IncClass::getGoodsVo(GoodsSort::Equip, equipment.front())->name,
  });
}

// Picks the lowest level among buildings whose missionId is 0 and which have a price in game
// money, so of levels 3, 1 and 2 the 1 wins. It opens nothing itself: it leaves the target in
// Common, and finishMerge calls autoOpenWin after it.
void pointAtLowestBuilding() {
  auto idle =
      Common::allBuildItemVos.filter([](auto& each) { return each->missionId == 0 && each->needGameMoney > 0; });
  if (idle.empty()) return;
  idle.sortBy([](auto& each) { return each->lv; });
  Common::autoOpenWin = WinName::CityWin;
  Common::autoOpenBuildId = idle.front()->buildId;
  Common::isTipBuildUpButton = true;
}

// The record is changed in place, so buildFortressVos already holds the new time and mission when
// the window is refreshed. An id not in that list changes nothing.
void startTowerUpgrade(const recv_build_up& reply) {
  const Record kind = Common::buildFortressVos.find([&](auto& each) { return each->id == reply.user_build_id; });
  if (!kind) return;
  kind->need_time = reply.time;
  kind->mission_id = reply.mission_id;
  Windows::refresh(WinName::SpaceTowerUpgradeWin);
}

void reportAttacks(Ref<recv_get_user_atk_info> attacks) {
  openWindow<IUnderAttackWin>([attacks](auto& window) { window.initData(attacks); });
}

}  // namespace

// While the window is inactive, frames other than the raid push are dropped here, not queued.
void CityWin::requestData(const ServerData& frame) {
  // A raid pushed while the player is on the map or in a battle waits for him in the base.
  if (!active()) {
    if (frame.HeadData == recv_get_user_atk_info::kId) {
      handle(frame, [](Ref<recv_get_user_atk_info> push) { UntoldAttacks::hold(std::move(push)); });
    }
    return;
  }
  handle(
      frame,
      [this](const recv_get_build_list& reply) {
        mergeBuildList(reply.build_list);
        showWreckage(reply.wreckage_list);
      },
      [this](const recv_build_ref& reply) { mergeBuildList(reply.build_list); },
      [this](const recv_build_up& reply) { startUpgrade(reply); },
      [this](const recv_ref_wreckage_list& push) { showWreckage(push.wreckage_list); },
      [](Ref<recv_get_user_atk_info> reply) { reportAttacks(reply); });
}

void CityWin::tellHeldAttacks() {
  if (auto held = UntoldAttacks::take()) reportAttacks(std::move(held));
}

// Taking the held raid and discarding it keeps it from being reported after the window is gone.
void CityWin::destroyed() { UntoldAttacks::take(); }

void CityWin::mergeBuildList(const List<Record>& list) {
  // Buildings that the list holds absent are left out, and so are a tower kind's absent places.
  const List<Record> records = present(list);
  for (const Record& record : records) record->posi_list = present(record->posi_list);
  // First, because a slot that is hidden would not start its countdown.
  if (records.any(opensTowerSlots)) {
    for (Build& slot : Common::allFortressBuildItemVos) slot.setActive(true);
  }
  for (const Record& record : records) {
    // Runs before the merge of the same record, so for a tower kind the slot's own job, set in
    // mergeTowerKind, is what the window ends up with when it is open on one of that kind's
    // places.
    refillSpeedUpWin(record);
    if (isTowerKind(record)) {
      mergeTowerKind(record);
    } else if (record->build_sort_id == BuildSort::Module) {
      replaceOrAdd(Common::buildModuleVos, record);
    } else {
      mergeBuilding(record);
    }
  }
  // One refresh after the loop, so the window redraws from the whole merged list.
  if (records.any(isTowerKind)) Windows::refresh(WinName::SpaceTowerUpgradeWin);
  Windows::refresh(WinName::ModuleWin);
  finishMerge();
}

void CityWin::mergeBuilding(const Record& record) {
  const auto build = Common::allBuildItemVos.find([&](auto& each) { return each->buildId == record->build_id; });
  if (!build) return;
  // Worked out before initData takes the new record, since the comparison needs the old level. A
  // building without dataVo is getting its first record, so it has no effect played; going from
  // level 4 to 5 plays it, 5 to 5 does not.
  const bool hasRisen = build->dataVo && build->lv < record->lv;
  if (record->build_sort_id == BuildSort::CityDef) Common::maxTowerNum = toInt(record->eff_num2);
  build->initData(record);
  if (!hasRisen) return;
  celebrateLevel(build);
  if (build == nowBuild) showJobButtons(false);
}

// One record covers several places: it goes into buildFortressVos whole, then its posi_list is
// matched to the slots by position. Slots not named there keep what they have.
void CityWin::mergeTowerKind(const Record& kind) {
  replaceOrAdd(Common::buildFortressVos, kind);
  for (Build& slot : Common::allFortressBuildItemVos) {
    const auto place = kind->posi_list.find([&](auto& each) { return each->id == slot.position; });
    if (!place) continue;
    slot.initData(kind, *place);
    auto* window = opened<BuildingSpeedUpWin>();
    // A tower's speed-up window is tied to a position, so it is refilled from the slot, after the
    // slot has taken the new data.
    if (window && window->job().buildSortId == BuildSort::Fortress && window->job().position == slot.position) {
      window->initData(BuildJob::of(slot));
    }
  }
}

void CityWin::finishMerge() {
  // exchange reads the flag and clears it in one step, so later merges skip this block unless the
  // flag is set again.
  if (std::exchange(isFirstLoad, false)) {
    // Under the loading cover, the names now say what they will show.
    reframe();
    if (auto* loading = shown<ILoadingWin>()) loading->readyCloseWin();
  }
  if (std::exchange(Common::isTipMinLvBuildButton, false)) pointAtLowestBuilding();
  showTowerRange(platform::preferences().getInt(PrefsName::IsShowTowerRange));
  IncClass::autoOpenWin();
}

void CityWin::startUpgrade(const recv_build_up& reply) {
  // A time of 0 passes; a negative one stops here, as does a result that getBackResult rejects.
  if (!IncClass::getBackResult(reply.result) || reply.time < 0) return;
  if (reply.build_sort_id == BuildSort::Fortress) return startTowerUpgrade(reply);

  const auto build =
      Common::allBuildItemVos.find([&](auto& each) { return each->dataVo && each->id == reply.user_build_id; });
  if (!build) return;
  build->startJob(reply);
  if (build == nowBuild) showJobButtons(true);
}

void CityWin::showWreckage(const List<Ref<proto_wreckage_info>>& pieces) {
  // Wrecks that the list holds absent are left out.
  for (const auto& piece : present(pieces)) {
    // The position picks the node by name, so position 3 looks for wreckage3. Pieces with no such
    // node are skipped.
    const auto slot = movePanel->find<ItemWreckage>(concat("wreckage", piece->position));
    if (!slot) continue;
    slot->setActive(true);
    slot->initData(piece);
  }
}

}  // namespace pelundo
