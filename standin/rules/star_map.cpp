// The star map of areas and lanes, which the route picker also shows.

#include "app/constants/map.h"
#include "protocol/120_star_map.h"
#include "protocol/164_manors.h"
#include "standin/rules.h"
#include "standin/world/exploration.h"
#include "standin/world/marches.h"
#include "standin/world/planets.h"
#include "tables/map_area_config.h"
#include "tables/planet_line_config.h"

namespace pelundo::standin {
namespace {

constexpr int kCamps = 4;
constexpr int kFortressSteps = 5;
constexpr int kEventArea = 9;

/// The guild planet of an area: the record that the planet window shows too.
Ref<proto_planet_info> planetOf(Game& game, int areaId) {
  GuildPlanet* planet = game.state<GuildPlanets>().inArea(areaId);
  return planet ? planet->info : nullptr;
}

/// Every area of the player's galaxy but the exiles' is open to the player's fleets.
void listAreas(Game& game, const send_get_planet_area_list&) {
  recv_get_planet_area_list reply;
  for (const auto row : map_area_config::GetList()) {
    if (row->Civilization_Lv != 0 || row->Area_Sort == AreaSort::Active || row->Area_Sort == AreaSort::Exile) continue;
    const auto area = makeRef(proto_area_info{.area_id = row->Id,
                                              .state = game.state<Exploration>().stateOf(row->Id),
                                              .planet_info = planetOf(game, row->Id)});
    if (row->Area_Sort == AreaSort::Camp) area->fortress_camp_id = row->World_Camp_Id;
    for (const auto lane : planet_line_config::GetList()) {
      if (lane->FromAreaId == row->Id || lane->ToAreaId == row->Id) {
        area->star_list.push_back(makeRef(proto_planet_info{.id = lane->Id}));
      }
    }
    reply.area_list.push_back(area);
  }
  const Marches& marches = game.state<Marches>();
  for (const Ref<March>& march : marches.all()) reply.mission_list.push_back(marches.missionOf(*march));
  // An event of the season: a boss has come out in the gate area.
  reply.active_map_goods_list.push_back(makeRef(proto_active_map_info{.id = 1, .map_area_id = kEventArea}));
  game.send(reply);
}

/// How far each camp has come with the fortress of a camp's area.
List<Ref<proto_area_world_camp_info>> fortressesOf(int areaId) {
  List<Ref<proto_area_world_camp_info>> camps;
  for (int camp = 1; camp <= kCamps; ++camp) {
    const int built = (areaId + camp) % (kFortressSteps + 1);
    camps.push_back(makeRef(proto_area_world_camp_info{
        .world_camp_id = camp,
        .fort_info = makeRef(proto_world_camp_fort_info{.now_num = built, .max_num = kFortressSteps})}));
  }
  return camps;
}

recv_get_area_detailed_info detailsOf(Game& game, int areaId) {
  recv_get_area_detailed_info reply;
  reply.world_camp_list = fortressesOf(areaId);
  reply.explore_area_info = game.state<Exploration>().area(areaId);
  for (const MapObject& object : game.state<World>().area(areaId).map_list) {
    switch (object->sort_id) {
      case MapItemSort::Metal: ++reply.met_num; break;
      case MapItemSort::Particle: ++reply.par_num; break;
      case MapItemSort::NPC: ++reply.foe_num; break;
      case MapItemSort::Planet: ++reply.planet_num; break;
      default: break;
    }
  }
  return reply;
}

// It has no reply of its own: the details come as those of 12001.
void describeArea(Game& game, const send_get_area_detailed_info_new& request) {
  game.send(detailsOf(game, request.map_area_id));
}

void describeAreaAgain(Game& game, const send_get_area_detailed_info& request) {
  game.send(detailsOf(game, request.map_area_id));
}

void joinPlanetMass(Game& game, const send_join_planet_mass&) { game.send(recv_join_planet_mass{}); }

const Rules kRules{listAreas, describeArea, describeAreaAgain, joinPlanetMass};

}  // namespace
}  // namespace pelundo::standin
