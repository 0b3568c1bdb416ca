/*
 * Runs the window in which special ships are built from points gathered in five ways. Opening it
 * requests the ships, the account's data on the ways and the offers; the reply rebuilds the rows,
 * settles which ship is chosen and draws it, each way through its own function. Later replies
 * replace the chosen row's record and draw from that. nowRigInfo, the chosen row, is what most
 * steps read, and it is null while there is no ship. allSortList holds the account's share of each
 * way, which drawWays copies into the ship's record, so it must be up to date before a draw.
 */
#include "fleet/special_make/special_make_win.h"

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/dialogs.h"
#include "app/item_goods.h"
#include "app/main.h"
#include "app/openers.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/navigation.h"
#include "app/windows.h"
#include "engine/tween.h"
#include "fleet/special_make/special_make_paths.h"
#include "protocol/deep_copy.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_rig_info.h"
#include "tables/rig_make_sort_config.h"
#include "texts/fleet/special_make_win.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/sprite_animation.h"

namespace pelundo {

using namespace special_make;
using namespace rig_make_sort_config_lib;

namespace {

constexpr float kLockFadeSeconds = 1;
constexpr float kUnlockEffectSeconds = 1.5F;
/// Points of production, as the gained-goods notice shows them.
constexpr int kMakePointsSort = 99;

// Same order as kSortBoxes and the button array in created(): index 2 is resourceBt here and
// kResourceBox there. showBox compares these with node names, so a renamed node would no longer
// open its box.
constexpr std::string_view kSortButtons[] = {"rigPaperBt", "ruinBt", "resourceBt", "materialBt", "useMoneyBt"};

std::string unlockPath(std::string_view child) { return concat(kUnlockBox, "/", child); }

/// A way of production without the chances and goods that its lists hold absent.
void keepPresent(proto_rig_make_sort_info& sort) {
  // Later searches through these lists read the entries without checking them for null.
  sort.pro_list = present(sort.pro_list);
  sort.need_list = present(sort.need_list);
}

/// Whether a reply's record of a ship can be shown: it names its ship. Entries that its lists hold absent are left out.
bool isShowable(const Ref<proto_rig_make_special_info>& ship) {
  if (!ship || !ship->rig_info) return false;
  // The test also trims the record, so it has to run before the record is stored or drawn.
  ship->sort_list = present(ship->sort_list);
  ship->lock_need_list = present(ship->lock_need_list);
  for (const auto& sort : ship->sort_list) keepPresent(*sort);
  return true;
}

}  // namespace

void SpecialMakeWin::created() {
  Handle<UIButtonSpecialMakeWin>* buttons[] = {&rigPaperBt, &ruinBt, &resourceBt, &materialBt, &useMoneyBt};
  for (int sort = 0; sort < 5; ++sort) {
    *buttons[sort] = get(unlockPath(kSortButtons[sort]))->attach<UIButtonSpecialMakeWin>();
    // The button's handle is captured by value, since the loop variable moves on.
    onClick(unlockPath(kSortButtons[sort]), [this, button = *buttons[sort]] {
      if (button) showBox(*button);
    });
  }
  buildRateBoxes();
  setActive(kCaseListBox, false);
  setActive(kShopBox, false);
  every("refEntTime", 0, 1, [this] { refEntTime(); });

  onTap(unlockPath("unlockBt"), [this] { clickUnlockBt(); });
  onClick(unlockPath("makeBt"), [this] { clickMakeBt(); });
  onTap(concat(kInfoBox, "/infoBt"), [this] {
    if (nowRigInfo) IncClass::showShipInfoWin(chosenShip().rig_info, true);
  });
  onClick(concat(kRigPaperBox, "/useBt"), [this] { clickRigPaperBoxUseBt(); });
  onClick(concat(kResourceBox, "/confirmBt"), [this] { clickConfirmBtResourceBox(); });
  onTap(concat(kResourceBox, "/cancelBt"), [this] { setActive(kResourceBox, false); });
  onClick(concat(kMaterialBox, "/confirmBt"), [this] { clickConfirmBt(); });
  onClick(concat(kUseMoneyBox, "/addBt"), [this] { clickUseMoneyBoxAddBt(); });
  onClick(concat(kUseMoneyBox, "/limitBt"), [this] { clickUseMoneyBoxLimitBt(); });
  onClick(concat(kUseMoneyBox, "/useBt"), [this] { clickUseMoneyBoxUseBt(); });
  for (const std::string_view box : {kRigPaperBox, kRuinBox, kResourceBox, kMaterialBox, kUseMoneyBox, kShopBox}) {
    for (const char* control : {"closeBt", "clickBox"}) {
      // Looked up with find, because a box may lack one of the two controls.
      if (const auto button = find(concat(box, "/", control))) {
        onClick(*button, [button] { IncClass::closeMiniWin(*button); });
      }
    }
  }
  bindResourceBars();
  buildMaterialSlots();
  // The null sort gives the pay boxes their components and handlers, which setPayBox relies on
  // once it is called with a way.
  for (const std::string_view box : kSortBoxes) setPayBox(*get(box), nullptr);
}

void SpecialMakeWin::started() {
  for (const std::string_view box : kSortBoxes) setActive(box, false);
  refRigMakeSpecialInfo();
}

void SpecialMakeWin::refRigMakeSpecialInfo() { Net::send(send_get_rig_make_special_info{}); }

void SpecialMakeWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_rig_make_special_info& reply) { getRigMakeSpecialInfo(reply); },
      [this](const recv_rig_make_special& reply) { rigMakeSpecial(reply); },
      [this](const recv_add_make_special_num& reply) { addMakeSpecialNum(reply); },
      [this](const recv_rig_make_sort_unlock& reply) { rigMakeUnlock(reply); },
      [this](const recv_special_buy_shop& reply) { special_buy_shop(reply); });
}

