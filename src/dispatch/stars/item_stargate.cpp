/*
 * Draws the line between two areas. Creation fetches the sprite that both initData overloads write
 * to: the row gives the name and thickness, and the gate type gives the colour.
 */
#include "dispatch/stars/item_stargate.h"

#include <cmath>

#include "app/colors.h"
#include "app/state/world.h"
#include "support/numbers.h"
#include "ui/sprite.h"
#include "ui/stretched_line.h"

namespace pelundo {
namespace {

constexpr float kThickness = 2;
constexpr Color kOwnCampColor = Color::rgb(0x40EB75);
constexpr Color kOtherCampsColor = Color::rgb(0xFC4747);
constexpr Color kNeutralColor{255, 255, 255, 128};

}  // namespace

std::string laneName(int fromAreaId, int toAreaId) { return concat(fromAreaId, "_", toAreaId); }

void stretchLane(Node& line, const Node& from, const Node& to) {
  // If the map measures 300 by 400, the cap is 500: markers 620 apart get a line of 500, and
  // markers 123.7 apart get 123.
  const float longest = std::trunc(std::hypot(Common::MapWidth, Common::MapHeight));
  const float length = std::trunc(glm::distance(from.position(), to.position()));
  stretchLine(line, from.position(), to.position(), std::min(length, longest));
}

void ItemStargate::onCreate() {
  lineImg = node().component<Sprite>();
  lineImg->color = ColorType::WhiteGrayColor;
}

void ItemStargate::initData(RowRef<planet_line_config> row) {
  planetLineConfigVo = row;
  node().setName(laneName(row->FromAreaId, row->ToAreaId));
  lineImg->setHeight(kThickness);
}

void ItemStargate::initData(int gateType) {
  if (gateType == kOwnCamp) {
    lineImg->color = kOwnCampColor;
    return;
  }
  // Lines of the own camp have returned by now, so they keep the fill that the sprite already had.
  lineImg->color = gateType == kOtherCamps ? kOtherCampsColor : kNeutralColor;
  lineImg->fit = Sprite::Fit::Tile;
}

}  // namespace pelundo
