#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/picture_page.h"
#include "engine/resources.h"
#include "engine/worker.h"
#include "platform/display.h"
#include "platform/text.h"
#include "support/files.h"

namespace pelundo {
namespace {

using platform::Image;
using platform::Pixel;

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr int kSide = 100;

/// A canvas of 100 by 100 whose own space has its origin at the bottom left.
class Drawing : public testing::Test {
 protected:
  Image capture() { return display.capture(list.vertices(), list.batches(), kSide, kSide, list.layers()); }

  /// What `frame` shows drawn whole on a display of its own: an empty frame first leaves that display nothing to keep.
  static Image drawnWhole(platform::Display& fresh, const DrawList& frame) {
    fresh.capture({}, {}, kSide, kSide);
    return fresh.capture(frame.vertices(), frame.batches(), kSide, kSide);
  }

  /// A quad that moves along a row, and two small ones that move off and back in turn (at 0 they stand in the first
  /// rows, at 40 below them), drawn over whatever `into` holds.
  void addMovers(DrawList& into, float moving, float first, float second) const {
    const auto at = [&](float alpha) { return DrawState{state.toScreen, alpha, state.clip}; };
    into.fill(at(0.6F), {{moving, 10}, {moving + 10, 20}}, {Color::rgb(0x00FF00)});
    into.fill(at(0.7F), {{60, first}, {70, first + 10}}, {Color::rgb(0xFF0000)});
    into.fill(at(0.7F), {{80, second}, {90, second + 10}}, {Color::rgb(0x0000FF), Blend::Additive});
  }

  /// Shows each row's frame, drawn by `draw`, through the kept frame, hands its plan to `plan`, and compares what it
  /// showed with the same frame drawn whole.
  template <class Rows, class Draw, class Plan>
  void showsAsDrawingWhole(const Rows& rows, Draw draw, Plan plan) {
    platform::Display fresh{{.width = 16, .height = 16, .offscreen = true}};
    DrawList apart;
    for (const auto& each : rows) {
      draw(list, each);
      const Image shown = capture();
      plan(display.kept().lastPlan(), each);
      draw(apart, each);
      EXPECT_TRUE(shown.pixels == drawnWhole(fresh, apart).pixels) << each.moving;
    }
  }

  /// Red above on the left, green above on the right, blue below.
  static const Picture& flag(int side = 20, Picture::Border border = {}) {
    Image image(side, side, kBlue);
    for (int y = 0; y < side / 2; ++y) {
      for (int x = 0; x < side; ++x) image.at(x, y) = x < side / 2 ? kRed : kGreen;
    }
    return resources::addPicture("flag", std::move(image), border);
  }

  static std::shared_ptr<const platform::ShapedText> shape(platform::TextRun run, float size) {
    return platform::shapeText({&run, 1}, {.size = size});
  }

  /// A frame of `count` pictures of 500 by 500, each of them `passer` under another id, and then `kept` over the
  /// canvas, or in `box`. Gives the page that `kept` lies in.
  platform::Texture* frameAfterPassing(Picture& passer, int count, const Picture& kept,
                                       std::optional<Rect> box = std::nullopt, const Paint& paint = {}) {
    list.clear();
    for (int n = 0; n < count; ++n) {
      passer.id = 300'000 + n;
      list.picture(state, passer, {{0, 0}, {500, 500}});
    }
    list.picture(state, kept, box.value_or(whole), paint);
    return list.batches().back().texture;
  }

  platform::Display display{{.width = 16, .height = 16, .offscreen = true}};
  DrawList list;
  DrawState state{.toScreen = {.y = {0, -1}, .origin = {0, kSide}}, .clip = {{0, 0}, {kSide, kSide}}};
  const Rect whole{{0, 0}, {kSide, kSide}};
};

TEST_F(Drawing, ClippingCutsAPictureWithoutMovingItUprightMirroredOrTurned) {
  const struct {
    float degrees;
    Vec2 scale;
    Pixel topLeft, topRight, bottomRight;
  } cases[] = {{0, {1, 1}, kRed, kGreen, kBlue}, {0, {-1, 1}, kGreen, kRed, kBlue}, {89, {1, 1}, kGreen, kBlue, kBlue}};
  for (const auto& each : cases) {
    const DrawState placed{state.toScreen * Affine::from({50, 50}, each.degrees, each.scale), 1, {{40, 30}, {90, 60}}};
    list.clear();
    list.picture(placed, flag(), Rect::around({0, 0}, {100, 100}));
    const Image shot = capture();
    EXPECT_EQ(shot.at(44, 44), each.topLeft);
    EXPECT_EQ(shot.at(56, 44), each.topRight);
    EXPECT_EQ(shot.at(56, 56), each.bottomRight);
    for (const auto& [x, y] : {std::pair{39, 44}, {90, 44}, {60, 29}, {60, 60}}) EXPECT_EQ(shot.at(x, y), kBlack);
  }
}

TEST_F(Drawing, BlendsInOrderAddsLightAndGreysInOneDrawCall) {
  list.fill(state, whole, {Color::rgb(0xC80000)});
  list.fill({state.toScreen, 0.5F, state.clip}, {{0, 0}, {20, 100}}, {Color::rgb(0x0000C8)});
  list.fill(state, {{20, 0}, {40, 100}}, {Color::rgb(0x0000C8), Blend::Additive});
  list.picture(state, flag(), {{40, 0}, {60, 100}}, {.grey = true});
  list.text(state, *shape({.text = "stop", .font = platform::Font::Icon, .color = Color::rgb(0x00FF00)}, 40), {60, 70},
            Color{});
  EXPECT_EQ(list.drawCalls(), 1);

  const Image shot = capture();
  EXPECT_NEAR(shot.at(10, 50).r, 100, 2);
  EXPECT_NEAR(shot.at(10, 50).b, 100, 2);
  EXPECT_EQ(shot.at(30, 50), (Pixel{200, 0, 200, 255}));
  EXPECT_EQ(shot.at(44, 20), (Pixel{76, 76, 76, 255}));
  // The icon is a square half as wide as its size, in the middle.
  EXPECT_EQ(shot.at(70, 40), kGreen);
  EXPECT_EQ(shot.at(89, 59), kGreen);
  EXPECT_EQ(shot.at(68, 50).g, 0);
  EXPECT_EQ(shot.at(80, 61).g, 0);
}

TEST_F(Drawing, ASlicedPictureKeepsItsBorderAndShrinksItOnlyWhenItMust) {
  const Picture& frame = flag(20, {.left = 12, .top = 12, .right = 4, .bottom = 4});
  list.sliced(state, frame, {{0, 20}, {100, 100}});
  list.sliced(state, frame, {{0, 0}, {8, 16}});
  const Image shot = capture();
  EXPECT_EQ(shot.at(9, 9), kRed);
  EXPECT_EQ(shot.at(10, 9), kGreen);
  EXPECT_EQ(shot.at(9, 10), kBlue);
  EXPECT_EQ(shot.at(99, 79), kBlue);
  EXPECT_EQ(shot.at(7, 86), kGreen);
  EXPECT_EQ(shot.at(8, 86), kBlack);
}

// A plain white picture, as a health bar's, is one quad wherever it is sliced upright, and shows what its nine pieces
// showed.
TEST_F(Drawing, APlainPictureSlicedUprightIsOneQuadThatShowsWhatItsNinePiecesShow) {
  const Picture::Border border{.left = 4, .top = 4, .right = 4, .bottom = 4};
  const Picture& plain = resources::addPicture("plain_white", Image(16, 16, {255, 255, 255, 255}), border);
  Image offWhite(16, 16, {255, 255, 255, 255});
  offWhite.at(0, 0) = {255, 255, 255, 254};
  const Picture& apart = resources::addPicture("apart_white", std::move(offWhite), border);
  ASSERT_TRUE(plain.plain);
  ASSERT_FALSE(apart.plain);
  const struct {
    std::string_view what;
    Affine place;
    Rect box;
    Paint paint;
    bool isOne;
  } cases[] = {
      {"upright, its edges between pixels", {}, {{10.4F, 20.6F}, {84.3F, 31.2F}}, {Color::rgb(0x4BE08B)}, true},
      {"narrower than its borders", {}, {{30, 40}, {35.5F, 70}}, {Color::rgb(0xFF5A64)}, true},
      {"translucent", {}, {{5, 5}, {95, 15}}, {Color::rgb(0x050A14).faded(0.8F)}, true},
      {"additive", {}, {{20, 50}, {70, 90}}, {Color::rgb(0x3FD0FF), Blend::Additive}, true},
      {"mirrored", Affine::from({50, 50}, 0, {-1, 1}), Rect::around({0, 0}, {60, 12}), {Color::rgb(0xE6F1FF)}, true},
      {"turned", Affine::from({50, 50}, 30, {1, 1}), Rect::around({0, 0}, {60, 12}), {Color::rgb(0xFFB63D)}, false},
  };
  for (const auto& each : cases) {
    const DrawState placed{state.toScreen * each.place, 1, state.clip};
    const auto shows = [&](const Picture& picture) {
      list.clear();
      list.fill(state, whole, {Color::rgb(0x16294A)});
      list.sliced(placed, picture, each.box, each.paint);
      return std::pair(list.vertices().size() / 4, capture());
    };
    const auto [nine, ninePieces] = shows(apart);
    const auto [one, onePiece] = shows(plain);
    EXPECT_GT(nine, 2) << each.what;
    EXPECT_EQ(one, each.isOne ? 2 : nine) << each.what;
    EXPECT_TRUE(onePiece.pixels == ninePieces.pixels) << each.what;
  }
}

TEST_F(Drawing, AFinePatternDrawnSmallIsAveragedNotSampled) {
  Image stripes(160, 160, kBlack);
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 160; x += 8) stripes.at(x, y) = kRed;
  }
  list.picture(state, resources::addPicture("stripes", std::move(stripes)), {{0, 90}, {10, 100}});
  EXPECT_NEAR(capture().at(5, 5).r, 255 / 8, 2);
}

