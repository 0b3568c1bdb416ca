#include "modes/relic/ancient_relic_repair_win.h"

#include <algorithm>

#include "app/amounts.h"
#include "app/rules.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "map/item/map_item.h"
#include "modes/relic/ancient_relic_sys_win.h"
#include "protocol/128_map_info.h"
#include "protocol/194_event_huds.h"
#include "protocol/200_main.h"
#include "protocol/proto_index_fort_team_info.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_rig_base_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_rig_repair_info.h"
#include "protocol/proto_user_info.h"
#include "support/numbers.h"
#include "support/strings.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr char kRepairTimer[] = "repair";
constexpr int kRows = 5;

}  // namespace

void ItemAncientRelicRepairList::initData() {
  proto_rig_info& ship = *rigDataVo;
  // A ship without its base values has no hit points to reach, as its card counts it.
  if (!ship.base_info) ship.base_info = makeRef<proto_rig_base_info>();
  if (repairTip) {
    if (!ship.repair_info) ship.repair_info = makeRef<proto_rig_repair_info>();
    repairTip->setActive(ship.repair_info->is_repair);
  }
  const int maxHp = ship.base_info->max_hp;
  nowHp = static_cast<float>(ship.now_hp);
  const auto repair = ship.repair_info ? ship.repair_info : makeRef<proto_rig_repair_info>();
  // A repair without a length regains nothing: the card shows the hit points as they are.
  _repairSpeed = repair->rig_need_time > 0
                     ? static_cast<float>(maxHp - ship.now_hp) / static_cast<float>(repair->rig_need_time)
                     : 0;
  if (_repairSpeed > 0 && repair->is_repair) {
    nowHp =
        static_cast<float>(ship.now_hp) + _repairSpeed * static_cast<float>(repair->rig_need_time - repair->rig_time);
  }
  showHp();
  // A ship that is no longer repaired stops counting.
  cancelTimer(kRepairTimer);
  if (repair->is_repair) every(kRepairTimer, 0, 1, [this] { repairTimer(); });
}

void ItemAncientRelicRepairList::repairTimer() {
  proto_rig_repair_info& repair = *rigDataVo->repair_info;
  if (nowHp >= static_cast<float>(rigDataVo->base_info->max_hp)) {
    repair.is_repair = false;
    if (repairTip) repairTip->setActive(false);
    return cancelTimer(kRepairTimer);
  }
  --repair.rig_time;
  nowHp += _repairSpeed;
  showHp();
  if (repairTip) {
    if (const auto time = repairTip->find<Label>("timeNumLab")) time->setText(IncClass::secondToTime(repair.rig_time));
  }
}

void ItemAncientRelicRepairList::showHp() {
  const int maxHp = rigDataVo->base_info->max_hp;
  if (heroShipHp) heroShipHp->setFill(maxHp > 0 ? std::min(1.0F, nowHp / static_cast<float>(maxHp)) : 0);
  // The count runs in floats, which may pass the range of a whole number: the label holds it at the nearest limit.
  setText("hpLab", IncClass::showGroupedOf(toInt(std::min(nowHp, static_cast<float>(maxHp))), maxHp));
}

void AncientRelicRepairWin::created() {
  for (const Handle<Node>& card : get("rigList")->children()) {
    const auto row = card->ensure<ItemAncientRelicRepairList>();
    row->clearData();
    heroItemList.push_back(row);
  }
}

void AncientRelicRepairWin::started() {
  onClick("quickRepairBt", [this] { quickRepair(); });
  initData();
}

void AncientRelicRepairWin::initData() {
  const auto* hud = opened<AncientRelicSysWin>();
  if (!hud || !hud->myTeam || !hud->myTeam->dataVo) return;
  const proto_map_info& fleet = *hud->myTeam->dataVo;
  Net::send(send_map_ui_probe_map_info{
      .is_index = IncClass::checkIsIndexArea(fleet.map_area_id), .id = fleet.id, .map_sort_id = fleet.sort_id});
}

void AncientRelicRepairWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_map_ui_probe_map_info& reply) { getUserInfo(reply); });
}

void AncientRelicRepairWin::getUserInfo(const recv_map_ui_probe_map_info& reply) {
  // Each ship has the row of its place in the fleet's list: a ship that the list holds absent leaves its row empty, and
  // an absent fleet changes no row.
  if (!reply.user_list.empty() && reply.user_list[0]) {
    const auto& ships = reply.user_list[0]->hero_list;
    const int filled = std::min({static_cast<int>(ships.size()), static_cast<int>(heroItemList.size()), kRows});
    for (int n = 0; n < filled; ++n) {
      if (!ships[n]) {
        heroItemList[n]->clearData();
        continue;
      }
      heroItemList[n]->initData(ships[n], true);
      heroItemList[n]->initData();
    }
  }
  _needMetal = 0;
  for (const auto& row : heroItemList) {
    if (row->rigDataVo && row->rigDataVo->repair_info) _needMetal += row->rigDataVo->repair_info->need_metal;
  }
  setText("quickRepairBt/needNumLab", IncClass::showGrouped(_needMetal));
  setActive("quickRepairBt", _needMetal > 0);
  setActive("noRepairTips", _needMetal == 0);
}

void AncientRelicRepairWin::quickRepair() {
  playButtonSound();
  if (Common::userVo->metal < _needMetal) return IncClass::tipNotEnoughMetal(true);
  const int now = Common::userVo->system_time;
  for (const auto& repair : Common::ancientRelicTeamVo->repair_list) repair->end_time = now;
  Net::send(send_fast_repair_rig{});
}

void AncientRelicRepairWin::repairBack(const recv_fast_repair_rig& reply) {
  if (IncClass::getBackResult(reply.result)) initData();
}

}  // namespace pelundo
