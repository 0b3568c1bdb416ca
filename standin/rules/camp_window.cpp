// The player's camp: its guilds and planets, the camp shops and the player's money of each camp, the exchange of the
// first camps' money into the rim's, and the daily wage.

#include <array>

#include "app/constants/guild.h"
#include "app/constants/map.h"
#include "protocol/181_world_camps.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_planet_info.h"
#include "protocol/proto_shop_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_world_camp_info.h"
#include "protocol/proto_world_camp_shop_info.h"
#include "standin/guild_roster.h"
#include "standin/jobs.h"
#include "standin/rules.h"
#include "standin/rules/camp_guilds.h"
#include "standin/rules/guild.h"
#include "standin/rules/other_guilds.h"
#include "standin/world/planets.h"
#include "support/numbers.h"
#include "support/strings.h"
#include "tables/log_type_config.h"
#include "tables/planet_config.h"
#include "texts/results/campwar.h"

namespace pelundo::standin {
namespace {

/// The shops bring new goods every six hours.
constexpr int kShopRefreshSeconds = 6 * 3600;

/// The player's money of each camp, the goods left in each camp's shop, and whether today's wage is taken.
struct CampPurse {
  std::array<int, kCamps + 1> money{0, 1850, 480, 120, 900};
  List<Ref<proto_world_camp_shop_info>> shops;
  int nextRefresh = 0;
  bool isWageTaken = false;
};

int playerCamp(Game& game) { return game.player().user.world_camp_id; }

/// The camps whose planets count: a planet belongs to the camp of the guild that holds it.
int campOfPlanet(Game& game, int planetId) {
  const GuildPlanet* planet = game.state<GuildPlanets>().find(planetId);
  if (!planet || planet->guildId() == 0) return 0;
  return planet->info->short_guild_info->world_camp_id;
}

List<Ref<proto_planet_info>> planetsOfCamp(Game& game, int campId) {
  List<Ref<proto_planet_info>> held;
  for (const auto& row :
       planet_config::findAll([](const auto& each) { return each.Map_Sort_Id == MapItemSort::Planet; })) {
    if (campId > 0 && campOfPlanet(game, row->Id) == campId)
      held.push_back(game.state<GuildPlanets>().find(row->Id)->info);
  }
  return held;
}

CampPurse& purse(Game& game) {
  CampPurse& purse = game.state<CampPurse>();
  // Every six hours each shop is stocked anew, with all of its goods on the shelf again.
  if (purse.shops.empty() || purse.nextRefresh <= now()) {
    purse.shops.clear();
    for (int camp = 1; camp <= kCamps; ++camp) {
      purse.shops.push_back(makeRef(
          proto_world_camp_shop_info{.world_camp_id = static_cast<std::int8_t>(camp),
                                     .shop_list = game.namedList<proto_shop_info>(concat("@camp_shop_", camp))}));
    }
    purse.nextRefresh = now() + kShopRefreshSeconds;
  }
  for (const auto& shop : purse.shops) shop->money = purse.money[shop->world_camp_id];
  return purse;
}

Ref<proto_world_camp_info> campRecord(Game& game, int campId) {
  return game.kept<recv_get_world_camp_info_list>().world_camp_list.find(
      [campId](const auto& each) { return each->world_camp_id == campId; });
}

/// The camps with the planets that their guilds hold now.
void listCamps(Game& game, const send_get_world_camp_info_list&) {
  auto& reply = game.kept<recv_get_world_camp_info_list>();
  for (const auto& camp : reply.world_camp_list) camp->planet_num = planetsOfCamp(game, camp->world_camp_id).size();
  game.send(reply);
}

/// The guilds of the map's fixtures that lead a camp.
constexpr const char* kMapGuilds[] = {"@map_free_guild", "@map_foe_guild", "@camp_rim_guild"};

/// A guild of a camp as the guild window, the guild list and the map name it: the player's, or the one that he has
/// left, by its record, another of the server by the table of them, one of the map by its fixture. A guild whose
/// members the server keeps has their power; the camp's fixture gives the power of the others, names the camp's other
/// guilds itself, and counts the members of every guild that the table does not.
void nameGuild(Game& game, proto_user_guild_info& row) {
  if (const auto power = membersPower(game, row.id)) row.power = *power;
  if (const auto kept = keptGuildRecord(game, row.id)) {
    row.short_guild_name = kept->short_guild_name;
    row.lv = kept->lv;
    row.icon_id = kept->icon_id;
    row.now_num = kept->now_num;
    const auto head = kept->member_list.find([](const auto& each) { return each->post == LeaguePost::Head; });
    if (head) row.short_user_name = head->short_user_name;
  } else if (const OtherGuild* other = findOtherGuild(row.id)) {
    const auto known = userGuildOf(*other);
    row.short_guild_name = known->short_guild_name;
    row.short_user_name = known->short_user_name;
    row.lv = known->lv;
    row.icon_id = known->icon_id;
    row.now_num = known->now_num;
  } else {
    for (const char* name : kMapGuilds) {
      const auto guild = game.named<proto_short_guild_info>(name);
      if (guild->guild_id != row.id) continue;
      row.short_guild_name = guildNameOf(*guild);
      row.icon_id = guild->guild_icon_id;
    }
  }
}

void listGuilds(Game& game, const send_get_world_camp_guild_list&) {
  game.send(recv_get_world_camp_guild_list{.guild_list = campGuilds(game, playerCamp(game))});
}

void listPlanets(Game& game, const send_get_camp_planet_list&) {
  game.send(recv_get_camp_planet_list{.planet_list = planetsOfCamp(game, playerCamp(game))});
}

/// A player of the first three camps sees the own camp's shop; the rim and the unaligned see all four.
void listShops(Game& game, const send_world_camp_shop_list&) {
  CampPurse& shops = purse(game);
  const int camp = playerCamp(game);
  recv_world_camp_shop_list reply{.last_time = shops.nextRefresh - now()};
  for (const auto& shop : shops.shops) {
    if (camp == 0 || camp == 4 || shop->world_camp_id == camp) reply.world_shop_list.push_back(shop);
  }
  game.send(reply);
}

void buy(Game& game, const send_buy_world_shop& request) {
  CampPurse& shops = purse(game);
  const int camp = request.world_camp_id;
  const auto shop = shops.shops.find([camp](const auto& each) { return each->world_camp_id == camp; });
  const auto entry = shop ? shop->shop_list.find([&](const auto& each) { return each->id == request.id; }) : nullptr;
  if (!entry || request.num < 1) return game.send(recv_buy_world_shop{.result = text::CampUnknown});
  if (entry->num < request.num) return game.send(recv_buy_world_shop{.result = text::CampGoodsSoldOut});
  const auto record = campRecord(game, camp);
  if (entry->timer_num > 0 && (!record || record->good_num < entry->timer_num)) {
    return game.send(recv_buy_world_shop{.result = text::CampGoodsLocked});
  }
  const int cost = entry->price * request.num;
  if (shops.money[camp] < cost) return game.send(recv_buy_world_shop{.result = text::CampMoneyShort});

  shops.money[camp] -= cost;
  shop->money = shops.money[camp];
  entry->num -= request.num;
  auto goods = makeRef(*entry->goods_info);
  goods->num *= request.num;
  game.player().gain({goods}, log_type_config_lib::world_camp_shop);
  game.send(recv_buy_world_shop{
      .result = 0, .world_camp_id = static_cast<std::int8_t>(camp), .money = shops.money[camp], .shop_info = entry});
}

/// The money of the first three camps turns into the rim's, one for one.
void exchange(Game& game, const send_exchange_camp_money& request) {
  CampPurse& shops = purse(game);
  const std::array<int, 3> amounts{request.camp_money_1, request.camp_money_2, request.camp_money_3};
  for (int camp = 1; camp <= 3; ++camp) {
    const int amount = amounts[camp - 1];
    if (amount < 0 || amount > shops.money[camp])
      return game.send(recv_exchange_camp_money{.result = text::CampExchangeInvalid});
  }
  for (int camp = 1; camp <= 3; ++camp) {
    shops.money[camp] -= amounts[camp - 1];
    shops.money[4] += amounts[camp - 1];
  }
  purse(game);
  game.send(recv_exchange_camp_money{.result = 0});
}

/// The player's wage of the day: the player's share, by camp honour, of each goods of the own camp's pool.
List<Ref<proto_goods_info>> ownWage(Game& game) {
  const std::int64_t me = game.player().user.user_id;
  const auto own = game.kept<recv_get_world_user_list>().user_list.find(
      [me](const auto& each) { return each->user_info->user_id == me; });
  const auto camp = campRecord(game, playerCamp(game));
  List<Ref<proto_goods_info>> wage;
  if (!own || !camp) return wage;
  for (const auto& pool : camp->goods_list) {
    wage.push_back(makeRef(proto_goods_info{.goods_sort_id = pool->goods_sort_id,
                                            .num = roundToInt(pool->num * static_cast<double>(own->pro) / 100)}));
  }
  return wage;
}

void listWages(Game& game, const send_get_world_user_list&) {
  auto reply = game.kept<recv_get_world_user_list>();
  reply.goods_list = ownWage(game);
  reply.is_receive = purse(game).isWageTaken;
  game.send(reply);
}

void takeWage(Game& game, const send_receive_world_camp_wage&) {
  CampPurse& wages = purse(game);
  if (wages.isWageTaken) return game.send(recv_receive_world_camp_wage{.result = text::CampWageTaken});
  wages.isWageTaken = true;
  game.player().gain(ownWage(game), log_type_config_lib::world_camp_event);
  game.send(recv_receive_world_camp_wage{.result = 0});
}

const Rules kRules{listCamps, listGuilds, listPlanets, listShops, buy, exchange, listWages, takeWage};

}  // namespace

List<Ref<proto_user_guild_info>> campGuilds(Game& game, int camp) {
  if (camp < 1 || camp > kCamps) return {};
  auto guilds = game.namedList<proto_user_guild_info>(concat("@camp_guilds_", camp));
  for (const auto& row : guilds) nameGuild(game, *row);
  // The camp ranks its guilds by power, the earlier of two equal ones first; the list keeps the fixture's order.
  for (int index = 0; index < guilds.size(); ++index) {
    int rank = 1;
    for (int other = 0; other < guilds.size(); ++other) {
      const int theirs = guilds[other]->power;
      if (theirs > guilds[index]->power || (theirs == guilds[index]->power && other < index)) ++rank;
    }
    guilds[index]->rank = rank;
  }
  return guilds;
}

std::optional<int> membersPower(Game& game, std::int64_t guildId) {
  std::int64_t power = 0;
  if (const auto kept = keptGuildRecord(game, guildId)) {
    const proto_user_info& player = game.player().user;
    for (const auto& member : kept->member_list) {
      const Guildmate* mate = findGuildmate(guildId, member->user_id);
      power += member->user_id == player.user_id ? player.fire_power
               : mate                            ? mate->power
                                                 : acceptedPower(game, member->user_id);
    }
  } else if (guildId == kOpenGuildId) {
    for (const Guildmate& mate : kOpenGuildmates) power += mate.power;
  } else {
    return std::nullopt;
  }
  return clampToInt(power);
}

}  // namespace pelundo::standin