// Shrinking or greying a picture reads all of its pixels, so it is done beside the frames. A frame that does not wait
// may leave the picture out until it is made; the next that waits takes what the first asked for.
TEST_F(Drawing, APictureShrunkOrGreyedBesideTheFramesShowsAsMadeWhenAFrameWaitsForIt) {
  constexpr Pixel kGreyRed{76, 76, 76, 255};
  const struct {
    const char* what;
    Rect box;
    bool grey;
    Pixel shown;
  } kCases[] = {
      {"a quarter of its size", {{0, 92}, {8, 100}}, false, kRed},
      {"grey", {{0, 68}, {32, 100}}, true, kGreyRed},
      {"grey at a quarter of its size", {{0, 92}, {8, 100}}, true, kGreyRed},
  };
  for (const auto& each : kCases) {
    const Picture& red = resources::addPicture("red", Image(32, 32, kRed));
    list.setWaitsForPictures(false);
    list.clear();
    list.picture(state, red, each.box, {.grey = each.grey});
    list.setWaitsForPictures(true);
    list.clear();
    list.picture(state, red, each.box, {.grey = each.grey});
    EXPECT_EQ(capture().at(4, 4), each.shown) << each.what;
  }
}

TEST_F(Drawing, TextIsRasterisedAtTheScreensScale) {
  list.text(state, *shape({"Ag"}, 60), {4, 90}, Color{});
  const Image large = capture();
  list.clear();
  state.toScreen = state.toScreen * Affine::from({0, 0}, 0, {2, 2});
  list.text(state, *shape({"Ag"}, 30), {2, 45}, Color{});
  EXPECT_TRUE(capture().pixels == large.pixels);
  EXPECT_GT(std::ranges::count(large.pixels, Pixel{255, 255, 255, 255}), 300);
}

TEST_F(Drawing, AFullAtlasStartsAfreshAndGoesOnDrawingRightly) {
  const Picture& kept = flag();
  Picture passing = flag(500);
  for (int frame = 0; frame < 200; ++frame) {
    list.clear();
    passing.id = 100'000 + frame;
    list.picture(state, passing, {{0, 0}, {500, 500}});
    list.picture(state, kept, whole);
    EXPECT_LE(list.drawCalls(), 2);
  }
  list.clear();
  list.picture(state, passing, {{0, 0}, {500, 500}});
  list.picture(state, kept, whole);
  EXPECT_EQ(list.drawCalls(), 1);
  EXPECT_EQ(capture().at(20, 20), kRed);
}

TEST_F(Drawing, WhenOnlyTheSharedPagesOverflowALargePictureKeepsItsTextureAndTheOverflowPageIsSmall) {
  const Picture& large = flag(600);
  const Picture& kept = flag();
  Picture passing = flag(500);
  const auto largeTexture = [&] {
    list.picture(state, large, {{0, 0}, {600, 600}});
    return list.batches().back().texture;
  };
  list.clear();
  platform::Texture* const before = largeTexture();
  int smallestPage = 1 << 30;
  for (int frame = 0; frame < 200; ++frame) {
    list.clear();
    passing.id = 200'000 + frame;
    list.picture(state, passing, {{0, 0}, {500, 500}});
    smallestPage = std::min(smallestPage, list.batches().back().texture->width);
    EXPECT_EQ(largeTexture(), before) << "frame " << frame;
  }
  EXPECT_EQ(smallestPage, 1280) << "a page that only bridges a frame before starting afresh";
  list.clear();
  list.picture(state, kept, whole);
  EXPECT_EQ(capture().at(20, 20), kRed);
}