void SpecialMakeWin::refreshData() {
  BaseUI::refreshData();
  // The resource box is filled again only while it is open; showBox fills it anew at each opening
  // anyway.
  if (nowRigInfo && get(kResourceBox)->active()) initResourceBox();
}

// Needs a chosen row that holds a record; callers check nowRigInfo first.
const proto_rig_make_special_info& SpecialMakeWin::chosenShip() const { return *nowRigInfo->dataVo; }

int SpecialMakeWin::rigSortId() const { return chosenShip().rig_info->rig_sort_id; }

void SpecialMakeWin::getRigMakeSpecialInfo(const recv_get_rig_make_special_info& reply) {
  recvDataVo = makeRef(reply);
  // The choice is remembered by the ship's sort id, because the rows themselves are about to be
  // destroyed. 0 stands for no choice.
  const int chosenSortId = nowRigInfo ? rigSortId() : 0;
  for (const auto& row : rigInfoList) {
    if (row) row->node().destroy();
  }
  rigInfoList.clear();
  nowRigInfo = nullptr;
  for (const auto& row : itemShopList) {
    if (row) row->node().destroy();
  }
  // Emptied before refShopInfo, which would otherwise find the destroyed rows by their ids and
  // fill them again.
  itemShopList.clear();
  nowItemShop = nullptr;

  // What the lists hold absent is left out, and so is a ship without its ship's record.
  const auto shops = present(reply.shop_list);
  if (!shops.empty()) refShopInfo(shops);
  setActive(kCaseListBox, !shops.empty());

  Ref<Goods> wanted;
  if (Common::autoOpenRigId >= 1) {
    wanted = IncClass::getGoodsVo(GoodsSort::Rig, clampToInt(Common::autoOpenRigId));
    // Reset once read, so the wish for a certain ship counts for one reply and later ones keep the
    // player's own choice.
    Common::autoOpenRigId = 0;
  }
  Node& list = *get(kRigList);
  for (const auto& ship : reply.make_list.filter(isShowable)) {
    const auto row = addRow<ItemSpecialMakeWinrigList>(list);
    // Compared by sort id, not by the id of the ship itself.
    if (wanted && wanted->rigSortId == ship->rig_info->rig_sort_id) nowRigInfo = row;
    onClick(row->node(), [this, row] {
      if (row) ClickItemSpecialMakeWinrigList(*row);
    });
    row->initData(ship);
    rigInfoList.push_back(row);
  }
  // Must be filled before the ship is drawn: drawWays passes over a way that has no entry here.
  allSortList = present(reply.sort_list);
  for (const auto& sort : allSortList) keepPresent(*sort);
  get<Grid>(kRigList)->reposition();

  // The wished-for ship comes first, then the one chosen before, then the first in the list. With
  // ships 3, 7 and 9 and 7 chosen before, 7 stays chosen; if 7 is gone, 3 is. An empty list leaves
  // no choice, and the draw below returns at once.
  if (!nowRigInfo) {
    nowRigInfo = rigInfoList.find([&](const auto& row) { return row->dataVo->rig_info->rig_sort_id == chosenSortId; });
  }
  if (!nowRigInfo && !rigInfoList.empty()) nowRigInfo = rigInfoList.front();
  // The rows were drawn before the choice was settled, so their marks are set again.
  for (const auto& row : rigInfoList) row->refChoose();
  loadRigMakeSpecialInfo();
  setHideBt();
}

