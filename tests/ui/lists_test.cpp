/*
 * Checks arranged and scrolling containers by building small node trees on the fixture's stage,
 * running frames or feeding pointer and wheel input, and comparing the resulting positions. Layout
 * is read after a frame has run, so the tests advance the stage between changing a tree and
 * measuring it. The scrolling tests mostly share one setup, a clipping frame around a view around
 * a filled grid, whose round sizes let each expected number be worked out by hand.
 */
#include "engine/draw_order.h"
#include "widget_fixture.h"

namespace pelundo {
namespace {

class Lists : public WidgetTest {
 protected:
  // Only references are held, so the list must not be used once its nodes are gone.
  struct ScrollList {
    ScrollView& view;
    Grid& grid;
  };

  /// A list with rows of 100 by 100.
  static ScrollList addList(Node& frame, int rows, ScrollView::Axes axes = ScrollView::Axes::Vertical) {
    frame.attach<Panel>()->clips = true;
    ScrollView& view = *frame.addChild("view")->attach<ScrollView>();
    view.axes = axes;
    Grid& grid = *addBox(view.node(), "rows", frame.size()).attach<Grid>();
    using enum Arrangement::Direction;
    // The grid runs along the axis that scrolls, so added rows lengthen the content in that
    // direction.
    grid.setArrangement({.direction = axes == ScrollView::Axes::Vertical ? Down : Right, .fill = true});
    addRows(grid, rows);
    return {view, grid};
  }
  // Three rows fill the frame, so n rows scroll over 100n - 300: six rows give 0 to 300.
  ScrollList addList(int rows) { return addList(addBox(stage.root(), "frame", {300, 300}), rows); }

  static void addRows(Arranger& list, int count) {
    for (; count > 0; --count) addBox(list.node(), "row", {100, 100});
  }
  static Vec2 placeOf(Arranger& list, int index) { return list.node().child(index)->position(); }