// Pictures of many heights, one of each, as a screen of buildings and portraits brings them, share the rows of one page
// with room to spare. Given rows of their own height, these twenty would need a third more than the page holds.
TEST_F(Drawing, PicturesOfManyHeightsShareTheRowsOfOnePage) {
  Picture each = flag(1024);
  list.clear();
  int id = 400'000;
  for (const int low : {32, 64, 128, 256, 512}) {
    for (int step = 0; step < 4; ++step) {
      const int height = low * (4 + step) / 4 - 2;
      const int width = std::min(1000, 260'000 / height);
      each.id = ++id;
      each.area = {0, 0, width, height};
      list.picture(state, each, {{0, 0}, {static_cast<float>(width), static_cast<float>(height)}});
    }
  }
  EXPECT_EQ(list.drawCalls(), 1);
}

// A window that is opening should not pay for what closed windows left in the atlas: once the screen has settled with
// most of the shared page taken, the atlas starts afresh while nothing moves. A screen that itself takes most of the
// page does not make it start afresh again and again.
TEST_F(Drawing, ASettledScreenOnACrowdedPageStartsAfreshOnceWhileNothingMoves) {
  const Picture& kept = flag();
  Picture passing = flag(500);
  const auto frame = [&](int count) { return frameAfterPassing(passing, count, kept); };
  for (int n = 0; n < 3; ++n) frame(0);
  platform::Texture* page = frame(0);
  // Eight pictures of 500 by 500 fill a row of 512; seven rows are more than three quarters of the page.
  for (int shown = 1; shown <= 56; ++shown) {
    EXPECT_EQ(frame(shown), page) << "nothing settles while each frame brings something new, " << shown;
  }
  std::vector<bool> afresh;
  for (int n = 0; n < 4; ++n) {
    platform::Texture* const now = frame(0);
    afresh.push_back(now != page);
    page = now;
  }
  EXPECT_EQ(afresh, (std::vector<bool>{false, false, true, false})) << "after two frames with nothing new";
  EXPECT_EQ(capture().at(20, 20), kRed);

  // Now the settled screen itself takes seven rows, which it would take again.
  for (int n = 0; n < 10; ++n) {
    platform::Texture* const now = frame(56);
    if (n > 0) {
      EXPECT_EQ(now, page) << "frame " << n;
    }
    page = now;
  }
}

// Starting afresh, the atlas lets go of everything, and the files of what is on screen may have been freed since it
// took their pictures. The frame that takes them back shows them all: left out, they would blink off a screen where
// nothing moves, and come back in the frames of the next window that the player opens. They are cut from their files
// without decoding the pages whole, pictures drawn small or greyed as well: decoded for it, the base's pages held some
// 80 MiB at once, and those of its shrunk pictures alone 54. A frame that does not wait goes on from the page it has
// until they are cut beside the frames, so that the frame that takes them back cuts none itself: doing so kept the base
// standing still for 92 to 152 ms. One that waits, as a screenshot does, starts afresh at once. A picture that the
// atlas holds and that comes on screen once the cutting has begun, as in a window opened again, is cut with the rest
// after all.
TEST_F(Drawing, TheFrameAfterStartingAfreshShowsEveryPictureEvenOneWhoseFileMustBeReadAgain) {
  constexpr Pixel kGreyedGreen{149, 149, 149, 255};
  const struct {
    const char* name;
    int side;
    Rect box;
    Paint paint;
    Pixel seen;
  } cases[] = {
      {"as it is", 20, {{0, 0}, {kSide, kSide}}, {}, kGreen},
      {"drawn at a quarter, shrunk", 80, {{40, 40}, {60, 60}}, {}, kGreen},
      {"greyed", 20, {{0, 0}, {kSide, kSide}}, {.grey = true}, kGreyedGreen},
      {"shrunk and greyed", 80, {{40, 40}, {60, 60}}, {.grey = true}, kGreyedGreen},
  };
  const struct {
    const char* name;
    bool waits;
    /// From which frame of the settled screen a picture that the atlas holds is shown beside it.
    int showsMoreFrom;
    int afresh;
    int tookOnTheSpot;
  } ways[] = {
      // Two frames with nothing new settle the screen; the next tells what it shows, and the one after starts cutting.
      {"not waiting", false, 8, 4, 0},
      {"waiting", true, 8, 2, 1},
      {"not waiting, showing more once the cutting began", false, 3, 6, 0},
  };
  int id = 400'000;
  // A file of the test's own, which copies of the tests side by side would otherwise write over while it is read.
  const TemporaryFolder folder;
  const std::string file = (folder.path() / "green.png").string();
  for (const auto& way : ways) {
    const bool waits = way.waits;
    for (const auto& each : cases) {
      SCOPED_TRACE(std::string(each.name) + ", " + way.name);
      Image(each.side, each.side, kGreen).savePng(file);
      const Picture onScreen{.name = "green",
                             .size = {static_cast<float>(each.side), static_cast<float>(each.side)},
                             .page = std::make_shared<PicturePage>(file, each.side, each.side),
                             .area = {0, 0, each.side, each.side},
                             .id = ++id};
      Picture passing = flag(500);
      const auto frame = [&](int count) { return frameAfterPassing(passing, count, onScreen, each.box, each.paint); };
      list.setWaitsForPictures(true);
      frame(0);
      list.setWaitsForPictures(waits);
      for (int n = 0; n < 3; ++n) frame(0);
      platform::Texture* page = frame(0);
      ASSERT_EQ(capture().at(50, 50), each.seen);
      for (int shown = 1; shown <= 56; ++shown) frame(shown);
      onScreen.page->release();

      // The frames wait for the threads beside them here, so that each frame finds what they did as it would be in
      // time.
      std::vector<int> afresh;
      int tookOnTheSpot = -1;
      for (int n = 0; n < 8; ++n) {
        platform::Texture* const now = frame(n >= way.showsMoreFrom ? 1 : 0);
        if (now != page) {
          afresh.push_back(n);
          tookOnTheSpot = list.atlasHeld().tookOnTheSpot;
        }
        page = now;
        EXPECT_EQ(capture().at(50, 50), each.seen) << "frame " << n << " of the settled screen";
        Worker::finishAll();
      }
      EXPECT_EQ(afresh, std::vector{way.afresh});
      EXPECT_EQ(tookOnTheSpot, way.tookOnTheSpot);
      EXPECT_FALSE(onScreen.page->isStarted()) << "not decoded whole";
    }
  }
  list.setWaitsForPictures(true);
}

TEST_F(Drawing, ALargePictureUnseenForTwoSecondsGivesUpItsTextureAndGetsOneWhenSeenAgain) {
  const Picture& first = flag(600);
  const Picture& second = flag(600);
  const auto textureOf = [&](const Picture& picture) {
    list.clear();
    list.picture(state, picture, {{0, 0}, {600, 600}});
    return list.batches().back().texture;
  };
  platform::Texture* const firstTexture = textureOf(first);
  for (int frame = 0; frame <= 2 * 60; ++frame) list.clear();
  EXPECT_EQ(textureOf(second), firstTexture) << "the first picture's room serves the second";
  EXPECT_NE(textureOf(first), firstTexture);
  EXPECT_EQ(capture().at(20, 20), kBlue) << "the lower half of the flag fills the canvas";
}

// A round through many windows leaves few of their backdrops behind: of large pictures no longer drawn, those idle
// longest give up their textures beyond 12 MiB, well before two seconds.
TEST_F(Drawing, LargePicturesNoLongerDrawnKeepAtMostTwelveMebibytesOfTextures) {
  std::vector<const Picture*> shown;
  std::vector<platform::Texture*> textures;
  const auto textureOf = [&](const Picture& picture) {
    list.clear();
    list.picture(state, picture, {{0, 0}, {1024, 1024}});
    return list.batches().back().texture;
  };
  for (int n = 0; n < 4; ++n) {  // 4 MiB each, in turn
    shown.push_back(&flag(1024));
    textures.push_back(textureOf(*shown.back()));
  }
  list.clear();
  list.clear();
  // The first one shown gave up its texture, whose room serves the next; the other three kept theirs.
  EXPECT_EQ(textureOf(flag(1024)), textures[0]);
  for (int n = 1; n < 4; ++n) EXPECT_EQ(textureOf(*shown[n]), textures[n]) << n;
}

// Making a texture for a large picture costs milliseconds; once a size was needed, one more is made in a frame that
// has time to spare, for the next picture of that size.
TEST_F(Drawing, ALargeTextureThatHadToBeMadeIsMadeAheadOnceForTheNext) {
  EXPECT_FALSE(display.makeAhead()) << "nothing was needed yet";
  list.clear();
  list.picture(state, flag(), whole);
  capture();
  EXPECT_FALSE(display.makeAhead()) << "a small picture lies in the shared page";
  const Rect large{{0, 0}, {1024, 1024}};
  list.clear();
  list.picture(state, flag(1024), large);
  capture();
  EXPECT_TRUE(display.makeAhead());
  EXPECT_FALSE(display.makeAhead()) << "one is ready";
  list.clear();
  list.picture(state, flag(1024), large);
  capture();
  EXPECT_TRUE(display.makeAhead()) << "the second took it, and the next gets another";
}

TEST_F(Drawing, APictureCutFromTheMiddleOfAPageShowsOnlyItsOwnPixelsAtAnySize) {
  Image page(1500, 700, kRed);
  for (int y = 0; y < 700; ++y) {
    for (int x = 700; x < 1400; ++x) page.at(x, y) = kGreen;
  }
  const Picture& whole = resources::addPicture("strip", std::move(page));
  Picture middle = whole;
  middle.area = {700, 0, 700, 700};
  // At its size it has a texture of its own; a seventh as large, it is halved into the shared page.
  for (const float side : {700.0F, 100.0F}) {
    middle.id = whole.id + 100'000 + static_cast<int>(side);
    list.clear();
    list.picture(state, middle, {{0, 0}, {side, side}});
    const Image shot = capture();
    for (const int x : {0, 50, 99}) EXPECT_EQ(shot.at(x, 50), kGreen) << side << " wide, at " << x;
  }
}

TEST_F(Drawing, WhatIsUnseenOrNotANumberAddsNothing) {
  const auto text = shape({.text = "Ag", .underline = true}, 20);
  const Picture& picture = flag(20, {4, 4, 4, 4});
  for (const Affine& place :
       {Affine::from({500, 0}, 0, {1, 1}), Affine::from({0, 900}, 30, {1, 1}), Affine::from({50, 50}, 0, {0, 0}),
        Affine::from({NAN, 0}, 0, {1, 1}), Affine::from({0, 0}, NAN, {1, 1})}) {
    const DrawState placed{state.toScreen * place, 1, state.clip};
    list.picture(placed, picture, whole);
    list.sliced(placed, picture, whole);
    list.fill(placed, whole, {});
    list.text(placed, *text, {0, 50}, Color{});
    EXPECT_TRUE(list.vertices().empty());
  }
}

// An opaque picture, fill or plate drawn over a shape that it hides whole leaves that shape out, and the frame shows
// the same to the pixel. Boxes are in screen pixels: the cover paints whole the columns and rows 11 to 59.
TEST_F(Drawing, WhatOpaqueShapesHideWhollyIsLeftOutAndTheFrameStaysTheSame) {
  const DrawState onScreen{.clip = state.clip};
  const Picture& opaque = resources::addPicture("opaque_cover", Image(8, 8, kRed));
  Image holed(8, 8, kRed);
  holed.at(3, 3).a = 254;
  const Picture& leaky = resources::addPicture("leaky_cover", std::move(holed));
  const Picture& plate = resources::addPicture("opaque_plate", Image(8, 8, kBlue), {2, 2, 2, 2});
  // A plain white picture on a page whose other half is clear, as the theme's white lies among its frames.
  Image sharing(16, 8, Pixel{});
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) sharing.at(x, y) = Pixel{255, 255, 255, 255};
  }
  Picture plain = resources::addPicture("shared_page", std::move(sharing));
  plain.area = {0, 0, 8, 8};
  plain.size = {8, 8};
  plain.plain = true;
  plain.id = 300'000;
  const Rect cover{{10.4F, 10.4F}, {60.6F, 60.6F}};
  const Paint dark{Color::rgb(0x0A1428)};
  const struct {
    const char* what;
    Rect under;
    std::function<void()> over;
    bool isHidden;
  } cases[] = {
      {"within", {{11, 11}, {60, 60}}, [&] { list.picture(onScreen, opaque, cover); }, true},
      {"reaching no middle outside", {{10.6F, 10.6F}, {60, 60}}, [&] { list.picture(onScreen, opaque, cover); }, true},
      {"reaching a column painted in part",
       {{10.2F, 11}, {40, 40}},
       [&] { list.picture(onScreen, opaque, cover); },
       false},
      {"reaching a row beyond", {{20, 20}, {40, 61}}, [&] { list.picture(onScreen, opaque, cover); }, false},
      {"off the screen beneath a whole-screen fill",
       {{-30, -30}, {50, 130}},
       [&] { list.fill(onScreen, whole, {Color::rgb(0x00C800)}); },
       true},
      {"off the screen beneath a whole-screen fill and nine small ones over it",
       {{-30, -30}, {50, 130}},
       [&] {
         list.fill(onScreen, whole, {Color::rgb(0x00C800)});
         for (int n = 0; n < 9; ++n) {
           const Vec2 corner(33 * (n % 3), 33 * (n / 3));
           list.fill(onScreen, {corner, corner + Vec2(33)}, {Color::rgb(0x000080)});
         }
       },
       true},
      {"beneath a plate's middle", {{30, 30}, {50, 50}}, [&] { list.sliced(onScreen, plate, cover); }, true},
      {"beneath a plain picture tinted, on a page not all opaque",
       {{20, 20}, {40, 40}},
       [&] { list.picture(onScreen, plain, cover, dark); },
       true},
      {"beneath the same at an alpha short of whole",
       {{20, 20}, {40, 40}},
       [&] {
         list.picture({onScreen.toScreen, 0.99F, state.clip}, plain, cover, dark);
       },
       false},
      // Two covers that meet along a whole edge, each painting its own rows or columns whole, as a window's title bar
      // and the star field beneath it: a shape that reaches into both is hidden by neither alone.
      {"beneath two covers whose rows meet",
       {{20, 20}, {40, 50}},
       [&] {
         list.fill(onScreen, {{10, 10}, {61, 36}}, dark);
         list.fill(onScreen, {{10, 36}, {61, 61}}, dark);
       },
       true},
      {"beneath two covers whose columns meet",
       {{20, 20}, {40, 50}},
       [&] {
         list.fill(onScreen, {{10, 10}, {36, 61}}, dark);
         list.picture(onScreen, plain, {{36, 10}, {61, 61}}, dark);
       },
       true},
      {"beneath two covers a row apart",
       {{20, 20}, {40, 50}},
       [&] {
         list.fill(onScreen, {{10, 10}, {61, 36}}, dark);
         list.fill(onScreen, {{10, 37}, {61, 61}}, dark);
       },
       false},

      {"beneath a picture with one pixel not quite opaque",
       {{20, 20}, {40, 40}},
       [&] { list.picture(onScreen, leaky, cover); },
       false},
      {"beneath a translucent fill",
       {{20, 20}, {40, 40}},
       [&] {
         list.fill({onScreen.toScreen, 0.99F, state.clip}, whole, {Color::rgb(0x00C800)});
       },
       false},
      {"beneath a turned picture",
       {{45, 45}, {55, 55}},
       [&] {
         list.picture({Affine::from({50, 50}, 1, {1, 1}), 1, state.clip}, opaque, Rect::around({0, 0}, {80, 80}));
       },
       false},
  };
  for (const auto& each : cases) {
    list.clear();
    list.fill(onScreen, {{0, 0}, {kSide, kSide}}, {Color::rgb(0x202020)});
    list.fill(onScreen, each.under, {Color::rgb(0xFFFF00), Blend::Normal});
    each.over();
    list.fill({onScreen.toScreen, 0.5F, state.clip}, {{30, 30}, {70, 70}}, {Color::rgb(0x0000FF)});
    const std::size_t quads = list.vertices().size() / 4;
    const Image drawn = capture();
    list.dropHidden({kSide, kSide});
    EXPECT_TRUE(capture().pixels == drawn.pixels) << each.what;
    // The backdrop goes beneath any whole-screen cover; the shape beneath goes when hidden; the rest stay.
    const bool coversAll = std::string_view(each.what).starts_with("off the screen");
    EXPECT_EQ(list.vertices().size() / 4, quads - (each.isHidden ? 1 : 0) - (coversAll ? 1 : 0)) << each.what;
  }
}

