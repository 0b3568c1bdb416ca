/*
 * Runs a panel with card draws, a ship claimed when a bar is full, and a shop paid in score. A
 * draw starts in openCard, which stores the count and state that the later steps read, and its
 * reply comes back through requestData to getCardInfo, which deals one card view per prize. Turned
 * cards are counted until lastMiniBox ends the draw and refreshes the figures. The shop opens when
 * its list arrives; showBuyInfo must set nowShopItem before the count, the cost and the purchase
 * can work on it.
 */
#include "shop/activity/box_win.h"

#include <algorithm>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/dialogs.h"
#include "app/goods_counts.h"
#include "app/item_goods.h"
#include "app/openers.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "config/texts.h"
#include "engine/tween.h"
#include "platform/preferences.h"
#include "protocol/109_lottery.h"
#include "protocol/119_promotion.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "support/numbers.h"
#include "support/strings.h"
#include "tables/shop_config.h"
#include "texts/app/shell.h"
#include "texts/hud/goods.h"
#include "texts/shop/box_win.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/sprite_animation.h"

namespace pelundo {
namespace {

constexpr std::string_view kTop = "anchorBox/AnchorTopLeft";
constexpr std::string_view kTopRight = "anchorBox/AnchorTopRight";
constexpr std::string_view kGiftBox = "anchorBox/AnchorCenter/giftBox";
constexpr std::string_view kBottom = "anchorBox/AnchorBottom";
constexpr std::string_view kCardBox = "cardBox";
constexpr std::string_view kAgainBt = "cardBox/againBt";
constexpr std::string_view kShopBox = "cardShopBox";
constexpr std::string_view kBuyBox = "cardShopBox/buyInfoBox";
constexpr std::string_view kCardTimer = "cardTimer";

// The states sent with send_lottery_prize; getCardInfo also looks for kShipClaim in the reply to
// tell a claim from a draw.
constexpr int kFree = 1;
constexpr int kWithCards = 2;
constexpr int kShipClaim = 3;
constexpr int kMostSlots = 10;
constexpr int kHighestCount = 32767;
constexpr float kDealSeconds = 0.5F;

// Where a turned card's prize lies, and how it comes and floats there.
constexpr Vec2 kPrizePlace{0, 10};
// Both are taken off the y of kPrizePlace: the rise starts at (0, -35), and the floating swings
// between (0, -2) and (0, 10).
constexpr float kRiseFrom = 45;
constexpr float kFloatDepth = 12;

int cardsHeld() { return IncClass::getCardNum(); }

Ref<Goods> card() { return IncClass::getGoodsVo(GoodsSort::Item, GoodsIdEum::Card); }

/// The premium-money row that sells supply cards.
RowRef<shop_config> cardShopRow() {
  // The table may hold no such row, so callers test the result before they use it.
  return shop_config::findFirst([](const shop_config& row) {
    return row.PriceGoodsSortId == GoodsSort::Money && row.GoodsSortId == GoodsSort::Item &&
           row.GoodsId == GoodsIdEum::Card;
  });
}

// Sets the text and the red colour only when the label is shown; a hidden one keeps its former
// text.
void showMissing(View& view, std::string_view label, int missing, bool isShown) {
  view.setActive(label, isShown);
  if (!isShown) return;
  view.setText(label, missing);
  view.get<Label>(label)->color = ColorType::RedColor;
}

}  // namespace

std::optional<int> scoreShopCount(std::string_view typed) {
  // At most five digits reach parseInt, so the number stays within 99999 and cannot overflow.
  // "00012" gives 12, while "40000" passes here and fails the range check below.
  if (typed.empty() || typed.size() > 5 || !std::ranges::all_of(typed, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  const int count = parseInt(typed);
  if (count < 1 || count > kHighestCount) return std::nullopt;
  return count;
}

void ItemBoxWinMiniBox::onCreate() {
  View::onCreate();
  setActive("itemGoods", false);
  setActive("itemGoods/cardLight", false);
}

// Puts the card face down: the ready effect is on, and the prize is in place but inactive and
// fully transparent, which is where the fade in showItemGoods begins.
void ItemBoxWinMiniBox::initData(const Ref<proto_goods_info>& prize) {
  goodsVo = IncClass::getGoodsVo(prize);
  setActive("readyEffectImg", true);
  setActive("openEffectImg", false);
  Node& goods = *get("itemGoods");
  goods.setPosition(kPrizePlace);
  get("itemGoods/goodsIcon")->ensure<ItemGoods>()->initData(goodsVo);
  goods.setAlpha(0);
  goods.setActive(false);
}

// Marks the card as turned at once, so that openMiniCard ignores a second tap, and brings the
// prize in a tenth of a second after the opening effect starts.
void ItemBoxWinMiniBox::openCard() {
  isOpened = true;
  setActive("readyEffectImg", false);
  setActive("openEffectImg", true);
  get("openEffectImg")->ensure<SpriteAnimation>()->restart();
  after("showItemGoodsTimer", 0.1F, [this] { showItemGoods(); });
}

void ItemBoxWinMiniBox::showItemGoods() {
  Node& goods = *get("itemGoods");
  goods.setActive(true);
  tween::fade(goods, 1, 0.3F);
  goods.setPosition(kPrizePlace - Vec2{0, kRiseFrom});
  // The floating starts only when the rise is done, since both moves drive the position of the
  // same node.
  tween::move(goods, kPrizePlace, 0.2F, {.onDone = {this, [this] {
                                                      Node& floating = *get("itemGoods");
                                                      floating.setPosition(kPrizePlace - Vec2{0, kFloatDepth});
                                                      tween::move(floating, kPrizePlace, 2,
                                                                  {.repeat = Repeat::BackAndForth});
                                                    }}});
}

void ItemCardShopList::initData(const Ref<proto_shop_info>& entry) {
  _shopInfo = entry;
  _id = entry->id;
  _needScore = entry->price;
  goodsVo = IncClass::getGoodsVo(entry->goods_info);
  ItemGoods& icon = *get("itemGoods")->ensure<ItemGoods>();
  icon.hideNum();
  icon.initData(goodsVo);
  setText("goodsName", IncClass::rankColor(goodsVo->name, goodsVo->rank));
  setText("buyBt/costScore", IncClass::showGrouped(_needScore));
  // The row hands itself to the window, which keeps it as nowShopItem for the purchase.
  onTap("buyBt", [this] {
    if (BoxWin::Instance) BoxWin::Instance->showBuyInfo(*this);
  });
}

void BoxWin::created() {
  onClick(concat(kTop, "/cardShopBt"), [] {
    SoundAction::PlayUISound(SoundName::AllButton);
    Net::send(send_get_score_goos_list{});
  });
  onTap(concat(kBottom, "/freeBt"), [this] { openCard(1, kFree); });
  onTap(concat(kBottom, "/onceBt"), [this] { openCard(1, kWithCards); });
  onTap(concat(kBottom, "/tenBt"), [this] { openCard(kMostSlots, kWithCards); });
  onClick("cardBox/pickCardBt", [this] { closeCardWin(); });
  onClick("cardBox/openAllBt", [this] { openAllCard(); });
  // Repeats the count of the last draw but always asks for cards, even when that draw was the free
  // one.
  onTap(kAgainBt, [this] { openCard(openBoxNum, kWithCards); });
  onClick(concat(kGiftBox, "/openBt"), [this] { sendGetOneRig(); });
  onTap(concat(kBuyBox, "/addBt"), [this] { addNum(1); });
  onTap(concat(kBuyBox, "/reduceBt"), [this] { addNum(-1); });
  onClick(concat(kBuyBox, "/buyBt"), [this] { buyItem(); });
  onTap("anchorBox/AnchorCenter/helpBt", [] { IncClass::showHelpWin("BoxWin", ""); });
  onTap(concat(kGiftBox, "/helpBt"), [] { IncClass::showHelpWin("BoxWin", "giftBox"); });
  for (const std::string_view close : {"cardShopBox/closeBt", "cardShopBox/buyInfoBox/clickBox",
                                       "cardShopBox/buyInfoBox/closeBt", "cardShopBox/clickBox"}) {
    // Each callback holds its own handle to the button it closes from, so it does not depend on
    // the loop's variables.
    const Handle<Node> control = get(close);
    onClick(*control, [control] { IncClass::closeMiniWin(*control); });
  }
}

void BoxWin::started() {
  for (const std::string_view hidden : {"cardBox/pickCardBt", "cardBox/openAllBt", "cardBox/againBt"}) {
    setActive(hidden, false);
  }
  for (const std::string_view hidden : {kCardBox, kShopBox, kBuyBox}) setActive(hidden, false);
  // The request to open the score shop is used up here, so it works for one opening. The shop box
  // itself appears when the reply reaches getCardShopList.
  if (Common::autoOpenBoxWinType == 1) {
    Common::autoOpenBoxWinType = 0;
    Net::send(send_get_score_goos_list{});
  }
  refreshData();
}

void BoxWin::showCardNum(int count) { setText(concat(kTopRight, "/boxNumLab"), count); }

// Redraws what depends on the player's score, cards and free-draw time, then asks for the prize
// information; the ship bar follows when getMaxNum gets that reply.
void BoxWin::refreshData() {
  const proto_user_info& user = *Common::userVo;
  const std::string score = Inter(text::ScoreHeld, user.score);
  setText(concat(kTop, "/scoreNumLab"), score);
  setText("cardShopBox/cardScore", score);
  const int cards = cardsHeld();
  setText(concat(kTopRight, "/boxNumLab"), Inter(text::OwnedTotal, IncClass::showGrouped(cards)));
  showDrawButtons();
  // refreshData runs again after each finished draw, so the pending check keeps a second countdown
  // from being started.
  if (user.card_ref_time > 0 && !isTimerPending(kCardTimer)) every(kCardTimer, 0, 1, [this] { cardTimer(); });
  showMissing(*this, concat(kBottom, "/onceBt/priceNumLab"), 1, user.card_ref_time >= 1 && cards == 0);
  // With 7 cards held, the ten-draw button shows 3 missing; with 10 or more the label is hidden.
  showMissing(*this, concat(kBottom, "/tenBt/priceNumLab"), kMostSlots - cards, cards < kMostSlots);
  showMissing(*this, "cardBox/againBt/labList/priceNumLab", openBoxNum - cards, cards < openBoxNum);
  setActive("cardBox/againBt/labList/boxNumLab", false);
  Net::send(send_get_prize_info_1{});
}

// The free button and the single paid draw exclude each other: below one second left the free one
// is shown, otherwise the paid one with the countdown.
void BoxWin::showDrawButtons() {
  const bool isFree = Common::userVo->card_ref_time < 1;
  setActive(concat(kBottom, "/freeBt"), isFree);
  setActive(concat(kBottom, "/onceBt"), !isFree);
  setActive(concat(kBottom, "/countTime"), !isFree);
}

// Only reads the time left. Once it is below 1 the text is left as it is, because showDrawButtons
// hides it and brings the free button back.
void BoxWin::cardTimer() {
  const int left = Common::userVo->card_ref_time;
  if (left >= 1) setText(concat(kBottom, "/countTime"), Inter(text::FreeDrawIn, IncClass::secondToTime(left)));
  showDrawButtons();
}

// The count and state are kept in fields because the purchase may wait for a confirmation, and the
// reply handling and the repeat button need them later.
void BoxWin::openCard(int num, int state) {
  openBoxNum = num;
  openBoxState = state;
  doOpenCard();
}

// The buttons disabled here come back in getCardInfo: the ship, single and ten-draw buttons with
// any lottery reply, even a refused one, but the repeat button only when cards are dealt.
void BoxWin::sendDraw() {
  Net::send(send_lottery_prize{.state = openBoxState, .num = openBoxNum});
  get<Button>(kAgainBt)->setEnabled(false);
  get<Button>(concat(kGiftBox, "/openBt"))->setEnabled(false);
  get<Button>(concat(kBottom, "/onceBt"))->setEnabled(false);
  get<Button>(concat(kBottom, "/tenBt"))->setEnabled(false);
}

// A free draw, or one covered by the cards held, is sent at once. Otherwise the missing cards are
// bought first, after a question unless the player's stored preference is nonzero.
void BoxWin::doOpenCard() {
  const int cards = cardsHeld();
  if (openBoxState != kWithCards || cards >= openBoxNum) return sendDraw();
  if (!cardShopRow()) return;
  const std::string prefs = PrefsName::ofPlayer(PrefsName::IsNoTipBuyCardBox);
  if (platform::preferences().getInt(prefs) != 0) return buyItemAndUse();
  // For ten draws with 7 cards held, 3 are missing; at a price of 20 each the question names 60.
  const int missing = openBoxNum - cards;
  IncClass::confirmWin(Inter(text::AskBuyOne, card()->name, missing * card()->buyPrice),
                       {this, [this] { buyItemAndUse(); }}, prefs);
}

void BoxWin::buyItemAndUse() {
  const auto row = cardShopRow();
  if (!row) return;
  // Counted again rather than passed in, since the cards held may have changed while the question
  // was open.
  const int missing = openBoxNum - cardsHeld();
  // Widened before multiplying, so the product cannot overflow an int; only the tip gets a value
  // clamped to int.
  const std::int64_t cost = std::int64_t{missing} * IncClass::getGoodsVo(row->GoodsSortId, row->GoodsId)->buyPrice;
  if (Common::userVo->money < cost) return IncClass::tipBuyRmbWin(clampToInt(cost));
  // The purchase is sent before the draw because the draw uses those cards. The draw does not wait
  // for the purchase's reply.
  Net::send(send_buy_shop{.id = row->Id, .num = missing});
  sendDraw();
}

void BoxWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_prize_info_1& reply) { getMaxNum(reply); },
      [this](const recv_get_score_goos_list& reply) { getCardShopList(reply); },
      [this](const recv_lottery_prize& reply) { getCardInfo(reply); });
}