  // Negative notches move a vertical list towards its end. The second that follows lets the
  // movement settle before positions are read.
  void wheel(float notches) {
    stage.input().handle(platform::WheelEvent{pixelOf({0, 0}), {0, notches}});
    stage.runFor(1);
  }
};

TEST_F(Lists, AGridFollowsItsChildrenAndItsBoxByItself) {
  Grid& grid = add<Grid>({320, 300});
  grid.setArrangement({.perLine = 0, .cell = {110, 110}, .gap = {10, 10}});
  addRows(grid, 4);
  stage.runFrame();
  // Three boxes and two gaps fill the width, 3 * 100 + 2 * 10 = 320, so index 3 opens the second
  // line, 110 lower.
  EXPECT_EQ(placeOf(grid, 0), Vec2(-110, 100));
  EXPECT_EQ(placeOf(grid, 3), Vec2(-110, -10));

  grid.node().child(0)->setActive(false);
  grid.node().child(3)->setSiblingIndex(2);
  stage.runFrame();
  // The inactive child takes no slot, so index 2 is the second one placed.
  EXPECT_EQ(placeOf(grid, 2), Vec2(0, 100));

  grid.node().setWidth(50);
  stage.runFrame();
  EXPECT_EQ(grid.perLine(), 1);
  EXPECT_EQ(placeOf(grid, 3).y, -120);

  grid.node().setSize({0, 0});
  grid.setArrangement({.direction = Arrangement::Direction::Right, .align = Vec2{0.5F}});
  stage.runFrame();
  EXPECT_EQ(placeOf(grid, 1), Vec2(-100, 0));
}

TEST_F(Lists, ATableFollowsARowThatGrows) {
  Table& table = add<Table>({200, 300});
  table.setArrangement({.gap = {0, 10}, .fill = true});
  addRows(table, 2);
  stage.runFrame();
  EXPECT_EQ(placeOf(table, 1), Vec2(0, -10));
  EXPECT_EQ(table.node().child(1)->size().x, 200);

  // The box reaches down to -70 - 20 = -90, 40 below the row's own edge at -50, which pushes the
  // next row from -10 to -50.
  addBox(*table.node().child(0), "details", {50, 40}, {0, -70});
  stage.runFrame();
  EXPECT_EQ(placeOf(table, 1), Vec2(0, -50));
}

TEST_F(Lists, ADragFromARowScrollsInsteadOfClickingAndSpringsBackFromTheEnds) {
  const auto [view, grid] = addList(6);
  int clicks = 0;
  view.onClick(*grid.node().child(1), [&] { ++clicks; });
  stage.runFrame();

  // The press lands on row 1, which is centred at the origin and has the click handler. The
  // sideways 30 is dropped.
  drag({0, 0}, {30, 120});
  EXPECT_EQ(view.position(), Vec2(0, 120));
  EXPECT_EQ(clicks, 0);

  pull({0, 0}, {0, -300});
  EXPECT_LT(view.position().y, 0);
  mouse(Phase::Up, {0, -300});
  stage.runFor(1);
  EXPECT_EQ(view.position().y, 0);

  wheel(-20);
  EXPECT_EQ(view.position().y, 300);
  EXPECT_TRUE(view.isAtEnd());
}

TEST_F(Lists, AFlickGlidesOnAndAPressCatchesItWithoutClicking) {
  const auto [view, grid] = addList(100);
  int clicks = 0;
  for (const Handle<Node>& row : grid.node().children()) view.onClick(*row, [&] { ++clicks; });
  stage.runFrame();
  pull({0, -100}, {0, 100});
  mouse(Phase::Up, {0, 100});
  stage.runFor(0.1);
  const float caughtAt = view.position().y;
  // The pull itself accounts for 200, so anything beyond that comes from gliding.
  EXPECT_GT(caughtAt, 300);

  click({0, 0});
  stage.runFor(1);
  EXPECT_EQ(view.position().y, caughtAt);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Lists, ANestedListTakesOnlyTheDragsAlongItsAxis) {
  const ScrollList outer = addList(6);
  // The outer rows must be laid out first, because the inner list takes its grid's size from its
  // row when it is built.
  stage.runFrame();
  const ScrollList inner = addList(*outer.grid.node().child(1), 8, ScrollView::Axes::Horizontal);
  stage.runFrame();

  drag({0, 0}, {-120, 10});
  EXPECT_EQ(inner.view.position(), Vec2(-120, 0));
  drag({0, 0}, {10, 40});
  wheel(-1);
  EXPECT_EQ(inner.view.position(), Vec2(-120, 0));
  // The vertical drag gives 40 and the wheel notch the other 90.
  EXPECT_EQ(outer.view.position(), Vec2(0, 130));
}

TEST_F(Lists, APlaceAskedForIsReachedAsRowsArriveAndLeftAsTheyGo) {
  const auto [view, grid] = addList(0);
  view.emptyNote = "Nothing here.";
  view.node().setY(250);
  stage.runFor(0.5);
  EXPECT_EQ(view.position().y, 0);
  const Label& note = *stage.root().get<Label>("frame/viewEmptyNote");
  EXPECT_TRUE(note.active());

  addRows(grid, 8);
  stage.runFrame();
  // The 250 asked for while the list was empty is kept until eight rows allow up to 500.
  EXPECT_EQ(view.position().y, 250);
  EXPECT_FALSE(note.active());

  view.scrollToEnd();
  addRows(grid, 1);
  stage.runFrame();
  // The end is worked out with the row added after the call: 900 - 300 = 600, not 500.
  EXPECT_EQ(view.position().y, 600);

  view.reveal(*grid.node().child(2));
  EXPECT_EQ(view.position().y, 200);
  grid.clear();
  addRows(grid, 4);
  stage.runFrame();
  // Four rows reach no further than 400 - 300 = 100, so the position of 200 is cut back.
  EXPECT_EQ(view.position().y, 100);
}

// The grid of a list keeps the box of its frame, so scrolled far down its box lies well out of the clip: the rows in
// sight are drawn all the same, and those far from it are not.
TEST_F(Lists, AListScrolledFarDrawsTheRowsInSight) {
  struct Mark final : Component {};
  const auto [view, grid] = addList(30);
  for (const Handle<Node>& row : grid.node().children()) row->attach<Mark>();
  view.setPosition({0, 2000});
  stage.runFrame();
  DrawOrder order;
  std::vector<int> drawn;
  for (const Placed& placed : order.arrange(stage, DrawOrder::Purpose::Drawing)) {
    if (placed.node->parent() == &grid.node()) drawn.push_back(placed.node->siblingIndex());
  }
  // Rows 20 to 22 fill the stretch from 2000 to 2300. Rows 19 and 23 only touch its edges and
  // still count.
  EXPECT_THAT(drawn, testing::ElementsAre(19, 20, 21, 22, 23));
}

TEST_F(Lists, AMapPansWithinItsScaledContentAndLeavesTheWheelAlone) {
  ScrollView& map = *addBox(stage.root(), "frame", {400, 400}).addChild("map")->attach<ScrollView>();
  map.axes = ScrollView::Axes::Both;
  map.content = Rect::around({0, 0}, {300, 500});
  map.node().setScale(2);
  drag({0, 0}, {150, -150});
  // Scaled content measures 600 by 1000 in a 400 by 400 frame, leaving 100 of travel sideways and
  // 300 vertically, so only x is cut short.
  EXPECT_EQ(map.position(), Vec2(100, -150));

  stage.input().handle(platform::WheelEvent{pixelOf({0, 0}), {0, 1}});
  EXPECT_EQ(stage.input().wheel(), 1);
}

TEST_F(Lists, AnchorsFollowTheScreenAndOtherNodes) {
  Node& corner = *stage.root().addChild("corner");
  corner.attach<ScreenAnchor>(Vec2{1, -1})->setOffset({-20, 0});
  Node& backdrop = addBox(corner, "backdrop", {1, 1});
  stretchOverScreen(backdrop);
  Node& line = addBox(stage.root(), "line", {1, 30}, {0, 70});
  stretchAcross(line, backdrop, 50);

  stage.setScreenPixels({3200, 1500});
  stage.runFrame();
  // Two pixels make one unit here, so the right edge is at 800 and the offset brings the corner to
  // 780.
  EXPECT_EQ(corner.position(), Vec2(780, -375));
  EXPECT_EQ(backdrop.screenBox(), (Rect{{0, 0}, {3200, 1500}}));
  // The margin of 50 comes off both ends of the 1600 wide backdrop, although the line hangs from
  // another parent. Its height stays 30 around y = 70.
  EXPECT_EQ(line.toWorld().apply(line.box()), (Rect{{-750, 55}, {750, 85}}));
}

}  // namespace
}  // namespace pelundo