TEST_F(Drawing, AListDrawnOnAfterItsHiddenShapesWentLeavesOutOnlyWhatIsHiddenThen) {
  const DrawState onScreen{.clip = state.clip};
  list.fill(onScreen, {{10, 10}, {20, 20}}, {Color::rgb(0xFFFF00)});
  list.fill(onScreen, {{0, 0}, {60, 60}}, {Color::rgb(0x00C800)});
  list.dropHidden({kSide, kSide});
  list.fill(onScreen, {{70, 70}, {80, 80}}, {Color::rgb(0x0000C8)});
  list.dropHidden({kSide, kSide});
  ASSERT_EQ(list.vertices().size(), 8);
  const Image shot = capture();
  EXPECT_EQ(shot.at(15, 15), (Pixel{0, 200, 0, 255}));
  EXPECT_EQ(shot.at(75, 75), (Pixel{0, 0, 200, 255}));
}

TEST_F(Drawing, OnlyARunOfOpaqueQuadsIsDrawnWithoutBlending) {
  list.picture(state, resources::addPicture("opaque_backdrop", Image(8, 8, kRed)), whole);
  list.fill(state, {{0, 0}, {50, 50}}, {Color::rgb(0x00FF00)});
  ASSERT_EQ(list.drawCalls(), 1);
  EXPECT_TRUE(list.batches()[0].opaque);
  list.fill({state.toScreen, 0.5F, state.clip}, {{0, 0}, {50, 50}}, {Color::rgb(0x0000FF)});
  EXPECT_FALSE(list.batches()[0].opaque);
  const Image shot = capture();
  EXPECT_EQ(shot.at(80, 20), kRed);
  // Blended still: the green beneath shows through the translucent blue.
  EXPECT_NEAR(shot.at(20, 80).g, 128, 1);
  EXPECT_NEAR(shot.at(20, 80).b, 128, 1);
}

