// Scrapping a ship for a multiple of what it returns, which a roulette reveals, and recasting it for gems.

#include "app/amounts.h"
#include "app/colors.h"
#include "app/dialogs.h"
#include "app/fun_id.h"
#include "app/item_goods.h"
#include "app/main.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "fleet/strengthen/strengthen_win.h"
#include "protocol/115_ships.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_user_info.h"
#include "tables/rig_sort_config.h"
#include "texts/fleet/strengthen.h"
#include "ui/grid.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr std::string_view kRoulette = "destroyMovieTimer";
// The slots are named numBt1 to numBt5, one for each multiple. The multiple from the server has to
// lie in that range for the roulette to stop on it.
constexpr int kMultiples = 5;
constexpr int kFastSteps = 20;
// The upper bound is never reached for multiples 1 to 5, which come up by slow step 17 at the
// latest.
constexpr int kMostSlowSteps = 29;
/// The slow steps before the roulette may stop.
constexpr int kLeastSlowSteps = 13;
constexpr float kStepSeconds = 0.05F;
constexpr float kSlowingSeconds = 0.01F;
// Ranks 0 and 1 get the plain question; from rank 2 on, confirmYesWin is used and the ship's name
// is part of the question.
constexpr int kLeastTypedRank = 2;
constexpr std::string_view kGoodsList = "destroyListBox/destroyGridBox/destroyList";

bool isProtected(const ItemRigStrengthenList& row) {
  // The limit belongs to the kind of ship, looked up by rig_sort_id, and holds for scrapping only;
  // recasting does not ask for it.
  return rig_sort_config::GetObj(row.dataVo->rig_sort_id)->IsSpecialLimit;
}

}  // namespace

void StrengthenWin::bindDestroyBox() {
  destroyBox = strengthenBox->get("AnchorCenter/destroyBox")->attach<View>();
  shipBox->onTap("destroyBt", [this] { showDestroyBox(); });
  destroyBox->onTap("destroyBookmark", [this] { showDestroyBookmark(true); });
  destroyBox->onTap("remakeBookmark", [this] { showDestroyBookmark(false); });
  destroyBox->onTap("destroyInfoBox/destroyBt", [this] { sendDestroyRig(); });
  destroyBox->onTap("remakeInfoBox/remakeBt", [this] { sendRecastingRig(); });
  // Closing and collecting share one way out, so goods are handed out whichever button is used.
  // The cancel button only hides the box, which is enough because it disappears once a request has
  // been confirmed.
  destroyBox->onTap("closeBt", [this] { hideDestroyBox(); });
  destroyBox->onTap("getBt", [this] { hideDestroyBox(); });
  destroyBox->onTap("cancelBt", [this] { destroyBox->setActive(false); });
}

void StrengthenWin::showDestroyBookmark(bool isDestroy) {
  // While a scrapped or recast ship waits to be collected, the tabs are locked: switching would
  // redraw the box and bring its request buttons back.
  if (_recastingRigId >= 1 || _destroyRigId >= 1 || !nowRigItem) return;
  if (isDestroy && isProtected(*nowRigItem)) return IncClass::tipTextWin(text::ShipCannotBeScrapped);
  isDestroyTab = isDestroy;
  showDestroyBox();
}

/// The scrap tab may still be chosen from another ship: a ship that may not be scrapped opens on the recast tab.
void StrengthenWin::showDestroyBox() {
  if (!nowRigItem) return;
  const ItemRigStrengthenList& row = *nowRigItem;
  // The flag outlasts a change of ship, so it is corrected before the tabs are lit and a branch is
  // taken.
  if (isDestroyTab && isProtected(row)) isDestroyTab = false;
  destroyBox->setOn("destroyBookmark", isDestroyTab);
  destroyBox->setOn("remakeBookmark", !isDestroyTab);
  if (!IncClass::tipUnlockFun(FunId::isOpenDestroyRig, UnlockTip::AsTable)) return;
  // The captain's state matters to scrapping alone, so the recast tab branches off before that
  // check.
  if (!isDestroyTab) return showRecastingBox();
  const auto& captain = row.dataVo->hero_info;
  if (captain && captain->state != 0) return IncClass::tipTextWin(text::CaptainAwayNoScrap);

  destroyBox->setActive(true);
  destroyBox->setActive("destroyInfoBox", true);
  destroyBox->setActive("remakeInfoBox", false);
  // sendDestroyRig hides two of these and the roulette brings up the next group, so both groups
  // are put back to their starting state for each ship.
  for (const char* shown : {"closeBt", "cancelBt", "destroyInfoBox/destroyBt"}) destroyBox->setActive(shown, true);
  for (const char* hidden : {"getBt", "destroyInfoBox/successTipsLab", "destroyInfoBox/destroyLab"}) {
    destroyBox->setActive(hidden, false);
  }
  for (int slot = 1; slot <= kMultiples; ++slot) {
    destroyBox->setActive(concat("destroyInfoBox/numBt", slot, "/chooseImg"), false);
  }
  showDestroyShip(row, row._getGoodsList);
}

