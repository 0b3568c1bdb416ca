// The view of the base: its zoom, the drift of what lies behind it, and the HUD's word on where it is.

#include <algorithm>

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
  hud.coordinateLab->setText(concat(colored(ColorType::Yellow, Common::areaName), " (",
                                    IncClass::showMapLocationX(static_cast<float>(player.my_x)), ",",
                                    IncClass::showMapLocationY(static_cast<float>(player.my_y)), ")"));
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
// the design's shape: there the names of the lowest buildings show beneath the upper row. A narrower screen, which has
// more height, shows more of the ground above.
void CityWin::keepGroundAboveFoot() {
  const float drop = std::max(0.0F, stage().screen().size.y - Screen::kDesignSize.y) / 2;
  if (drop == groundDrop) return;
  movePanel->setPosition(movePanel->position() - Vec2(0, drop - groundDrop));
  groundDrop = drop;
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
