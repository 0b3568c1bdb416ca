/*
 * Runs a prize pool whose draws cost keys, with a wheel of slots, a log and a timed gift. Replies
 * about pools go through loadGoodsList, which keeps one pool in nowOpenVo, and refreshData then
 * picks the ready or the open box and lets drawPool work out the key and money costs that
 * sendGetItem uses. A won draw sets _giftId and starts movieTimer, which stops on that prize and
 * marks it as taken in the kept pool. While _isMovieing is set, new draws and giving up are
 * refused and pushed log entries wait in cacheLogVos.
 */
#include "shop/lottery/ether_gift_win.h"

#include <algorithm>
#include <cmath>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/dialogs.h"
#include "app/goods_counts.h"
#include "app/hints.h"
#include "app/item_goods.h"
#include "app/main.h"
#include "app/openers.h"
#include "app/prefs_name.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/text_utils.h"
#include "app/time_formats.h"
#include "engine/stage.h"
#include "platform/preferences.h"
#include "protocol/109_lottery.h"
#include "protocol/119_promotion.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "tables/shop_config.h"
#include "texts/hud/goods.h"
#include "texts/shop/active_center_win.h"
#include "texts/shop/ether_gift_win.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

constexpr std::string_view kReady = "AnchorCenter/readyBox";
constexpr std::string_view kOpen = "AnchorCenter/openBox";
constexpr std::string_view kGoods = "AnchorCenter/openBox/goodsBox";
constexpr std::string_view kLog = "AnchorCenter/showBox/showListBox/showListGridBox";
constexpr std::string_view kGiftBt = "AnchorCenter/showBox/giftBt";
constexpr std::string_view kGiveUpTimer = "giveUpTimer";
constexpr std::string_view kGiftTimer = "giftTimer";
constexpr std::string_view kMovie = "movie";

constexpr int kCasket = 20;
constexpr int kKey = 19;
constexpr float kRadius = 200;
constexpr float kTurnPerSecond = 0.01F;

// The light: a first round of 24 steps whose holds grow slowly, then a slowing round of at most 19 that may stop on
// the prize from its tenth step on.
constexpr int kFirstSteps = 24;
constexpr int kSecondSteps = 19;
// Steps 10 to 18 are the only ones that may stop, nine in all, so a wheel of more than nine slots
// could have a prize that the light never stops on.
constexpr int kFirstStopStep = 10;
constexpr float kFirstHold = 0.05F;
constexpr float kFirstGrowth = 0.005F;
constexpr float kSecondGrowth = 0.01F;

std::string slot(int number) { return concat(kGoods, "/itemGoods", number); }

Ref<Goods> goodsOf(int itemId) { return IncClass::getGoodsVo(GoodsSort::Item, itemId); }

/// The premium-money row that sells keys.
RowRef<shop_config> keyShopRow() {
  // The result is empty when the table has no such row, so callers test it before they buy.
  return shop_config::findFirst([](const shop_config& row) {
    return row.State == 6 && row.GoodsSortId == GoodsSort::Item && row.GoodsId == kKey;
  });
}

}  // namespace

// Chances are shares of the weight still in the pool. With weights 10, 30 and 60 and the last one
// taken, the total is 40, and the results stand for 25, 75 and an empty text. The list keeps one
// entry per prize, taken ones included, because drawPool reads it by the prize's index.
List<std::string> pondChances(const List<Ref<proto_pond_goods_info>>& prizes) {
  int total = 0;
  for (const auto& prize : prizes) {
    if (!prize->is_use) total += prize->weights;
  }
  List<std::string> chances;
  for (const auto& prize : prizes) {
    // The total is 0 once all prizes are taken, so the division is skipped then.
    const float chance = total > 0 ? static_cast<float>(prize->weights) * 100.0F / static_cast<float>(total) : 0;
    chances.push_back(prize->is_use ? "" : IncClass::showPercent(chance, 2));
  }
  return chances;
}

// The cost depends on which draw comes next: with two prizes taken, the entry whose open_num is 3
// applies. Without such an entry the result is 0, which drawPool shows as a free draw. The entries
// of both lists are dereferenced unchecked, so absent ones must have been removed before, as
// loadGoodsList does.
int pondKeysNeeded(const proto_user_pond_goods_info& pool) {
  const int taken =
      static_cast<int>(std::ranges::count_if(pool.goods_list, [](const auto& prize) { return prize->is_use; }));
  const auto cost = pool.loss_list.find([&](const auto& each) { return each->open_num == taken + 1; });
  return cost ? cost->need_num : 0;
}

