/*
 * Shows one ship of a fleet and lets the player repair it if the fleet is the player's own. The
 * overload that takes a fleet stores it, connects the taps and passes on to the other overload,
 * which fills the row. showRepair keeps the costs in needItemNum and needMetal; repairRig later
 * checks these against the player's stock, and sendRepair sends the request.
 */
#include "map/windows/item_npc_info_win_user_near_list.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/goods_counts.h"
#include "app/openers.h"
#include "app/rules.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "app/window.h"
#include "fleet/cards/item_rig_hero.h"
#include "protocol/128_map_info.h"
#include "protocol/proto_user_info.h"
#include "texts/map/windows.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr int kSpyLvThatSeesAll = 99;

Ref<Goods> repairKits() { return IncClass::getGoodsVo(GoodsSort::Item, GoodsIdEum::Repair); }

}  // namespace

// The paths are parameters because rows with different layouts share this. The ship must have its
// base_info.
void showHitPoints(View& row, const proto_rig_info& ship, std::string_view barPath, std::string_view labelPath) {
  row.setFill(barPath, ratio(ship.now_hp, ship.base_info->max_hp));
  row.setText(labelPath, IncClass::showGroupedOf(ship.now_hp, ship.base_info->max_hp));
}

void ItemNpcInfoWinUserNearList::initData(Ref<proto_rig_info> ship, const Fleet& fleet) {
  // Stored before the other overload runs, because showRepair reads the owner, the sort and the
  // area from it.
  fleet_ = fleet;
  onTap("repairBt", [this] { repairRig(); });
  onTap("itemRigs", [this] { IncClass::showShipInfoWin(dataVo, true); });
  initData(ship);
}

void ItemNpcInfoWinUserNearList::initData(Ref<proto_rig_info> ship) {
  // A ship sent without its values shows none.
  if (!ship->base_info) ship->base_info = makeRef<proto_rig_base_info>();
  // From here on base_info is present, filled in on the record itself, so dataVo, the card and
  // showHitPoints can all read it.
  dataVo = ship;
  ItemRigs& card = get("itemRigs")->ensure<ItemRigs>();
  card.initData(ship);
  card.showHideInfo(kSpyLvThatSeesAll);
  showRepair();

  // The names come from the card's rigGoodsVo, so they are read after the card has been given the
  // ship.
  setText("rigName", card.rigGoodsVo->name);
  setText("rigTypeLab", card.rigGoodsVo->rigTypeName);
  setText("atkNum", Inter(text::DamageRate, IncClass::showPerSecond(IncClass::showDecimal(ship->base_info->fire, 1))));
  showHitPoints(*this, *ship, "hpPro", "hpNum");
  setActive("hpPro", !ship->is_kill);
  setActive("hpNum", !ship->is_kill);
  setActive("killTip", ship->is_kill);
}

// A ship without repair_info costs 0 of both, which hides the button and both cost labels.
void ItemNpcInfoWinUserNearList::showRepair() {
  needItemNum = dataVo->repair_info ? dataVo->repair_info->need_num : 0;
  needMetal = dataVo->repair_info ? dataVo->repair_info->need_metal : 0;
  setActive("repairBt", isOwn() && fleet_.mapSortId == MapItemSort::StandArmy && needMetal > 0);
  showCost("costItem", needItemNum, repairKits()->nowNum);
  showCost("costMetal", needMetal, Common::userVo->metal);
}

// The cost turns red only when the stock is short: a need of 1200 is red with 900 held, but not
// with exactly 1200.
void ItemNpcInfoWinUserNearList::showCost(std::string_view path, int need, int held) {
  Label& cost = get<Label>(path);
  cost.setActive(isOwn() && need > 0);
  cost.setText(IncClass::showGrouped(need));
  cost.color = held < need ? ColorType::RedColor : ColorType::NoColor;
}

// Metal is checked first, so no kits are bought for a repair that lacks metal. With 5 kits needed
// and 2 held, buyAndUse is asked for the missing 3 and given sendRepair as its follow-up.
void ItemNpcInfoWinUserNearList::repairRig() {
  if (Common::userVo->metal < needMetal) return IncClass::tipNotEnoughMetal(true);
  const Ref<Goods> kits = repairKits();
  if (kits->nowNum >= needItemNum) return sendRepair();
  IncClass::buyAndUse(*kits, {this, [this] { sendRepair(); }}, "", needItemNum - kits->nowNum);
}

// Sends the full number of kits that the repair needs, not the number that was missing.
void ItemNpcInfoWinUserNearList::sendRepair() const {
  Net::send(send_team_repair{.is_index = IncClass::checkIsIndexArea(fleet_.mapAreaId),
                             .team_id = fleet_.teamId,
                             .user_rig_id = dataVo->user_rig_id,
                             .need_item_num = needItemNum});
}

bool ItemNpcInfoWinUserNearList::isOwn() const { return fleet_.userId == Common::userId; }

}  // namespace pelundo
