// The guild's buildings on the map: what may be put up in an area, placing, raising, hurrying and tearing down, and
// the fleets that a portal may lead to.

#include "standin/rules/manor_buildings.h"

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "protocol/192_manor_buildings.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "standin/world/marches.h"
#include "standin/world/planets.h"
#include "tables/item_config.h"
#include "tables/log_type_config.h"
#include "tables/planet_build_config.h"
#include "texts/galaxy/manor_buildings.h"
#include "texts/results/general.h"
#include "texts/results/planet_buildings.h"

namespace pelundo::standin {
namespace {

// Sells guild buildings by area, runs their construction on timed jobs and answers the map's probe
// of them. A request is checked first, then the planet's league_money is charged through pay, and
// the changed objects are published to the world. Prices, times and hull figures come from kKinds,
// scaled by atLevel. The state shared between requests is Buildings, which maps an object's id to
// its construction job. A portal is two map objects that carry the same pair of ends, so building,
// hurrying and tearing down go through endsOf to treat both alike.
constexpr int kTopLevel = 5;
/// No building stands nearer than this to another object.
constexpr float kRoom = 260;

/// One kind of guild building, at level 1; each level costs this much more again.
struct Kind {
  int resId;
  int sortId;
  // The limit for one guild in one area; buildings still under construction count towards it, as
  // placedOf does not look at their state.
  int maxNum;
  // The price of level 1 and the factor for the others: a tower costs 12000 to place, 24000 to
  // raise to level 2 and 36000 to raise to level 3.
  int money;
  int seconds;
  int rigId;   ///< Its hull; 0 for none.
  int weapon;  ///< The first level of its gun, of the base's defence towers; 0 for none. Two gun levels a level.
  // The speed at level 1, to which each further level adds a fifth of this value: 1.5 becomes 2.1
  // at level 3.
  float pickSpeed = 0;
  int pickNum = 0;
  int range = 0;
};

// The order matters in one place: probeBuilding borrows the hull of the first row for a kind that
// has none, so the first row must keep a rigId other than 0.
constexpr Kind kKinds[] = {
    {601, MapItemSort::ManorBuildTower, 3, 12000, 2 * 3600, 5501, 7101, 0, 0, 380},
    {602, MapItemSort::ManorBuildMetal, 1, 8000, 3600, 5701, 0, 1.5F, 6000},
    {603, MapItemSort::ManorBuildParticle, 2, 8000, 3600, 5701, 0, 1.0F, 4000},
    {604, MapItemSort::ManorBuildBattery, 2, 60000, 3 * 3600, 5601, 7201},
    {605, MapItemSort::ManorPortal, 2, 20000, 10 * 60, 0, 0},
};

// Gives null for a resource that is not a guild building, which the request handlers use to refuse
// unknown ids sent by the client.
const Kind* kindOf(int resId) {
  for (const Kind& kind : kKinds) {
    if (kind.resId == resId) return &kind;
  }
  return nullptr;
}

/// The constructions under way.
struct Buildings {
  // Keyed by the map object's id. Both ends of a portal hold the same job id, and an entry goes
  // when its building is finished or torn down.
  std::map<std::int64_t, Jobs::Id> construction;
  bool fleetsPosted = false;
};

/// The money of the area's planet, which pays for its buildings; none when another guild holds it.
GuildPlanet* treasury(Game& game, int areaId) {
  GuildPlanets& planets = game.state<GuildPlanets>();
  GuildPlanet* planet = planets.inArea(areaId);
  return planet && planets.isOurs(*planet) ? planet : nullptr;
}

// Gives 0 without a treasury of ours. As each price in kKinds is above 0, the check of funds
// against cost then also refuses to build in an area whose planet is not ours.
int fundsIn(Game& game, int areaId) {
  const GuildPlanet* planet = treasury(game, areaId);
  return planet ? planet->info->league_money : 0;
}

/// Takes the money from the planet, and tells the planet window.
void pay(Game& game, int areaId, int money) {
  // The caller must have found enough funds in this area first: the planet is used without a test
  // for null, and it is that check which rules null out.
  GuildPlanet* planet = treasury(game, areaId);
  planet->info->league_money -= money;
  game.state<GuildPlanets>().publish(*planet);
}

// A map object may carry level 0, which counts as level 1 here, so that prices and hull figures
// are never multiplied by 0.
int levelOf(const proto_map_info& building) { return std::max(1, building.lv); }

/// The kind at a level: what it costs to reach, and what it then is.
Ref<proto_planet_build_info> atLevel(const Kind& kind, int level) {
  auto info = makeRef(proto_planet_build_info{.rig_id = kind.rigId,
                                              .lv = level,
                                              .map_res_id = kind.resId,
                                              .make_money = kind.money * level,
                                              .make_time = kind.seconds * level,
                                              .max_build_num = kind.maxNum,
                                              .create_rank = static_cast<std::int8_t>(level)});
  // A kind without a hull, the portal, leaves here with base_info unset, so a reader must test it
  // before use, as probeBuilding does.
  if (kind.rigId == 0) return info;
  // The ship supplies the base figures, and the lines below replace those that depend on the kind.
  // A tower at level 3 gets 44000 max_hp, a range of 420 and the gun 7105, which is 7101 plus two
  // for each level above the first.
  const auto hull = makeShip(kind.rigId, level * 2);
  info->base_info = hull->base_info;
  info->base_info->max_hp = 20000 + 8000 * level;
  info->base_info->pick_speed = kind.pickSpeed * (1 + 0.2F * (level - 1));
  info->base_info->pick_num = kind.pickNum * level;
  info->base_info->range = kind.range + 20 * (level - 1);
  info->base_info->equip_list.clear();
  if (kind.weapon != 0)
    info->base_info->equip_list.push_back(makeGoods(GoodsSort::Equip, kind.weapon + 2 * (level - 1), 1));
  return info;
}

bool isOurs(Game& game, const proto_map_info& object) {
  return object.short_guild_info->guild_id == game.player().user.short_guild_info->guild_id;
}

// Matches by resource and guild, so another guild's buildings in the same area neither use up our
// limit nor appear among our positions.
List<MapObject> placedOf(Game& game, int areaId, int resId) {
  return game.state<World>().area(areaId).map_list.filter(
      [&](const MapObject& object) { return object->res_id == resId && isOurs(game, *object); });
}

// Offers each kind as it is at level 1, together with the positions of those already placed, from
// which the client can tell how many of max_build_num are used.
void offerBuildings(Game& game, const send_get_planet_build_list& request) {
  recv_get_planet_build_list reply{.league_money = fundsIn(game, request.map_area_id)};
  for (const Kind& kind : kKinds) {
    auto offer = atLevel(kind, 1);
    for (const MapObject& placed : placedOf(game, request.map_area_id, kind.resId)) {
      offer->posi_list.push_back(
          makeRef(proto_planet_build_posi_info{.id = placed->id, .x = placed->x, .y = placed->y}));
    }
    reply.build_list.push_back(offer);
  }
  game.send(reply);
}

/// The building, and for a portal its other end: the portal of the same two ends in the other area.
List<MapObject> endsOf(Game& game, const MapObject& building) {
  List<MapObject> ends{building};
  // Without a pair of ends the building stands alone, and the list holds just itself.
  if (building->area_x_y_list.size() != 2) return ends;
  const auto sameEnds = [&](const MapObject& other) {
    // The building itself has the same ends too, so it is ruled out first. The ends are then
    // compared in order, which works because placeBuilding gives both portals the same list.
    if (other == building || other->res_id != building->res_id || other->area_x_y_list.size() != 2) return false;
    for (int end = 0; end < 2; ++end) {
      const auto& mine = *building->area_x_y_list[end];
      const auto& theirs = *other->area_x_y_list[end];
      if (mine.map_area_id != theirs.map_area_id || mine.x != theirs.x || mine.y != theirs.y) return false;
    }
    return true;
  };
  for (const auto& end : building->area_x_y_list) {
    if (end->map_area_id == building->map_area_id) continue;
    if (const auto twin = game.state<World>().area(end->map_area_id).map_list.find(sameEnds)) ends.push_back(twin);
  }
  return ends;
}

/// The seconds an open portal stands; 0 for a kind that stands until it is torn down.
int standingSeconds(const MapObject& building) {
  if (building->sort_id != MapItemSort::ManorPortal) return 0;
  // The standing time comes from the table by resource; a portal without a row gets 0 and is then
  // not taken down by the clock.
  const auto row =
      planet_build_config::findFirst([&](const auto& each) { return each.Map_Res_Id == building->res_id; });
  return row ? row->ContinueTime : 0;
}

void finishConstruction(Game& game, const MapObject& building) {
  // The ends are gathered once, before anything changes, and the same list is later handed to the
  // job that removes an expired portal.
  const List<MapObject> ends = endsOf(game, building);
  for (const MapObject& end : ends) {
    game.state<Buildings>().construction.erase(end->id);
    end->state = 0;
    end->last_end_time = 0;
    game.state<World>().publish(end);
  }
  if (const int seconds = standingSeconds(building); seconds > 0) {
    // The list is captured by value because the job runs long after this function has returned.
    game.jobs.after(seconds, [&game, ends] {
      for (const MapObject& end : ends) game.state<World>().remove(end);
    });
  }
}

/// Both ends of a portal are built together, on one job that either end finds.
void startConstruction(Game& game, const MapObject& building, int seconds) {
  const Jobs::Id job = game.jobs.after(seconds, [&game, building] { finishConstruction(game, building); });
  // The building comes first in endsOf, so it has an entry in the map even if no twin is found;
  // constructionOf relies on this when it looks the building up again.
  for (const MapObject& end : endsOf(game, building)) {
    end->state = ArmyState::Building;
    end->last_end_time = now() + seconds;
    game.state<Buildings>().construction[end->id] = job;
    game.state<World>().publish(end);
  }
}

// Looks at every object in the area's list, not just at buildings. A distance of 259 is crowded,
// while exactly 260 is not.
bool isCrowded(Game& game, int areaId, Vec2 spot) {
  return game.state<World>().area(areaId).map_list.any(
      [&](const MapObject& object) { return glm::distance(World::whereIs(*object), spot) < kRoom; });
}

/// A spot with room, a little way from this one.
Vec2 roomNear(Game& game, int areaId, Vec2 spot) {
  // Tries eight directions at 260, then the same eight at 520, since step / 8 is a whole-number
  // division. If all sixteen are crowded, the spot to the right is used regardless.
  for (int step = 0; step < 16; ++step) {
    const float angle = 0.785398F * static_cast<float>(step);  // An eighth of a turn a step.
    const Vec2 tried = spot + (kRoom * (1 + step / 8)) * Vec2(std::cos(angle), std::sin(angle));
    if (!isCrowded(game, areaId, tried)) return tried;
  }
  return spot + Vec2(kRoom, 0);
}

void placeBuilding(Game& game, const send_make_planet_build& request) {
  const int funds = fundsIn(game, request.map_area_id);
  const Kind* kind = kindOf(request.map_res_id);
  if (!kind) return game.send(recv_make_planet_build{.league_money = funds, .result = text::BadRequest});
  const Vec2 spot(request.x, request.y);
  Ref<March> team;
  // A portal needs a standing fleet, whose place becomes the far end. For other kinds team stays
  // null, and that decides below whether a second object is made.
  if (kind->sortId == MapItemSort::ManorPortal) {
    team = game.state<Marches>().find(request.team_id);
    if (!team || team->fleet->team_info->mission_type != MissionType::Battle_Stand) {
      return game.send(recv_make_planet_build{.league_money = funds, .result = text::PortalTeamNotStanding});
    }
  }
  const int cost = kind->money;
  // The first refusal wins: the limit, then the funds, then the room. With three towers of ours in
  // the area, a fourth gets BuildKindFull even if the money is short as well.
  int result = placedOf(game, request.map_area_id, kind->resId).size() >= kind->maxNum ? text::BuildKindFull : 0;
  if (result == 0 && funds < cost) result = text::BuildFundsShort;
  if (result == 0 && isCrowded(game, request.map_area_id, spot)) result = text::BuildSpotCrowded;
  if (result != 0) return game.send(recv_make_planet_build{.league_money = funds, .result = result});

  // Nothing is charged or placed before this point, so a refused request leaves both the funds and
  // the map as they were.
  pay(game, request.map_area_id, cost);
  World& world = game.state<World>();
  const MapObject building = world.make(kind->resId, request.map_area_id, spot);
  building->lv = 1;
  building->short_guild_info = game.player().user.short_guild_info;
  if (team) {
    // A portal has an end at each place, and each end knows both.
    const Vec2 far = World::whereIs(*team->fleet);
    const auto ends = List<Ref<proto_area_x_y_info>>{
        makeRef(proto_area_x_y_info{.map_area_id = request.map_area_id, .x = request.x, .y = request.y}),
        makeRef(proto_area_x_y_info{.map_area_id = team->fleet->map_area_id, .x = toInt(far.x), .y = toInt(far.y)})};
    building->area_x_y_list = ends;
    // The far portal stands beside the fleet, while the list keeps the fleet's own spot. The twins
    // are matched list against list, so this difference does not part them.
    const MapObject farEnd =
        world.make(kind->resId, team->fleet->map_area_id, roomNear(game, team->fleet->map_area_id, far));
    farEnd->lv = 1;
    farEnd->short_guild_info = building->short_guild_info;
    farEnd->area_x_y_list = ends;
    world.publish(farEnd);
  }
  world.publish(building);
  // Comes after both ends have their area_x_y_list, because startConstruction finds the far end by
  // that list.
  startConstruction(game, building, kind->seconds);
  game.send(recv_make_planet_build{.league_money = funds - cost});
}

/// The construction under way there, also of a building that the map started out with.
std::map<std::int64_t, Jobs::Id>::iterator constructionOf(Game& game, const MapObject& building) {
  auto& construction = game.state<Buildings>().construction;
  if (!building || building->state != ArmyState::Building) return construction.end();
  if (!construction.contains(building->id)) {
    // The building is marked as under construction but has no job yet, so one is started for the
    // time that remains. An end time 90 seconds ahead gives 90; one already past gives 1.
    startConstruction(game, building, std::max(1, building->last_end_time - now()));
  }
  return construction.find(building->id);
}

void hurry(Game& game, const send_fast_planet_make_build& request) {
  Buildings& buildings = game.state<Buildings>();
  const MapObject building = game.state<World>().find(request.map_area_id, request.map_goods_id);
  const auto job = constructionOf(game, building);
  if (job == buildings.construction.end() || request.item_num < 1) {
    return game.send(recv_fast_planet_make_build{.result = text::BadRequest});
  }
  const auto item = item_config::find(request.item_id);
  if (!item || item->Item_Sort_Id != ItemSort::AddBuildSpeed) {
    return game.send(recv_fast_planet_make_build{.result = text::BadRequest});
  }
  // Spending comes last among the checks, so a wrong building or item costs the player nothing. A
  // result other than 0 is the refusal.
  if (const int result = game.player().spend({{GoodsSort::Item, request.item_id, request.item_num}},
                                             log_type_config_lib::fast_planet_make_build)) {
    return game.send(recv_fast_planet_make_build{.result = result});
  }
  const int seconds = item->Num * request.item_num;
  game.send(recv_fast_planet_make_build{});
  if (game.jobs.secondsLeft(job->second) <= seconds) return finishConstruction(game, building);
  game.jobs.hasten(job->second, seconds);
  // The ends carry their own end time for the client, so it is moved by the same seconds as the
  // job.
  for (const MapObject& end : endsOf(game, building)) {
    end->last_end_time -= seconds;
    game.state<World>().publish(end);
  }
}

void raise(Game& game, const send_up_planet_build& request) {
  const int funds = fundsIn(game, request.map_area_id);
  const MapObject building = game.state<World>().find(request.map_area_id, request.id);
  const Kind* kind = building ? kindOf(building->res_id) : nullptr;
  if (!kind || levelOf(*building) >= kTopLevel || building->state == ArmyState::Building) {
    return game.send(recv_up_planet_build{.league_money = funds, .result = text::BadRequest});
  }
  // The price is that of the level to be reached: a battery going from level 2 to 3 costs 180000.
  // The new level holds at once, without a construction job.
  const int cost = atLevel(*kind, levelOf(*building) + 1)->make_money;
  if (funds < cost) return game.send(recv_up_planet_build{.league_money = funds, .result = text::BuildFundsShort});
  pay(game, request.map_area_id, cost);
  building->lv = levelOf(*building) + 1;
  game.state<World>().publish(building);
  game.send(recv_up_planet_build{.league_money = funds - cost});
}

void tearDown(Game& game, const send_recover_planet_build& request) {
  Buildings& buildings = game.state<Buildings>();
  const MapObject building = game.state<World>().find(request.map_area_id, request.map_goods_id);
  if (!building || !kindOf(building->res_id)) return game.send(recv_recover_planet_build{.result = text::BadRequest});
  // The ends are collected before the loop removes the first, so the twin can still be found. No
  // money is returned to the planet.
  for (const MapObject& end : endsOf(game, building)) {
    if (const auto job = buildings.construction.find(end->id); job != buildings.construction.end()) {
      game.jobs.cancel(job->second);
      buildings.construction.erase(job);
    }
    game.state<World>().remove(end);
  }
  game.send(recv_recover_planet_build{});
}

/// The fleets that the player has out. The first time, one more is posted in a far system and another is sent to
/// gather, with captains who are not out already.
void postFleets(Game& game) {
  Buildings& buildings = game.state<Buildings>();
  // The flag is set before any work, so the posting is tried once, even if too few captains are
  // free.
  if (std::exchange(buildings.fleetsPosted, true)) return;
  Marches& marches = game.state<Marches>();
  World& world = game.state<World>();
  List<std::int64_t> free;
  for (const auto& captain : game.player().captains) {
    // A captain without a ship cannot be posted, nor can one who is already out.
    if (!marches.isOut(captain->user_hero_id) && captain->user_rig_id > 0) free.push_back(captain->user_hero_id);
  }
  // Takes up to count captains from the front and removes them from free, so that none is given to
  // two fleets. It may give fewer, or none.
  const auto take = [&free](int count) {
    List<std::int64_t> ids;
    while (!free.empty() && ids.size() < count) {
      ids.push_back(free.front());
      free.removeAt(0);
    }
    return ids;
  };
  struct Post {
    int captains, areaId;
    Vec2 spot;
  };
  for (const Post& post : {Post{2, 7, {9900, 11300}}}) {
    const auto ids = take(post.captains);
    if (ids.empty()) return;
    const Ref<March> march = marches.muster(ids);
    // The fleet is removed before its map_area_id changes, as the world keeps its objects in a
    // list for each area.
    world.remove(march->fleet);
    march->fleet->map_area_id = post.areaId;
    World::put(*march->fleet, post.spot);
    marches.halt(march);
  }
  const auto deposit =
      world.area(2).map_list.find([](const MapObject& each) { return each->sort_id == MapItemSort::Metal; });
  // Uses whoever is left: with three free captains, two go to area 7 and the third gathers; with
  // two, nobody does.
  const auto ids = take(1);
  if (deposit && !ids.empty()) marches.sendToGather(marches.muster(ids), deposit, World::whereIs(*deposit));
}

void listTeams(Game& game, const send_get_planet_team_list&) {
  postFleets(game);
  game.send(recv_get_planet_team_list{.team_list = game.state<Marches>().teams()});
}

const Rules kRules{offerBuildings, placeBuilding, hurry, raise, tearDown, listTeams};

}  // namespace

bool isPlanetBuilding(int sortId) {
  return std::ranges::any_of(kKinds, [sortId](const Kind& kind) { return kind.sortId == sortId; });
}

// The building's res_id must be in kKinds, as the kind is used without a test for null.
recv_map_ui_probe_map_info probeBuilding(Game& game, const proto_map_info& building) {
  const Kind& kind = *kindOf(building.res_id);
  const int level = levelOf(building);
  const Buildings& buildings = game.state<Buildings>();
  recv_map_ui_probe_map_info report{.id = building.id, .map_sort_id = building.sort_id};
  report.league_money = fundsIn(game, building.map_area_id);
  report.build_lv = level;
  report.need_time = kind.seconds * level;
  if (const auto job = buildings.construction.find(building.id); job != buildings.construction.end()) {
    report.last_time = game.jobs.secondsLeft(job->second);
  } else if (building.state == ArmyState::Building) {
    // Without a job, the time left is read from the object, and probing does not start one. The
    // clock must be read above the local variable now, which hides the function of that name from
    // there on.
    report.last_time = std::max(0, building.last_end_time - now());
  }
  if (level < kTopLevel) report.next_build_info = atLevel(kind, level + 1);

  // The hull that stands there. A portal is told without its present level.
  const auto now = atLevel(kind, level);
  if (kind.sortId != MapItemSort::ManorPortal) report.now_build_info = now;
  // A portal has no hull, but the report needs a ship entry, so a tower's is made and its rig_id
  // is then set back to 0.
  auto hull = makeShip(kind.rigId != 0 ? kind.rigId : kKinds[0].rigId, level);
  hull->rig_id = now->rig_id;
  // Shown at seven eighths of full strength: 24500 of 28000 at level 1. A kind without base_info
  // shows 0.
  hull->now_hp = now->base_info ? now->base_info->max_hp * 7 / 8 : 0;
  report.user_list = {makeRef(proto_index_fort_team_info{.hero_list = {hull}, .user_id = building.user_id})};

  // The goods grow with the level. At level 2 the stock is 3600: a metal building lists 21600
  // metal, a particle building 10800 particles and the others 3600 game money, and each of them a
  // further 1800 game money.
  const int stock = 1800 * level;
  switch (kind.sortId) {
    case MapItemSort::ManorBuildMetal: report.goods_list.push_back(makeGoods(GoodsSort::Metal, 0, 6 * stock)); break;
    case MapItemSort::ManorBuildParticle:
      report.goods_list.push_back(makeGoods(GoodsSort::Particle, 0, 3 * stock));
      break;
    default: report.goods_list.push_back(makeGoods(GoodsSort::GameMoney, 0, stock)); break;
  }
  report.goods_list.push_back(makeGoods(GoodsSort::GameMoney, 0, stock / 2));
  report.goods_list.push_back(makeGoods(GoodsSort::Item, GoodsIdEum::BuildSpeedUp1, 2));
  return report;
}

}  // namespace pelundo::standin