void EtherGiftWin::created() {
  for (int n = 1; n <= kSlots; ++n) get(slot(n))->ensure<ItemGoods>();
  onTap(concat(kOpen, "/openBt"), [this] { sendGetItem(); });
  onTap(concat(kOpen, "/giveUpBt"), [this] { giveUpItem(); });
  onTap(concat(kOpen, "/closeBt"), [this] {
    // Hidden at once, so the button cannot be tapped again while the new state is awaited;
    // drawPool shows it again if the pool is still used up.
    setActive(concat(kOpen, "/closeBt"), false);
    Net::send(send_get_pond_goods{});
  });
  onTap(kGiftBt, [] { Net::send(send_receive_pond_goods{}); });
  onTap(concat(kReady, "/lookBt"), [] { Net::send(send_open_pond_goods{.item_id = kCasket}); });
  onTap(concat(kReady, "/getWayBt"), [] { IncClass::showItemInfo(goodsOf(kCasket), true); });
}

void EtherGiftWin::started() {
  // Nothing of a pool shows until the server has said whether one is open.
  setActive(kReady, false);
  setActive(kOpen, false);
  setActive(concat(kOpen, "/closeBt"), false);
  setActive(concat(kGiftBt, "/redPoint"), false);
  Net::send(send_get_pond_goods{});
}

void EtherGiftWin::closing() { Net::send(send_out_pond_item{}); }

// Places the slots on a circle of radius 200, a quarter of pi apart, so that eight of them close
// the ring. The step is scaled by the frame's length, which keeps the speed independent of the
// frame rate.
void EtherGiftWin::onUpdate() {
  const float step = kTurnPerSecond * Stage::current().frameSeconds();
  for (int k = 0; k < kSlots; ++k) {
    _angle -= step;
    const float turn = static_cast<float>(k) * std::numbers::pi_v<float> / 4 + _angle;
    get(slot(k + 1))->setPosition({kRadius * std::cos(turn), kRadius * std::sin(turn)});
  }
}

void EtherGiftWin::refreshData() {
  BaseUI::refreshData();
  // The player's data may be refreshed before the first pool list has come. Without this check the
  // ready box would appear although a pool might be open.
  if (!_hasList) return;
  const int caskets = goodsOf(kCasket)->nowNum;
  const int keys = goodsOf(kKey)->nowNum;
  setActive(concat(kReady, "/lookBt"), caskets > 0);
  setActive(concat(kReady, "/getWayBt"), caskets == 0);
  setActive(concat(kReady, "/noTipsLab"), caskets == 0);
  setText(concat(kReady, "/haveLab"), Inter(text::OwnedTotal, IncClass::showGrouped(caskets)));
  setText(concat(kOpen, "/haveLab"), keys);
  setActive(kReady, !nowOpenVo);
  setActive(kOpen, static_cast<bool>(nowOpenVo));
  if (nowOpenVo) drawPool();
  // Entries held back during the light go in one by one at the top, so the last to arrive ends up
  // first. The cache is emptied afterwards, or the next refresh would write them again.
  for (const auto& entry : cacheLogVos) loadLog(*entry, true);
  cacheLogVos.clear();
}