void BoxWin::getCardInfo(const recv_lottery_prize& reply) {
  // Enabled before the result is checked, so that a refusal leaves the player able to try again.
  get<Button>(concat(kGiftBox, "/openBt"))->setEnabled(true);
  get<Button>(concat(kBottom, "/onceBt"))->setEnabled(true);
  get<Button>(concat(kBottom, "/tenBt"))->setEnabled(true);
  if (!IncClass::getBackResult(reply.result)) return setActive(kCardBox, false);
  Net::send(send_get_prize_info_1{});
  // Prizes that the reply holds absent are left out.
  const auto prizes = present(reply.goods_list);
  // A claim shows a window for each ship among the prizes and returns, leaving the card box and
  // the counters of the last draw untouched.
  if (reply.state == kShipClaim) {
    for (const auto& prize : prizes) {
      if (prize->goods_sort_id != GoodsSort::Rig) continue;
      const auto ship = IncClass::getGoodsVo(prize);
      IncClass::showNewItemWin(ship->name, ship->bigPic, ship->rigTypeId);
    }
    return;
  }
  SoundAction::PlayUISound("openCardBox");
  // Removes the cards of the former draw. It must come before the card box is shown, because it
  // hides that box and its buttons.
  closeCardWin();
  get<Button>(kAgainBt)->setEnabled(true);
  setActive(kCardBox, true);
  setActive("cardBox/openAllBt", true);
  // The count is written here as well because refreshData runs only when the last card is turned.
  setText(concat(kTopRight, "/boxNumLab"), Inter(text::OwnedTotal, IncClass::showGrouped(cardsHeld())));
  _openNum = 0;
  _isDrawEnded = false;
  const int count = prizes.size();
  // Kept apart from openBoxNum, as fewer cards may be dealt than were asked for: with ten asked
  // and eight dealt, the eighth turn ends the draw.
  _dealtNum = count;
  for (int i = 0; i < count; ++i) {
    const Handle<ItemBoxWinMiniBox> view = addRow<ItemBoxWinMiniBox>(*get(kCardBox));
    onClick(view->node(), [this, view] { openMiniCard(*view); });
    // A single prize goes to miniBox0 and several go to miniBox1 onwards. Beyond ten they share
    // the last place, so an eleventh card also lands on miniBox10.
    const std::string slot = count == 1 ? "miniBox0" : concat("miniBox", std::min(i + 1, kMostSlots));
    view->node().setPosition({0, 0});
    tween::move(view->node(), get(concat("cardBox/", slot))->position(), kDealSeconds, {.ease = Ease::Out});
    view->initData(prizes[i]);
    deleteVos.push_back(view);
  }
  // A single card is turned without a tap. This has to follow the loop, since the counters and
  // deleteVos must be set by then.
  if (count == 1) openMiniCard(*deleteVos.front());
}