void StrengthenWin::showRecastingBox() {
  // Relies on showDestroyBox having checked nowRigItem.
  const ItemRigStrengthenList& row = *nowRigItem;
  destroyBox->setActive(true);
  for (const char* shown : {"closeBt", "cancelBt", "remakeInfoBox/remakeBt", "remakeInfoBox"}) {
    destroyBox->setActive(shown, true);
  }
  for (const char* hidden : {"getBt", "remakeInfoBox/successTipsLab", "destroyInfoBox"}) {
    destroyBox->setActive(hidden, false);
  }
  // A price above the player's money is shown in red: with 500 in hand, a price of 800 is red,
  // while exactly 500 is not.
  const bool isShort = Common::userVo->money < row._getRecastingMoney;
  const std::string price = IncClass::showGrouped(row._getRecastingMoney);
  destroyBox->setText("remakeInfoBox/remakeBt/useNumLab", isShort ? colored(ColorType::Red, price) : price);
  // hideRecastBox hands out this list and not the row's own, because the server sends the ship
  // again after a recast and the row may be filled anew before the box is closed.
  goodsVos.clear();
  for (const auto& each : row._getRecastingGoodsList) goodsVos.push_back(IncClass::getGoodsVo(each));
  showDestroyShip(row, row._getRecastingGoodsList);
}

/// The ship, and what comes back, the rarest first.
void StrengthenWin::showDestroyShip(const ItemRigStrengthenList& row, const List<Ref<proto_goods_info>>& goods) {
  destroyBox->setSprite("rigBigImg", row._rigBigPic);
  destroyBox->setText("rigNameLab", row._rigName);
  IncClass::setStarImg(destroyBox->get<Sprite>("shipRankImg"), row._rank);
  const auto list = destroyBox->get(kGoodsList);
  IncClass::DisUiGrid(*list);
  // The goods belong to the row and arrive as const, so the sorting is done on a local list. Ranks
  // 1, 4, 2 are shown as 4, 2, 1.
  auto ordered = goods;
  ordered.sortByDescending([](const auto& each) { return each->rank; });
  for (const auto& each : ordered) {
    const auto icon = addRow<ItemGoods>(*list);
    icon->initData(each);
    icon->showNum();
  }
  list->parent()->component<ScrollView>()->scrollToStart();
  list->component<Grid>()->reposition();
}

void StrengthenWin::sendDestroyRig() {
  if (!nowRigItem) return;
  const ItemRigStrengthenList& row = *nowRigItem;
  // The id is taken now, since another ship could be open by the time the question is answered.
  const std::int64_t id = row._id;
  // The buttons go away only after the player confirms, so refusing leaves the box as it was.
  // Hiding them prevents a second request and a cancel while the answer is on its way.
  const Callback<> scrap{this, [this, id] {
                           Net::send(send_rig_cabin_ui_out{.user_rig_id = id});
                           destroyBox->setActive("destroyInfoBox/destroyBt", false);
                           destroyBox->setActive("cancelBt", false);
                         }};
  if (row._rank < kLeastTypedRank) return IncClass::confirmWin(Inter(text::AskScrap), scrap);
  IncClass::confirmYesWin(concat(Inter(text::AskScrap), "\n", Inter(text::AskScrapNamed, row._rigName)), scrap);
}

/// The price is not checked here: the server refuses a recast that the player cannot pay.
void StrengthenWin::sendRecastingRig() {
  if (!nowRigItem) return;
  const ItemRigStrengthenList& row = *nowRigItem;
  const std::int64_t id = row._id;
  const Callback<> recast{this, [this, id] {
                            Net::send(send_rig_recasting{.user_rig_id = id});
                            // As with scrapping, this keeps a confirmed recast from being sent
                            // again; showRecastingBox shows both buttons at its next opening.
                            destroyBox->setActive("remakeInfoBox/remakeBt", false);
                            destroyBox->setActive("cancelBt", false);
                          }};
  if (row._rank < kLeastTypedRank) return IncClass::confirmWin(Inter(text::AskRecast), recast);
  IncClass::confirmYesWin(concat(Inter(text::AskRecast), "\n", Inter(text::AskRecastNamed, row._rigName)), recast);
}

/// A reply that finds the box closed, or opened since on another ship, has nobody to show the roulette to: the
/// ship's goods go out at once.
void StrengthenWin::destroyRig(const recv_rig_cabin_ui_out& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  // Both boxes have to be open and on the very ship of the reply, because the roulette is drawn in
  // that ship's box.
  const bool isWatched =
      destroyBox->node().active() && strengthenBox->active() && nowRigItem && nowRigItem->_id == reply.user_rig_id;
  if (!isWatched) return takeScrappedShip(reply.user_rig_id, reply.dou_num);
  // From here until hideDestroyBox the id marks goods as owed and locks the tabs. The multiple is
  // stored before destroyMovie starts, since the task compares each slot with it.
  _destroyRigId = reply.user_rig_id;
  _destroyNum = reply.dou_num;
  destroyMovie();
}