// A frame whose first quads stay the same draws them once, keeps them, and copies them: to the pixel what drawing them
// again would show, which another display, drawing every frame whole, gives.
TEST_F(Drawing, WhatStaysTheSameFromFrameToFrameIsDrawnOnceAndShowsTheSame) {
  using Step = platform::KeptFrame::Step;
  const Picture& backdrop = flag(16);
  const Picture& mover = resources::addPicture("kept_mover", Image(6, 6, Pixel{40, 80, 120, 160}));
  const auto frame = [&](DrawList& into, float moving, float glow) {
    into.clear();
    // Stretched and turned a little, so that filtering and edges are what a copy must keep.
    into.picture({Affine::from({50, 50}, 1, {1, 1}), 1, state.clip}, backdrop, Rect::around({0, 0}, {130, 130}));
    into.fill({state.toScreen, glow, state.clip}, whole, {Color::rgb(0x1C4A8A)});
    into.picture({state.toScreen, 0.7F, state.clip}, mover, {{moving, 20}, {moving + 30.5F, 50.5F}});
  };
  platform::Display fresh{{.width = 16, .height = 16, .offscreen = true}};
  DrawList apart;
  const struct {
    float moving, glow;
    Step step;
  } frames[] = {
      {10, 0.44F, Step::DrawAll},
      {20.3F, 0.44F, Step::Keep},
      {31, 0.44F, Step::Reuse},
      {31, 0.44F, Step::Reuse},
      // The glow changes: the backdrop beneath it, a screen of its own, is still worth keeping.
      {31, 0.45F, Step::Keep},
      {12, 0.45F, Step::Keep},
  };
  for (const auto& each : frames) {
    frame(list, each.moving, each.glow);
    const Image shown = capture();
    EXPECT_EQ(display.kept().lastPlan().step, each.step) << each.moving << ' ' << each.glow;
    frame(apart, each.moving, each.glow);
    const Image expected = drawnWhole(fresh, apart);
    ASSERT_EQ(fresh.kept().lastPlan().step, Step::DrawAll);
    EXPECT_TRUE(shown.pixels == expected.pixels) << each.moving << ' ' << each.glow;
  }
}

// A still picture after the moving one is kept with what lies beneath them while the moving one stays clear of it, and
// drawn over the copy in its turn once the moving one comes under it: both as drawing every frame whole shows.
TEST_F(Drawing, AStillPictureAfterAMovingOneShowsAsDrawingEveryFrameWholeDoes) {
  using Step = platform::KeptFrame::Step;
  const Picture& backdrop = flag(16);
  const Picture& mover = resources::addPicture("kept_mover", Image(6, 6, Pixel{40, 80, 120, 160}));
  const Picture& still = resources::addPicture("kept_still", Image(6, 6, Pixel{90, 30, 10, 140}));
  const auto frame = [&](DrawList& into, float moving) {
    into.clear();
    into.picture(state, backdrop, whole);
    into.fill({state.toScreen, 0.44F, state.clip}, whole, {Color::rgb(0x1C4A8A)});
    into.picture({state.toScreen, 0.7F, state.clip}, mover, {{moving, 20}, {moving + 30.5F, 50.5F}});
    into.picture({state.toScreen, 0.8F, state.clip}, still, {{60.5F, 30}, {90, 70.5F}});
  };
  platform::Display fresh{{.width = 16, .height = 16, .offscreen = true}};
  DrawList apart;
  const struct {
    float moving;
    Step step;
    std::size_t quads;
  } frames[] = {{5, Step::DrawAll, 0}, {10.5F, Step::Keep, 3}, {20, Step::Reuse, 3}, {45, Step::Keep, 2}};
  for (const auto& each : frames) {
    frame(list, each.moving);
    const Image shown = capture();
    EXPECT_EQ(display.kept().lastPlan().step, each.step) << each.moving;
    EXPECT_EQ(display.kept().lastPlan().quads, each.quads) << each.moving;
    frame(apart, each.moving);
    EXPECT_TRUE(shown.pixels == drawnWhole(fresh, apart).pixels) << each.moving;
  }
}

// A kept picture drawn again as a copy of its backdrop's picture with the rest over it shows what drawing every frame
// whole shows.
TEST_F(Drawing, APictureKeptAgainOverItsBackdropsShowsAsDrawingEveryFrameWholeDoes) {
  // A backdrop and a glow over the canvas, both translucent, so that drawing either twice shows, a quad that moves, and
  // two small ones that move off in turn: once each has, the picture of the backdrop and the glow alone holds.
  const struct {
    float moving, first, second;
    std::size_t backdrop;
  } frames[] = {{10, 0, 0, 0}, {20, 0, 0, 0}, {30, 40, 0, 2}, {32, 40, 0, 0}, {34, 40, 40, 2}, {36, 0, 40, 0}};
  showsAsDrawingWhole(
      frames,
      [&](DrawList& into, const auto& each) {
        into.clear();
        into.fill({state.toScreen, 0.9F, state.clip}, whole, {Color::rgb(0x204080)});
        into.fill({state.toScreen, 0.45F, state.clip}, whole, {Color::rgb(0xC08020)});
        addMovers(into, each.moving, each.first, each.second);
      },
      [](const auto& plan, const auto& each) { EXPECT_EQ(plan.backdrop, each.backdrop) << each.moving; });
}

// A kept picture begins as a copy of its backdrop's, whole or within the box of the quads that came or went, and the
// copy keeps each pixel where it was: over a backdrop whose rows and columns all differ, it shows what drawing every
// frame whole shows.
TEST_F(Drawing, APictureCopiedFromItsBackdropsKeepsEveryPixelInPlace) {
  const Picture& backdrop = flag(16);
  const struct {
    float moving, first, second;
    std::size_t backdrop;
    bool inPart;
  } frames[] = {{10, 0, 0, 0, false},  {20, 0, 0, 0, false},  {30, 40, 0, 2, false},
                {32, 40, 0, 0, false}, {34, 40, 40, 2, true}, {36, 0, 40, 0, false}};
  showsAsDrawingWhole(
      frames,
      [&](DrawList& into, const auto& each) {
        into.clear();
        into.picture({state.toScreen, 0.9F, state.clip}, backdrop, whole);
        into.fill({state.toScreen, 0.45F, state.clip}, {{0, 0}, {kSide, 70}}, {Color::rgb(0xC08020)});
        addMovers(into, each.moving, each.first, each.second);
      },
      [](const auto& plan, const auto& each) {
        EXPECT_EQ(plan.backdrop, each.backdrop) << each.moving;
        EXPECT_EQ(plan.inPart, each.inPart) << each.moving;
      });
}

// A kept picture drawn again from black, with no backdrop's picture to begin with, only within the box of the quads
// that came or went, shows what drawing every frame whole shows: beyond the box it keeps what it drew before.
TEST_F(Drawing, APictureKeptAgainFromBlackInPartShowsAsDrawingEveryFrameWholeDoes) {
  // A translucent sheet over the canvas, a screen, too little for a backdrop's picture of its own, a quad that moves,
  // and two small ones that move off and back in turn.
  using Step = platform::KeptFrame::Step;
  const struct {
    float moving, first, second;
    Step step;
    bool inPart;
  } frames[] = {{10, 0, 0, Step::DrawAll, false}, {20, 0, 0, Step::Keep, false},  {30, 40, 0, Step::Keep, true},
                {32, 40, 0, Step::Reuse, false},  {34, 40, 40, Step::Keep, true}, {36, 0, 40, Step::Reuse, false}};
  showsAsDrawingWhole(
      frames,
      [&](DrawList& into, const auto& each) {
        into.clear();
        into.fill({state.toScreen, 0.8F, state.clip}, whole, {Color::rgb(0x204080)});
        addMovers(into, each.moving, each.first, each.second);
      },
      [](const auto& plan, const auto& each) {
        EXPECT_EQ(plan.step, each.step) << each.moving;
        EXPECT_EQ(plan.backdrop, 0U) << each.moving;
        EXPECT_EQ(plan.inPart, each.inPart) << each.moving;
      });
}

// A card beneath a translucent sheet that grows and shrinks by a pixel, as a pulsing one does, is taken into the kept
// picture as it changes, which is drawn again only within its box: the frames show what drawing each whole shows.
TEST_F(Drawing, AChangedQuadTakenIntoTheKeptPictureShowsAsDrawingEveryFrameWholeDoes) {
  using Step = platform::KeptFrame::Step;
  const struct {
    float moving, card;
    Step step;
    bool inPart;
  } frames[] = {{10, 40, Step::DrawAll, false}, {20, 40, Step::Keep, false}, {30, 41, Step::Keep, true},
                {40, 41, Step::Reuse, false},   {50, 39, Step::Keep, true},  {60, 40, Step::Keep, true}};
  showsAsDrawingWhole(
      frames,
      [&](DrawList& into, const auto& each) {
        into.clear();
        into.fill(state, whole, {Color::rgb(0x204080)});
        into.fill(state, {{20, 20}, {each.card, each.card}}, {Color::rgb(0xC08020)});
        into.fill({state.toScreen, 0.45F, state.clip}, whole, {Color::rgb(0x40C0A0)});
        into.fill(state, {{each.moving, 80}, {each.moving + 10, 90}}, {Color::rgb(0x00FF00)});
      },
      [](const auto& plan, const auto& each) {
        EXPECT_EQ(plan.step, each.step) << each.moving;
        EXPECT_EQ(plan.inPart, each.inPart) << each.moving;
        if (plan.step != Step::DrawAll) {
          EXPECT_EQ(plan.quads, 3U) << each.moving;
        }
      });
}

