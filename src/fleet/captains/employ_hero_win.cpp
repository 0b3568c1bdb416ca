/*
 * Shows a board of up to three captains for hire, some with a gift, and lets the player hire them
 * or refresh the board. The window asks for the board when it starts, and `requestData` hands each
 * reply to its handler, which fills or empties cards. Taps on a card go up to the window, which
 * checks limits and sends the request. `giftGoodsVos` holds the gifts not yet shown as received,
 * and `isRefreshing` blocks a second refresh until the server has answered the first.
 */
#include "fleet/captains/employ_hero_win.h"

#include <cmath>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/common.h"
#include "app/constants/goods.h"
#include "app/contracts/base.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/item_goods.h"
#include "app/main.h"
#include "app/names.h"
#include "app/names/fleet.h"
#include "app/navigation.h"
#include "app/prefs_name.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/battle.h"
#include "app/store.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/window.h"
#include "platform/preferences.h"
#include "protocol/present.h"
#include "texts/fleet/captains.h"
#include "texts/results/base.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr int kCards = 3;
/// Offers above this rank are rare: the board sounds for them, and a refresh asks first.
constexpr int kCommonRank = 3;
/// The building whose level raises the cap on captains.
constexpr int kAcademySort = 5;
constexpr std::string_view kRefreshTimer = "refreshTimer";
constexpr std::string_view kOfferTimer = "timer";
constexpr std::string_view kBottom = "AnchorBottomRight/";

// Having exactly the price is enough: with 500 in hand a price of 500 stays plain and 501 turns
// red.
Color priceColor(int price) { return Common::userVo->game_money < price ? ColorType::RedColor : ColorType::NoColor; }

}  // namespace

// Fills the card with one offer. `gift` may be empty, which hides the gift box. The card keeps the
// record itself, not just its values, because `timer` counts down in it.
void ItemEmployHero::initData(Ref<proto_hero_info> record, Ref<proto_goods_info> gift) {
  dataVo = record;
  goodsVo = gift;
  _id = record->user_hero_id;
  _rank = record->hero_rank;
  _gameMoney = record->game_money;
  setActive("employBox", true);
  setActive("noneHero", false);
  setActive("employBox/giftBox", static_cast<bool>(gift));
  if (gift) {
    const auto goods = IncClass::getGoodsVo(gift);
    const auto icon = get("employBox/giftBox/itemGoods")->ensure<ItemGoods>();
    icon->initData(goods);
    icon->hideNum();
    setText("employBox/giftBox/tipsLab",
            Inter(gift->goods_sort_id == GoodsSort::VipExp ? text::OfferVipGift : text::OfferGift));
    setText("employBox/giftBox/goodsNameLab", IncClass::rankColor(goods->name, goods->rank));
  }
  setSprite("employBox/rankImg", concat("ListBg_", _rank));
  setSprite("employBox/heroPic", record->hero_pic);
  setText("employBox/heroName", IncClass::rankColor(IncClass::getHeroName(record), _rank));
  setText("employBox/growthNumLab", Inter(text::CaptainGrowth, int{record->growing_value}));
  setText("employBox/heroQuality1", record->hero_captain);
  setText("employBox/heroQuality2", record->hero_control);
  setText("employBox/heroQuality3", record->hero_perceive);
  const std::string typeName = IncClass::getRigTypeName(record->rig_type_id);
  setText("employBox/myRigLab", Inter(text::ShipsOfTypeOwned, typeName));
  setText("employBox/myRigNum",
          colored(record->rig_type_num < 1 ? ColorType::WhiteGray : ColorType::Green, toText(record->rig_type_num)));
  setText("employBox/heroSkill", typeName);
  refreshGamemoneyColor();
  // A `last_time` of 0 means no time limit: the label stays hidden and no countdown starts.
  const bool isTimed = record->last_time > 0;
  setActive("employBox/leaveTimeLab", isTimed);
  setText("employBox/leaveTimeLab", Inter(text::OfferLeavesIn, IncClass::secondToTime(record->last_time)));
  // Done for an untimed offer too, so that a countdown left from an earlier offer cannot empty
  // this card.
  cancelTimer(kOfferTimer);
  if (isTimed) every(kOfferTimer, 1, 1, [this] { timer(); });
  onTap("employBox/employBt", [this] {
    // The window is looked up at the tap, so a tap does nothing when none is open.
    if (auto* window = opened<EmployHeroWin>()) window->employHero(*this);
  });
  onTap("employBox/giftBox/getBt", [this] { rewardGift(); });
}