void StrengthenWin::recastingRig(const recv_rig_recasting& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  // The id makes hideDestroyBox take the recast branch and hand out goodsVos.
  _recastingRigId = reply.user_rig_id;
  destroyBox->setActive("getBt", true);
  destroyBox->setActive("remakeInfoBox/successTipsLab", true);
}

void StrengthenWin::destroyMovie() {
  _movieNum = 0;
  destroyBox->setActive("destroyInfoBox/destroyLab", true);
  // Two roulettes at once would both advance _movieNum and light slots out of turn, so an earlier
  // one is stopped first.
  stopTask(kRoulette);
  launch(kRoulette, destroyMovieTimer());
}

/// Twenty quick steps, then ever slower ones until the multiple comes up.
Task StrengthenWin::destroyMovieTimer() {
  for (int step = 0; step < kFastSteps; ++step) {
    lightSlot();
    co_await waitSeconds(kStepSeconds);
  }
  // The quick part takes about a second, 20 steps of 0.05 s. The first slow step then waits 0.06
  // s, and each later one 0.01 s longer.
  float delay = kStepSeconds;
  for (int step = 0; step < kMostSlowSteps; ++step) {
    delay += kSlowingSeconds;
    co_await waitSeconds(delay);
    lightSlot();
    // lightSlot has already moved the counter on, hence the minus one. After 20 quick steps, slow
    // step 13 makes _movieNum 34, and 33 % 5 + 1 lights slot 4.
    const int lit = (_movieNum - 1) % kMultiples + 1;
    // Slow steps count from 0, so at least 14 are shown. Multiple 4 stops at step 13, 5 at step
    // 14, 1 at step 15, 2 at step 16 and 3 at step 17.
    if (lit == _destroyNum && step >= kLeastSlowSteps) {
      destroyBox->setActive("getBt", true);
      destroyBox->setActive("destroyInfoBox/destroyLab", false);
      destroyBox->setActive("destroyInfoBox/successTipsLab", true);
      destroyBox->setText("destroyInfoBox/successTipsLab", Inter(text::ScrapMultiple, _destroyNum));
      SoundAction::PlayUISound(_destroyNum >= 2 ? "srTip1" : "srTip2");
      co_return;
    }
  }
}

void StrengthenWin::lightSlot() {
  if (nowItem) nowItem->setActive(false);
  // The counter runs from 0 and the slots from 1: a counter of 4 lights numBt5, and 5 starts again
  // at numBt1. The slot is kept in nowItem so that the next step can turn it off.
  nowItem = destroyBox->get(concat("destroyInfoBox/numBt", _movieNum % kMultiples + 1, "/chooseImg"));
  nowItem->setActive(true);
  ++_movieNum;
  SoundAction::PlayUISound("autoShopGoods");
}

void StrengthenWin::hideDestroyBox() {
  destroyBox->setActive(false);
  // Closing during the roulette only cuts the show short; the multiple is already known, and the
  // goods below are the same.
  stopTask(kRoulette);
  if (_recastingRigId > 0) return hideRecastBox();
  if (_destroyRigId == 0 || !nowRigItem) return;
  // The id is cleared as it is passed on, so that closing the box again does not hand out the
  // goods twice.
  takeScrappedShip(std::exchange(_destroyRigId, 0), _destroyNum);
}

void StrengthenWin::hideRecastBox() {
  // The goods join the queue that Main keeps for showing what was received. The ship keeps its
  // row, unlike after scrapping.
  for (const auto& goods : goodsVos) Main::Instance->getGoodsMovieList.push_back(goods);
  _recastingRigId = 0;
}

void StrengthenWin::takeScrappedShip(std::int64_t userRigId, int multiple) {
  const int index = rigItemVos.findIndex([&](const auto& row) { return row->_id == userRigId; });
  // Without a row there is no list of returned goods to read, so nothing is handed out and the
  // list stays as it is.
  if (index < 0) return;
  const auto row = rigItemVos[index];
  for (const auto& each : row->_getGoodsList) {
    const auto goods = IncClass::getGoodsVo(each);
    // Each amount is multiplied by itself: 30 of one thing at a multiple of 3 becomes 90.
    goods->num *= multiple;
    Main::Instance->getGoodsMovieList.push_back(goods);
  }
  // Worked out before the row is removed and destroyed, since nowRigItem may be this same row.
  const bool wasOpen = nowRigItem && nowRigItem->_id == userRigId;
  rigItemVos.removeAt(index);
  row->node().destroy();
  IncClass::autoGrid(*rigStrengthenList, 0);
  // Closing the ship's box refreshes the counts on its own, so the other branch calls
  // refreshAllRigNum directly and leaves a box open on another ship undisturbed.
  if (wasOpen) {
    hideStrengthenBox();
  } else {
    refreshAllRigNum();
  }
}

}  // namespace pelundo
