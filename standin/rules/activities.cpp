// The server's activities: a claim or an exchange marks its row and hands over the goods; a sale takes its gems. None
// of them has a reply: the client sees the change in its bag and when it opens the tab again. The game's own offers:
// the log-in week, whose missed days are made up for gems, and the level ladder with its honor pass. The tabs of the
// game's own offers carry a red point while something waits there to be taken.

#include <algorithm>

#include "app/constants/goods.h"
#include "protocol/144_activities.h"
#include "protocol/200_main.h"
#include "protocol/proto_button_info.h"
#include "protocol/proto_goods_info.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "standin/rules/activities.h"
#include "tables/log_type_config.h"
#include "texts/results/shop.h"

namespace pelundo::standin {
namespace {

namespace Why = log_type_config_lib;

constexpr int kOpen = 1;
constexpr int kDone = 2;
/// The activity of exchanges; every other that is claimed from gives rewards.
constexpr int kExchange = 15;
constexpr int kMonthCardDays = 30;

/// The red points of the game's own tabs, in the order of the tabs: the log-in week, the supply box, the month cards,
/// the level ladder, the gifts bought once, the player's own fleet, the daily pack and the region gifts. The last four
/// only sell or show: nothing on them waits to be taken.
constexpr int kFirstTabPoint = 351;
constexpr int kTabPoints = 8;
constexpr int kSignPoint = 351;
constexpr int kSupplyPoint = 352;
constexpr int kMonthPoint = 353;
constexpr int kLevelPoint = 354;

bool isTodayWaiting(Game& game) {
  const auto& week = game.kept<recv_rec_lib_get_activity_rec_info>();
  return week.rec_list.any([&](const auto& day) { return day->week_day == week.week_day && !day->is_rec; });
}

/// A step reached whose goods, or whose gold goods once the honor pass is bought, are still there.
bool isStepWaiting(Game& game) {
  const auto& ladder = game.kept<recv_get_lv_info>();
  const bool isHonor = ladder.pay_info && ladder.pay_info->isbuy;
  const int exp = game.player().user.exp;
  return ladder.lv_list.any([&](const auto& level) {
    return level->need_exp <= exp && (!level->is_receive || (isHonor && !level->is_pay_receive));
  });
}

bool isCardGiftWaiting(Game& game) {
  return game.kept<recv_get_month_list>().pay_list.any(
      [](const auto& card) { return card->loss_day_num >= 1 && !card->is_receive; });
}

int pointOf(Game& game, int id) {
  switch (id) {
    case kSignPoint: return isTodayWaiting(game) ? 1 : 0;
    case kSupplyPoint: return game.player().user.card_ref_time < 1 ? 1 : 0;
    case kMonthPoint: return isCardGiftWaiting(game) ? 1 : 0;
    case kLevelPoint: return isStepWaiting(game) ? 1 : 0;
    default: return 0;
  }
}

List<Ref<proto_button_info>> activityRedPoints(Game& game) {
  // The record's flag for the ladder says the same, for the tab and for the ways to get goods.
  game.player().user.power_gift = isStepWaiting(game);
  List<Ref<proto_button_info>> points;
  for (int id = kFirstTabPoint; id < kFirstTabPoint + kTabPoints; ++id) {
    points.push_back(makeRef(proto_button_info{.main_id = id, .id = id, .num = pointOf(game, id)}));
  }
  return points;
}

/// The HUD's list of red points, with those of the activity window's tabs.
void buttonList(Game& game, const send_get_button_list&) {
  recv_get_button_list reply = game.kept<recv_get_button_list>();
  for (auto& point : activityRedPoints(game)) reply.button_list.push_back(point);
  game.send(reply);
}

Ref<proto_activity_info> entryOf(Game& game, int activityId, int entryId) {
  auto& rows = game.kept<recv_get_activity_list>(send_get_activity_list{.activity_id = activityId});
  return rows.active_list.find([&](const auto& entry) { return entry->id == entryId; });
}

int typeOf(Game& game, int activityId) {
  const auto& tabs = game.kept<recv_get_activity_type_list>().activity_list;
  const auto tab = tabs.find([&](const auto& each) { return each->id == activityId; });
  return tab ? tab->active_type_id : 0;
}

List<Amount> amountsOf(const List<Ref<proto_goods_info>>& goods) {
  List<Amount> amounts;
  for (const auto& each : goods) amounts.push_back({each->goods_sort_id, each->goods_id, each->num});
  return amounts;
}

void claim(Game& game, const send_activity_data_receive_goods& request) {
  const auto entry = entryOf(game, request.activity_id, request.activity_list_id);
  if (!entry) return;
  if (typeOf(game, request.activity_id) == kExchange) {
    if (entry->now_num >= entry->max_num || game.player().spend(amountsOf(entry->need_list), Why::ReceiveActive) != 0)
      return;
    ++entry->now_num;
    game.player().gain(entry->goods_list, Why::ReceiveActive);
    return;
  }
  if (entry->state != kOpen) return;
  entry->state = kDone;
  game.player().gain(entry->goods_list, Why::ReceiveActive);
}

void buy(Game& game, const send_activity_data_buy_shop& request) {
  const auto entry = entryOf(game, request.activity_id, request.activity_list_id);
  if (!entry || entry->state != kOpen || entry->last_num < 1) return;
  if (game.player().spend({{GoodsSort::Money, 0, entry->price}}) != 0) return;
  --entry->last_num;
  game.player().gain(entry->goods_list, Why::Activity_Pay_Shop);
}

void signIn(Game& game, const send_rec_lib_user_rec&) {
  auto& week = game.kept<recv_rec_lib_get_activity_rec_info>();
  const auto today = week.rec_list.find([&](const auto& day) { return day->week_day == week.week_day; });
  if (!today || today->is_rec) return game.send(recv_rec_lib_user_rec{.result = text::DayAlreadyTaken});
  today->is_rec = true;
  game.player().gain({today->goods_info}, Why::Activity_Rec_Day);
  game.send(recv_rec_lib_user_rec{});
  sendActivityRedPoints(game);
}

void makeUp(Game& game, const send_repair_rec& request) {
  auto& week = game.kept<recv_rec_lib_get_activity_rec_info>();
  const auto day = week.rec_list.find([&](const auto& each) { return each->week_day == request.week_day; });
  if (!day || day->is_rec || day->week_day < 1 || day->week_day >= week.week_day) {
    return game.send(recv_repair_rec{.result = text::DayCannotBeMadeUp, .week_day = request.week_day});
  }
  if (const int result = game.player().spend({{GoodsSort::Money, 0, week.need_money}})) {
    return game.send(recv_repair_rec{.result = result, .week_day = request.week_day});
  }
  day->is_rec = true;
  game.player().gain({day->goods_info}, Why::repair_rec);
  game.send(recv_repair_rec{.week_day = request.week_day});
}

/// One step of the ladder, or with -1 every step reached.
void claimLevel(Game& game, const send_re_lv_goods& request) {
  auto& ladder = game.kept<recv_get_lv_info>();
  const int exp = game.player().user.exp;
  const bool isHonor = ladder.pay_info && ladder.pay_info->isbuy;
  const auto take = [&](proto_lv_info& level) {
    if (!level.is_receive) game.player().gain(level.goods_list, Why::UpUser);
    if (isHonor && !level.is_pay_receive) game.player().gain(level.pay_goods_list, Why::UpUser);
    level.is_receive = true;
    level.is_pay_receive = level.is_pay_receive || isHonor;
  };
  if (request.need_exp == -1) {
    for (const auto& level : ladder.lv_list) {
      if (level->need_exp <= exp) take(*level);
    }
    game.send(recv_re_lv_goods{});
    return sendActivityRedPoints(game);
  }
  const auto level = ladder.lv_list.find([&](const auto& each) { return each->need_exp == request.need_exp; });
  if (!level || level->need_exp > exp) return game.send(recv_re_lv_goods{.result = text::LevelNotReached});
  if (level->is_receive && (level->is_pay_receive || !isHonor)) {
    return game.send(recv_re_lv_goods{.result = text::DailyGoodsClaimed});
  }
  take(*level);
  game.send(recv_re_lv_goods{});
  sendActivityRedPoints(game);
}

void buyOnce(Game& game, const send_buy_shop_once& request) {
  auto& list = game.kept<recv_get_shop_once_list>();
  const auto gift = list.shop_once_list.find([&](const auto& each) { return each->id == request.id; });
  if (!gift || gift->isbuy) return game.send(recv_buy_shop_once{.result = text::AlreadyBought, .id = request.id});
  if (gift->reg_day_num > list.reg_day_num) return game.send(recv_buy_shop_once{.result = text::SaleNotOpen});
  if (gift->last_time < 1) return game.send(recv_buy_shop_once{.result = text::OfferEnded, .id = request.id});
  if (const int result = game.player().spend({{GoodsSort::Money, 0, gift->now_price}})) {
    return game.send(recv_buy_shop_once{.result = result, .id = request.id});
  }
  gift->isbuy = true;
  game.player().gain(gift->goods_list, Why::buy_shop_once);
  game.send(recv_buy_shop_once{.id = request.id});
}

/// Today's goods of a running card, once a day.
void pickMonthCard(Game& game, const send_receive_month_goods& request) {
  const auto card = game.kept<recv_get_month_list>().pay_list.find(
      [&](const auto& each) { return each->pay_game_id == request.shop_id; });
  if (!card || card->loss_day_num < 1) return game.send(recv_receive_month_goods{.result = text::MonthCardExpired});
  if (card->is_receive) return game.send(recv_receive_month_goods{.result = text::MonthCardClaimed});
  card->is_receive = true;
  const auto& goods = card->goods_info->goods_list;
  game.player().gain(goods.empty() ? List<Ref<proto_goods_info>>{card->goods_info} : goods, Why::Month_Goods);
  game.send(recv_receive_month_goods{});
  sendActivityRedPoints(game);
}

/// The set is bought once, one offered ship of each type.
void buyOwnFleet(Game& game, const send_buy_free_rig& request) {
  auto& offer = game.kept<recv_get_free_rig_info>();
  if (!offer.rig_id_list.empty()) return game.send(recv_buy_free_rig{.result = text::AlreadyBought});
  for (int type = 1; type <= 4; ++type) {
    const bool isOffered = request.rig_id_list.size() == 4 && offer.rig_list.any([&](const auto& ship) {
      return ship->rig_id == request.rig_id_list[type - 1] && ship->rig_type_id == type;
    });
    if (!isOffered) return game.send(recv_buy_free_rig{.result = text::SaleNotAllowed});
  }
  if (const int result = game.player().spend({{GoodsSort::Money, 0, offer.need_money}})) {
    return game.send(recv_buy_free_rig{.result = result});
  }
  offer.rig_id_list = request.rig_id_list;
  for (const int rigId : request.rig_id_list) game.player().addShip(rigId);
  game.send(recv_buy_free_rig{.rig_id_list = request.rig_id_list});
}

const Rules kRules{claim, buy, signIn, makeUp, claimLevel, buyOnce, pickMonthCard, buyOwnFleet, buttonList};

}  // namespace

void sendActivityRedPoints(Game& game) { game.send(recv_get_button_list{.button_list = activityRedPoints(game)}); }

Ref<proto_pay_info> findActivityPack(Game& game, int payGameId) {
  const auto has = [&](const auto& pack) { return pack->pay_game_id == payGameId; };
  auto& ladder = game.kept<recv_get_lv_info>();
  if (ladder.pay_info && has(ladder.pay_info)) return ladder.pay_info;
  if (auto card = game.kept<recv_get_month_list>().pay_list.find(has)) return card;
  return game.kept<recv_get_user_day_gift>().day_gift_list.find(has);
}

void grantActivityPack(Game& game, proto_pay_info& pack) {
  const auto& cards = game.kept<recv_get_month_list>().pay_list;
  if (cards.any([&](const auto& card) { return card.get() == &pack; })) {
    // A card gives its first goods at once and runs thirty days more; today's goods wait to be picked up.
    game.player().gain(pack.goods_info->right_off_goods_list, Why::Pay);
    pack.loss_day_num = std::max(pack.loss_day_num, 0) + kMonthCardDays;
    return sendActivityRedPoints(game);
  }
  // The honor pass only opens the ladder's gold goods; the daily pack gives its bags at once.
  if (!game.kept<recv_get_lv_info>().pay_info || game.kept<recv_get_lv_info>().pay_info.get() != &pack) {
    game.player().gain(pack.goods_info->goods_list, Why::Pay);
  }
  pack.isbuy = true;
  sendActivityRedPoints(game);
}

}  // namespace pelundo::standin
