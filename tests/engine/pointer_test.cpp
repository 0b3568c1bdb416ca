/*
 * Builds small trees of panels and click targets on a bare stage and checks which node a pixel
 * lands on, how presses turn into clicks or drags, and which nodes are listed for drawing. Hits
 * are asked of the stage directly, while presses go through its input router as pointer events,
 * and the targets' callbacks write what they receive to a shared log. GoogleTest makes a new
 * fixture for each test, but within a test the later steps build on the tree as earlier ones left
 * it.
 */
#include <gmock/gmock.h>

#include "engine/camera.h"
#include "engine/draw_order.h"
#include "engine/input_router.h"
#include "engine/panel.h"
#include "engine/stage.h"

namespace pelundo {
namespace {

using platform::PointerPhase;
using testing::ElementsAre;

// As a pixel this is the middle only at the stage's starting screen size; a test that resizes the
// screen needs pixels of its own.
constexpr Vec2 kCentre = Screen::kDesignSize * 0.5F;

class Pointer : public testing::Test {
 protected:
  Handle<Node> addPanel(Node& parent, int depth) {
    const auto node = parent.addChild("panel");
    node->attach<Panel>(depth);
    return node;
  }
  Handle<Node> addTarget(Node& parent, const std::string& name) {
    const auto node = parent.addChild(name);
    node->setSize({100, 100});
    node->setOnClick(Callback<>::unowned([this] { log.push_back("click"); }));
    node->setOnPress(Callback<bool>::unowned([this](bool down) { log.push_back(down ? "down" : "up"); }));
    return node;
  }
  std::string hitAt(Vec2 pixel) {
    const auto node = stage.hitTest(pixel);
    return node ? node->name() : "nothing";
  }
  void send(PointerPhase phase, Vec2 pixel) {
    stage.input().handle(platform::PointerEvent{phase, platform::Pointer::MouseLeft, pixel});
  }

