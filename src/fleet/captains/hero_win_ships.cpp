// The list of ships that the chosen captain may board, and the ways to get one.

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/goods.h"
#include "app/hints.h"
#include "app/openers.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/navigation.h"
#include "fleet/captains/hero_win.h"
#include "fleet/cards/ship_ways.h"
#include "protocol/present.h"
#include "tables/magic_config.h"
#include "ui/grid.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr std::string_view kRigList = "changeRigBox/changeRigListBox/changeRigGridBox/changeRigList";
constexpr std::string_view kRigListView = "changeRigBox/changeRigListBox/changeRigGridBox";
constexpr float kHoldSeconds = 0.5F;

}  // namespace

void ItemHeroWinRigList::initData(Ref<proto_rig_info> ship) {
  dataVo = ship;
  rigGoodsVo = IncClass::getGoodsVo(GoodsSort::Rig, ship->rig_id);
  setText("battlePoint", IncClass::showGrouped(ship->power));
  IncClass::setStarImg(*get<Sprite>("shipRankImg"), ship->rig_rank);
  setActive("coreImg", ship->magic_id > 0);
  // The core is looked up only for an id above zero, as a ship without a core has no row to take a
  // picture from.
  if (ship->magic_id > 0) setSprite("coreImg", magic_config::GetObj(ship->magic_id)->Pic);
  setText("rigName", rigGoodsVo->name);
  setSprite("rigBigImg", rigGoodsVo->bigPic);
  setActive("heroImg", static_cast<bool>(ship->hero_info));
  if (ship->hero_info) setSprite("heroImg", ship->hero_info->hero_pic);
  setActive("nowHeroImg", false);

  onTap(node(), [this] {
    // The finger that opened the ship's details also ends in a tap, which must not board the
    // captain. The mark is cleared by the next press and not by the release, so that this check
    // can still read it.
    if (wasHeld) return;
    if (auto* window = opened<HeroWin>()) window->sendChangeRig(dataVo->user_rig_id);
  });
  onPress(node(), [this](bool isPressed) {
    // Runs on press and release alike: letting go within half a second stops the timer, and only
    // the tap is left.
    cancelTimer(kHold);
    if (!isPressed || dataVo->user_rig_id <= 0) return;
    wasHeld = false;
    after(kHold, kHoldSeconds, [this] {
      wasHeld = true;
      playButtonSound();
      IncClass::showShipInfoWin(dataVo, true);
    });
  });
}

void HeroWin::sendGetRigList() {
  // nowHeroItem is used unchecked below, so isChosenFree must be false while no captain is chosen.
  if (!isChosenFree()) return;
  // Hidden until the reply tells whether there are ships, so that an earlier answer does not show
  // in the meantime.
  setActive("changeRigBox/noRigTips", false);
  Net::send(send_hero_user_rig_list{nowHeroItem->id});
}

// The list is built anew from each reply. The handles are dropped together with the rows they
// point to, and the box opens only now, not when the list was asked for.
void HeroWin::getRigList(const recv_hero_user_rig_list& reply) {
  allRigItemVos.clear();
  const auto list = get(kRigList);
  list->destroyChildren();
  setActive("changeRigBox", true);
  // Ships that the list holds absent have no row, and a list of none but absent ones says there is no ship.
  const auto ships = present(reply.rig_list);
  setActive("changeRigBox/noRigTips", ships.empty());
  setActive("changeRigBox/changeRigListBox", !ships.empty());
  for (const auto& ship : ships) {
    const auto row = addRowFrom<ItemHeroWinRigList>("ItemRigHeroList", list, ship);
    // The size is read before the row is added, so names count from 1: the first row is
    // "ItemRigHeroList1".
    row->node().setName(concat("ItemRigHeroList", allRigItemVos.size() + 1));
    allRigItemVos.push_back(row);
    // The wish to point at one ship is used up by the first match, so the next list does not point
    // at it again. Zero means that no ship is wanted.
    if (Common::autoOpenHeroRigId != 0 && ship->user_rig_id == Common::autoOpenHeroRigId) {
      Common::autoOpenHeroRigId = 0;
      IncClass::buttonTip(row->node());
    }
  }
  get<Grid>(kRigList)->reposition();
  // The starting place of this list, taken after the layout, so that onUpdate does not compare it
  // with the place of the list before.
  _preRigListY = get<ScrollView>(kRigListView)->position().y;
}

void HeroWin::sendChangeRig(std::int64_t userRigId) {
  // Choosing the ship the captain already has sends nothing and leaves the box open. Another
  // choice closes the box at once, without waiting for the reply.
  if (!nowHeroItem || userRigId == nowHeroItem->_userRigId) return;
  Net::send(send_hero_update_rig{nowHeroItem->id, userRigId});
  setActive("changeRigBox", false);
}

void HeroWin::closeRigWin() {
  for (const auto& row : allRigItemVos) {
    if (row) row->node().destroy();
  }
  allRigItemVos.clear();
  setActive("changeRigBox", false);
}

/// A drag of the ship list is no hold on a ship.
void HeroWin::onUpdate() {
  if (!isRigListOpen()) return;
  const float y = get<ScrollView>(kRigListView)->position().y;
  // Any difference counts as a drag, however small, and cancels the holds of all rows, since the
  // row under the finger is not known here.
  if (y == _preRigListY) return;
  _preRigListY = y;
  cancelRigHolds();
}

void HeroWin::cancelRigHolds() {
  for (const auto& row : allRigItemVos) {
    if (row) row->cancelHold();
  }
}

bool HeroWin::isRigListOpen() const { return get("changeRigBox")->active(); }

void HeroWin::sendUnloadRigList() {
  if (!isChosenFree()) return;
  setActive("changeRigBox", false);
  Net::send(send_hero_out_rig{nowHeroItem->id});
}

// With no captain chosen the ship type is passed as 0.
void HeroWin::openGetResTipsWin() { openShipWays(nowHeroItem ? nowHeroItem->_rigTypeId : 0); }

void HeroWin::showRigInfo() {
  if (nowHeroItem && nowHeroItem->dataVo->user_rig_id != 0) {
    IncClass::showShipInfoWin(nowHeroItem->dataVo->user_rig_info, true);
  }
}

}  // namespace pelundo
