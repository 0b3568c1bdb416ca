/*
 * Builds a star layer and keeps it usable while it is zoomed and dragged. followStarZoom writes
 * the shared Common::mapSize, which the sizing functions read, so they have to run after it for
 * the view to match the new zoom. keepStarsInView then corrects the pan and the names against the
 * resulting boxes.
 */
#include "dispatch/stars/star_view.h"

#include <algorithm>

#include "app/main.h"
#include "app/state/screen.h"
#include "dispatch/stars/item_stellar.h"
#include "engine/node.h"
#include "engine/panel.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "ui/pinch_zoom.h"
#include "ui/scroll_view.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

/// How far in from the view's edges a name stays, in design pixels.
constexpr float kNameEdge = 8;

/// Where an area's marker stands in the moving panel.
Vec2 placeInPanel(const Node& marker) { return marker.parent()->position() + marker.position(); }

void keepMiddleAmongAreas(Node& movePanel, const Node& stellarBox, const List<Handle<ItemStellar>>& stellars) {
  // A running move is left alone, since clamping would cut into its path; the empty check protects
  // front() below.
  if (stellars.empty() || tween::isRunning(movePanel, TweenKind::Move)) return;
  Rect reach{placeInPanel(stellars.front()->node()), placeInPanel(stellars.front()->node())};
  for (const auto& stellar : stellars) {
    reach.min = glm::min(reach.min, placeInPanel(stellar->node()));
    reach.max = glm::max(reach.max, placeInPanel(stellar->node()));
  }
  const Vec2 offset = stellarBox.position();
  // The furthest area gives the lowest panel position, so the ends swap. With areas from 100 to
  // 500 across and an offset of 20, the panel stays between -520 and -120.
  movePanel.setPosition(glm::clamp(movePanel.position(), -reach.max - offset, -reach.min - offset));
}

}  // namespace

StarLayer starLayerFrom(const std::string& templateName, std::string_view name, int depth) {
  StarLayer stars;
  stars.layer = templates::make(templateName, Main::Instance->node());
  stars.layer->setName(std::string(name));
  stars.stellarBox = stars.layer->get("AnchorCenter/stellarBox");
  stars.serverBox = stars.stellarBox->get("serverBox");
  stars.serverBox->get<Panel>()->depth = depth - 1;
  stars.clickBox = stars.serverBox->get("clickBox");
  stars.movePanel = stars.serverBox->get("movePanel");
  stars.serverListBox = stars.movePanel->get("serverListBox");
  const Handle<ScrollView> view = stars.movePanel->attach<ScrollView>();
  view->axes = ScrollView::Axes::Both;
  // The limit on panning comes from keepMiddleAmongAreas instead.
  view->bounded = false;
  stars.clickBox->attach<DragScroll>(view);
  return stars;
}

void followStarZoom(PinchZoom& zoom, float least, float most, Node* clickBox) {
  float size = zoom.follow(Common::mapSize);
  // With a least of 1, a pinch down to 0.8 holds while the fingers stay and is raised to 1 once
  // they lift.
  if (!PinchZoom::isPinching()) size = std::clamp(size, least, most);
  Common::mapSize = size;
  if (clickBox) clickBox->setHittable(!PinchZoom::isPinching());
  Main::Instance->setScale();
}

void fitStarView(Node& serverBox, float topBar, float bottomBar) {
  const float zoom = Common::mapSize;
  serverBox.get<Panel>()->clips = true;
  serverBox.setSize(Vec2(Common::ScreenWidth, Common::ScreenHeight - topBar - bottomBar) * zoom);
  // With bars of 100 above and 60 below at zoom 2, the middle moves to -40, towards the smaller
  // bar.
  serverBox.setPosition(Vec2(0, (bottomBar - topBar) / 2) * zoom);
}

void sizeStarLayer(const StarLayer& stars, const List<Handle<ItemStellar>>& stellars, float topBar, float bottomBar) {
  for (const auto& stellar : stellars) stellar->setSize();
  stars.clickBox->setSize(Vec2(Common::ScreenWidth, Common::ScreenHeight) * Common::mapSize);
  fitStarView(*stars.serverBox, topBar, bottomBar);
}

void keepStarsInView(Node& movePanel, const Node& stellarBox, const Node& serverBox,
                     const List<Handle<ItemStellar>>& stellars) {
  // The pan is settled first, because the names are placed by where the areas then lie on the
  // screen.
  keepMiddleAmongAreas(movePanel, stellarBox, stellars);
  const Screen& screen = stage().screen();
  const float edge = kNameEdge * screen.scale;
  const Rect seen = serverBox.screenBox().intersected({Vec2{0}, screen.pixels});
  const Rect open{seen.min + edge, seen.max - edge};
  for (const auto& stellar : stellars) stellar->keepNameWithin(open);
}

}  // namespace pelundo