// A window fades in over a still base, settles and closes, one that dims the base and one that hides it: the settled
// window, drawn over the base's picture set aside or from black, and the base after it, that picture taken back,
// show what drawing each frame whole shows.
TEST_F(Drawing, ABasesPictureSetAsideBeneathAWindowShowsAsDrawingEveryFrameWholeDoes) {
  const Picture& backdrop = flag(16);
  enum class Shows { Base, Fading, Window };
  const auto frame = [&](DrawList& into, Shows shows, bool covers) {
    into.clear();
    into.picture({state.toScreen, 0.9F, state.clip}, backdrop, whole);
    into.fill({state.toScreen, 0.45F, state.clip}, {{0, 0}, {kSide, 70}}, {Color::rgb(0xC08020)});
    if (shows == Shows::Base) return;
    if (shows == Shows::Fading) into.beginLayer(0.4F);
    into.fill({state.toScreen, covers ? 1 : 0.5F, state.clip}, whole, {Color::rgb(0x102040)});
    into.fill({state.toScreen, 0.8F, state.clip}, {{20.5F, 20}, {80, 80.5F}}, {Color::rgb(0x3FD0FF)});
    if (shows == Shows::Fading) into.endLayer();
    into.dropHidden({kSide, kSide});
  };
  const struct {
    Shows shows;
    bool setsAside, takesBack;
  } frames[] = {{Shows::Base, false, false},   {Shows::Base, false, false},  {Shows::Fading, false, false},
                {Shows::Fading, false, false}, {Shows::Window, true, false}, {Shows::Window, false, false},
                {Shows::Base, false, true},    {Shows::Base, false, false}};
  for (const bool covers : {false, true}) {
    platform::Display fresh{{.width = 16, .height = 16, .offscreen = true}};
    DrawList apart;
    for (const auto& each : frames) {
      frame(list, each.shows, covers);
      if (each.shows == Shows::Window) {
        EXPECT_EQ(list.vertices().size() / 4, covers ? 2U : 4U) << "the base hidden";
      }
      const Image shown = capture();
      const auto plan = display.kept().lastPlan();
      EXPECT_EQ(plan.setsAside, each.setsAside) << covers;
      EXPECT_EQ(plan.takesBack, each.takesBack) << covers;
      if (each.shows == Shows::Fading) continue;
      frame(apart, each.shows, covers);
      EXPECT_TRUE(shown.pixels == drawnWhole(fresh, apart).pixels) << covers << ' ' << static_cast<int>(each.shows);
    }
  }
}

// A window whose map covers the base but for its backdrop while its panel still fades in over it hides the base
// before it settles, closed as it fades or after it settled: the base's picture is set aside as the map hides it, and
// taken back as the window closes, showing what drawing each frame whole shows.
TEST_F(Drawing, ABasesPictureSetAsideAsAFadingWindowHidesItShowsAsDrawingEveryFrameWholeDoes) {
  const Picture& backdrop = flag(16);
  enum class Shows { Base, Fading, Window };
  const auto frame = [&](DrawList& into, Shows shows) {
    into.clear();
    into.picture({state.toScreen, 0.9F, state.clip}, backdrop, whole);
    into.fill({state.toScreen, 0.45F, state.clip}, {{0, 0}, {kSide, 70}}, {Color::rgb(0xC08020)});
    if (shows == Shows::Base) return;
    into.fill({state.toScreen, 1, state.clip}, {{0, 0}, {kSide, 90}}, {Color::rgb(0x102040)});
    if (shows == Shows::Fading) into.beginLayer(0.4F);
    into.fill({state.toScreen, 0.8F, state.clip}, {{20.5F, 20}, {80, 80.5F}}, {Color::rgb(0x3FD0FF)});
    if (shows == Shows::Fading) into.endLayer();
    into.dropHidden({kSide, kSide});
  };
  struct Shown {
    Shows shows;
    bool setsAside, takesBack;
  };
  const std::vector<Shown> opening = {{Shows::Base, false, false},
                                      {Shows::Base, false, false},
                                      {Shows::Fading, true, false},
                                      {Shows::Fading, false, false}};
  const std::vector<Shown> closing = {{Shows::Base, false, true}, {Shows::Base, false, false}};
  const std::vector<Shown> settling = {{Shows::Window, false, false}, {Shows::Window, false, false}};
  for (const bool settles : {false, true}) {
    platform::Display fresh{{.width = 16, .height = 16, .offscreen = true}};
    DrawList apart;
    std::vector<Shown> frames = opening;
    if (settles) frames.insert(frames.end(), settling.begin(), settling.end());
    frames.insert(frames.end(), closing.begin(), closing.end());
    for (const Shown& each : frames) {
      frame(list, each.shows);
      if (each.shows != Shows::Base) {
        EXPECT_EQ(list.vertices().size() / 4, 3U) << "the base but its backdrop hidden";
      }
      const Image shown = capture();
      const auto plan = display.kept().lastPlan();
      EXPECT_EQ(plan.setsAside, each.setsAside) << settles << ' ' << static_cast<int>(each.shows);
      EXPECT_EQ(plan.takesBack, each.takesBack) << settles << ' ' << static_cast<int>(each.shows);
      if (each.shows == Shows::Fading) continue;
      frame(apart, each.shows);
      EXPECT_TRUE(shown.pixels == drawnWhole(fresh, apart).pixels) << settles << ' ' << static_cast<int>(each.shows);
    }
  }
}

// A window whose map comes to cover the base only in a later frame of its fade sets the base's picture aside then, and
// its layer, still fading, is shown from the picture that it drew in the frame before, not drawn again as it would be
// once the window settles and its picture is let go of.
TEST_F(Drawing, AFadingLayerStaysInItsPictureAsItsWindowHidesTheBaseLateInTheFade) {
  const Picture& backdrop = flag(16);
  const auto frame = [&](bool covers, bool fades) {
    list.clear();
    list.picture({state.toScreen, 0.9F, state.clip}, backdrop, whole);
    list.fill({state.toScreen, 0.45F, state.clip}, {{0, 0}, {kSide, 70}}, {Color::rgb(0xC08020)});
    if (covers) list.fill({state.toScreen, 1, state.clip}, {{0, 0}, {kSide, 90}}, {Color::rgb(0x102040)});
    if (fades) list.beginLayer(0.4F);
    list.fill({state.toScreen, 0.8F, state.clip}, {{20.5F, 20}, {80, 80.5F}}, {Color::rgb(0x3FD0FF)});
    if (fades) list.endLayer();
    list.dropHidden({kSide, kSide});
  };
  for (int each = 0; each < 2; ++each) {
    frame(false, false);
    capture();
  }
  frame(false, true);
  capture();
  ASSERT_FALSE(display.kept().lastPlan().setsAside);
  ASSERT_TRUE(display.keptLayers().lastPlans()[0].draw);
  frame(true, true);
  const Pixel shown = capture().at(50, 50);
  EXPECT_TRUE(display.kept().lastPlan().setsAside);
  EXPECT_FALSE(display.keptLayers().lastPlans()[0].draw) << "the fading layer drawn again as the base went aside";
  // The same frame again, which sets nothing aside, shows the same.
  EXPECT_EQ(capture().at(50, 50), shown);
  EXPECT_FALSE(display.kept().lastPlan().setsAside);
}

