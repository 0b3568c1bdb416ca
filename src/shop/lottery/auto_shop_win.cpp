/*
 * Runs a lottery in which a light travels over the prize slots and stops on the prize the server
 * has already chosen. The prize list fills the slots and unlocks drawing; draw then locks it and
 * sends the request, getItemBack finds the slot of the prize, and movieTimer moves the light
 * there. _isMovieing is the lock throughout: it starts out true, so no draw is possible before the
 * first list, and it also tells closing whether a prize is still owed to the player's display
 * queue.
 */
#include "shop/lottery/auto_shop_win.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/main.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "protocol/109_lottery.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr std::string_view kBox = "AnchorCenter/autoGoodsBox";
constexpr std::string_view kGotoBt = "AnchorCenter/gotoBt";
constexpr std::string_view kFreeBt = "AnchorCenter/freeGotoBt";
constexpr std::string_view kComeTime = "AnchorBottomLeft/timeBox/comeTime";
constexpr std::string_view kTimer = "cardTimer";
constexpr std::string_view kMovie = "movie";

// The run of the light: a fast first round, then a slowing one that may stop on the prize from its fifth step on.
constexpr int kFirstSteps = 36;
// Hold times are in seconds: the fast part takes 36 x 0.05 = 1.8 seconds, three full rounds of the
// 12 slots.
constexpr float kFirstHold = 0.05F;
constexpr int kLastStep = 18;
constexpr int kFirstStopStep = 5;
constexpr float kHoldGrowth = 0.01F;

std::string slot(int number) { return concat(kBox, "/autoGoods", number); }

}  // namespace

void AutoShopWin::created() {
  // The ItemGoods components are put in place here because getItemBack later looks them up without
  // creating them.
  for (int n = 1; n <= kSlots; ++n) get(concat(slot(n), "/itemGoods"))->ensure<ItemGoods>();
  onTap(kFreeBt, [this] { openFree(); });
  onTap(kGotoBt, [this] { openBuy(); });
}

void AutoShopWin::started() {
  refreshData();
  Net::send(send_lottery_get_prize_list{});
}

void AutoShopWin::refreshData() {
  BaseUI::refreshData();
  const proto_user_info& user = *Common::userVo;
  auto& price = *get<Label>(concat(kGotoBt, "/costGameMoney"));
  price.setText(IncClass::showGrouped(user.card_game_money));
  price.color = user.game_money < user.card_game_money ? ColorType::RedColor : ColorType::NoColor;
  setActive(concat(kGotoBt, "/costGameMoney"), user.card_game_money > 0);
  setActive(concat(kGotoBt, "/tips"), user.card_game_money == 0);
  setText("AnchorBottomRight/numBox/nowNum",
          concat(user.card_game_max_num - user.card_game_now_num, "/", user.card_game_max_num));
  setText(kComeTime, "--:--:--");
  // The paid button stands in while the wait for a free draw lasts. The timer is cancelled before
  // it is started, so repeated refreshes do not leave several countdowns running.
  if (user.card_game_ref_time - user.system_time >= 1) {
    cancelTimer(kTimer);
    every(kTimer, 0, 1, [this] { cardTimer(); });
    showFree(false);
  } else {
    showFree(true);
  }
}

void AutoShopWin::showFree(bool isFree) {
  setActive(kFreeBt, isFree);
  setActive(kGotoBt, !isFree);
}

void AutoShopWin::cardTimer() {
  // Widened to 64 bits before the subtraction, so the difference cannot overflow. Both times are
  // read afresh on each tick, so a refresh of the player's data takes effect without restarting
  // the timer.
  const std::int64_t left = std::int64_t{Common::userVo->card_game_ref_time} - Common::userVo->system_time;
  if (left > 0) return setText(kComeTime, IncClass::secondToTime(left));
  cancelTimer(kTimer);
  showFree(true);
}

void AutoShopWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_lottery_get_prize_list& reply) { getItemGoodsList(reply); },
      [this](const recv_lottery_prize_game_money& reply) { getItemBack(reply); });
}

