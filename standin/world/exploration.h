#pragma once

#include "protocol/proto_area_x_y_info.h"
#include "protocol/proto_explore_area_info.h"
#include "support/list.h"

namespace pelundo::standin {

class Game;

/// The small planets of the galaxy's areas as the explorers know them, and the treasure that a chart has shown.
/// The star map, the exploration window and the bag read the same records.
struct Exploration {
  explicit Exploration(Game& game);

  List<Ref<proto_explore_area_info>> areas;
  List<Ref<proto_area_x_y_info>> treasures;

  Ref<proto_explore_area_info> area(int areaId) const;
  /// The area whose planets hold the planet.
  Ref<proto_explore_area_info> areaOfPlanet(int planetId) const;
  Ref<proto_explore_planet_info> planet(int planetId) const;
  /// What the star map tells of an area: 0 locked, 1 open to explorers, 2 explored to the end.
  int stateOf(int areaId) const;
  /// Marks a hidden cache near the home, as a used chart does.
  Ref<proto_area_x_y_info> hideTreasure(int areaId, int x, int y);
};

}  // namespace pelundo::standin
