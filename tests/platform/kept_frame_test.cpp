#include "platform/kept_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "support/geometry.h"

namespace pelundo::platform {
namespace {

using Step = KeptFrame::Step;

constexpr int kSide = 100;
constexpr std::uint64_t kBackdropTexture = 7;
constexpr std::uint64_t kAtlasTexture = 8;

/// A frame of a 100 by 100 screen: a backdrop of its own texture, then quads of an atlas of 64 by 64 texels, each
/// reading its own eighth of the atlas's top row of cells.
struct Frame {
  Texture backdrop{32, 32};
  Texture atlas{64, 64};
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
  std::vector<std::uint64_t> textures;

  void add(Texture& texture, std::uint64_t number, Rect box, int cell = 0, std::uint8_t alpha = 255) {
    if (batches.empty() || batches.back().texture != &texture) {
      batches.push_back({&texture, vertices.size(), 0});
      textures.push_back(number);
    }
    const Pixel color{alpha, alpha, alpha, alpha};
    const float u0 = static_cast<float>(cell) / 8;
    const float u1 = static_cast<float>(cell + 1) / 8;
    using Corner = std::array<float, 4>;
    for (const Corner& corner : {Corner{box.min.x, box.min.y, u0, 0}, Corner{box.max.x, box.min.y, u1, 0},
                                 Corner{box.max.x, box.max.y, u1, 0.125F}, Corner{box.min.x, box.max.y, u0, 0.125F}}) {
      vertices.push_back({corner[0], corner[1], color, corner[2], corner[3]});
    }
    batches.back().vertexCount += 4;
  }

  /// The screen covered by the backdrop and a translucent glow, two quads over two screens, and a small quad at
  /// `moving` over them.
  static Frame base(float moving, std::uint8_t glow = 112) {
    Frame frame;
    frame.add(frame.backdrop, kBackdropTexture, {{0, 0}, {kSide, kSide}});
    frame.add(frame.atlas, kAtlasTexture, {{0, 0}, {kSide, kSide}}, 1, glow);
    frame.add(frame.atlas, kAtlasTexture, {{moving, 10}, {moving + 20, 30}}, 2);
    return frame;
  }

