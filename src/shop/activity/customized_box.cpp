/*
 * Lets the player put together a set of ships, one for each type from 1 to kTypes, and buy it as a
 * whole. prepare wires the controls, and draw shows an offer and clears earlier choices. For each
 * type, showChangeRigBox lists the ships on offer, chooseRig marks one and chooseReadyRig stores
 * it in chosenRigIds. The buy button is enabled only when that array has no zero left, and buy
 * sends it in type order.
 */
#include "shop/activity/customized_box.h"

#include <algorithm>

#include "app/colors.h"
#include "app/dialogs.h"
#include "app/openers.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/window.h"
#include "config/texts.h"
#include "protocol/144_activities.h"
#include "protocol/proto_user_info.h"
#include "shop/activity/activity_rows.h"
#include "support/strings.h"
#include "tables/rig_config.h"
#include "tables/rig_sort_config.h"
#include "tables/rig_type_config.h"
#include "texts/shop/activity_win.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr std::string_view kChooseBox = "anchorBox/AnchorCenter/chooseRigBox";
constexpr std::string_view kBuyBt = "anchorBox/AnchorBottom/buyBt";

std::string box(int type) { return concat("anchorBox/AnchorCenter/rigList/rigBox", type); }

}  // namespace

void ItemActivityWinCustomizedRigList::initData(const Ref<proto_rig_info>& ship) {
  dataVo = ship;
  setText("nameLab", rig_sort_config::GetObj(ship->rig_sort_id)->StrName());
  setSprite("rigImg", rig_config::GetObj(ship->rig_id)->RigPic);
  // A new row starts unmarked; the mark is set only when the row is chosen.
  choose(false);
  onTap("infoBt", [this] { IncClass::showShipInfoWin(dataVo, true); });
}

void ItemActivityWinCustomizedRigList::choose(bool isChoose) { setActive("chooseIcon", isChoose); }

void CustomizedBox::prepare() {
  for (int type = 1; type <= kTypes; ++type) {
    const auto row = rig_type_config::GetObj(type);
    setSprite(concat(box(type), "/typeImg"), row->RigTypeIcon);
    setText(concat(box(type), "/typeImg/typeLab"), row->Name());
    onTap(concat(box(type), "/addBt"), [this, type] { showChangeRigBox(type); });
  }
  onTap(concat(kChooseBox, "/confirmBt"), [this] { chooseReadyRig(); });
  const Handle<Node> close = get(concat(kChooseBox, "/closeBt"));
  onClick(*close, [close] { IncClass::closeMiniWin(*close); });
  onTap(kBuyBt, [this] { sendBuyRig(); });
  get<Button>(kBuyBt)->setEnabled(false);
}

std::int64_t CustomizedBox::draw(const recv_get_free_rig_info& reply) {
  chooseRigVos = reply.rig_list;
  // Ship ids in the reply mean the set is already bought, so the add and buy buttons are hidden
  // and those ships are shown.
  const bool isBought = !reply.rig_id_list.empty();
  // Every offer starts the set afresh while it is not bought: a refused purchase leaves the player free to choose.
  chosenRigIds.fill(0);
  for (int type = 1; type <= kTypes; ++type) {
    setActive(concat(box(type), "/noRigTips"), true);
    setActive(concat(box(type), "/rigImg"), false);
    setActive(concat(box(type), "/addBt"), !isBought);
  }
  // The position in the list gives the type: the first id fills box 1. Ids beyond kTypes are
  // ignored.
  for (int i = 0; i < std::min(kTypes, reply.rig_id_list.size()); ++i) showShip(i + 1, reply.rig_id_list[i]);
  setActive(kBuyBt, !isBought);
  enableBuy();
  // The old price shown is twice the current one, so 500 appears beside 1000. It is widened first
  // so that doubling cannot overflow.
  setText(concat(kBuyBt, "/numLab1"), oldPriceText(std::int64_t{reply.need_money} * 2));
  setText(concat(kBuyBt, "/numLab2"), reply.need_money);
  // Red only while the set is not bought and the player's money is short of the price.
  get<Label>(concat(kBuyBt, "/numLab2"))->color =
      Common::userVo->money >= reply.need_money || isBought ? ColorType::NoColor : ColorType::RedColor;
  return reply.last_time;
}

void CustomizedBox::showShip(int type, int rigId) {
  const std::string path = box(type);
  const auto ship = rig_config::GetObj(rigId);
  setActive(concat(path, "/noRigTips"), false);
  setActive(concat(path, "/rigImg"), true);
  setSprite(concat(path, "/rigImg"), ship->RigPic);
  setText(concat(path, "/rigImg/rigNameLab"), rig_sort_config::GetObj(ship->RigSortId)->StrName());
}

void CustomizedBox::showChangeRigBox(int type) {
  setActive(kChooseBox, true);
  // Forgets the row chosen earlier before the list is cleared, so confirming without a new choice
  // does nothing.
  nowChooseRig = nullptr;
  Grid& list = *get<Grid>(concat(kChooseBox, "/rigListBox/rigGridBox/rigList"));
  list.clear();
  for (const Ref<proto_rig_info>& ship : chooseRigVos) {
    if (ship->rig_type_id != type) continue;
    const Handle<ItemActivityWinCustomizedRigList> row = addRow<ItemActivityWinCustomizedRigList>(list, ship);
    onClick(row->node(), [this, row] { chooseRig(*row); });
  }
  list.reposition();
}

void CustomizedBox::chooseRig(ItemActivityWinCustomizedRigList& row) { chooseRow(nowChooseRig, row); }

// With no row chosen the box stays open. Otherwise the ship replaces any earlier choice of its
// type, and the buy button is checked again.
void CustomizedBox::chooseReadyRig() {
  if (!nowChooseRig) return;
  setActive(kChooseBox, false);
  const proto_rig_info& ship = *nowChooseRig->dataVo;
  // Keeps the index below within the array: type 1 is stored at index 0 and type kTypes at the
  // last one.
  if (ship.rig_type_id < 1 || ship.rig_type_id > kTypes) return;
  chosenRigIds[ship.rig_type_id - 1] = ship.rig_id;
  showShip(ship.rig_type_id, ship.rig_id);
  enableBuy();
}

// Zero stands for a type without a ship, so one empty place is enough to keep the button disabled.
void CustomizedBox::enableBuy() {
  get<Button>(kBuyBt)->setEnabled(std::ranges::none_of(chosenRigIds, [](int id) { return id == 0; }));
}

void CustomizedBox::sendBuyRig() {
  IncClass::confirmWin(Inter(text::BuyOwnFleetAsk), {this, [this] { buy(); }});
}

// Runs only after the confirmation. The add buttons are hidden so the choice cannot be changed
// once it is sent; if a later offer is still not bought, draw shows them again with an empty set.
void CustomizedBox::buy() {
  send_buy_free_rig request;
  for (const int id : chosenRigIds) request.rig_id_list.push_back(id);
  for (int type = 1; type <= kTypes; ++type) setActive(concat(box(type), "/addBt"), false);
  Net::send(request);
  get<Button>(kBuyBt)->setEnabled(false);
}

}  // namespace pelundo