// On the screen a quad whose top or bottom edge lies on the middle of a row of pixels fills that row otherwise than in
// a picture. A frame shown from the kept picture is the same as the frame drawn whole on the screen, and the check
// compares it with that: with such a quad drawn over the copy, and with one kept in the picture, whose rows the screen
// and the picture must fill alike.
TEST_F(Drawing, TheCheckOfAKeptFrameOnTheScreenComparesItWithTheFrameDrawnWholeThere) {
  using Step = platform::KeptFrame::Step;
  setenv("PELUNDO_KEEP_FRAMES", "check", 1);
  platform::Display screen{{.width = kSide, .height = kSide, .offscreen = true}};
  unsetenv("PELUNDO_KEEP_FRAMES");
  const Picture& backdrop = flag(16);
  const Picture& edged = resources::addPicture("kept_edged", Image(6, 6, Pixel{90, 30, 10, 140}));
  const struct {
    float moving;
    Step step;
    std::size_t kept;
  } frames[] = {{10, Step::DrawAll, 0}, {20, Step::Keep, 3}, {30, Step::Reuse, 3}, {30, Step::Reuse, 3}};
  for (const auto& each : frames) {
    list.clear();
    list.picture(state, backdrop, whole);
    list.picture({state.toScreen, 0.8F, state.clip}, edged, {{20, 30}, {50, 60}});
    list.picture({state.toScreen, 0.9F, state.clip}, edged, {{60, 30.5F}, {80, 60.5F}});
    list.picture({state.toScreen, 0.7F, state.clip}, edged, {{each.moving, 70.5F}, {each.moving + 20, 90.5F}});
    screen.show(list.vertices(), list.batches());
    EXPECT_EQ(screen.kept().lastPlan().step, each.step) << each.moving;
    EXPECT_EQ(screen.kept().lastPlan().quads, each.kept) << each.moving;
  }
  EXPECT_EQ(screen.kept().checkedFrames(), 3);
  EXPECT_EQ(screen.kept().differingFrames(), 0);
}

TEST_F(Drawing, AKeptFrameWhoseTexelsChangeIsDrawnAgain) {
  using Step = platform::KeptFrame::Step;
  platform::Texture texture(8, 8);
  const auto paint = [&](Pixel color, platform::PixelRect area) {
    texture.write(area, [=] { return Image(area.width, area.height, color); });
  };
  paint(kRed, {0, 0, 8, 8});
  paint(Pixel{255, 255, 255, 255}, {5, 0, 3, 3});
  const auto corners = [](Pixel color, float u0, float u1, float v1) {
    return std::array<platform::Vertex, 4>{
        {{0, 0, color, u0, 0}, {kSide, 0, color, u1, 0}, {kSide, kSide, color, u1, v1}, {0, kSide, color, u0, v1}}};
  };
  // The texels of the top left quarter, and a tint from the middle of the white at the top right.
  std::vector<platform::Vertex> vertices;
  for (const auto& quad :
       {corners(Pixel{255, 255, 255, 255}, 0, 0.5F, 0.5F), corners(Pixel{0, 0, 60, 100}, 0.75F, 0.875F, 0.25F)}) {
    vertices.insert(vertices.end(), quad.begin(), quad.end());
  }
  const platform::Batch batches[] = {{&texture, 0, 8}};
  // Filtering reads the column and the row beside the quarter too.
  const struct {
    const char* what;
    platform::PixelRect area;
    Pixel color;
    Step then;
  } changes[] = {
      {"below what the quads read", {0, 6, 8, 2}, kGreen, Step::Reuse},
      {"the quarter", {0, 0, 4, 4}, kGreen, Step::Keep},
      {"the column beside it", {4, 0, 1, 4}, kBlue, Step::Keep},
  };
  for (int frame = 0; frame < 3; ++frame) display.capture(vertices, batches, kSide, kSide);
  ASSERT_EQ(display.kept().lastPlan().step, Step::Reuse);
  for (const auto& each : changes) {
    paint(each.color, each.area);
    const Image shot = display.capture(vertices, batches, kSide, kSide);
    EXPECT_EQ(display.kept().lastPlan().step, each.then) << each.what;
    display.capture(vertices, batches, kSide, kSide);
    EXPECT_TRUE(display.capture(vertices, batches, kSide, kSide).pixels == shot.pixels) << each.what;
  }
  // Green beneath the tint, and at the right edge half blue.
  const Image shot = display.capture(vertices, batches, kSide, kSide);
  EXPECT_EQ(shot.at(10, 10), (Pixel{0, 155, 60, 255}));
  EXPECT_GT(shot.at(kSide - 1, 10).b, 120);
}

// Within a layer that fades as one sheet, an opaque backdrop hides the layer's own dimming beneath it, but nothing of
// the scene under the layer, which shows through the sheet; an opaque screen after the layer hides all of it. The frame
// shows the same to the pixel either way.
TEST_F(Drawing, AnOpaqueShapeInAFadingLayerHidesOnlyWhatTheLayerHoldsBeneathIt) {
  const DrawState onScreen{.clip = state.clip};
  const struct {
    const char* what;
    bool screenAfter;
    std::size_t quads;
    std::vector<platform::Layer> layers;
  } cases[] = {
      {"the layer alone", false, 3, {{.firstQuad = 1, .endQuad = 3, .alpha = 128}}},
      {"an opaque screen after it", true, 0, {}},
  };
  for (const auto& each : cases) {
    list.clear();
    list.fill(onScreen, whole, {Color::rgb(0xFFFF00)});
    list.beginLayer(0.5F);
    list.fill({onScreen.toScreen, 0.6F, state.clip}, whole, {Color::rgb(0x000000)});
    list.fill(onScreen, whole, {Color::rgb(0x0000C8)});
    list.fill(onScreen, {{20, 20}, {40, 40}}, {Color::rgb(0xFF0000).faded(0.5F)});
    list.endLayer();
    if (each.screenAfter) list.fill(onScreen, whole, {Color::rgb(0x00C800)});
    const Image drawn = capture();
    list.dropHidden({kSide, kSide});
    EXPECT_TRUE(capture().pixels == drawn.pixels) << each.what;
    EXPECT_EQ(list.vertices().size() / 4, each.quads + (each.screenAfter ? 1 : 0)) << each.what;
    ASSERT_EQ(list.layers().size(), each.layers.size()) << each.what;
    for (std::size_t index = 0; index < each.layers.size(); ++index) {
      EXPECT_EQ(list.layers()[index].firstQuad, each.layers[index].firstQuad) << each.what;
      EXPECT_EQ(list.layers()[index].endQuad, each.layers[index].endQuad) << each.what;
    }
  }
  // Half the sheet's blue over the yellow, with nothing of the dimming: the yellow shows through as it did.
  EXPECT_EQ(capture().at(80, 80), (Pixel{0, 200, 0, 255}));
  list.clear();
  list.fill(onScreen, whole, {Color::rgb(0xFFFF00)});
  list.beginLayer(0.5F);
  list.fill({onScreen.toScreen, 0.6F, state.clip}, whole, {Color::rgb(0x000000)});
  list.fill(onScreen, whole, {Color::rgb(0x0000C8)});
  list.endLayer();
  list.dropHidden({kSide, kSide});
  const Pixel seen = capture().at(80, 80);
  EXPECT_NEAR(seen.r, 127, 1);
  EXPECT_NEAR(seen.g, 127, 1);
  EXPECT_NEAR(seen.b, 100, 1);
}

// The picture of a fading layer is drawn again when a texel that its quads read changes, and only then.
TEST_F(Drawing, AFadingLayersPictureIsDrawnAgainWhenTheTexelsThatItReadsChange) {
  platform::Texture texture(8, 8);
  const auto paint = [&](Pixel color, platform::PixelRect area) {
    texture.write(area, [=] { return Image(area.width, area.height, color); });
  };
  paint(kRed, {0, 0, 8, 8});
  const Pixel white{255, 255, 255, 255};
  // The top left quarter of the texture over the canvas.
  const std::vector<platform::Vertex> vertices{
      {0, 0, white, 0, 0}, {kSide, 0, white, 0.5F, 0}, {kSide, kSide, white, 0.5F, 0.5F}, {0, kSide, white, 0, 0.5F}};
  const platform::Batch batches[] = {{&texture, 0, 4}};
  const platform::Layer layers[] = {{.firstQuad = 0, .endQuad = 1, .alpha = 128}};
  const auto shown = [&] { return display.capture(vertices, batches, kSide, kSide, layers).at(50, 50); };
  const auto redrew = [&] { return display.keptLayers().lastPlans()[0].draw; };
  EXPECT_EQ(shown(), (Pixel{128, 0, 0, 255}));
  EXPECT_TRUE(redrew());
  const struct {
    const char* what;
    platform::PixelRect area;
    Pixel color;
    bool redraws;
    Pixel seen;
  } changes[] = {
      {"below what the layer reads", {0, 6, 8, 2}, kGreen, false, {128, 0, 0, 255}},
      {"what it reads", {0, 0, 4, 4}, kGreen, true, {0, 128, 0, 255}},
      {"the column beside it, which filtering reads", {4, 0, 1, 4}, kBlue, true, {0, 128, 0, 255}},
  };
  for (const auto& each : changes) {
    paint(each.color, each.area);
    EXPECT_EQ(shown(), each.seen) << each.what;
    EXPECT_EQ(redrew(), each.redraws) << each.what;
    EXPECT_EQ(shown(), each.seen) << each.what;
    EXPECT_FALSE(redrew()) << each.what << ", the frame after";
  }
}

