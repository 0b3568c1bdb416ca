// The guild shop, where members exchange honour for goods and the posts with the power buy effects with the guild's
// funds, and the list of the guild's planets.

#include <map>

#include "app/constants/goods.h"
#include "app/constants/guild.h"
#include "protocol/122_guild.h"
#include "standin/rules.h"
#include "standin/rules/guild.h"
#include "standin/world/planets.h"
#include "tables/log_type_config.h"
#include "tables/shop_config.h"
#include "texts/results/guild.h"

namespace pelundo::standin {
namespace {

struct Offer {
  int sort, id, stock, paidIn, price;
};

constexpr int kPaidInHonor = GoodsSort::LeagueHonor, kPaidInFunds = 15;
/// The goods for honour; the guild's effects follow the shop table's rows that sell them for the guild's funds.
constexpr Offer kShop[] = {
    {GoodsSort::Item, GoodsIdEum::LeagueMoveCity, 5, kPaidInHonor, 400},
    {GoodsSort::Item, 2, 3, kPaidInHonor, 300},
    {GoodsSort::Item, 5, 10, kPaidInHonor, 120},
    {GoodsSort::Item, 1, 0, kPaidInHonor, 150},
    {GoodsSort::Item, 70, 2, kPaidInHonor, 800},
};

/// Each guild's shop, with its own stock: what the player bought in one guild is not gone from another's.
struct GuildShop {
  explicit GuildShop(Game& game) : game(game) {
    for (const auto& row : shop_config::findAll([](const shop_config& row) {
           return row.GoodsSortId == GoodsSort::Eff && row.PriceGoodsSortId == kPaidInFunds;
         })) {
      offers.push_back({GoodsSort::Eff, row->GoodsId, 1, kPaidInFunds, row->Price});
    }
    for (const Offer& each : kShop) offers.push_back(each);
  }

  /// The shop of the player's guild now, stocked afresh the first time that it is asked for.
  List<Ref<proto_shop_info>>& entries() {
    const auto [found, isNew] = byGuild.try_emplace(game.player().user.short_guild_info->guild_id);
    if (!isNew) return found->second;
    int id = 0;
    for (const Offer& each : offers) {
      found->second.push_back(
          makeRef<proto_shop_info>(proto_shop_info{.goods_info = makeGoods(each.sort, each.id, 1),
                                                   .num = each.stock,
                                                   .id = ++id,
                                                   .price_goods_sort = static_cast<std::int8_t>(each.paidIn),
                                                   .price = each.price}));
    }
    return found->second;
  }

  Game& game;
  List<Offer> offers;
  std::map<std::int64_t, List<Ref<proto_shop_info>>> byGuild;
};

void getShop(Game& game, const send_get_exchange_list&) {
  game.send(recv_get_exchange_list{.shop_list = game.state<GuildShop>().entries()});
}

/// Checks a purchase; gives the refusal, or 0 with the entry.
int checkPurchase(Game& game, int id, int num, int paidIn, Ref<proto_shop_info>& entry) {
  if (!isInGuild(game)) return text::NotInGuild;
  entry = game.state<GuildShop>().entries().find([&](const auto& each) { return each->id == id; });
  if (!entry || entry->price_goods_sort != paidIn) return text::GuildMemberUnknown;
  if (num < 1 || num > entry->num) return text::GuildShopSoldOut;
  return 0;
}

void exchangeGoods(Game& game, const send_guild_exchange_goods& request) {
  Ref<proto_shop_info> entry;
  int result = checkPurchase(game, request.id, request.num, kPaidInHonor, entry);
  if (result == 0) result = game.player().spend({{GoodsSort::LeagueHonor, 0, entry->price * request.num}});
  if (result != 0) return game.send(recv_guild_exchange_goods{.result = result});
  entry->num -= request.num;
  game.player().gain({entry->goods_info->goods_sort_id, entry->goods_info->goods_id, request.num},
                     log_type_config_lib::GuildHonor);
  game.send(recv_guild_exchange_goods{.shop_info = entry});
}

/// The guild's effects are bought with its funds, by a post with the shop power only.
void buyForGuild(Game& game, const send_guild_buy_shop& request) {
  Ref<proto_shop_info> entry;
  int result = checkPurchase(game, request.id, request.num, kPaidInFunds, entry);
  if (result == 0 && !holdsPower(game, LeaguePower::Shop_Buff)) result = text::GuildNoPermission;
  if (result == 0 && guildFunds(game) < std::int64_t{entry->price} * request.num) result = text::NoGuildFunds;
  if (result != 0) return game.send(recv_guild_buy_shop{.result = result});
  entry->num -= request.num;
  guildFunds(game) -= entry->price * request.num;
  game.send(recv_guild_buy_shop{.shop_info = entry});
  pushGuildRecord(game);
}

/// The planets that the guild holds, as the planet window shows them.
void getPlanets(Game& game, const send_get_guild_planet_list&) {
  recv_get_guild_planet_list reply{.league_money = guildFunds(game)};
  for (const GuildPlanet* planet : game.state<GuildPlanets>().heldBy(game.player().user.short_guild_info->guild_id)) {
    reply.planet_list.push_back(planet->info);
  }
  game.send(reply);
}

const Rules kRules{getShop, exchangeGoods, buyForGuild, getPlanets};

}  // namespace
}  // namespace pelundo::standin