void SpecialMakeWin::ClickItemSpecialMakeWinrigList(ItemSpecialMakeWinrigList& row) {
  // Forgets an unlock request still waiting for its reply, so that clickUnlockBt will act again.
  // This happens even when the clicked ship is already the chosen one.
  sendRmsVo = nullptr;
  SoundAction::PlayUISound(SoundName::AllButton);
  if (nowRigInfo && row.dataVo->rig_info->rig_sort_id == rigSortId()) return;
  stopPointsShow();
  // refChoose compares a row with nowRigInfo, so the choice must change before either row is
  // redrawn. The old row is kept here to take its mark away.
  const Handle<ItemSpecialMakeWinrigList> before = nowRigInfo;
  nowRigInfo = row;
  row.refChoose();
  if (before) before->refChoose();
  loadRigMakeSpecialInfo();
  setHideBt();
}

/// Icons still in flight vanish, and the bar's flash goes out.
void SpecialMakeWin::stopPointsShow() {
  for (const auto& icon : moVieList) {
    if (icon) icon->setActive(false);
  }
  moVieList.clear();
  stopTask("pointsShow");
  setActive(concat(kUseMoneyBox, "/progressBarBox/progressBar/barBg"), false);
}

// refAddMake is the reply that added points, or null for a plain redraw. It is passed down
// unchanged to initUseMoneySort, the one drawer that receives it.
void SpecialMakeWin::loadRigMakeSpecialInfo(const recv_add_make_special_num* refAddMake) {
  if (!nowRigInfo) return;
  setActive(kUnlockBox, true);
  loadRigInfoBox(refAddMake);
  const auto& ship = chosenShip();
  // A full ship takes no more points, so the boxes of all ways close; showBox refuses to open them
  // again.
  if (ship.now_num >= ship.max_num) {
    for (const std::string_view box : kSortBoxes) setActive(box, false);
  }
}

void SpecialMakeWin::loadRigInfoBox(const recv_add_make_special_num* refAddMake) {
  const proto_rig_make_special_info& ship = chosenShip();
  const Ref<Goods> goods = nowRigInfo->_gVo;
  setText(unlockPath("baseInfoBox/nameLab"), goods->name);
  setText(unlockPath("baseInfoBox/typeLab"), goods->rigTypeName);
  setSprite(unlockPath("baseInfoBox/rigBigImg"), goods->bigPic);
  showUnlockKey(ship);
  showProgress(ship);
  drawWays(ship, refAddMake);
}