// Turns a card once and counts it, whether it was tapped, turned with the others or dealt alone. A
// card already turned returns early, so _openNum counts no card twice.
void BoxWin::openMiniCard(ItemBoxWinMiniBox& view) {
  if (view.isOpened) return;
  SoundAction::PlayUISound("OpenCard");
  ++_openNum;
  view.openCard();
  const Goods& prize = *view.goodsVo;
  const bool isShip = prize.goodsSortId == GoodsSort::Rig;
  if (isShip) IncClass::showNewItemWin(prize.name, prize.bigPic, prize.rigTypeId);
  // Goods that are both of sort Material and of material sort RigStrengthen get no light. Of the
  // others, a ship or rank 5 gets LightImg2 and rank 4 gets LightImg3; a rank 4 ship takes
  // LightImg2, as that test comes first.
  if (prize.materialSortId != MaterialSort::RigStrengthen || prize.goodsSortId != GoodsSort::Material) {
    const char* light = prize.rank == 5 || isShip ? "LightImg2" : prize.rank == 4 ? "LightImg3" : nullptr;
    if (light) {
      view.setActive("itemGoods/cardLight", true);
      view.setSprite("itemGoods/cardLight", light);
      SoundAction::PlayUISound("cardLightSound");
    }
  }
  // A draw short of what was asked (its absent prizes left out) ends once every card dealt is turned.
  if (_openNum == openBoxNum || _openNum == _dealtNum) lastMiniBox();
}