/// The offer goes one second after its label has read 00:00:00.
void ItemEmployHero::timer() {
  // `left` is the value before the decrement. From 2, the ticks show 1 and then 0, and the third
  // finds 0 and empties the card.
  const int left = dataVo->last_time--;
  if (left < 1) {
    cancelTimer(kOfferTimer);
    return showNone();
  }
  setText("employBox/leaveTimeLab", Inter(text::OfferLeavesIn, IncClass::secondToTime(dataVo->last_time)));
}

// Empties the card. The zero rank matters: `sendRefreshHero` reads `_rank` from every card, and a
// captain who was hired or has left must not count as a rare offer. The gift stays in the window's
// list, so it is still shown as received at the next refresh or on closing.
void ItemEmployHero::showNone() {
  _id = 0;
  _rank = 0;
  cancelTimer(kOfferTimer);
  setActive("noneHero", true);
  setActive("employBox", false);
  setActive("employBox/giftBox", false);
}

void ItemEmployHero::refreshGamemoneyColor() {
  const auto price = get<Label>("employBox/employBt/costGameMoney");
  price->setText(IncClass::showGrouped(_gameMoney));
  price->setColor(priceColor(_gameMoney));
}

void ItemEmployHero::rewardGift() {
  setActive("employBox/giftBox", false);
  // Cleared below after the first claim, so a repeated tap cannot queue the same gift twice.
  if (!goodsVo) return;
  if (auto* window = opened<EmployHeroWin>()) window->takeGift(goodsVo);
  goodsVo = nullptr;
}

// Boxes are numbered from 1 but `cards` from 0, so `employBox1` becomes the card for place 0.
void EmployHeroWin::created() {
  for (int n = 1; n <= kCards; ++n) cards.push_back(get(concat("AnchorCenter/employBox", n))->attach<ItemEmployHero>());
}

// Everything that depends on the server's answer starts hidden or empty; `getHeroInfo` shows it
// once the list has come.
void EmployHeroWin::started() {
  onClick(concat(kBottom, "moneyRefreshBt"), [this] { refreshHero(); });
  onClick(concat(kBottom, "freeRefreshBt"), [this] { refreshHero(); });
  onTap("AnchorCenter/generalBox/lookBt", [this] { openGeneralWin(); });
  setActive("AnchorCenter/generalBox", false);
  setActive(concat(kBottom, "moneyRefreshBt"), false);
  setActive(concat(kBottom, "freeRefreshBt"), false);
  for (const auto& card : cards) card->showNone();
  Net::send(send_hero_root_list{});
}

void EmployHeroWin::closing() { showGiftsAsReceived(); }

void EmployHeroWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_hero_root_list& reply) { getHeroInfo(reply); },
      [this](const recv_recruit_hero& reply) { employHeroReturn(reply); },
      [this](const recv_update_hero_root& reply) {
        // A refused refresh brings no new offers, so the buttons must work again.
        if (reply.result == 0) return;
        // After a 0 the flag stays set until the new list arrives and `getHeroInfo` clears it. Any
        // other result frees the buttons here, and only a positive one shows a tip.
        isRefreshing = false;
        if (reply.result > 0) IncClass::tipResult(reply.result);
      });
}

/// 0 is the first card, 1 the second, and any other place the third.
ItemEmployHero& EmployHeroWin::cardAt(int posi) { return *cards[posi == 0 || posi == 1 ? posi : kCards - 1]; }