/// The key that unlocks the ship's locked ways, and the button that spends it.
void SpecialMakeWin::showUnlockKey(const proto_rig_make_special_info& ship) {
  // A ship that needs no key shows none: nothing of the ship drawn before it stays.
  const auto key =
      ship.lock_need_list.find([](const auto& need) { return need->goods_sort_id == GoodsSort::Material; });
  const auto unlockBt = get<Button>(unlockPath("unlockBt"));
  const auto keyIcon = get(unlockPath("itemRigPaper/itemGoods"))->ensure<ItemGoods>();
  if (key) {
    // The key is kept in lockGoods, which the confirmation text names. Null there means that no
    // key is known, and clickUnlockBt then does nothing.
    lockGoods = IncClass::getGoodsVo(key->goods_sort_id, key->goods_id);
    lockGoods->needNum = key->num;
    keyIcon->initData(lockGoods);
    unlockBt->setEnabled(lockGoods->nowNum >= key->num);
  } else {
    lockGoods = nullptr;
    keyIcon->initData(makeRef<Goods>());
    unlockBt->setEnabled(false);
  }
  const bool isAnyLocked = ship.sort_list.any([](const auto& sort) { return sort->is_lock; });
  const bool isFull = ship.now_num >= ship.max_num;
  // The unlock button needs a locked way, a ship that is not full and a known key. The key's icon
  // also needs enough keys: with 3 of 5 owned, the button shows disabled and the icon is hidden.
  const bool isUnlockShown = isAnyLocked && !isFull && lockGoods;
  setActive(unlockPath("unlockBt"), isUnlockShown);
  setActive(unlockPath("itemRigPaper"), isUnlockShown && unlockBt->enabled());
}

/// How many of the ship are made of how many may be.
void SpecialMakeWin::showProgress(const proto_rig_make_special_info& ship) {
  for (const std::string_view button : kSortButtons) setActive(unlockPath(button), true);
  setActive(unlockPath("progressBox"), true);
  // The same condition as in clickMakeBt, which checks it again before it sends.
  setActive(unlockPath("makeBt"), ship.now_num >= ship.max_num);
  setFill(unlockPath("progressBox/progressBar"), ratio(ship.now_num, ship.max_num));
  setText(unlockPath("progressBox/numLab"), IncClass::showGroupedOf(ship.now_num, ship.max_num));
}

/// Each way of making the ship, with the prices and chances that the account holds for it.
void SpecialMakeWin::drawWays(const proto_rig_make_special_info& ship, const recv_add_make_special_num* refAddMake) {
  for (const auto& sort : ship.sort_list) {
    const auto shared = allSortList.find([&](const auto& each) { return each->sort_id == sort->sort_id; });
    // A way that the account holds no entry for has no prices or chances to draw with: it is passed over, and the
    // ways after it are still drawn.
    if (!shared) continue;
    // The account's values overwrite those in the ship's record at each draw. The progress stays
    // the ship's own unless is_all is set below.
    sort->limit_pay_info = shared->limit_pay_info;
    sort->multiple_pay_info = shared->multiple_pay_info;
    sort->pro_list = shared->pro_list;
    sort->add_num = shared->add_num;
    sort->max_num = shared->max_num;
    // Such a way shares its progress among ships: if the ship's record says 10 and the account's
    // entry 40, 40 is shown.
    if (sort->is_all) {
      sort->now_num = shared->now_num;
      for (const auto& each : shared->need_list) {
        const auto own = sort->need_list.find([&](const auto& need) {
          return need->goods_id == each->goods_id && need->goods_sort_id == each->goods_sort_id;
        });
        // Just the amounts of goods that the ship's way already lists are updated; others in the
        // shared list are not added.
        if (own) own->num = each->num;
      }
    }
    initRigMakeSortInfo(sort, refAddMake);
  }
}

void SpecialMakeWin::initRigMakeSortInfo(const Ref<proto_rig_make_sort_info>& sort,
                                         const recv_add_make_special_num* refAddMake) {
  switch (sort->sort_id) {
    case MakeSort1: return initRigPaperSort(sort);
    case MakeSort2: return initRuinSort(sort);
    case MakeSort3: return initResourceSort(sort);
    case MakeSort4: return initMaterialSort(sort);
    case MakeSort5: return initUseMoneySort(sort, refAddMake);
    // An id outside the five ways draws nothing.
    default: return;
  }
}

