#pragma once

#include "protocol/proto_mission_info.h"
#include "protocol/proto_team_atk.h"
#include "protocol/proto_team_info.h"
#include "standin/world/world.h"

namespace pelundo::standin {

/// The server's kind of a fight against an object of the map of this `MapItemSort`: a city, a camp's map event, a
/// fortress's event, or anything else that holds the map.
int battleTypeAgainst(int sortId);

/// One fleet of the player's, away from the base.
struct March {
  /// Its object on the map. The id is also the march's, and `state` is an ArmyState.
  MapObject fleet;
  List<std::int64_t> captainIds;
  /// What it goes to, gathers at or fights; absent for a spot.
  MapObject target;
  /// The fight that it is in, or 0, and what winning it brings.
  std::int64_t battleId = 0;
  List<Amount> spoils;
  /// What it brings home, and the reason that the stocks are changed by when it unloads: the kind of fight of the
  /// deposit that it gathered at, or of the fight that it won.
  List<Amount> cargo;
  int cargoReason = 0;
  /// Ends what it is doing now.
  Jobs::Id job = 0;
};

/// The player's fleets on the map: `game.state<Marches>()`, those that the fixtures place among them. A fleet that is
/// sent to a deposit gathers there and comes home; one sent to a friend or a spot stands there; at anything else it
/// fights, and then comes home. A captain is in one fleet at a time, and is not at home until it has come back.
class Marches {
 public:
  static constexpr float kSpeed = 60;
  static constexpr int kHold = 6000;
  static constexpr float kGatheredPerSecond = 200;

  explicit Marches(Game& game);

  /// Mans a new fleet with these captains (`user_hero_id`) and their ships. It waits at the base for an order.
  Ref<March> muster(const List<std::int64_t>& captainIds);
  /// The fleet that an order names by `team_id`, else a new one of its `hero_id_list`; absent when it has neither, or
  /// when one of those captains is not at home.
  Ref<March> fleetFor(const proto_team_atk& order);
  /// Whether the player's captain is out: in a fleet, or busy elsewhere.
  bool isOut(std::int64_t captainId) const;

  void sendTo(const Ref<March>& march, const MapObject& target);
  void sendTo(const Ref<March>& march, int areaId, Vec2 spot);
  /// Goes to a spot within a deposit's range, and gathers from there.
  void sendToGather(const Ref<March>& march, const MapObject& deposit, Vec2 berth);
  void gather(const Ref<March>& march, const MapObject& deposit);
  void halt(const Ref<March>& march);
  /// Sees a freighter to this spot and home again, as a trading run of these seconds.
  void escort(const Ref<March>& march, int areaId, Vec2 spot, int seconds);
  void recall(const Ref<March>& march);
  /// Shortens the journey under way.
  void hasten(const Ref<March>& march, int seconds);
  /// How long a fleet from the base takes to get there.
  int secondsTo(int areaId, Vec2 spot);

  const List<Ref<March>>& all() const { return marches; }
  /// Absent when there is none.
  Ref<March> find(std::int64_t id) const;
  Ref<March> findByBattle(std::int64_t battleId) const;
  /// The march as a row of the fleet list.
  Ref<proto_mission_info> missionOf(const March& march) const;
  /// The marches as the teams of the dispatch and the planet's army, by the numbers that the map and the fleet list
  /// give them.
  List<Ref<proto_team_info>> teams() const;

  /// Set it, as a file's rules are registered, to play the fights: it is called when one has begun, with `battleId` and
  /// `target` set, and has to bring about `endFight`. Without it the player wins after a while.
  static inline void (*onFight)(Game& game, const Ref<March>& march) = nullptr;
  /// Takes beaten raiders off the map and turns the fleet for home, with the booty of a fight of the server's
  /// `battleType`. It does nothing when the fight is over.
  void endFight(const Ref<March>& march, bool isWon, int battleType);

 private:
  using Step = std::function<void()>;

  /// Takes on a fleet of the player's that the fixtures place, with the captains of its ships.
  void adopt(const MapObject& fleet);
  List<Amount> spoilsOf(const proto_map_info& target);
  void leave(March& march);
  /// Arrives at its speed, or in the seconds given.
  void travel(const Ref<March>& march, int areaId, Vec2 spot, int state, int missionType, Step arrive, int seconds = 0);
  void arrive(const Ref<March>& march);
  /// In the relic's area, a fleet that stops within a safe haven's range rests there.
  bool isInHaven(const proto_map_info& fleet);
  /// A planet of the player's own guild is a station, not a target.
  bool isStation(const proto_map_info& target) const;
  void beginFight(const Ref<March>& march);
  void disband(const Ref<March>& march);
  void setState(March& march, int sortId, int state);
  Vec2 entryOf(int areaId, int fromAreaId);

  Game& game;
  World& world;
  List<Ref<March>> marches;
  std::int64_t lastId = 400000;
};

}  // namespace pelundo::standin