  KeptFrame::Plan planIn(KeptFrame& kept, int side = kSide) const {
    return kept.plan(vertices, batches, textures, side, side);
  }
};

void expectPlan(KeptFrame::Plan plan, Step step, std::size_t quads, const char* what) {
  EXPECT_EQ(plan.step, step) << what;
  EXPECT_EQ(plan.quads, quads) << what;
}

TEST(KeptFrame, KeepsWhatTwoFramesShareOnceItCoversEnoughAndCopiesItWhileItHolds) {
  KeptFrame kept;
  expectPlan(Frame::base(10).planIn(kept), Step::DrawAll, 0, "no frame before");
  // The moving quad differs, so the two quads beneath it are kept.
  expectPlan(Frame::base(20).planIn(kept), Step::Keep, 2, "two screens shared");
  EXPECT_DOUBLE_EQ(kept.lastKeptScreens(), 2);
  expectPlan(Frame::base(30).planIn(kept), Step::Reuse, 2, "still shared");
  expectPlan(Frame::base(30).planIn(kept), Step::Reuse, 2, "the frame whole is shared, but only 0.04 screens more");

  // The glow changes: what is kept no longer holds, and the backdrop alone, a screen, is worth a copy.
  expectPlan(Frame::base(30, 111).planIn(kept), Step::Keep, 1, "the glow changed");
  expectPlan(Frame::base(40, 111).planIn(kept), Step::Keep, 2, "the changed glow stays");
  expectPlan(Frame::base(40, 111).planIn(kept, kSide + 1), Step::DrawAll, 0, "another screen's size");
}

// A copy costs less than a screen of quads drawn from their textures, but more than quads that cover less.
TEST(KeptFrame, KeepsOnlyWhatCoversAScreenOrMore) {
  const struct {
    const char* what;
    std::vector<Rect> still;
    Step second, third;
  } cases[] = {
      {"a screen less a row", {{{0, 0}, {kSide, kSide - 1}}}, Step::DrawAll, Step::DrawAll},
      {"a backdrop of the screen's size", {{{0, 0}, {kSide, kSide}}}, Step::Keep, Step::Reuse},
      {"two halves", {{{0, 0}, {kSide, kSide / 2}}, {{0, kSide / 2}, {kSide, kSide}}}, Step::Keep, Step::Reuse},
      {"two quads of 0.99 screens over each other",
       {{{0, 0}, {kSide, kSide - 1}}, {{0, 1}, {kSide, kSide}}},
       Step::Keep,
       Step::Reuse},
  };
  for (const auto& each : cases) {
    KeptFrame kept;
    const auto frame = [&](float moving) {
      Frame built;
      for (const Rect& box : each.still) built.add(built.backdrop, kBackdropTexture, box);
      built.add(built.atlas, kAtlasTexture, {{moving, 10}, {moving + 20, 30}}, 2);
      return built;
    };
    const std::size_t quads = each.second == Step::DrawAll ? 0 : each.still.size();
    expectPlan(frame(10).planIn(kept), Step::DrawAll, 0, each.what);
    expectPlan(frame(20).planIn(kept), each.second, quads, each.what);
    expectPlan(frame(30).planIn(kept), each.third, quads, each.what);
  }
}

TEST(KeptFrame, KeepsMoreOnceMoreStaysTheSameByHalfAScreen) {
  KeptFrame kept;
  const auto frame = [](float moving, float glowMoving) {
    Frame each = Frame::base(moving);
    each.add(each.atlas, kAtlasTexture, {{glowMoving, 0}, {glowMoving + kSide, kSide}}, 3, 100);
    return each;
  };
  frame(10, 0).planIn(kept);
  expectPlan(frame(20, 1).planIn(kept), Step::Keep, 2, "the frame's first two quads");
  // The moving quad stops, and with it the quads after it: three screens in all, one more than kept.
  expectPlan(frame(20, 1).planIn(kept), Step::Keep, 4, "the whole frame");
  expectPlan(frame(20, 1).planIn(kept), Step::Reuse, 4, "the whole frame again");
}

/// The base's frame with a still quad or two after its moving one.
Frame withStill(float moving, std::initializer_list<Rect> still) {
  Frame frame = Frame::base(moving);
  for (const Rect& box : still) frame.add(frame.atlas, kAtlasTexture, box, 4, 200);
  return frame;
}

std::vector<std::uint8_t> pictured(const KeptFrame& kept) { return {kept.pictured().begin(), kept.pictured().end()}; }

// Two small quads over the base that change every other frame in turn, as pulsing icons do, each stand still in the
// frame that the other breaks the picture in; once each has broken it, the picture is drawn without them and holds. A
// half screen that has stood still joins a picture drawn again all the same.
TEST(KeptFrame, LeavesOutQuadsThatChangeInTurnOnceEachHasBrokenThePicture) {
  const auto frame = [](int step, float moving = 10, bool sheet = false) {
    Frame each = Frame::base(moving);
    each.add(each.atlas, kAtlasTexture, {{60, 10}, {70, 20}}, 3 + (step + 1) / 2 % 2);
    each.add(each.atlas, kAtlasTexture, {{80, 10}, {90, 20}}, 5 + step / 2 % 2);
    if (sheet) each.add(each.atlas, kAtlasTexture, {{0, 50}, {kSide, kSide}}, 7, 100);
    return each;
  };
  KeptFrame kept;
  frame(0).planIn(kept);
  expectPlan(frame(0).planIn(kept), Step::Keep, 5, "all of it");
  expectPlan(frame(1).planIn(kept), Step::Keep, 4, "the first changed");
  expectPlan(frame(2).planIn(kept), Step::Keep, 3, "the second changed, the first standing still");
  for (int step = 3; step < 9; ++step) expectPlan(frame(step).planIn(kept), Step::Reuse, 3, "each in turn");

  frame(9, 10, true).planIn(kept);
  expectPlan(frame(10, 12, true).planIn(kept), Step::Keep, 4, "the moving quad and the second changed");
  EXPECT_EQ(pictured(kept), (std::vector<std::uint8_t>{1, 1, 0, 1, 0, 1}));
}

// A still quad after the moving one joins the picture only where nothing drawn over the copy before it, the moving
// quad in its place in this frame or a quad held back for it, touches a pixel of it.
TEST(KeptFrame, KeepsAStillQuadAfterAMovingOneOnlyWhereNothingDrawnOverTheCopyBeforeItTouchesIt) {
  // The moving quad lies from 20,10 to 40,30 in the frame that keeps.
  const struct {
    const char* what;
    std::initializer_list<Rect> still;
    std::vector<std::uint8_t> pictured;
  } cases[] = {
      {"apart from it", {{{60, 60}, {80, 80}}}, {1, 1, 0, 1}},
      {"beneath where it is now", {{{25, 15}, {35, 25}}}, {1, 1, 0, 0}},
      {"beneath where it was in the frame before", {{{10, 10}, {18, 30}}}, {1, 1, 0, 1}},
      {"edge to edge with it", {{{40, 10}, {50, 30}}}, {1, 1, 0, 0}},
      {"two pixels clear of it", {{{42, 10}, {50, 30}}}, {1, 1, 0, 1}},
      {"beneath one held back for it", {{{25, 15}, {35, 40}}, {{30, 33}, {60, 60}}}, {1, 1, 0, 0, 0}},
      {"apart from both", {{{25, 15}, {35, 40}}, {{60, 60}, {80, 80}}}, {1, 1, 0, 0, 1}},
      {"off the screen, even over it", {{{20, -40}, {40, -20}}, {{25, 101}, {35, 130}}}, {1, 1, 0, 1, 1}},
  };
  for (const auto& each : cases) {
    KeptFrame kept;
    withStill(10, each.still).planIn(kept);
    const auto plan = withStill(20, each.still).planIn(kept);
    EXPECT_EQ(plan.step, Step::Keep) << each.what;
    EXPECT_EQ(pictured(kept), each.pictured) << each.what;
    EXPECT_EQ(plan.quads, static_cast<std::size_t>(std::ranges::count(each.pictured, 1))) << each.what;
  }
}

TEST(KeptFrame, CopiesAPictureWithQuadsAfterAMovingOneUntilItComesOverOneOfThem) {
  KeptFrame kept;
  const Rect still{{60, 15}, {80, 25}};
  withStill(10, {still}).planIn(kept);
  expectPlan(withStill(20, {still}).planIn(kept), Step::Keep, 3, "the still quad joins");
  expectPlan(withStill(30, {still}).planIn(kept), Step::Reuse, 3, "the moving quad still clear of it");

  // A quad new to the frame, ahead of the kept ones but apart from them, leaves the picture standing.
  Frame added = withStill(32, {still});
  added.add(added.atlas, kAtlasTexture, {{0, 90}, {5, 95}}, 5);
  std::rotate(added.vertices.begin() + 8, added.vertices.end() - 4, added.vertices.end());
  expectPlan(added.planIn(kept), Step::Reuse, 3, "a quad before the still one");
  EXPECT_EQ(pictured(kept), (std::vector<std::uint8_t>{1, 1, 0, 0, 1}));

  // Over it, the moving quad would be drawn beneath it from the picture: the still quad is drawn after it again.
  expectPlan(withStill(45, {still}).planIn(kept), Step::Keep, 2, "the moving quad over the still one");
  EXPECT_EQ(pictured(kept), (std::vector<std::uint8_t>{1, 1, 0, 0}));
}

TEST(KeptFrame, ForgetsWhatItKeptOnlyWhenTheTexelsThatItReadChange) {
  const struct {
    const char* what;
    std::uint64_t texture;
    PixelRect area;
    Step then;
  } cases[] = {
      {"the glow's cell", kAtlasTexture, {8, 0, 8, 8}, Step::Keep},
      {"the texel beside the glow's cell, which filtering reads", kAtlasTexture, {16, 0, 4, 4}, Step::Keep},
      {"the second texel beside it, where a cell packed after it begins", kAtlasTexture, {17, 0, 4, 4}, Step::Reuse},
      {"a cell two texels away", kAtlasTexture, {18, 0, 4, 4}, Step::Reuse},
      {"the row of texels below it", kAtlasTexture, {8, 8, 8, 1}, Step::Keep},
      {"the second row below it", kAtlasTexture, {0, 9, 64, 8}, Step::Reuse},
      {"the moving quad's cell, not kept", kAtlasTexture, {20, 0, 4, 4}, Step::Reuse},
      {"a row of cells below", kAtlasTexture, {0, 10, 64, 8}, Step::Reuse},
      {"a texel of the backdrop's cell", kBackdropTexture, {3, 3, 1, 1}, Step::Keep},
      {"another texture", 9, {0, 0, 64, 64}, Step::Reuse},
  };
  for (const auto& each : cases) {
    KeptFrame kept;
    Frame::base(10).planIn(kept);
    ASSERT_EQ(Frame::base(20).planIn(kept).step, Step::Keep);
    kept.changed(each.texture, each.area);
    EXPECT_EQ(Frame::base(30).planIn(kept).step, each.then) << each.what;
  }
}

/// The base's frame with two small quads after the moving one and apart from it, each still or moved off.
Frame withTwoStill(float moving, float first, float second, std::uint8_t glow = 112) {
  Frame frame = Frame::base(moving, glow);
  for (const Rect& box : {Rect{{60, first}, {70, first + 10}}, Rect{{80, second}, {90, second + 10}}}) {
    frame.add(frame.atlas, kAtlasTexture, box, 4, 200);
  }
  return frame;
}

TEST(KeptFrame, DrawsAPictureKeptAgainOverACopyOfItsFirstQuadsOnceTwoPicturesBeginWithThem) {
  const auto expectBackdrop = [](KeptFrame::Plan plan, Step step, std::size_t backdrop, bool draws, const char* what) {
    EXPECT_EQ(plan.step, step) << what;
    EXPECT_EQ(plan.backdrop, backdrop) << what;
    EXPECT_EQ(plan.drawsBackdrop, draws) << what;
  };
  KeptFrame kept;
  withTwoStill(10, 0, 0).planIn(kept);
  expectBackdrop(withTwoStill(20, 0, 0).planIn(kept), Step::Keep, 0, false, "the first picture, from black");
  expectBackdrop(withTwoStill(30, 40, 0).planIn(kept), Step::Keep, 2, true, "the second begins with the same two");
  expectBackdrop(withTwoStill(32, 40, 0).planIn(kept), Step::Reuse, 0, false, "the picture holds");
  expectBackdrop(withTwoStill(34, 40, 40).planIn(kept), Step::Keep, 2, false, "the backdrop's picture holds");

  // The backdrop alone is kept from black, and the picture after it begins with it too, so the other glow's first
  // quads are drawn into a backdrop's picture of their own.
  expectBackdrop(withTwoStill(36, 40, 40, 111).planIn(kept), Step::Keep, 0, false, "the glow changed, from black");
  expectBackdrop(withTwoStill(38, 40, 40, 111).planIn(kept), Step::Keep, 2, true, "the other glow's backdrop");
  expectBackdrop(withTwoStill(40, 0, 40, 111).planIn(kept), Step::Keep, 2, false, "which holds");
  EXPECT_TRUE(kept.holdsBackdrop());

  // While a window fades in over the frame, its quads from the sixth on, the backdrop's picture goes.
  const Frame fading = withTwoStill(42, 0, 40, 111);
  expectBackdrop(kept.plan(fading.vertices, fading.batches, fading.textures, kSide, kSide, 5), Step::Reuse, 0, false,
                 "a window fading in");
  EXPECT_FALSE(kept.holdsBackdrop());
  expectBackdrop(withTwoStill(44, 0, 0, 111).planIn(kept), Step::Keep, 0, false, "once it has faded in, from black");
  expectBackdrop(withTwoStill(46, 0, 0, 111).planIn(kept, kSide + 1), Step::DrawAll, 0, false, "another size");
}

// A slow drag of the map: the sky and the far stars stand still, the dust over them stands for a few frames and then a
// pixel further on, and the areas over that move in every frame.
TEST(KeptFrame, LeavesOutOfTheBackdropsPictureAQuadThatChangedJustBefore) {
  const auto drag = [](float dust, float areas) {
    Frame frame;
    frame.add(frame.backdrop, kBackdropTexture, {{0, 0}, {kSide, kSide}});
    frame.add(frame.atlas, kAtlasTexture, {{0, 0}, {kSide, kSide}}, 1, 112);
    frame.add(frame.atlas, kAtlasTexture, {{dust, 0}, {dust + kSide, kSide}}, 3, 40);
    frame.add(frame.atlas, kAtlasTexture, {{areas, 10}, {areas + 20, 30}}, 2);
    return frame;
  };
  const struct {
    const char* what;
    float dust, areas;
    Step step;
    std::size_t quads, backdrop;
    bool drawsBackdrop;
  } frames[] = {
      {"the first frame", 0, 10, Step::DrawAll, 0, 0, false},
      {"the sky, the stars and the dust, from black", 0, 12, Step::Keep, 3, 0, false},
      {"which holds", 0, 14, Step::Reuse, 3, 0, false},
      {"the dust moved: the sky and the stars, from black", 1, 16, Step::Keep, 2, 0, false},
      {"the dust stands: a second picture begins with them", 1, 18, Step::Keep, 3, 2, true},
      {"which holds again", 1, 20, Step::Reuse, 3, 0, false},
      {"the dust moved again: the backdrop's picture alone", 2, 22, Step::Keep, 2, 2, false},
      {"and with the dust over it", 2, 24, Step::Keep, 3, 2, false},
      {"the dust moved once more", 3, 26, Step::Keep, 2, 2, false},
      {"with it over the backdrop's", 3, 28, Step::Keep, 3, 2, false},
  };
  KeptFrame kept;
  for (const auto& each : frames) {
    const KeptFrame::Plan plan = drag(each.dust, each.areas).planIn(kept);
    EXPECT_EQ(plan.step, each.step) << each.what;
    EXPECT_EQ(plan.quads, each.quads) << each.what;
    EXPECT_EQ(plan.backdrop, each.backdrop) << each.what;
    EXPECT_EQ(plan.drawsBackdrop, each.drawsBackdrop) << each.what;
  }
  EXPECT_TRUE(kept.holdsBackdrop());
}

TEST(KeptFrame, ForgetsTheBackdropsPictureOnlyWhenTheTexelsOfItsQuadsChange) {
  const struct {
    const char* what;
    PixelRect area;
    std::size_t backdrop;
  } cases[] = {
      {"the glow's cell", {8, 0, 8, 8}, 0},
      {"a still quad's cell, which it does not hold", {32, 0, 8, 8}, 2},
  };
  for (const auto& each : cases) {
    KeptFrame kept;
    withTwoStill(10, 0, 0).planIn(kept);
    withTwoStill(20, 0, 0).planIn(kept);
    ASSERT_TRUE(withTwoStill(30, 40, 0).planIn(kept).drawsBackdrop);
    kept.changed(kAtlasTexture, each.area);
    const auto plan = withTwoStill(40, 40, 40).planIn(kept);
    EXPECT_EQ(plan.step, Step::Keep) << each.what;
    EXPECT_EQ(plan.backdrop, each.backdrop) << each.what;
    EXPECT_FALSE(plan.drawsBackdrop) << each.what;
  }
}

// A picture drawn again over the backdrop's that holds what it held over it, in the same order, but for quads that came
// or went, is drawn again only within their boxes, a pixel more on each side.
TEST(KeptFrame, DrawsAPictureKeptAgainOverTheBackdropsOnlyWhereItsQuadsCameOrWent) {
  // Drawn over the backdrop's picture, the picture stands for the second still quad, which may then move off.
  const auto overBackdrop = [](KeptFrame& kept) {
    withTwoStill(10, 0, 0).planIn(kept);
    withTwoStill(20, 0, 0).planIn(kept);
    EXPECT_TRUE(withTwoStill(30, 40, 0).planIn(kept).drawsBackdrop);
  };
  const auto sheet = [](Frame frame) {
    frame.add(frame.atlas, kAtlasTexture, {{0, 50}, {kSide, kSide}}, 7, 100);
    return frame;
  };
  const struct {
    const char* what;
    std::function<KeptFrame::Plan(KeptFrame&)> then;
    bool inPart;
    PixelRect redrawn;
  } cases[] = {
      {"a still quad gone",
       [&](KeptFrame& kept) {
         overBackdrop(kept);
         return withTwoStill(34, 40, 40).planIn(kept);
       },
       true,
       {79, 0, 12, 11}},
      {"a still quad and a sheet come",
       [&](KeptFrame& kept) {
         overBackdrop(kept);
         sheet(withTwoStill(32, 40, 0)).planIn(kept);
         return sheet(withTwoStill(34, 40, 0)).planIn(kept);
       },
       true,
       {0, 39, 100, 61}},
      {"a still quad's texels changed",
       [&](KeptFrame& kept) {
         overBackdrop(kept);
         kept.changed(kAtlasTexture, {32, 0, 8, 8});
         return withTwoStill(34, 40, 0).planIn(kept);
       },
       false,
       {}},
      {"the still quads in another order",
       [](KeptFrame& kept) {
         const Rect first{{60, 80}, {70, 90}};
         const Rect second{{20, 60}, {30, 70}};
         withStill(10, {first, second}).planIn(kept);
         withStill(20, {first, second}).planIn(kept);
         EXPECT_TRUE(withStill(30, {second, first}).planIn(kept).drawsBackdrop);
         return withStill(32, {first, second}).planIn(kept);
       },
       false,
       {}},
  };
  for (const auto& each : cases) {
    KeptFrame kept;
    const KeptFrame::Plan plan = each.then(kept);
    EXPECT_EQ(plan.step, Step::Keep) << each.what;
    EXPECT_EQ(plan.backdrop, 2U) << each.what;
    EXPECT_FALSE(plan.drawsBackdrop) << each.what;
    EXPECT_EQ(plan.inPart, each.inPart) << each.what;
    EXPECT_EQ(plan.redrawn, each.redrawn) << each.what;
  }
}

// While a window fades in, no backdrop's picture is held, and a picture drawn again from black that holds what it held
// but for quads that came or went is drawn again over black within their boxes, unless those cover over half the
// screen, where clearing the picture whole costs less.
TEST(KeptFrame, DrawsAPictureKeptAgainFromBlackOnlyWhereItsQuadsCameOrWentWithinHalfTheScreen) {
  const auto fading = [](const Frame& frame, KeptFrame& kept) {
    return kept.plan(frame.vertices, frame.batches, frame.textures, kSide, kSide, frame.vertices.size() / 4);
  };
  const struct {
    const char* what;
    Frame then;
    std::function<void(KeptFrame&)> before;
    bool inPart;
    PixelRect redrawn;
  } cases[] = {
      {"a still quad gone", withTwoStill(30, 40, 0), {}, true, {59, 0, 12, 11}},
      {"both still quads gone", withTwoStill(30, 40, 40), {}, true, {59, 0, 32, 11}},
      {"the glow changed, a whole screen", withTwoStill(30, 0, 0, 111), {}, false, {}},
      {"a still quad's texels changed",
       withTwoStill(30, 40, 0),
       [](KeptFrame& kept) {
         kept.changed(kAtlasTexture, {32, 0, 8, 8});
       },
       false,
       {}},
  };
  for (const auto& each : cases) {
    KeptFrame kept;
    fading(withTwoStill(10, 0, 0), kept);
    ASSERT_EQ(fading(withTwoStill(20, 0, 0), kept).step, Step::Keep) << each.what;
    if (each.before) each.before(kept);
    const KeptFrame::Plan plan = fading(each.then, kept);
    EXPECT_EQ(plan.step, Step::Keep) << each.what;
    EXPECT_EQ(plan.backdrop, 0U) << each.what;
    EXPECT_EQ(plan.inPart, each.inPart) << each.what;
    EXPECT_EQ(plan.redrawn, each.redrawn) << each.what;
  }
}

// A card that pulses beneath the glow, as one of a panel drawn just after the base's backdrop does, would leave all
// drawn over it waiting for it each time it changes, the backdrop alone kept: the picture takes in the card's new
// quads at once and is drawn again only within their box, and what drifts over the copy elsewhere stays out of it.
TEST(KeptFrame, TakesInAChangedQuadBeneathMuchElseAndDrawsThePictureAgainOnlyWithinItsBox) {
  const auto frame = [](float card, float drifting) {
    Frame each;
    each.add(each.backdrop, kBackdropTexture, {{0, 0}, {kSide, kSide}});
    each.add(each.atlas, kAtlasTexture, {{10, 10}, {card, card}}, 2);
    each.add(each.atlas, kAtlasTexture, {{0, 0}, {kSide, kSide}}, 1, 112);
    each.add(each.atlas, kAtlasTexture, {{drifting, 80}, {drifting + 10, 90}}, 3);
    return each;
  };
  const struct {
    const char* what;
    float card;
    std::size_t quads;
    bool inPart;
    PixelRect redrawn;
  } cases[] = {
      {"the card a pixel larger", 31, 3, true, {9, 9, 23, 23}},
      {"the card a pixel smaller", 29, 3, true, {9, 9, 22, 22}},
      {"the card over half the screen, too large a box", 80, 1, false, {}},
  };
  for (const auto& each : cases) {
    KeptFrame kept;
    frame(30, 10).planIn(kept);
    expectPlan(frame(30, 20).planIn(kept), Step::Keep, 3, each.what);
    const KeptFrame::Plan plan = frame(each.card, 30).planIn(kept);
    expectPlan(plan, Step::Keep, each.quads, each.what);
    EXPECT_EQ(plan.inPart, each.inPart) << each.what;
    EXPECT_EQ(plan.redrawn, each.redrawn) << each.what;
    if (each.inPart) {
      EXPECT_EQ(pictured(kept), (std::vector<std::uint8_t>{1, 1, 1, 0})) << each.what;
      expectPlan(frame(each.card, 40).planIn(kept), Step::Reuse, 3, each.what);
    }
  }
}

// A window fading in over the base is drawn after the kept picture, its quads from the sixth on. As it settles, the
// picture kept beneath it is set aside, and the picture kept anew begins as a copy of it where the base comes first, as
// beneath a dialog; once the window has closed and the base is as it was, the picture set aside is taken back.
TEST(KeptFrame, SetsAsideThePictureBeneathAWindowAsItSettlesAndTakesItBackAsItCloses) {
  constexpr std::size_t kBase = 5;
  const auto base = [] { return withTwoStill(10, 0, 0); };
  // A dialog dims the base and shows a panel over it; a window that covers the screen hides the base, which the
  // settled frame leaves out.
  const auto dialog = [](Frame& frame) {
    frame.add(frame.atlas, kAtlasTexture, {{0, 0}, {kSide, kSide}}, 5, 120);
    frame.add(frame.atlas, kAtlasTexture, {{20, 20}, {80, 80}}, 6, 200);
  };
  const auto cover = [](Frame& frame) {
    frame.add(frame.backdrop, kBackdropTexture, {{0, 0}, {kSide, kSide}}, 1);
    frame.add(frame.atlas, kAtlasTexture, {{20, 20}, {80, 80}}, 6, 200);
  };
  const auto fading = [](const Frame& frame, KeptFrame& kept, std::size_t from) {
    return kept.plan(frame.vertices, frame.batches, frame.textures, kSide, kSide, from);
  };
  // A second window fades in over the settled one, and settles.
  const auto another = [&](const Frame& settled) {
    return [&, settled](KeptFrame& kept) {
      Frame over = settled;
      over.add(over.atlas, kAtlasTexture, {{30, 30}, {70, 70}}, 7, 200);
      EXPECT_EQ(fading(over, kept, over.vertices.size() / 4 - 1).step, Step::Reuse);
      over.planIn(kept);
    };
  };
  Frame dialogSettled = base();
  dialog(dialogSettled);
  Frame changedPanel = dialogSettled;
  changedPanel.vertices.back().color.a = 201;
  const struct {
    const char* what;
    std::function<void(Frame&)> window;
    bool covers;
    /// The quads of the settled window's picture, and how many of them it copies from the picture set aside.
    std::size_t settledQuads, settledBackdrop;
    /// Done while the window is settled, before it closes.
    std::function<void(KeptFrame&)> meanwhile;
    Frame closed;
    bool takesBack;
  } cases[] = {
      {"a dialog", dialog, false, 7, kBase, {}, base(), true},
      {"a window over the screen", cover, true, 2, 0, {}, base(), true},
      {"a dialog whose panel changes", dialog, false, 7, kBase,
       [&](KeptFrame& kept) {
         const auto plan = changedPanel.planIn(kept);
         EXPECT_EQ(plan.step, Step::Keep);
         EXPECT_EQ(plan.backdrop, kBase) << "drawn again over the picture set aside";
         EXPECT_FALSE(plan.setsAside);
       },
       base(), true},
      {"the glow's texels changed", cover, true, 2, 0,
       [](KeptFrame& kept) {
         kept.changed(kAtlasTexture, {8, 0, 8, 8});
       },
       base(), false},
      {"a still quad of the base moved off", cover, true, 2, 0, {}, withTwoStill(10, 40, 0), false},
      {"another window over it", dialog, false, 7, kBase, another(dialogSettled), base(), false},
  };
  for (const auto& each : cases) {
    KeptFrame kept;
    base().planIn(kept);
    ASSERT_EQ(base().planIn(kept).step, Step::Keep) << each.what;
    Frame opening = base();
    each.window(opening);
    Frame settled = each.covers ? Frame{} : base();
    each.window(settled);
    for (int frame = 0; frame < 2; ++frame) {
      const auto plan = fading(opening, kept, kBase);
      EXPECT_EQ(plan.step, Step::Reuse) << each.what;
      EXPECT_FALSE(plan.setsAside || plan.takesBack) << each.what;
    }
    const auto settles = settled.planIn(kept);
    EXPECT_EQ(settles.step, Step::Keep) << each.what;
    EXPECT_TRUE(settles.setsAside) << each.what;
    EXPECT_EQ(settles.quads, each.settledQuads) << each.what;
    EXPECT_EQ(settles.backdrop, each.settledBackdrop) << each.what;
    EXPECT_FALSE(settles.drawsBackdrop || settles.inPart) << each.what;
    EXPECT_EQ(settled.planIn(kept).step, Step::Reuse) << each.what;
    if (each.meanwhile) each.meanwhile(kept);
    const auto closes = each.closed.planIn(kept);
    EXPECT_EQ(closes.takesBack, each.takesBack) << each.what;
    if (each.takesBack) expectPlan(closes, Step::Reuse, kBase, each.what);
    EXPECT_FALSE(each.closed.planIn(kept).takesBack) << each.what << ", the frame after";
  }
}

// A window whose map covers the base but for its backdrop, drawn before the panel that fades in, hides the base while
// it fades: the picture kept beneath it is set aside then and kept through the fade, so that the base's picture is
// taken back as the window closes, whether it closes as it fades or after it settled. A quad of the base that changes
// beneath a fading window hides too little to set the picture aside.
TEST(KeptFrame, SetsAsideThePictureBeneathAWindowThatHidesItAsItFadesAndTakesItBackAsItCloses) {
  constexpr std::size_t kBase = 5;
  const auto base = [] { return withTwoStill(10, 0, 0); };
  Frame hiding;
  hiding.add(hiding.backdrop, kBackdropTexture, {{0, 0}, {kSide, kSide}});
  hiding.add(hiding.atlas, kAtlasTexture, {{0, 10}, {kSide, kSide}}, 5);
  hiding.add(hiding.atlas, kAtlasTexture, {{20, 30}, {80, 80}}, 6, 200);
  const auto fading = [](const Frame& frame, KeptFrame& kept, std::size_t from) {
    return kept.plan(frame.vertices, frame.batches, frame.textures, kSide, kSide, from);
  };
  const struct {
    const char* what;
    bool settles;
    std::function<void(KeptFrame&)> meanwhile;
    bool takesBack;
  } cases[] = {
      {"closed as it fades", false, {}, true},
      {"closed after it settled", true, {}, true},
      {"the glow's texels changed while it was hidden", true,
       [](KeptFrame& kept) {
         kept.changed(kAtlasTexture, {8, 0, 8, 8});
       },
       false},
  };
  for (const auto& each : cases) {
    KeptFrame kept;
    base().planIn(kept);
    ASSERT_EQ(base().planIn(kept).step, Step::Keep) << each.what;
    const auto hides = fading(hiding, kept, 2);
    EXPECT_TRUE(hides.setsAside) << each.what;
    EXPECT_EQ(hides.step, Step::Keep) << each.what;
    EXPECT_FALSE(hides.inPart || hides.takesBack) << each.what;
    for (int frame = 0; frame < 2; ++frame) {
      const auto plan = fading(hiding, kept, 2);
      EXPECT_FALSE(plan.setsAside || plan.takesBack) << each.what << ", still fading";
    }
    if (each.settles) {
      for (int frame = 0; frame < 2; ++frame) {
        const auto plan = hiding.planIn(kept);
        EXPECT_FALSE(plan.setsAside || plan.takesBack) << each.what << ", settled";
      }
    }
    if (each.meanwhile) each.meanwhile(kept);
    const auto closes = base().planIn(kept);
    EXPECT_EQ(closes.takesBack, each.takesBack) << each.what;
    if (each.takesBack) expectPlan(closes, Step::Reuse, kBase, each.what);
    EXPECT_FALSE(base().planIn(kept).takesBack) << each.what << ", the frame after";
  }

  KeptFrame kept;
  base().planIn(kept);
  base().planIn(kept);
  Frame changed = base();
  changed.add(changed.atlas, kAtlasTexture, {{20, 30}, {80, 80}}, 6, 200);
  changed.vertices[16].x += 1;
  const auto plan = fading(changed, kept, kBase);
  EXPECT_FALSE(plan.setsAside) << "a still quad of the base moved by a pixel";
}

}  // namespace
}  // namespace pelundo::platform