// The picture that a faded layer let go of is shown at its layer's alpha. Taken up again as the kept picture, which
// is copied to the frame, it shows what it holds at full strength.
TEST_F(Drawing, APictureLetGoOfByAFadedLayerShowsAtFullStrengthAsTheKeptPicture) {
  using platform::Batch;
  using platform::KeptFrame;
  using platform::Layer;
  using platform::Texture;
  using platform::Vertex;
  static constexpr Pixel kDeep{200, 40, 40, 255};
  Texture texture(4, 4);
  texture.write({0, 0, 4, 4}, [] { return Image(4, 4, kDeep); });
  const Pixel white{255, 255, 255, 255};
  const std::vector<Vertex> vertices{
      {0, 0, white, 0, 0}, {32, 0, white, 1, 0}, {32, 32, white, 1, 1}, {0, 32, white, 0, 1}};
  const Batch batches[] = {{&texture, 0, 4}};
  const Layer faded[] = {{.firstQuad = 0, .endQuad = 1, .alpha = 60}};
  display.capture(vertices, batches, 32, 32, faded);
  // Idle until the layer's picture is let go of.
  for (int frame = 0; frame < platform::KeptLayers::kIdleFrames + 1; ++frame) display.capture({}, {}, 32, 32);
  display.capture(vertices, batches, 32, 32);
  for (const KeptFrame::Step step : {KeptFrame::Step::Keep, KeptFrame::Step::Reuse}) {
    EXPECT_EQ(display.capture(vertices, batches, 32, 32).at(16, 16), kDeep);
    EXPECT_EQ(display.kept().lastPlan().step, step);
  }
}

// A window fading in again takes up the picture that its last fade let go of. Its first frame shows it at its alpha
// when the quads drawn just before it, into the kept picture drawn again, and its own are of one texture: in a
// screenshot, and on the screen, where the frame before ended with that texture too.
TEST_F(Drawing, AFadingLayerInAPictureTakenUpAgainShowsInItsFirstFrame) {
  using platform::Batch;
  using platform::KeptFrame;
  using platform::Layer;
  using platform::Texture;
  using platform::Vertex;
  // Red on the left, blue on the right; each quad reads the middle of one half. A texture serves one display.
  Texture texture(8, 8), onScreen(8, 8);
  const auto paintRed = [](Texture& into) { into.write({0, 0, 4, 8}, [] { return Image(4, 8, kRed); }); };
  for (Texture* each : {&texture, &onScreen}) {
    paintRed(*each);
    each->write({4, 0, 4, 8}, [] { return Image(4, 8, kBlue); });
  }
  const Pixel white{255, 255, 255, 255};
  const auto quad = [&](float u0, float u1) {
    return std::array<Vertex, 4>{{{0, 0, white, u0, 0.0625F},
                                  {32, 0, white, u1, 0.0625F},
                                  {32, 32, white, u1, 0.9375F},
                                  {0, 32, white, u0, 0.9375F}}};
  };
  std::vector<Vertex> vertices;
  for (const auto& each : {quad(0.0625F, 0.1875F), quad(0.8125F, 0.9375F)}) {
    vertices.insert(vertices.end(), each.begin(), each.end());
  }
  const Batch batches[] = {{&texture, 0, 8}};
  const std::span<const Vertex> base(vertices.data(), 4);
  const Layer fading[] = {{.firstQuad = 1, .endQuad = 2, .alpha = 128}};
  // The blue at half strength over the red.
  const Pixel faded{127, 0, 128, 255};

  // In a screenshot: the base kept, the window faded in and its picture let go of as it stays shut, then the window
  // again as the base's texels change, so that the kept picture is drawn again just before it.
  for (const KeptFrame::Step step : {KeptFrame::Step::DrawAll, KeptFrame::Step::Keep, KeptFrame::Step::Reuse}) {
    EXPECT_EQ(display.capture(base, batches, 32, 32).at(16, 16), kRed);
    EXPECT_EQ(display.kept().lastPlan().step, step);
  }
  EXPECT_EQ(display.capture(vertices, batches, 32, 32, fading).at(16, 16), faded);
  for (int frame = 0; frame < platform::KeptLayers::kIdleFrames + 1; ++frame) display.capture(base, batches, 32, 32);
  paintRed(texture);
  EXPECT_EQ(display.capture(vertices, batches, 32, 32, fading).at(16, 16), faded);
  EXPECT_EQ(display.kept().lastPlan().step, KeptFrame::Step::Keep);
  EXPECT_TRUE(display.keptLayers().lastPlans()[0].draw);

  // On the screen, where no picture is made for the frame: the check draws it whole as well and compares the two.
  setenv("PELUNDO_KEEP_FRAMES", "check", 1);
  platform::Display screen{{.width = 32, .height = 32, .offscreen = true}};
  unsetenv("PELUNDO_KEEP_FRAMES");
  const Batch shown[] = {{&onScreen, 0, 8}};
  screen.show(vertices, shown, fading);
  for (int frame = 0; frame < platform::KeptLayers::kIdleFrames + 3; ++frame) screen.show(base, shown);
  ASSERT_EQ(screen.kept().lastPlan().step, KeptFrame::Step::Reuse);
  const int checked = screen.kept().checkedFrames();
  screen.show(vertices, shown, fading);
  EXPECT_EQ(screen.kept().lastPlan().step, KeptFrame::Step::Keep);
  EXPECT_EQ(screen.kept().checkedFrames(), checked + 1);
  EXPECT_EQ(screen.kept().differingFrames(), 0);
}

TEST_F(Drawing, AFrameAfterTheDriverLostItsTargetsDrawsWhatItHadKeptAgain) {
  using platform::Batch;
  using platform::KeptFrame;
  using platform::Texture;
  using platform::Vertex;
  Texture texture(4, 4);
  texture.write({0, 0, 4, 4}, [] { return Image(4, 4, {200, 40, 40, 255}); });
  const Pixel translucent{0, 0, 90, 120};
  const std::vector<Vertex> vertices{
      {0, 0, {255, 255, 255, 255}, 0, 0},  {32, 0, {255, 255, 255, 255}, 1, 0}, {32, 32, {255, 255, 255, 255}, 1, 1},
      {0, 32, {255, 255, 255, 255}, 0, 1}, {0, 0, translucent, 0, 0},           {32, 0, translucent, 1, 0},
      {32, 32, translucent, 1, 1},         {0, 32, translucent, 0, 1}};
  const Batch batches[] = {{&texture, 0, 8}};
  const Image drawn = display.capture(vertices, batches, 32, 32);
  for (const KeptFrame::Step step : {KeptFrame::Step::Keep, KeptFrame::Step::Reuse, KeptFrame::Step::Reuse}) {
    EXPECT_TRUE(display.capture(vertices, batches, 32, 32).pixels == drawn.pixels);
    EXPECT_EQ(display.kept().lastPlan().step, step);
  }
  for (const SDL_EventType lost : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET, SDL_USEREVENT}) {
    SDL_Event event{.type = lost};
    SDL_PushEvent(&event);
    display.takeEvents();
    display.capture(vertices, batches, 32, 32);
    EXPECT_EQ(display.kept().lastPlan().step, lost == SDL_USEREVENT ? KeptFrame::Step::Reuse : KeptFrame::Step::Keep);
  }
}

}  // namespace
}  // namespace pelundo