// Rebuilds the whole window from a fresh list, on opening and after a refresh alike. All cards are
// emptied first, since the reply may fill fewer than three and old offers would otherwise stay.
void EmployHeroWin::getHeroInfo(const recv_hero_root_list& reply) {
  isRefreshing = false;
  for (const auto& card : cards) card->showNone();
  Common::userGeneralId = reply.hero_famous_id;
  if (Common::userGeneralId >= 1) SoundAction::PlayUISound(SoundName::SR_Sound1);
  setActive("AnchorCenter/generalBox", Common::userGeneralId >= 1);
  refreshNeedMoney = reply.need_money;
  setText(concat(kBottom, "moneyRefreshBt/needNumLab"), refreshNeedMoney);
  nowHeroNum = reply.now_num;
  maxHeroNum = reply.max_num;
  refreshTimeNum = reply.ref_time;
  // Gifts and captains that the lists hold absent are left out; each that came takes the card of its place.
  giftGoodsVos = present(reply.goods_list);
  for (const auto& offer : present(reply.hero_list)) {
    // Gifts come in a list of their own and are matched to captains by place, not by order.
    const auto gift = giftGoodsVos.find([&](const auto& each) { return each->position == offer->posi; });
    cardAt(offer->posi).initData(offer, gift);
    if (offer->hero_rank > kCommonRank) SoundAction::PlayUISound(SoundName::SR_Sound1);
  }
  showRefreshButtons();
  // Held as a double so that the division keeps its fraction for rounding up: a maximum of 30 with
  // 10 counted leaves 20, and 20 / 3 gives 7.
  const double refreshesLeft = reply.rank_max_num - reply.rank_now_num;
  setText(concat(kBottom, "tipsLab"), Inter(text::RareCaptainWithin, ceilToInt(refreshesLeft / 3)));
  // A board that keeps no count toward a rare captain, with every one of them serving, promises none.
  setActive(concat(kBottom, "tipsLab"), refreshTimeNum > 0 && reply.rank_max_num > 0);
  cancelTimer(kRefreshTimer);
  every(kRefreshTimer, 0, 1, [this] { refreshTimer(); });
  refreshData();
}

// Counts down to the free refresh. The tick that brings the count from 1 to 0 already swaps the
// paid button for the free one; the tick after it ends the timer.
void EmployHeroWin::refreshTimer() {
  if (refreshTimeNum < 1) {
    cancelTimer(kRefreshTimer);
  } else {
    --refreshTimeNum;
    setText(concat(kBottom, "refreshTime"), IncClass::secondToTime(refreshTimeNum));
  }
  showRefreshButtons();
}

// The same count decides all three, so exactly one of the two buttons shows, and the time only
// beside the paid one.
void EmployHeroWin::showRefreshButtons() {
  setActive(concat(kBottom, "freeRefreshBt"), refreshTimeNum < 1);
  setActive(concat(kBottom, "moneyRefreshBt"), refreshTimeNum > 0);
  setActive(concat(kBottom, "refreshTime"), refreshTimeNum > 0);
}

void EmployHeroWin::refreshData() {
  BaseUI::refreshData();
  // Prices are coloured against the player's money, so they are checked again whenever the
  // window's data is refreshed.
  for (const auto& card : cards) card->refreshGamemoneyColor();
  setText("AnchorBottomLeft/employNumBox/nowNumLab", nowHeroNum);
  setText("AnchorBottomLeft/employNumBox/maxNumLab", concat("/", maxHeroNum));
  // Red only above the cap: 5 of 5 stays plain, though `employHero` already refuses there, and 6
  // of 5 is red.
  get<Label>("AnchorBottomLeft/employNumBox/nowNumLab")
      ->setColor(maxHeroNum < nowHeroNum ? ColorType::RedColor : ColorType::NoColor);
}