void AutoShopWin::getItemGoodsList(const recv_lottery_get_prize_list& reply) {
  _isMovieing = false;
  // Prizes that the list holds absent are left out; a draw finds its prize's slot by the prize's id.
  const auto prizes = present(reply.goods_list);
  for (int n = 1; n <= kSlots; ++n) {
    const std::string path = slot(n);
    ItemGoods& goods = *get(concat(path, "/itemGoods"))->ensure<ItemGoods>();
    const bool hasPrize = n <= prizes.size();
    // Slots beyond the end of the list are hidden: with 10 prizes, slots 11 and 12 go dark.
    // getItemBack relies on this, since a hidden slot may keep the id of an earlier prize.
    goods.node().setActive(hasPrize);
    setActive(concat(path, "/chooseImg"), false);
    if (!hasPrize) continue;
    const auto& prize = prizes[n - 1];
    goods.hideNum();
    goods.initData(prize);
    goods.id = prize->id;
  }
}

void AutoShopWin::openFree() {
  if (_isMovieing) return;
  draw(true);
}

void AutoShopWin::openBuy() {
  if (_isMovieing) return;
  if (Common::userVo->game_money < Common::userVo->card_game_money) return IncClass::tipNotEnoughGameMoney(true);
  draw(false);
}

void AutoShopWin::draw(bool isFree) {
  // The old prize is forgotten and the lock set before the request leaves, so further taps are
  // ignored until the reply or the end of the light releases it.
  rewardItem = nullptr;
  _isMovieing = true;
  Net::send(send_lottery_prize_game_money{.is_free = isFree});
}

void AutoShopWin::getItemBack(const recv_lottery_prize_game_money& reply) {
  // Goods that the reply holds absent are left out, and a reply with none ends the draw as an empty one does.
  const auto drawn = present(reply.goods_list);
  if (!IncClass::getBackResult(reply.result) || drawn.empty()) {
    _isMovieing = false;
    return;
  }
  const auto& prize = drawn.front();
  // Only the first of the drawn goods is looked for, and the search ends at the first visible slot
  // with its id.
  for (int n = 1; n <= kSlots && !rewardItem; ++n) {
    const Handle<ItemGoods> goods = get(concat(slot(n), "/itemGoods"))->component<ItemGoods>();
    if (goods->node().active() && goods->id == prize->id) rewardItem = goods;
  }
  // The prize is not among the slots shown, so there is nothing for the light to stop on. It is
  // queued for display directly, with the count from the reply.
  if (!rewardItem) {
    _isMovieing = false;
    const auto shown = IncClass::getGoodsVo(prize);
    shown->num = prize->num;
    Main::Instance->getGoodsMovieList.push_back(shown);
    return;
  }
  _movieNum = 0;
  stopTask(kMovie);
  launch(kMovie, movieTimer());
}

ItemGoods& AutoShopWin::nextSlot() {
  if (nowItem) nowItem->setActive(false);
  // The counter runs on across rounds and wraps over the slots: with 12 slots, counts 0 and 12
  // both give slot 1, and count 17 gives slot 6.
  const std::string path = slot(_movieNum % kSlots + 1);
  ++_movieNum;
  nowItem = get(concat(path, "/chooseImg"));
  nowItem->setActive(true);
  SoundAction::PlayUISound("autoShopGoods");
  return *get(concat(path, "/itemGoods"))->ensure<ItemGoods>();
}

Task AutoShopWin::movieTimer() {
  for (int step = 0; step < kFirstSteps; ++step) {
    nextSlot();
    co_await waitSeconds(kFirstHold);
  }
  float hold = kFirstHold;
  // The 36 fast steps end on slot 12, so step 0 lights slot 1 again. Stopping is allowed from step
  // 5, which is slot 6, and steps 5 to 16 pass each slot once: a prize in slot 6 stops the light
  // at once, one in slot 5 at step 16. Lowering kLastStep below 16 would put some slots out of
  // reach.
  for (int step = 0; step <= kLastStep; ++step) {
    hold += kHoldGrowth;
    ItemGoods& goods = nextSlot();
    if (rewardItem && goods.id == rewardItem->id && step >= kFirstStopStep) {
      queuePrize();
      // Once the lock is released, closing no longer queues the prize, so it is not shown twice.
      _isMovieing = false;
      co_return;
    }
    co_await waitSeconds(hold);
  }
  _isMovieing = false;
}

void AutoShopWin::queuePrize() {
  if (rewardItem) Main::Instance->getGoodsMovieList.push_back(rewardItem->goodsVo);
}

void AutoShopWin::closing() {
  // A prize whose light is still running is shown all the same.
  if (_isMovieing && rewardItem) queuePrize();
}

}  // namespace pelundo