void SpecialMakeWin::drawSortButton(UIButtonSpecialMakeWin& button, const proto_rig_make_sort_info& sort) {
  button.lockImg->setActive(sort.is_lock);
  // An unlock fades this lock to 0, and all ships share the five buttons. Without the reset, the
  // next ship's locked way would show an invisible lock.
  if (sort.is_lock) button.lockImg->setAlpha(1);
  button.setText("numLab", IncClass::showPro(sort.now_num, sort.max_num, 1));
}

UIButtonSpecialMakeWin& SpecialMakeWin::buttonOf(int sortId) {
  switch (sortId) {
    case MakeSort1: return *rigPaperBt;
    case MakeSort2: return *ruinBt;
    case MakeSort3: return *resourceBt;
    case MakeSort4: return *materialBt;
    // An id that matches no other way also ends here, so there is always a button to return.
    default: return *useMoneyBt;
  }
}

void SpecialMakeWin::showBox(UIButtonSpecialMakeWin& button) {
  SoundAction::PlayUISound(SoundName::AllButton);
  // prmsiVo stays null until the way has been drawn for some ship, and a locked way does not open.
  if (!button.prmsiVo || button.prmsiVo->is_lock || !nowRigInfo) return;
  if (chosenShip().now_num >= chosenShip().max_num) return;
  // These three boxes are filled on opening. The blueprint and ruin boxes were already filled when
  // their ways were drawn.
  if (&button == materialBt.get()) initMaterialBox();
  if (&button == resourceBt.get()) initResourceBox();
  if (&button == useMoneyBt.get()) refUseMoneyBox();
  // Shows the box whose button was clicked and hides the other four.
  for (int sort = 0; sort < 5; ++sort) {
    setActive(kSortBoxes[sort], button.node().name() == kSortButtons[sort]);
  }
}

void SpecialMakeWin::setHideBt() {
  for (UIButtonSpecialMakeWin* button :
       {rigPaperBt.get(), ruinBt.get(), resourceBt.get(), materialBt.get(), useMoneyBt.get()}) {
    // Plays the effect on every button without fading locks or redrawing afterwards.
    setHideBt(*button, false);
  }
}

// isRefData is true for a real unlock: the lock fades out, and the ship is redrawn once the effect
// ends.
void SpecialMakeWin::setHideBt(UIButtonSpecialMakeWin& button, bool isRefData) {
  if (isRefData) tween::fade(*button.lockImg, 0, kLockFadeSeconds);
  Node& effect = *button.unlockEff;
  // An earlier run left the effect at alpha 0, so it must be made visible before it can fade
  // again.
  effect.setAlpha(1);
  tween::fade(effect, 0, kUnlockEffectSeconds);
  effect.setActive(true);
  effect.ensure<SpriteAnimation>()->restart();
  // The button's name is part of the task's name, so the effects of the five buttons run as
  // separate tasks.
  launch(concat("unlockEffect", button.node().name()), waitForUnlockEffect(button, isRefData));
}

/// The effect goes when it has shown its last frame; an unlock then draws the opened way.
Task SpecialMakeWin::waitForUnlockEffect(Handle<UIButtonSpecialMakeWin> button, bool isRefData) {
  const auto animation = button->unlockEff->ensure<SpriteAnimation>();
  co_await waitSeconds(animation->seconds());
  // The button may be gone after the wait, so the handle is checked again before use.
  if (!button) co_return;
  button->unlockEff->setActive(false);
  if (!isRefData) co_return;
  // Left until now because the redraw hides the lock of an opened way at once, which would cut its
  // fade short.
  loadRigMakeSpecialInfo();
  // A key spent on one ship can change whether another can be unlocked, so every row is redrawn.
  refAllData();
}

void SpecialMakeWin::refAllData() {
  for (const auto& row : rigInfoList) row->initData();
}