void BoxWin::openAllCard() {
  SoundAction::PlayUISound(SoundName::AllButton);
  // Walks a list of its own rather than deleteVos, and skips handles whose view is gone.
  for (const Handle<ItemBoxWinMiniBox>& view : List(deleteVos)) {
    if (view) openMiniCard(*view);
  }
  // Normally the last card has ended the draw by now. If no card was dealt, nothing else would,
  // and the collect and repeat buttons would stay hidden.
  if (!_isDrawEnded) lastMiniBox();
}

// Serves both the player's collect button and getCardInfo, which clears the table before dealing.
// The views are destroyed first, then their handles are dropped.
void BoxWin::closeCardWin() {
  SoundAction::PlayUISound(SoundName::AllButton);
  for (const Handle<ItemBoxWinMiniBox>& view : deleteVos) {
    if (view) view->node().destroy();
  }
  deleteVos.clear();
  for (const std::string_view hidden : {"cardBox", "cardBox/openAllBt", "cardBox/pickCardBt", "cardBox/againBt"}) {
    setActive(hidden, false);
  }
}

// Ends a draw: the collect and repeat buttons take the place of the open-all button, and
// refreshData brings the missing-card labels up to date for openBoxNum.
void BoxWin::lastMiniBox() {
  _isDrawEnded = true;
  setActive("cardBox/openAllBt", false);
  setActive("cardBox/pickCardBt", true);
  setActive(kAgainBt, true);
  setText("cardBox/againBt/btLab", Inter(openBoxNum == 1 ? text::DrawOneMore : text::DrawTenMore));
  refreshData();
}

