#pragma once

#include "app/view.h"
#include "tables/planet_line_config.h"

namespace pelundo {

class Sprite;

/// The line of a stargate between two areas of the star map, coloured by who holds its ends.
class ItemStargate final : public View {
 public:
  /// Neither end, or not both, held by a camp that the colour would tell of.
  static constexpr int kNeutral = 0;
  static constexpr int kOwnCamp = 1;
  static constexpr int kOtherCamps = 2;

  /// Names the line after its ends, "3_7" for areas 3 and 7.
  void initData(RowRef<planet_line_config> row);
  void initData(int gateType);

  RowRef<planet_line_config> planetLineConfigVo;

 private:
  void onCreate() override;

  Handle<Sprite> lineImg;
};

/// The name of the line between two areas, as both the star map and the route picker give it.
std::string laneName(int fromAreaId, int toAreaId);

/// Lays a line of the star layer from one node towards another: no longer than the diagonal of a map area.
void stretchLane(Node& line, const Node& from, const Node& to);

}  // namespace pelundo
