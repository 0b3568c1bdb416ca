// The ether gift: a casket opens into eight prizes by weight; each draw takes keys by the loss list, and the pool is
// given up after a day. Guild mates' draws come into the log now and then.

#include "app/constants/goods.h"
#include "protocol/109_lottery.h"
#include "protocol/proto_guild_log_info.h"
#include "protocol/proto_pond_goods_info.h"
#include "protocol/proto_pond_goods_loss.h"
#include "protocol/proto_user_pond_goods_info.h"
#include "standin/goods.h"
#include "standin/jobs.h"
#include "standin/rules.h"
#include "standin/rules/guild.h"
#include "support/strings.h"
#include "tables/log_type_config.h"
#include "texts/results/shop.h"
#include "texts/shop/ether_gift_win.h"

namespace pelundo::standin {
namespace {

constexpr int kCasket = 20;
constexpr int kKey = 19;
constexpr int kPoolSeconds = 24 * 3600;
constexpr int kFreeKeySeconds = 8 * 3600;
constexpr double kMateLogSeconds = 20;

struct EtherGift {
  int nextPoolId = 1;
  bool isLogRunning = false;
  int mateTurn = 0;
};

/// What a casket holds.
struct Prize {
  int sort, id, num, weight;
};

constexpr Prize kPrizes[] = {
    {GoodsSort::Money, 0, 500, 5},      {GoodsSort::Item, 1, 5, 10},     {GoodsSort::GameMoney, 0, 80000, 25},
    {GoodsSort::Material, 112, 30, 15}, {GoodsSort::Item, 17, 5, 20},    {GoodsSort::Metal, 0, 60000, 25},
    {GoodsSort::Item, 21, 10, 12},      {GoodsSort::Material, 1, 50, 8},
};

/// The text key of a prize's name, which the client words in the player's language as its bag names the goods.
std::string nameKeyOf(const Prize& prize) {
  if (prize.sort == GoodsSort::Item) return concat("item_config_itemname_", prize.id);
  if (prize.sort == GoodsSort::Material) return concat("material_config_matname_", prize.id);
  return concat("goods_sort_config_name_", prize.sort);
}

/// A guild mate's draw, as the log tells it: his name, the count and the goods' name.
List<WireText> drawn(WireText mate, const Prize& prize) { return {mate, toText(prize.num), nameKeyOf(prize)}; }

/// Later draws cost more keys; the first is free.
constexpr int kKeysPerDraw[] = {0, 1, 1, 2, 2, 3, 4, 5};

Ref<proto_user_pond_goods_info> newPool(Game& game) {
  auto pool = makeRef<proto_user_pond_goods_info>();
  pool->id = game.state<EtherGift>().nextPoolId++;
  pool->last_time = kPoolSeconds;
  int id = 1;
  for (const Prize& prize : kPrizes) {
    pool->goods_list.push_back(makeRef(proto_pond_goods_info{
        .id = id++, .goods_id = prize.id, .goods_sort_id = prize.sort, .num = prize.num, .weights = prize.weight}));
  }
  for (int draw = 0; draw < std::ssize(kKeysPerDraw); ++draw) {
    pool->loss_list.push_back(makeRef(proto_pond_goods_loss{.need_num = kKeysPerDraw[draw], .open_num = draw + 1}));
  }
  return pool;
}

/// The guild's members as its window lists them, the player left out; a player alone or of no guild has none.
List<Ref<proto_guild_member_info>> matesOf(Game& game) {
  if (!isInGuild(game)) return {};
  return guildMembers(game).filter([&](const auto& each) { return each->user_id != game.player().user.user_id; });
}

Ref<proto_guild_log_info> logLine(int time, int keyId, List<WireText> parameters) {
  return makeRef(proto_guild_log_info{.time = time, .key_id = keyId, .parameter_list = std::move(parameters)});
}

WireText nameOf(const Ref<proto_guild_member_info>& mate) { return mate->short_user_name->stored_user_name; }

void mateLog(Game& game) {
  auto& gift = game.state<EtherGift>();
  const int turn = gift.mateTurn++;
  const auto mates = matesOf(game);
  if (!mates.empty()) {
    const auto& mate = mates[static_cast<std::size_t>(turn) % mates.size()];
    const Prize& prize = kPrizes[turn % std::ssize(kPrizes)];
    game.send(recv_ref_pond_goods_log{
        .log_info = logLine(static_cast<int>(now()), text::EtherLogDrew, drawn(nameOf(mate), prize))});
  }
  game.jobs.after(kMateLogSeconds, [&game] { mateLog(game); });
}

/// What the guild did with its caskets before the player first looked: one opened, and two of its prizes drawn.
List<Ref<proto_guild_log_info>> earlierLog(Game& game) {
  const auto mates = matesOf(game);
  if (mates.size() < 2) return {};
  const int hour = 3600;
  return {logLine(static_cast<int>(now()) - 3 * hour, text::EtherLogOpened, {nameOf(mates[1])}),
          logLine(static_cast<int>(now()) - 2 * hour, text::EtherLogDrew, drawn(nameOf(mates[1]), kPrizes[0])),
          logLine(static_cast<int>(now()) - 40 * 60, text::EtherLogDrew, drawn(nameOf(mates[0]), kPrizes[5]))};
}

void pools(Game& game, const send_get_pond_goods&) {
  auto& gift = game.state<EtherGift>();
  if (!gift.isLogRunning) {
    // The player's first visit finds a casket and two keys from the guild's welcome waiting in the bag.
    game.player().gain({GoodsSort::Item, kCasket, 1});
    game.player().gain({GoodsSort::Item, kKey, 2});
    game.kept<recv_get_pond_goods>().log_list = earlierLog(game);
    gift.isLogRunning = true;
    game.jobs.after(kMateLogSeconds, [&game] { mateLog(game); });
  }
  game.send(game.kept<recv_get_pond_goods>());
}

void openCasket(Game& game, const send_open_pond_goods& request) {
  auto& state = game.kept<recv_get_pond_goods>();
  if (request.item_id != kCasket || !state.open_list.empty()) {
    return game.send(recv_open_pond_goods{.result = text::SaleNotAllowed});
  }
  if (const int result = game.player().spend({{GoodsSort::Item, kCasket, 1}}, log_type_config_lib::open_pond_goods)) {
    return game.send(recv_open_pond_goods{.result = result});
  }
  state.open_list = {newPool(game)};
  game.send(recv_open_pond_goods{.open_list = state.open_list});
}

void drawPrize(Game& game, const send_open_pond_item& request) {
  auto& state = game.kept<recv_get_pond_goods>();
  const auto pool = state.open_list.find([&](const auto& each) { return each->id == request.id; });
  if (!pool) return game.send(recv_open_pond_item{.result = text::OfferEnded});
  const int taken = static_cast<int>(std::ranges::count_if(pool->goods_list, [](const auto& p) { return p->is_use; }));
  const auto cost = pool->loss_list.find([&](const auto& each) { return each->open_num == taken + 1; });
  if (cost && cost->need_num > 0) {
    if (const int result =
            game.player().spend({{GoodsSort::Item, kKey, cost->need_num}}, log_type_config_lib::open_pond_item)) {
      return game.send(recv_open_pond_item{.result = result});
    }
  }
  int total = 0;
  for (const auto& prize : pool->goods_list) total += prize->is_use ? 0 : prize->weights;
  if (total == 0) return game.send(recv_open_pond_item{.result = text::SaleLimitReached});
  int roll = game.random.range(0, total);
  for (const auto& prize : pool->goods_list) {
    if (prize->is_use || (roll -= prize->weights) >= 0) continue;
    prize->is_use = true;
    game.player().gain({prize->goods_sort_id, prize->goods_id, prize->num}, log_type_config_lib::open_pond_item);
    return game.send(recv_open_pond_item{.id = prize->id});
  }
}

void giveUp(Game& game, const send_quit_pond_item& request) {
  auto& state = game.kept<recv_get_pond_goods>();
  const auto before = state.open_list.size();
  state.open_list.removeIf([&](const auto& pool) { return pool->id == request.id; });
  if (state.open_list.size() == before) return game.send(recv_quit_pond_item{.result = text::OfferEnded});
  game.send(recv_quit_pond_item{.id = request.id});
}

void freeKey(Game& game, const send_receive_pond_goods&) {
  auto& state = game.kept<recv_get_pond_goods>();
  if (state.last_time > 0) return game.send(recv_receive_pond_goods{.result = text::DailyGoodsClaimed});
  state.last_time = kFreeKeySeconds;
  // While the window is open the client announces no key but this one, which it knows by the reason of free keys.
  game.player().gain({GoodsSort::Item, kKey, 1}, log_type_config_lib::receive_pond_goods);
  game.send(recv_receive_pond_goods{.last_time = state.last_time});
}

void leave(Game&, const send_out_pond_item&) {}

const Rules kRules{pools, openCasket, drawPrize, giveUp, freeKey, leave};

}  // namespace
}  // namespace pelundo::standin
