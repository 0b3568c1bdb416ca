#include "standin/world/planets.h"

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "protocol/164_manors.h"
#include "protocol/200_main.h"
#include "standin/game.h"
#include "standin/guild_roster.h"
#include "standin/jobs.h"
#include "standin/rules/guild.h"
#include "standin/world/world.h"
#include "tables/planet_config.h"
#include "tables/rig_config.h"

namespace pelundo::standin {
namespace {

constexpr int kCamps = 4;
constexpr int kEquipmentSlots = 30;
constexpr int kTopEquipmentLevel = 10;
constexpr int kTeamSize = 5;
/// The home planet's army: two teams of five, the second on patrol, and two ships that make no team.
constexpr int kArmyShips[] = {103, 204, 302, 405, 503, 602, 706, 803, 902, 1003, 1102, 1201};
constexpr int kFirstArmyShipId = 710001;
constexpr std::int64_t kFirstTeamId = 720001;
/// A rival's planet under a fresh shield, and one whose guild has named no lord.
constexpr int kProtectedArea = 4;
constexpr int kLordlessArea = 6;

/// The planets that a member of a guild whose roster the server keeps governs, as its roster knows him: an officer of
/// the player's first guild and one of the guild that takes anyone who asks.
struct RosterLord {
  int area;
  std::int64_t lordId;
};

constexpr RosterLord kRosterLords[] = {{9, 100605}, {10, 100831}};

/// The member of the roster who governs the planet of that area; absent where none does.
const Guildmate* rosterLordOf(std::span<const Guildmate> roster, int area) {
  for (const RosterLord& each : kRosterLords) {
    if (each.area == area) return findById(roster, each.lordId);
  }
  return nullptr;
}

Ref<proto_goods_info> piece(int position) {
  const int family = 71 + position % 4;
  const int lv = position == 7 ? kTopEquipmentLevel : 1 + (position * 7) % 6;
  const bool isTop = lv == kTopEquipmentLevel;
  const int need = isTop ? 0 : 300 * lv + 200;
  // The first piece is one donation short of its next level, and the third nearly so.
  const int num = isTop ? 0 : position == 0 ? need - 50 : position == 2 ? need - 100 : (position * 130) % (300 * lv);
  return makeRef(proto_goods_info{.goods_id = static_cast<std::int16_t>(family * 100 + lv),
                                  .goods_sort_id = GoodsSort::Equip,
                                  .num = num,
                                  .lv = lv,
                                  .position = static_cast<std::int16_t>(position),
                                  .need_game_money = need});
}

Ref<proto_rig_info> armyShip(int index, int areaId, int x, int y) {
  const int rigId = kArmyShips[index];
  auto ship = makeShip(rigId, 1 + index % 3);
  ship->user_rig_id = kFirstArmyShipId + index;
  ship->now_hp = ship->base_info->max_hp;
  if (const auto next = rig_config::find(rigId + 1); next && next->RigSortId == ship->rig_sort_id) {
    ship->next_base_info = makeShip(rigId + 1, 1 + index % 3)->base_info;
  }
  ship->need_league_money = 1800 * ship->rig_rank + 600;
  const int team = index / kTeamSize;
  const bool patrols = team == 1;
  ship->rig_planet_info = makeRef(
      proto_rig_planet_info{.team_id = kFirstTeamId + team,
                            .team_tid = kFirstTeamId + team,
                            .team_direction = static_cast<std::int8_t>(patrols ? 1 : 0),
                            .team_state = static_cast<std::int8_t>(patrols ? ArmyState::ManorPatrol : ArmyState::Free),
                            .x = patrols ? x + 900 : x,
                            .y = patrols ? y + 600 : y,
                            .map_area_id = areaId});
  // Three of the first team came back battered and one of them is already being mended. The patrol set out whole: a
  // ship in the dock stays at home.
  const float kept = index == 1 ? 0.35F : index == 3 ? 0.8F : index == 4 ? 0.5F : 1.0F;
  ship->now_hp = static_cast<int>(static_cast<float>(ship->base_info->max_hp) * kept);
  const int missing = ship->base_info->max_hp - ship->now_hp;
  ship->repair_info = makeRef(proto_rig_repair_info{.rig_need_time = missing > 0 ? 6 + missing / 400 : 0,
                                                    .need_metal = missing > 0 ? 400 + missing / 2 : 0});
  if (index == 4) {
    ship->repair_info->is_repair = true;
    ship->repair_info->rig_time = ship->repair_info->rig_need_time / 2;
  }
  return ship;
}

}  // namespace

int GuildPlanet::areaId() const { return planet_config::GetObj(info->id)->Map_Area_Id; }

void GuildPlanet::dismissLord() {
  info->user_id = 0;
  info->short_user_name = nullptr;
  info->user_pic.clear();
  info->buy_league_money_info = nullptr;
}

GuildPlanets::GuildPlanets(Game& game) : game(game) {
  // The owners that the map's planets carry.
  std::map<std::int64_t, Ref<proto_map_info>> placed;
  for (const auto& object : game.namedList<proto_map_info>("@map_objects")) placed[object->id] = object;
  for (const auto& row :
       planet_config::findAll([](const auto& each) { return each.Map_Sort_Id == MapItemSort::Planet; })) {
    GuildPlanet& planet = planets[row->Id];
    planet.info = makeRef(proto_planet_info{.id = row->Id, .x = row->MapX, .y = row->MapY});
    for (int camp = 1; camp <= kCamps; ++camp) planet.info->world_camp_id_list.push_back(camp);
    if (const auto found = placed.find(row->Id);
        found != placed.end() && found->second->short_guild_info->guild_id > 0) {
      planet.info->short_guild_info = found->second->short_guild_info;
    } else {
      planet.info->short_guild_info = makeRef<proto_short_guild_info>();
    }
    if (const auto found = placed.find(row->Id); found != placed.end() && found->second->battle_info->battle_id > 0) {
      planet.info->battle_id = found->second->battle_info->battle_id;
      for (const auto& fighter : found->second->battle_info->battle_user_list) {
        planet.info->user_id_list.push_back(fighter->user_id);
      }
    }
    seed(planet);
  }
}

void GuildPlanets::seed(GuildPlanet& planet) {
  proto_planet_info& info = *planet.info;
  const Player& player = game.player();
  const int area = planet.areaId();
  info.glory = 20 + (info.id * 37) % 1400;
  info.time = now() - 60;
  for (int position = 0; position < kEquipmentSlots; ++position) planet.equipment.push_back(piece(position));
  if (info.short_guild_info->guild_id < 100000) {
    info.glory = 0;
    return;
  }
  info.league_money = 8000 + (info.id * 53) % 9000;
  // A guild whose roster the server keeps names its lords from it; the home planet of the player's first guild is
  // his to govern while he is of it, and has no lord once he has left.
  const std::span<const Guildmate> roster = rosterOf(planet);
  const Guildmate* rosterLord = rosterLordOf(roster, area);
  if (isOurs(planet) && area == player.user.map_area_id) {
    // The player's home planet, which the player governs.
    info.user_id = player.user.user_id;
    info.short_user_name = player.shortName();
    info.user_pic = player.user.user_pic;
    info.league_money = 52000;
    info.glory = 1240;
    info.time = now() + 2 * 3600;
    info.goods_list_wage = {makeGoods(GoodsSort::GameMoney, 0, 12000), makeGoods(GoodsSort::Metal, 0, 300),
                            makeGoods(GoodsSort::Metal, 0, 200)};
    info.buy_league_money_info = makeRef(
        proto_planet_buy_league_money_info{.need_money = 200, .have_league_money = 5000, .now_num = 1, .max_num = 3});
    for (int index = 0; index < static_cast<int>(std::size(kArmyShips)); ++index) {
      planet.army.push_back(armyShip(index, area, info.x, info.y));
    }
    planet.autoRepair = false;
    const auto task = [&](int slot, int rank, int state) {
      auto record = makeRef(proto_task_info{
          .tool_id = slot,
          .now_num = state > 0 ? 1 : 0,
          .is_finish = state == 2,
          .rank = static_cast<std::int8_t>(rank),
          .goods_list = {makeGoods(GoodsSort::GameMoney, 0, 6000 * rank),
                         makeGoods(GoodsSort::LeagueHonor, 0, 40 * rank),
                         makeGoods(GoodsSort::Item, rank < 3 ? 200 : 201, rank)},
          .active_num = 9000 * rank + 3000,
      });
      record->target_list = {
          makeRef(proto_area_x_y_info{.map_area_id = area, .x = info.x + 1400 * slot, .y = info.y - 900})};
      return record;
    };
    planet.tasks = {task(1, 2, 0), task(2, 3, 1), task(3, 5, 0), task(4, 1, 2), task(5, 4, 0)};
    info.shop_task_num = 1;
    planet.shopAllowance = 20000;
    planet.shopSpent = 6500;
    int shopId = 0;
    // A row's tile shows no count: each row sells one of its goods.
    const auto offer = [&](int sort, int id, int price, bool isCamp = false) {
      auto entry = makeGoods(sort, id, 1);
      entry->id = ++shopId;
      entry->need_game_money = price;
      entry->is_camp = isCamp;
      return entry;
    };
    planet.shop = {offer(GoodsSort::Item, 73, 24000, true), offer(GoodsSort::Item, 16, 3200),
                   offer(GoodsSort::Item, 201, 4500),       offer(GoodsSort::Item, 3, 13500),
                   offer(GoodsSort::Item, 57, 2600),        offer(GoodsSort::Item, 33, 9000)};
  } else if (rosterLord) {
    // A planet of the guild that one of its officers governs.
    info.user_id = rosterLord->id;
    info.short_user_name = shortNameOf(*rosterLord);
    info.user_pic = rosterLord->pic;
  } else if (roster.empty() && area != kLordlessArea) {
    // The other guilds' planets have lords of their own.
    info.user_id = area == 5 ? 100201 : area == 4 ? 100202 : 100207;
    info.short_user_name = shortUserName(area == 5 ? "Kael Draven" : area == 4 ? "Ione Tarn" : "Seren Vayle");
  }
  if (area == kProtectedArea) info.cool_time = now() + 3 * 3600 + 25 * 60;
  countArmy(planet);
}

GuildPlanet* GuildPlanets::find(std::int64_t planetId) {
  const auto found = planets.find(static_cast<int>(planetId));
  return found == planets.end() ? nullptr : &found->second;
}

GuildPlanet* GuildPlanets::inArea(int areaId) {
  for (auto& [id, planet] : planets) {
    if (planet.areaId() == areaId) return &planet;
  }
  return nullptr;
}

int GuildPlanets::governedArea(std::int64_t userId) const {
  for (const auto& [id, planet] : planets) {
    if (userId > 0 && planet.info->user_id == userId) return planet.areaId();
  }
  return 0;
}

List<GuildPlanet*> GuildPlanets::heldBy(std::int64_t guildId) {
  List<GuildPlanet*> held;
  for (auto& [id, planet] : planets) {
    if (guildId > 0 && planet.guildId() == guildId) held.push_back(&planet);
  }
  return held;
}

bool GuildPlanets::isOurs(const GuildPlanet& planet) const {
  const auto& guild = game.player().user.short_guild_info;
  return guild->guild_id > 99999 && planet.guildId() == guild->guild_id;
}

std::span<const Guildmate> GuildPlanets::rosterOf(const GuildPlanet& planet) const {
  const std::int64_t guildId = planet.guildId();
  if (guildId != kOpenGuildId && guildId != game.named<proto_short_guild_info>("@my_guild")->guild_id) return {};
  return standin::rosterOf(guildId);
}

bool GuildPlanets::isLord(const GuildPlanet& planet) const {
  return planet.info->user_id == game.player().user.user_id;
}

void GuildPlanets::publish(const GuildPlanet& planet) {
  if (viewed != planet.info->id) return;
  const bool ours = isOurs(planet);
  game.send(recv_ref_guild_planet_list{
      .planet_list = {planet.info}, .league_money = ours ? guildFunds(game) : -1, .guild_id = planet.guildId()});
}

void GuildPlanets::changeOwner(GuildPlanet& planet, const Ref<proto_short_guild_info>& guild) {
  planet.info->short_guild_info = guild ? guild : makeRef<proto_short_guild_info>();
  planet.info->user_id = 0;
  planet.info->short_user_name = nullptr;
  planet.info->goods_list_wage.clear();
  World& world = game.state<World>();
  if (const auto object = world.find(planet.info->id)) {
    object->short_guild_info = planet.info->short_guild_info;
    world.publish(object);
  }
}

void GuildPlanets::countArmy(GuildPlanet& planet) {
  planet.info->team_power = 0;
  for (const auto& ship : planet.army) planet.info->team_power += ship->power;
  planet.info->team_num = planet.army.size();
}

}  // namespace pelundo::standin