void EtherGiftWin::drawPool() {
  const int keys = goodsOf(kKey)->nowNum;
  _needKeyNum = pondKeysNeeded(*nowOpenVo);
  auto& need = *get<Label>(concat(kOpen, "/needGoodsNumLab"));
  need.setText(std::to_string(_needKeyNum));
  need.color = keys < _needKeyNum ? ColorType::RedColor : ColorType::NoColor;
  // With 5 keys needed and 2 held, 3 are to be bought, at three times the key's price. With enough
  // keys both numbers are 0, and sendGetItem draws without a purchase.
  _needBuyKeyNum = std::max(0, _needKeyNum - keys);
  _needMoneyNum = _needBuyKeyNum * goodsOf(kKey)->buyPrice;

  const auto& prizes = nowOpenVo->goods_list;
  const List<std::string> chances = pondChances(prizes);
  for (int n = 1; n <= kSlots; ++n) {
    const std::string path = slot(n);
    const bool hasPrize = n <= prizes.size();
    setActive(path, hasPrize);
    if (!hasPrize) continue;
    const proto_pond_goods_info& prize = *prizes[n - 1];
    setActive(concat(path, "/chanceNumLab"), !prize.is_use);
    setText(concat(path, "/chanceNumLab"), chances[n - 1]);
    setActive(concat(path, "/chooseImg"), false);
    ItemGoods& goods = *get(path)->ensure<ItemGoods>();
    // The count goes into goodsVo between the two calls: after the one that names the goods, and
    // before the one that runs with the count in place.
    goods.initData(prize.goods_sort_id, prize.goods_id);
    goods.goodsVo->num = prize.num;
    goods.initData();
    // The light depends on these two fields: nextSlot passes over slots with isGet set, and
    // movieTimer compares id with _giftId.
    goods.id = prize.id;
    goods.isGet = prize.is_use;
    setActive(concat(path, "/getImg"), prize.is_use);
  }
  // With no prize left, the buttons for drawing and giving up make way for closeBt, which asks the
  // server for the state again.
  const bool isLeft = std::ranges::any_of(prizes, [](const auto& prize) { return !prize->is_use; });
  for (const std::string_view control : {"/openBt", "/giveUpBt"}) setActive(concat(kOpen, control), isLeft);
  // A draw that takes no key says so, rather than show a cost of 0 beside the keys held.
  const bool isFree = _needKeyNum <= 0;
  for (const std::string_view control : {"/needKeyImg", "/needGoodsNumLab"}) {
    setActive(concat(kOpen, control), isLeft && !isFree);
  }
  setActive(concat(kOpen, "/freeLab"), isLeft && isFree);
  setActive(concat(kOpen, "/closeBt"), !isLeft);
  setActive(concat(kOpen, "/timeLab"), nowOpenVo->last_time >= 0);
  // drawPool runs on every refresh, so the timer is started only when none is pending. A running
  // one carries on with the last_time of whichever pool is kept now.
  if (nowOpenVo->last_time >= 0 && !isTimerPending(kGiveUpTimer)) {
    every(kGiveUpTimer, 0, 1, [this] { giveUpTimer(); });
  }
}

void EtherGiftWin::giveUpTimer() {
  if (!nowOpenVo) return cancelTimer(kGiveUpTimer);
  // Counts down in the kept pool itself. From 1, this tick shows 0 and the next finds 0, stops and
  // asks the server again. last_time is then -1, so drawPool keeps the label hidden and does not
  // start the timer anew.
  const int before = nowOpenVo->last_time--;
  if (before < 1) {
    cancelTimer(kGiveUpTimer);
    setActive(concat(kOpen, "/timeLab"), false);
    return Net::send(send_get_pond_goods{});
  }
  setText(concat(kOpen, "/timeLab"), Inter(text::EventEndsIn, IncClass::secondToTime(nowOpenVo->last_time)));
}

void EtherGiftWin::giftTimer() {
  // Counts like the timer above: from 2, the ticks show 1 and then 0, and the third switches the
  // gift button on with its red point.
  const int before = _giftTimeNum--;
  Button& gift = *get<Button>(kGiftBt);
  if (before < 1) {
    cancelTimer(kGiftTimer);
    gift.setEnabled(true);
    setText(concat(kGiftBt, "/timeLab"), "");
    setActive(concat(kGiftBt, "/redPoint"), true);
    return;
  }
  gift.setEnabled(false);
  setText(concat(kGiftBt, "/timeLab"), IncClass::secondToTime(_giftTimeNum));
  setActive(concat(kGiftBt, "/redPoint"), false);
}