// The progress comes from the player's own data and the limit from the reply: 30 of 120 fills a
// quarter of the bar. The claim button replaces the help button as soon as the two are equal.
void BoxWin::getMaxNum(const recv_get_prize_info_1& reply) {
  const int speed = Common::userVo->prize_speed;
  setText(concat(kGiftBox, "/barImg/numLab"), concat(speed, "/", reply.max_speed));
  setFill(concat(kGiftBox, "/barImg"), ratio(speed, reply.max_speed));
  setActive(concat(kGiftBox, "/helpBt"), speed < reply.max_speed);
  setActive(concat(kGiftBox, "/openBt"), speed >= reply.max_speed);
  setActive(concat(kTopRight, "/maxNumLab"), reply.is_show);
  setText(concat(kTopRight, "/maxNumLab"), Inter(text::PrizeShipsLeft, concat(reply.now_num, "/", reply.max_num)));
}

// Uses the draw request with its own state but leaves openBoxNum and openBoxState alone, so the
// repeat button still refers to the last card draw.
void BoxWin::sendGetOneRig() {
  SoundAction::PlayUISound(SoundName::AllButton);
  get<Button>(concat(kGiftBox, "/openBt"))->setEnabled(false);
  Net::send(send_lottery_prize{.state = kShipClaim, .num = 1});
}

