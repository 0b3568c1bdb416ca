// The view of the base: its zoom, the drift of what lies behind it, and the HUD's word on where it is.

#include <algorithm>
#include <limits>

#include "app/colors.h"
#include "app/map_location.h"
#include "app/rules.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "base/city_win.h"
#include "engine/stage.h"
#include "hud/sys_win.h"
#include "protocol/proto_user_info.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr float kParallax = 0.05F;

void showHomePosition(SysWin& hud) {
  const proto_user_info& player = *Common::userVo;
  hud.coordinateLab->setText(IncClass::placeTextAt(colored(ColorType::Yellow, Common::areaName),
                                                   static_cast<float>(player.my_x), static_cast<float>(player.my_y)));
  hud.locationArrowBt->setActive(false);
}

}  // namespace

void CityWin::onUpdate() {
  keepGroundAboveFoot();
  if (IncClass::checkIsAllowScale()) followZoom();
  // A glide to a building moves the ground in place of the scroll view, so both count.
  const Vec2 travelled = buildPanel->position() + movePanel->position() + kBaseCentre * movePanel->scale();
  cityBg->node().setPosition(travelled * kParallax);
  if (auto* hud = opened<SysWin>()) showHomePosition(*hud);
}

// The ground keeps its distance from the foot of the screen, where the HUD's rows of buttons stand, as on a screen of
// the design's shape: there the names of the lowest buildings show between its two rows. A narrower screen, which has
// more height, shows more of the ground above, until the towers' ring would come in at the top, where the HUD's upper
// rows would cover its names or the screen's edge cut them. Before it does, the ground rises, so that its lowest names
// stand above the rows at the foot and the ring's names stay above the screen, and it moves a little to the left, where
// the names on its right would come under the HUD's column of buttons. A screen taller still shows the ring whole.
void CityWin::keepGroundAboveFoot() {
  const Vec2 shift = groundShiftFor(stage().screen().size.y);
  if (shift == groundShift) return;
  movePanel->setPosition(movePanel->position() + shift - groundShift);
  groundShift = shift;
}

Vec2 CityWin::groundShiftFor(float height) const {
  // The height of the HUD's rows at the foot of the screen and at its top, and how far the ground moves clear of the
  // column at the right, with room to spare.
  constexpr float kFootRows = 172;
  constexpr float kTopRows = 184;
  constexpr float kEdge = 8;
  constexpr float kClearOfColumn = 24;

  // The lowest edge of the buildings' names, and the highest row of the ring's.
  float lowest = std::numeric_limits<float>::max();
  Rect ring{Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Handle<Node>& site : movePanel->children()) {
    const Handle<Node> name = site->find("buildName");
    if (!name) continue;
    const Vec2 place = site->position() + name->position();
    const Rect plate{name->box().min + place, name->box().max + place};
    if (site->name().starts_with("fortress")) {
      if (plate.min.y > ring.min.y) ring = plate;
    } else if (site->active()) {
      lowest = std::min(lowest, plate.min.y);
    }
  }

  // Where the screen's top falls on the ground, with the ground's foot kept as on the design's shape.
  const float kept = std::max(0.0F, height - Screen::kDesignSize.y) / 2;
  const float top = kBaseCentre.y + kept + height / 2;
  if (top <= ring.min.y - kEdge || top >= ring.max.y + kTopRows) return Vec2(0, -kept);
  const float foot = std::min(lowest - kFootRows, ring.min.y - kEdge - height);
  return Vec2(-kClearOfColumn, kBaseCentre.y - height / 2 - foot);
}

void CityWin::followZoom() {
  if (!isGoMaping) newScaleSize = zoom.follow(newScaleSize);
  applyZoom();

  const bool mayPan = !PinchZoom::isPinching();
  dragLayer->setActive(mayPan);
  buildPanel->setEnabled(mayPan);
}

void CityWin::applyZoom() {
  const float change = newScaleSize / movePanel->scale().x;
  if (change == 1) return;
  movePanel->setScale(newScaleSize);
  buildButtonList->setScale(1 / newScaleSize);
  // What is in the middle of the screen stays there.
  movePanel->setPosition(movePanel->position() * change);
  buildPanel->setPosition(buildPanel->position() * change);
}

}  // namespace pelundo