void EtherGiftWin::sendGetItem() {
  if (_isMovieing || !nowOpenVo) return;
  // No money is needed when the keys held cover the draw or the draw is free, so the request goes
  // out directly.
  if (_needMoneyNum < 1) return Net::send(send_open_pond_item{.id = nowOpenVo->id});
  const std::string prefs = PrefsName::ofPlayer(PrefsName::IsNoTipBuyGiftKey);
  // A stored 1 means the player is no longer asked, so missing keys are bought straight away.
  // Otherwise the same preference key is passed on to the question, and the purchase waits for its
  // answer.
  if (platform::preferences().getInt(prefs) == 1) {
    if (keyShopRow()) buyAndUseItem();
    return;
  }
  IncClass::checkBuyItem(*goodsOf(kKey), {this, [this](RowRef<shop_config>) { buyAndUseItem(); }}, _needBuyKeyNum,
                         prefs);
}

void EtherGiftWin::buyAndUseItem() {
  const auto row = keyShopRow();
  // Checked again because this can run from the answer to a question, by which time the pool may
  // be gone.
  if (!row || !nowOpenVo) return;
  if (Common::userVo->money < _needMoneyNum) return IncClass::tipBuyRmbWin(_needMoneyNum);
  // The purchase is sent ahead of the draw, since the draw uses the keys it brings.
  Net::send(send_buy_shop{.id = row->Id, .num = _needBuyKeyNum});
  Net::send(send_open_pond_item{.id = nowOpenVo->id});
}

void EtherGiftWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_pond_goods& reply) { getInfo(reply); },
      [this](const recv_open_pond_goods& reply) {
        if (IncClass::getBackResult(reply.result)) loadGoodsList(reply.open_list);
      },
      [this](const recv_open_pond_item& reply) {
        if (!IncClass::getBackResult(reply.result)) return;
        // Stored before the light starts, because movieTimer stops at the slot with this id.
        _giftId = reply.id;
        startMovie();
      },
      [this](const recv_ref_pond_goods_log& push) {
        if (!push.log_info) return;
        // Held back while the light runs; refreshData, which movieTimer calls at its end, writes
        // the entries out.
        if (_isMovieing) return cacheLogVos.push_back(push.log_info);
        loadLog(*push.log_info, false);
      },
      [this](const recv_quit_pond_item& reply) {
        if (!IncClass::getBackResult(reply.result)) return;
        // Clearing the pool first makes refreshData switch from the open box to the ready box.
        nowOpenVo = nullptr;
        refreshData();
      },
      [this](const recv_receive_pond_goods& reply) { giftBack(reply); });
}

void EtherGiftWin::getInfo(const recv_get_pond_goods& reply) {
  _giftTimeNum = reply.last_time;
  if (!isTimerPending(kGiftTimer)) every(kGiftTimer, 0, 1, [this] { giftTimer(); });
  // The reply brings the log as a list, so the text starts empty; otherwise each request would
  // repeat the lines already shown.
  setText(concat(kLog, "/showInfoLab"), "");
  auto entries = present(reply.log_list);
  // Newest first, as each line is added below the one before. The stable sort keeps entries of
  // equal time in the order received.
  std::ranges::stable_sort(entries, std::greater{}, [](const auto& entry) { return entry->time; });
  for (const auto& entry : entries) loadLog(*entry, false);
  loadGoodsList(reply.open_list);
}

void EtherGiftWin::loadGoodsList(const List<Ref<proto_user_pond_goods_info>>& pools) {
  _hasList = true;
  // Pools, prizes and costs that the lists hold absent are left out.
  const auto shown = present(pools);
  // Of several pools only the last is shown, and an empty list means that none is open.
  nowOpenVo = shown.empty() ? nullptr : shown.back();
  if (nowOpenVo) {
    // The filtered lists are stored back into the pool, as pondChances, pondKeysNeeded, drawPool
    // and movieTimer dereference their entries without a check.
    nowOpenVo->goods_list = present(nowOpenVo->goods_list);
    nowOpenVo->loss_list = present(nowOpenVo->loss_list);
  }
  refreshData();
}