void SpecialMakeWin::clickUnlockBt() {
  // A kept sendRmsVo means that an unlock is still unanswered, and a second one is not started.
  if (sendRmsVo || !nowRigInfo || !lockGoods) return;
  const auto& ship = chosenShip();
  if (!ship.sort_list.any([](const auto& sort) { return sort->is_lock; }) || ship.now_num >= ship.max_num) return;
  IncClass::confirmWin(Inter(text::AskUnlockMakeSort, lockGoods->name), {this, [this] { clickUnlockBtExe(); }});
}

/// The server picks the way that the key opens; the request names only the ship.
void SpecialMakeWin::clickUnlockBtExe() {
  // Checked again, since the player answers the dialog later and the chosen row may have gone by
  // then.
  if (!nowRigInfo) return;
  sendRmsVo = makeRef(send_rig_make_sort_unlock{.rig_sort_id = rigSortId()});
  Net::send(*sendRmsVo);
}

void SpecialMakeWin::rigMakeUnlock(const recv_rig_make_sort_unlock& reply) {
  // Cleared before the result is looked at, so a refused unlock can be tried again.
  sendRmsVo = nullptr;
  // A reply without the ship's record, or with one that names no ship, leaves the ship as it is shown.
  if (!IncClass::getBackResult(reply.result) || !nowRigInfo || !isShowable(reply.ref_make_info)) return;
  nowRigInfo->initData(reply.ref_make_info);
  // The window is not redrawn here; waitForUnlockEffect does that from the record just stored.
  setHideBt(buttonOf(reply.sort_id), true);
}

void SpecialMakeWin::clickMakeBt() {
  if (!nowRigInfo || chosenShip().now_num < chosenShip().max_num) return;
  SoundAction::PlayUISound(SoundName::AllButton);
  Net::send(send_rig_make_special{.rig_sort_id = rigSortId()});
}

void SpecialMakeWin::rigMakeSpecial(const recv_rig_make_special& reply) {
  // A reply without the ship's record, or with one that names no ship, leaves the ship as it is shown.
  if (IncClass::getBackResult(reply.result) && nowRigInfo && isShowable(reply.ref_make_info)) {
    nowRigInfo->initData(reply.ref_make_info);
    loadRigMakeSpecialInfo();
  }
  // Runs after a failed reply as well, so the rows' red points match the goods now owned.
  refAllData();
}

void SpecialMakeWin::addMakeSpecialNum(const recv_add_make_special_num& reply) {
  // A reply without the ship's record, or with one that names no ship, leaves the ship as it is shown.
  if (!IncClass::getBackResult(reply.result) || !nowRigInfo || !isShowable(reply.ref_make_info)) return;
  nowRigInfo->initData(reply.ref_make_info);
  // The account's entry must be replaced before the draw, since drawWays copies from it. With the
  // old entry, a way whose is_all is set would show its progress from before the points were
  // added.
  if (reply.sort_info) {
    for (auto& each : allSortList) {
      if (each->sort_id == reply.sort_info->sort_id) each = reply.sort_info;
    }
  }
  loadRigMakeSpecialInfo(&reply);
  // The money way gets the reply through the redraw above instead, so it is left out of the
  // gained-goods notice.
  if (reply.make_sort_id != MakeSort5) {
    auto points = IncClass::getGoodsVo(kMakePointsSort, 0);
    points->num = reply.add_num;
    Main::Instance->getGoodsMovieList.push_back(points);
  }
}

/// The request carries a copy of the payment, which the reply's redraw empties.
void SpecialMakeWin::sendPoints(UIButtonSpecialMakeWin& button) {
  // Callers must make sure that a ship is chosen and that the button holds its way; neither is
  // checked here.
  send_add_make_special_num request{.rig_sort_id = rigSortId(),
                                    .make_sort_id = static_cast<std::int8_t>(button.prmsiVo->sort_id)};
  for (const auto& entry : button.goodsList) request.goods_list.push_back(deepCopy(entry));
  Net::send(request);
}

}  // namespace pelundo
