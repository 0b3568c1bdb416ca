#pragma once

#include <functional>
#include <map>
#include <vector>

#include "protocol/200_main.h"
#include "standin/game.h"
#include "support/geometry.h"
#include "support/numbers.h"

namespace pelundo::standin {

using MapObject = Ref<proto_map_info>;

/// What stands in every area: `game.state<World>()`. An area is made at its first use, from the tables (planets, gates,
/// a scatter of raiders and deposits) and from the fixture "@map_objects". To change an object, edit it and `publish`.
class World {
 public:
  explicit World(Game& game);

  /// The area as the client is given it.
  recv_map_ui_get_city_list& area(int areaId);
  /// Absent when there is none. Planets' and gates' ids are those of their rows, and no other object shares one with
  /// another; a gate stands in two areas.
  MapObject find(int areaId, std::int64_t id);
  /// Looks in the areas made so far.
  MapObject find(std::int64_t id);
  MapObject myCity();
  /// Gives the player's city on the map the level of his core and his power, and sends it.
  void showMyCity();

  /// A new object of a `map_res_config` row, which is nowhere until it is published.
  MapObject make(int resId, int areaId, Vec2 place);
  std::int64_t newId() { return ++lastId; }

  /// Puts the object into its area unless it is there, and pushes it.
  void publish(const MapObject& object);
  void remove(const MapObject& object);

  /// Where the object is by now, which for one under way lies between its record's two ends.
  static Vec2 whereIs(const proto_map_info& object);
  static void put(proto_map_info& object, Vec2 place);

  /// Gives, one entry each, the ships of a commander's city that stand elsewhere: `addShipsAway` takes one such source
  /// from each rule that sends them out (the fortress battles, for his posts and attacks; the raid room, for the fleet
  /// that he brings), and a ship is in one place at a time.
  using ShipsAway = std::function<List<int>(Game&, std::int64_t userId)>;
  static void addShipsAway(ShipsAway source) { awaySources().push_back(std::move(source)); }

  /// The ships of a commander's city, one entry each, at home or not: those that the roster gives a member of a guild,
  /// else five of his own classes, at the rank of the city's level. Empty for any other object.
  static List<int> cityShips(const proto_map_info& city);
  /// The five of his own classes that a commander's city of this level holds.
  static List<int> commanderShips(std::int64_t userId, int cityLevel);
  /// The city of a commander that the fixtures place on the map, whose ships are at their tables' powers; absent for
  /// anyone else.
  MapObject placedCityOf(std::int64_t userId);
  /// Those cities, of every commander but the player.
  List<MapObject> placedCities() const;
  /// The commander's city, among those placed first, in an area made or not, or else among those made since.
  MapObject cityOf(std::int64_t userId);
  /// The fleets of a commander, the player among them, that the fixtures place on the map.
  List<MapObject> placedFleetsOf(std::int64_t userId) const;
  /// Those of them that stand elsewhere now, those of his fleets out of its system among them, and those at home.
  List<int> shipsAway(const proto_map_info& city);
  List<int> homeShips(const proto_map_info& city);
  /// Every ship that a commander other than the player owns, one entry each, at home or not: those of his city, else
  /// those that the roster gives a member of a guild whose city the map does not hold yet. Empty for anyone else.
  List<int> shipsOf(std::int64_t userId);
  /// Those of them that are at home: all but those that stand elsewhere now, as every fleet of his that the fixtures
  /// place does while his city is not on the map.
  List<int> homeShipsOf(std::int64_t userId);
  /// What a commander other than the player is worth in every list that names him: all of his ships at their tables'
  /// powers, those of his city and those of his fleets that stand in its system. 0 for one whose city is not known.
  int powerOf(std::int64_t userId);
  /// Gives a commander's city the power of the ships at home, and pushes it once that has changed.
  void showCityOf(std::int64_t userId);
  /// Gives a commander's city the power of the ships at home, at their tables' powers, whether the fixtures place it or
  /// it is made later for a member of a guild. Once his ships move, then `publish` it.
  void restCity(proto_map_info& city);

  /// The area that the client last asked for.
  int shownAreaId = 0;

 private:
  void populate(recv_map_ui_get_city_list& area);
  void addBodies(recv_map_ui_get_city_list& area);
  void addGates(recv_map_ui_get_city_list& area);
  void scatter(recv_map_ui_get_city_list& area);

  static std::vector<ShipsAway>& awaySources();
  /// The ships of a commander that stand elsewhere: those that the rules have sent out, and those of his fleets that
  /// the fixtures place out of his city's area (any area, for one whose city is not on the map).
  List<int> shipsAwayOf(std::int64_t userId, int homeAreaId);
  /// His fleets that stand in his city's system, which the fixtures place there.
  List<MapObject> fleetsOf(const proto_map_info& city) const;

  Game& game;
  std::map<int, recv_map_ui_get_city_list> areas;
  List<MapObject> placed;
  std::int64_t lastId = 2'000'000;
};

/// The flagships that an attack on the object meets, as a scout sees them: a fleet's own, none at a box, else raiders
/// of the object's level. No more than a battle has room for, and with powers that add up to the object's.
List<Ref<proto_rig_info>> guardsOf(const proto_map_info& object);
/// The same, where a commander's city keeps at home only the ships that he has not sent away.
List<Ref<proto_rig_info>> guardsOf(Game& game, const proto_map_info& object);

/// What a boss may drop, as a scout sees it: its prizes, of the top rank in their tables, and the common salvage that
/// every wreck gives. The list repeats a prize, as a loot table of several rolls does.
List<Ref<proto_goods_info>> bossDrops(const proto_map_info& boss);
/// What beating a boss brings: the common salvage and one prize of those drops.
List<Ref<proto_goods_info>> bossSpoils(const proto_map_info& boss, Random& random);

/// Writes a journey that starts now into a `proto_map_team_info` or a `proto_map_city_info`, and gives its seconds.
template <class Info>
int setCourse(Info& info, Vec2 from, Vec2 to, float speed) {
  const int seconds = std::max(2, ceilToInt(glm::distance(from, to) / speed));
  info.begin_time = now();
  info.end_time = now() + seconds;
  info.speed = glm::distance(from, to) / static_cast<float>(seconds);
  info.tx = toInt(to.x);
  info.ty = toInt(to.y);
  return seconds;
}

}  // namespace pelundo::standin