// The arrival of the list is what opens the shop box. Old rows are cleared first, so asking again
// does not double them.
void BoxWin::getCardShopList(const recv_get_score_goos_list& reply) {
  setActive(kShopBox, true);
  setActive("cardShopBox/cardShopListBox", true);
  Grid& list = *get<Grid>("cardShopBox/cardShopListBox/cardShopGridBox/cardShopList");
  list.clear();
  // Entries that the list holds absent, or that hold no goods, are left out.
  for (const Ref<proto_shop_info>& entry : reply.shop_list) {
    if (entry && entry->goods_info) addRow<ItemCardShopList>(list, entry);
  }
  list.reposition();
  get<ScrollView>("cardShopBox/cardShopListBox/cardShopGridBox")->scrollToStart();
}

// nowShopItem is set first because addNum ends in showCost, which reads the price from it.
void BoxWin::showBuyInfo(ItemCardShopList& row) {
  nowShopItem = row;
  setActive(kBuyBox, true);
  get(concat(kBuyBox, "/itemGoods"))->ensure<ItemGoods>()->initData(row.goodsVo);
  setText(concat(kBuyBox, "/costScore"), IncClass::showGroupedOf(row._needScore, Common::userVo->score));
  setText(concat(kBuyBox, "/goodsInfo"), row.goodsVo->info);
  // Starting from 0 and adding 1 leaves the count at 1 and writes its cost by the same path as the
  // plus button.
  get<Input>(concat(kBuyBox, "/inputNum"))->setText("0");
  addNum(1);
}

// Text that is no valid count is taken as 0, so either button then gives 1. The clamp keeps 1 from
// going lower and 32767 from going higher.
void BoxWin::addNum(int step) {
  Input& input = *get<Input>(concat(kBuyBox, "/inputNum"));
  const std::int64_t typed = scoreShopCount(input.text()).value_or(0);
  const std::int64_t count = std::clamp<std::int64_t>(typed + step, 1, kHighestCount);
  input.setText(std::to_string(count));
  showCost(count);
}

void BoxWin::showCost(std::int64_t count) {
  // Without a chosen row or a positive price nothing is rewritten, so the label keeps the text
  // showBuyInfo gave it.
  if (!nowShopItem || nowShopItem->_needScore <= 0) return;
  const std::int64_t cost = count * nowShopItem->_needScore;
  const std::string costText = IncClass::showGrouped(cost);
  setText(concat(kBuyBox, "/costScore"),
          concat(Common::userVo->score < cost ? colored(ColorType::Lacking, costText) : costText, "/",
                 IncClass::showGrouped(Common::userVo->score)));
}

void BoxWin::buyItem() {
  SoundAction::PlayUISound(SoundName::AllButton);
  if (!nowShopItem) return;
  Input& input = *get<Input>(concat(kBuyBox, "/inputNum"));
  const std::optional<int> count = scoreShopCount(input.text());
  if (!count) {
    // Not a count that can be bought: the box starts again from one.
    input.setText("1");
    return showCost(1);
  }
  // In 64 bits, since 32767 pieces at 100000 each come to 3276700000, more than an int holds. A
  // price of zero or less skips the balance check.
  const std::int64_t cost = std::int64_t{*count} * nowShopItem->_needScore;
  if (nowShopItem->_needScore > 0 && Common::userVo->score < cost) {
    return IncClass::tipTextWin(Inter(text::NotEnoughScore));
  }
  Net::send(send_convert_goods{.id = nowShopItem->_id, .num = *count});
  // The box closes as soon as the request is sent, without waiting for the reply.
  setActive(kBuyBox, false);
}

}  // namespace pelundo