  // Declared before the stage and so destroyed after it, since the targets' callbacks reach the
  // log through `this`.
  std::vector<std::string> log;
  Stage stage;
};

TEST_F(Pointer, HitsGoByPanelThenDepthAndThroughClipping) {
  const auto upper = addPanel(stage.root(), 2);
  const auto lower = addPanel(stage.root(), 1);
  // The nested panel's 50 and the target's 9 count only inside the lower panel, whose 1 still
  // loses to the upper panel's 2.
  addTarget(addPanel(lower, 50), "in the lower window")->depth = 9;
  addTarget(upper, "raised")->depth = 1;
  addTarget(upper, "later");
  EXPECT_EQ(hitAt(kCentre), "raised");

  upper->setSize({20, 20});
  upper->get<Panel>()->clips = true;
  // The clip reaches 10 from the centre and the targets 50, so a point 30 across is on the upper
  // targets but cut away, and the hit falls through.
  EXPECT_EQ(hitAt(kCentre + Vec2{30, 0}), "in the lower window");
  upper->setAlpha(0);
  EXPECT_EQ(hitAt(kCentre), "in the lower window");
  lower->setScale(0);
  EXPECT_EQ(hitAt(kCentre), "nothing");
}

// However many depths a panel holds, and in whatever order they come, equal depths keep the tree's order.
TEST_F(Pointer, DepthsOrderHitsAndKeepTreeOrderHoweverManyThereAre) {
  for (const int kinds : {3, 60}) {
    SCOPED_TRACE(kinds);
    const auto panel = addPanel(stage.root(), 0);
    std::vector<std::pair<int, int>> expected;
    for (int index = 0; index < 120; ++index) {
      // With 60 kinds, 7 shares no factor with 60, so the 120 targets take each depth from -30 to
      // 29 twice, out of order; 17 and 77 both get 29, and 77, later in the tree, is hit first.
      const int depth = (index * 7) % kinds - kinds / 2;
      addTarget(panel, std::to_string(index))->depth = depth;
      expected.emplace_back(depth, index);
    }
    std::ranges::stable_sort(expected, {}, &std::pair<int, int>::first);
    // Each hit takes the frontmost, which is then moved out of the way.
    for (auto front = expected.rbegin(); front != expected.rend(); ++front) {
      ASSERT_EQ(hitAt(kCentre), std::to_string(front->second));
      panel->get(std::to_string(front->second))->setActive(false);
    }
    panel->destroy();
  }
}

TEST_F(Pointer, PointsConvertBetweenCamerasAtAnyScreenSize) {
  stage.setScreenPixels({2668, 1500});
  const auto camera = stage.root().addChild("camera")->attach<Camera>();
  camera->size = 2;
  camera->depth = -1;
  camera->node().setPosition({1000, 0});
  const auto field = addPanel(stage.root(), 99);
  field->get<Panel>()->camera = camera;
  const auto ship = addTarget(field, "ship");
  ship->setPosition({1200, 100});
  // The ship is (200, 100) from its camera, which size 2 halves to (100, 50); the doubled screen
  // makes that 200 pixels right of and 100 above its middle at (1334, 750).
  EXPECT_EQ(hitAt({1534, 650}), "ship");

  const auto marker = addTarget(addPanel(stage.root(), 0), "marker");
  marker->setPosition(marker->parent()->fromNode(ship));
  EXPECT_EQ(marker->position(), (Vec2{100, 50}));
  // Both targets now cover this pixel, and the marker wins although its panel has depth 0 against
  // 99, because the camera's depth is compared before the panel's.
  EXPECT_EQ(hitAt({1534, 650}), "marker");
}

TEST_F(Pointer, ADragCancelsTheClickAndGoesToTheParentThatTakesIt) {
  const auto list = addPanel(stage.root(), 0);
  const auto row = addTarget(list, "row");
  float dragged = 0;
  list->setOnDrag(Callback<const Gesture&>::unowned([&](const Gesture& gesture) {
    if (gesture.kind == Gesture::Kind::Drag) dragged += gesture.delta.x;
  }));
  // Moving 4 in all stays a click, while 300 becomes a drag: the press still gets its "up", but no
  // click follows.
  for (const float distance : {4.0F, 300.0F}) {
    send(PointerPhase::Down, kCentre);
    send(PointerPhase::Move, kCentre + Vec2{distance / 2, 0});
    send(PointerPhase::Up, kCentre + Vec2{distance, 0});
  }
  EXPECT_THAT(log, ElementsAre("down", "up", "click", "down", "up"));
  // The whole way from the press is delivered, including the last 150 that come only with the
  // release, and the short press adds nothing.
  EXPECT_EQ(dragged, 300);

  log.clear();
  row->responsive = false;
  send(PointerPhase::Down, kCentre);
  send(PointerPhase::Up, kCentre);
  EXPECT_THAT(log, ElementsAre());
}

// A long list draws only the rows at its clip or just beyond it; a row scrolled in is drawn again.
TEST_F(Pointer, RowsFarOutsideTheirClipAreNotDrawn) {
  struct Row final : Component {};
  const auto list = addPanel(stage.root(), 0);
  list->setSize({100, 100});
  list->get<Panel>()->clips = true;
  List<Handle<Node>> rows;
  for (int index = 0; index < 50; ++index) {
    const auto row = list->addChild("row" + std::to_string(index));
    row->setSize({100, 100});
    row->setPosition({0, -100.0F * static_cast<float>(index)});
    row->attach<Row>();
    row->addChild("badge")->attach<Row>();
    rows.push_back(row);
  }
  DrawOrder order;
  const auto drawn = [&] {
    std::vector<std::string> names;
    for (const Placed& placed : order.arrange(stage, DrawOrder::Purpose::Drawing)) {
      if (placed.node->name() != "panel") names.push_back(placed.node->name());
    }
    return names;
  };
  // The clip spans -50 to 50: row1 touches its lower edge and is kept, while row2 starts at -150
  // and is dropped along with its badge.
  EXPECT_THAT(drawn(), ElementsAre("row0", "badge", "row1", "badge"));
  rows[49]->setPosition({0, 0});
  EXPECT_THAT(drawn(), ElementsAre("row0", "badge", "row1", "badge", "row49", "badge"));
}

// Content that reaches beyond its box, as a scroll view's does, is judged by its rows: scrolled ten rows on, its node
// lies far outside the clip, and the rows at the clip are still drawn.
TEST_F(Pointer, ContentScrolledFarStillDrawsTheRowsInSight) {
  struct Row final : Component {};
  const auto list = addPanel(stage.root(), 0);
  list->setSize({100, 100});
  list->get<Panel>()->clips = true;
  const auto content = list->addChild("content");
  content->setSize({100, 100});
  // Without this the content would be judged by its own box, 950 to 1050 and far outside the clip,
  // and its rows would go with it.
  content->overflows = true;
  content->setPosition({0, 1000});
  for (int index = 0; index < 20; ++index) {
    const auto row = content->addChild("row" + std::to_string(index));
    row->setSize({100, 100});
    row->setPosition({0, -100.0F * static_cast<float>(index)});
    row->attach<Row>();
  }
  DrawOrder order;
  std::vector<std::string> names;
  for (const Placed& placed : order.arrange(stage, DrawOrder::Purpose::Drawing)) {
    if (placed.node->name() != "panel") names.push_back(placed.node->name());
  }
  // Row n lies at 1000 - 100n, so row10 fills the clip and row9 and row11 touch its edges.
  EXPECT_THAT(names, ElementsAre("row9", "row10", "row11"));
}

}  // namespace
}  // namespace pelundo
