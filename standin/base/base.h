#pragma once

#include <map>

#include "protocol/proto_build_info.h"
#include "protocol/proto_fun_info.h"
#include "protocol/proto_wreckage_info.h"
#include "standin/game.h"

namespace pelundo::standin {

/// The player's base: buildings, tower kinds and modules, with their jobs, their repairs and their output.
class Base {
 public:
  using Building = Ref<proto_build_info>;
  using Place = Ref<proto_build_posi_info>;

  static constexpr int kModuleSort = 19;
  static constexpr int kTowerSort = 20;

  /// From the fixtures of base.json.
  explicit Base(Game& game);

  List<Building> buildings;
  List<Ref<proto_wreckage_info>> wreckage;

  // These give an absent record when there is none.
  Building withBuildId(int buildId) const;
  Building withId(std::int64_t id) const;
  /// The building that runs this job, or the kind whose tower it puts up.
  Building withJob(Jobs::Id job) const;

  /// Every building, with its times and hit points as of now.
  const List<Building>& current();
  /// Sends the client a building as it is now.
  void publish(const Building& building);

  /// Charges for the next level and starts on it. Gives the `result`.
  [[nodiscard]] int upgrade(const Building& building);
  /// Stops an upgrade, and returns half of its cost.
  void cancel(const Building& building);
  /// Charges for a tower of this kind and starts to put it up. Gives the `result`.
  [[nodiscard]] int addTower(const Building& kind, int position);
  /// Brings a job or a repair of the building forward, and publishes what comes of it.
  void hasten(const Building& building, Jobs::Id job, int seconds);
  /// 0 while the place is whole.
  Jobs::Id repairOf(const Place& place) const;
  /// Moves as much of the output to the player as the store has room for.
  void collect(const Building& building);
  /// Each function, open once its building has reached the level that the table names.
  List<Ref<proto_fun_info>> functions() const;
  /// The level of the command core, which the map shows as the base's own.
  int coreLevel() const;

 private:
  /// Fills in what the tables say of a building of this `build_id` and `lv`.
  void applyLevel(proto_build_info& building) const;
  void bringUpToDate(proto_build_info& building) const;
  int refusalOfUpgrade(const proto_build_info& building) const;
  bool isLineFree() const;
  void finishUpgrade(const Building& building);
  /// Opens the functions that the building's new level unlocks, and starts their tutorials.
  void openFunctionsOf(const proto_build_info& building);

  Game& game;
  std::map<const proto_build_posi_info*, Jobs::Id> repairs;
};

}  // namespace pelundo::standin