// Checks room before money, so a full roster leads to the Academy even when the player could not
// pay. The card stays filled until the reply confirms the hire.
void EmployHeroWin::employHero(ItemEmployHero& card) {
  if (nowHeroNum >= maxHeroNum) {
    return IncClass::confirmWin(Inter(text::CaptainQuartersFull), {this, [this] { openBuildLvBox(); }});
  }
  nowHeroItem = card;
  if (Common::userVo->game_money < card._gameMoney) return IncClass::tipNotEnoughGameMoney(true);
  Net::send(send_recruit_hero{card._id});
}

void EmployHeroWin::employHeroReturn(const recv_recruit_hero& reply) {
  if (IncClass::getBackResult(reply.result)) {
    // The reply carries no new count, so it is raised here. The card is found by the place in the
    // reply, not by the one last tapped.
    ++nowHeroNum;
    cardAt(reply.position).showNone();
  }
  refreshData();
}

/// The Academy's next level, at once when the base has it selected, else by way of the base.
void EmployHeroWin::openBuildLvBox() {
  // May be null when nothing is selected, so it is tested before its sort is read.
  const IBuild* selected = selectedBuild();
  if (selected && selected->buildSortId == kAcademySort) {
    openWindow<IBuildInfoWin>([](auto& window) { window.initData(false); });
  } else {
    IncClass::openBuildLvBox(kAcademySort);
  }
  closeWin();
}

// Leads to `doRefrsh` through up to two questions: whether to pay, if the free refresh is not due
// yet, and then whether to give up a rare offer. The sound is played after the check, so a click
// during a running refresh stays silent.
void EmployHeroWin::refreshHero() {
  if (isRefreshing) return;
  playButtonSound();
  if (refreshTimeNum < 1) return sendRefreshHero();
  // The setting is kept for each player. A stored 1 skips the question about paying, but not the
  // one about rare offers.
  const std::string key = PrefsName::ofPlayer(PrefsName::IsNoTipRefreshHeroUseMoney);
  if (platform::preferences().getInt(key) == 1) {
    if (Common::userVo->money < refreshNeedMoney) return IncClass::tipBuyRmbWin(refreshNeedMoney);
    return sendRefreshHero();
  }
  IncClass::confirmWin(Inter(text::AskPaidRefresh, refreshNeedMoney), {this, [this] { sendRefreshHero(); }}, key);
}

void EmployHeroWin::sendRefreshHero() {
  // Rank 4 and up counts as rare; emptied cards have rank 0 and never do.
  const bool hasRare = cards.any([](const auto& card) { return card->_rank > kCommonRank; });
  if (!hasRare) return doRefrsh();
  IncClass::confirmWin(Inter(text::AskRefreshRareOffer), {this, [this] { doRefrsh(); }});
}

void EmployHeroWin::doRefrsh() {
  isRefreshing = true;
  Net::send(send_update_hero_root{});
  // The next list replaces `giftGoodsVos`, so gifts of the old board are queued now, before they
  // would be lost from it.
  showGiftsAsReceived();
}

void EmployHeroWin::showGiftsAsReceived() {
  for (const auto& gift : giftGoodsVos) Main::Instance->getGoodsMovieList.push_back(IncClass::getGoodsVo(gift));
  // Without this, closing the window after a refresh could queue the same gifts again.
  giftGoodsVos.clear();
}

void EmployHeroWin::takeGift(const Ref<proto_goods_info>& gift) {
  Main::Instance->getGoodsMovieList.push_back(IncClass::getGoodsVo(gift));
  // Taken off the list so that `showGiftsAsReceived` does not show it a second time.
  giftGoodsVos.remove(gift);
}

void EmployHeroWin::openGeneralWin() {
  if (Common::userGeneralId > 0) openWindow(WinName::GeneralWin);
  // The box goes after one look, and returns only when a new list names a general.
  setActive("AnchorCenter/generalBox", false);
}

}  // namespace pelundo