void EtherGiftWin::loadLog(const proto_guild_log_info& entry, bool atTop) {
  List<WireText> parameters;
  for (const auto& each : entry.parameter_list) parameters.push_back(WireText(each.empty() ? "None" : each));
  const std::string pattern = Inter(entry.key_id);
  auto texts = IncClass::getParameterList(parameters);
  // How many of the prize were drawn is written with its thousands apart, as the prizes on the wheel are; the name,
  // which a player typed, stays as it is, even one of digits alone.
  constexpr int kDrawnCount = 1;
  if (entry.key_id == text::EtherLogDrew && texts.size() > kDrawnCount) {
    // Only the second parameter is rewritten, and a text that does not parse as a number stays as
    // it came.
    if (const auto count = tryParseLong(texts[kDrawnCount])) texts[kDrawnCount] = IncClass::showGrouped(*count);
  }
  // If the parameters do not fit the pattern, the bare pattern is shown, so the entry still gets
  // its line.
  const std::string line = IncClass::tryFormat(pattern, texts).value_or(pattern);
  auto& log = *get<Label>(concat(kLog, "/showInfoLab"));
  log.setText(atTop ? concat(line, "\n", log.text(), "\n") : concat(log.text(), line, "\n"));
}

void EtherGiftWin::giftBack(const recv_receive_pond_goods& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  _giftTimeNum = reply.last_time;
  // The timer stops itself once the gift is ready, so claiming the gift has to start it again for
  // the new wait.
  if (!isTimerPending(kGiftTimer)) every(kGiftTimer, 0, 1, [this] { giftTimer(); });
}

void EtherGiftWin::giveUpItem() {
  if (_isMovieing || !nowOpenVo) return;
  IncClass::confirmWin(Inter(text::GiveUpCasketAsk), {this, [this] {
                                                        // The pool can run out or be replaced while the
                                                        // question is open, so it is looked up again at the
                                                        // moment of the answer.
                                                        if (nowOpenVo)
                                                          Net::send(send_quit_pond_item{.id = nowOpenVo->id});
                                                      }});
}

void EtherGiftWin::startMovie() {
  _movieNum = 0;
  // Any earlier run is stopped first, so two runs never move the same light and counter.
  stopTask(kMovie);
  _isMovieing = true;
  launch(kMovie, movieTimer());
}

Handle<ItemGoods> EtherGiftWin::nextSlot() {
  if (nowMovieChoose) nowMovieChoose->setActive(false);
  const std::string path = slot(_movieNum % kSlots + 1);
  ++_movieNum;
  const Handle<ItemGoods> goods = get(path)->component<ItemGoods>();
  // Hidden and taken slots give null, yet the counter has already moved on and the previous light
  // is out, so the next call tries the following slot.
  if (!goods->node().active() || goods->isGet) return nullptr;
  nowMovieChoose = get(concat(path, "/chooseImg"));
  nowMovieChoose->setActive(true);
  SoundAction::PlayUISound("autoShopGoods");
  return goods;
}

Task EtherGiftWin::movieTimer() {
  for (int n = 1; n <= kSlots; ++n) {
    if (const Handle<Node> frame = get(slot(n))->find("goodsImg/ClickFrame")) frame->destroy();
  }
  float hold = kFirstHold;
  for (int step = 0; step < kFirstSteps; ++step) {
    // A skipped slot uses up a step but neither waits nor lengthens the hold. With every slot lit,
    // the hold grows from 0.055 to 0.17 seconds over the 24 steps.
    if (!nextSlot()) continue;
    hold += kFirstGrowth;
    co_await waitSeconds(hold);
  }
  for (int step = 0; step < kSecondSteps; ++step) {
    hold += kSecondGrowth;
    const Handle<ItemGoods> goods = nextSlot();
    if (!goods) continue;
    // Continuing from a hold of 0.17, step 10 is reached at 0.28 seconds. Before that step the
    // light passes over the prize like any other slot.
    if (goods->id == _giftId && step >= kFirstStopStep) {
      goods->isGet = true;
      if (const auto prize =
              nowOpenVo ? nowOpenVo->goods_list.find([&](const auto& each) { return each->id == _giftId; }) : nullptr) {
        // Marking the prize in the kept pool lets the refresh below work out the new chances and
        // the cost of the next draw without asking the server.
        prize->is_use = true;
      }
      Main::Instance->getGoodsMovieList.push_back(goods->goodsVo);
      co_await waitSeconds(0.5F);
      IncClass::buttonTip(*goods->get("goodsImg"));
      _isMovieing = false;
      refreshData();
      co_return;
    }
    co_await waitSeconds(hold);
  }
  // Reached when the light has run out of steps without stopping; draws are possible again and the
  // entries held back still reach the log.
  _isMovieing = false;
  refreshData();
}

}  // namespace pelundo
