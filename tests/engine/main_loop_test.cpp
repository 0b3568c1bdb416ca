#include "engine/main_loop.h"

#include <gmock/gmock.h>

#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/panel.h"
#include "engine/particles.h"
#include "engine/picture_page.h"
#include "engine/resources.h"
#include "engine/visual.h"
#include "engine/web.h"
#include "platform/preferences.h"
#include "support/files.h"
#include "support/strings.h"

namespace pelundo {
namespace {

using platform::Pixel;
using testing::ElementsAre;

/// Nothing listens there, so a request fails as soon as it has been tried.
const web::Request kRefused{"http://127.0.0.1:1/"};

class SteppedLoop : public testing::Test {
 protected:
  Handle<Node> addNode() { return loop.stage().root().addChild("node"); }
  Handle<Particles> addEmitter(ParticleEffect effect) {
    effect.picture = resources::addPicture("test_spark", platform::Image(4, 4, {255, 0, 0, 255})).name;
    return addNode()->attach<Particles>(effect);
  }

  MainLoop loop{MainLoop::Mode::Stepped, {.width = 667, .height = 375}};
};

Task fetchInto(std::vector<std::string>& log, std::string name) {
  const web::Response response = co_await web::fetch(kRefused);
  log.push_back(response.ok() ? "answered" : name);
}

TEST_F(SteppedLoop, WebAnswersComeOnTheNextFrameInOrderAndOnlyToTheLiving) {
  std::vector<std::string> log;
  const auto staying = addNode()->attach<Component>();
  const auto leaving = addNode()->attach<Component>();
  for (const auto& [owner, name] : {std::pair{staying, "first"}, {leaving, "gone"}, {staying, "second"}}) {
    web::get(kRefused, {owner.get(), [&log, name = name](const web::Response&) { log.push_back(name); }});
  }
  staying->launch(fetchInto(log, "task"));
  leaving->launch(fetchInto(log, "gone task"));
  leaving->node().destroy();
  EXPECT_TRUE(log.empty());

  const double before = Clock::current().monotonicSeconds();
  loop.runFrame();
  EXPECT_THAT(log, ElementsAre("first", "second", "task"));
  EXPECT_DOUBLE_EQ(Clock::current().monotonicSeconds() - before, Stage::kStepSeconds);
}

TEST_F(SteppedLoop, SavesPreferencesInTheFrameThatSetThemAndEndsWhenAskedTo) {
  const TemporaryFolder home;
  platform::preferences() = platform::Preferences(home.path() / "preferences.json");
  addNode()->attach<Component>()->after(2, [this] {
    platform::preferences().setInt("seen", 1);
    loop.send(platform::QuitEvent{});
  });
  loop.run();
  platform::preferences() = {};
  EXPECT_EQ(loop.stage().frameCount(), 120);
  EXPECT_EQ(platform::Preferences(home.path() / "preferences.json").getInt("seen"), 1);
}

TEST_F(SteppedLoop, ParticlesComeAtTheirRateAndTakeTheirNodeWithThem) {
  const auto emitter = addEmitter({.burst = 5, .rate = 20, .duration = 0.5F, .life = {1}});
  emitter->destroyWhenDone = true;
  loop.runFor(0.9);
  EXPECT_EQ(emitter->count(), 15);
  loop.runFor(0.4);
  EXPECT_TRUE(emitter);
  loop.runFor(0.3);
  EXPECT_FALSE(emitter);

  const auto flood = addEmitter({.rate = 1e12F});
  loop.runFrame();
  EXPECT_EQ(flood->count(), Particles::kMaxParticles);
}

TEST_F(SteppedLoop, AnAbandonedGameEndsItsRunWithTheReason) {
  loop.stage().root().attach<Component>()->after(1, [] { abandonGame("no tables"); });
  EXPECT_THAT([this] { loop.run(); }, testing::ThrowsMessage<Failure>(testing::StrEq("no tables")));
}

TEST_F(SteppedLoop, AScreenshotShowsATrailWhereItWasLeftAndFollowsTheScreensSize) {
  const auto emitter = addEmitter({.burst = 1, .life = {9}, .size = {40}, .endColor = {}});
  emitter->space = loop.stage().root();
  emitter->node().setPosition({200, 100});
  loop.runFrame();
  emitter->node().setPosition({-200, 100});
  loop.runFrame();
  EXPECT_EQ(loop.screenshot().at(433, 137), (Pixel{255, 0, 0, 255}));

  loop.send(platform::ResizeEvent{{1334, 750}});
  const TemporaryFolder folder;
  loop.screenshot().savePng(folder.path() / "shots/trail.png");
  const auto shot = platform::Image::load(folder.path() / "shots/trail.png");
  ASSERT_EQ(shot.width, 1334);
  EXPECT_EQ(shot.at(867, 275), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(shot.at(467, 275), (Pixel{0, 0, 0, 255}));
}

TEST_F(SteppedLoop, EachTrailIsDrawnInItsOwnSpaceAsThatLiesNow) {
  const Handle<Node> still = addNode();
  const Handle<Node> moving = addNode();
  moving->setPosition({300, 0});
  const ParticleEffect spark{.burst = 1, .life = {9}, .size = {40}, .endColor = {}};
  const auto left = addEmitter(spark);
  const auto right = addEmitter(spark);
  left->space = still;
  right->space = moving;
  left->node().setPosition({-200, 0});
  right->node().setPosition({200, 0});
  loop.runFrame();
  const platform::Image first = loop.screenshot();
  EXPECT_EQ(first.at(233, 187), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(first.at(433, 187), (Pixel{255, 0, 0, 255}));

  // The one trail left goes with its space, which has moved since it was last drawn.
  left->node().setActive(false);
  moving->setPosition({300, 100});
  loop.runFrame();
  const platform::Image second = loop.screenshot();
  EXPECT_EQ(second.at(433, 137), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(second.at(433, 187), (Pixel{0, 0, 0, 255}));
}

/// Plain colours over boxes of its node's space, one over another.
class Fills final : public Visual {
 public:
  std::vector<std::pair<Rect, Color>> fills;

 private:
  void draw(DrawList& list, const DrawState& state) override {
    for (const auto& [box, color] : fills) list.fill(state, box, {color});
  }
};

// A window fading in over a blue scene: a green plate and, over its middle, red at half alpha. Shown as one sheet at
// half alpha, the middle is half the plate's mix of red and green over the blue, with nothing of the green showing
// through the red beyond that: layer by layer, the green at half over the blue and the red at a quarter over that
// would give (64, 96, 96). Each frame in which nothing of it changes shows its picture; one in which it changes draws
// it again, as a list filling or a timer ticking while the window fades must show.
TEST_F(SteppedLoop, AWindowFadingInShowsAsOneSheetAndWhatChangesInItWhileItFades) {
  const auto scene = addNode()->attach<Fills>();
  scene->fills = {{Rect::around({0, 0}, {2000, 2000}), Color::rgb(0x0000FF)}};
  const Handle<Node> window = addNode();
  window->attach<Panel>()->fadesWhole = true;
  const auto contents = window->attach<Fills>();
  contents->fills = {{Rect::around({0, 0}, {400, 400}), Color::rgb(0x00FF00)},
                     {Rect::around({0, 0}, {200, 200}), Color::rgb(0xFF0000).faded(0.5F)}};
  // Its effects under a camera of their own are a sheet apart from its layer, and take its alpha themselves.
  loop.stage().mainCamera = addNode()->attach<Camera>();
  const Handle<Node> effects = window->addChild("effects");
  effects->attach<Panel>()->camera = loop.stage().mainCamera;
  effects->attach<Fills>()->fills = {{Rect::around({0.9F, 0.4F}, {0.02F, 0.02F}), Color::rgb(0xFFFFFF)}};
  window->setAlpha(0.5F);
  const auto middle = [&] {
    const platform::Image shot = loop.screenshot();
    return shot.at(shot.width / 2, shot.height / 2);
  };
  const auto redrew = [&] {
    const auto plans = loop.lastKeptLayers()->lastPlans();
    return plans.size() == 1 && plans[0].draw;
  };
  const auto expectNear = [](Pixel seen, Pixel expected, const char* what) {
    for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
      EXPECT_NEAR(seen.*channel, expected.*channel, 1) << what;
    }
  };

  expectNear(middle(), {64, 64, 128, 255}, "one sheet at half alpha");
  EXPECT_TRUE(redrew());
  ASSERT_EQ(loop.lastDrawn().layers().size(), 1U);
  EXPECT_EQ(loop.lastDrawn().layers()[0].alpha, 128);
  EXPECT_EQ(loop.lastDrawn().layers()[0].firstQuad, 1U);
  EXPECT_EQ(loop.lastDrawn().layers()[0].endQuad, 3U);
  ASSERT_EQ(loop.lastDrawn().vertices().size(), 16U);
  EXPECT_EQ(loop.lastDrawn().vertices()[12].color, (Pixel{128, 128, 128, 128})) << "the effects, at half alpha";
  EXPECT_EQ(loop.lastDrawn().vertices()[4].color, (Pixel{0, 255, 0, 255})) << "the plate, at full alpha in the layer";
  expectNear(middle(), {64, 64, 128, 255}, "the same frame again");
  EXPECT_FALSE(redrew()) << "its picture serves";

  window->setAlpha(0.25F);
  expectNear(middle(), {32, 32, 191, 255}, "fading on");
  EXPECT_FALSE(redrew()) << "only its alpha changed";

  contents->fills[1].second = Color::rgb(0xFFFFFF).faded(0.5F);
  expectNear(middle(), {32, 64, 223, 255}, "its contents changed");
  EXPECT_TRUE(redrew());

  window->setAlpha(1);
  expectNear(middle(), {128, 255, 128, 255}, "settled");
  EXPECT_TRUE(loop.lastDrawn().layers().empty()) << "a settled window is drawn as it is";
}

/// Two pictures from files, side by side, the first on the left.
class TwoPictures final : public Visual {
 public:
  std::array<Picture, 2> pictures;

 private:
  void draw(DrawList& list, const DrawState& state) override {
    list.picture(state, pictures[0], {{-40, 0}, {-20, 20}});
    list.picture(state, pictures[1], {{20, 0}, {40, 20}});
  }
};

// In a scripted run, which pictures have finished decoding when a screenshot begins is up to the decoding threads.
// Where each then lies in the atlas, and so what the screenshot shows to the last bit, must not hang on it: a picture
// drawn first lies first, even when only the one drawn after it was decoded beforehand.
TEST_F(SteppedLoop, AScreenshotPlacesItsPicturesInTheOrderDrawnWhicheverWereDecodedBefore) {
  const TemporaryFolder folder;
  const auto pictures = addNode()->attach<TwoPictures>();
  for (const bool secondDecodedBefore : {false, true}) {
    for (int n = 0; n < 2; ++n) {
      const auto file = folder.path() / concat(secondDecodedBefore, n, ".png");
      platform::Image(20, 20, {255, 0, 0, 255}).savePng(file);
      pictures->pictures[n] = {.name = file.stem().string(),
                               .size = {20, 20},
                               .page = std::make_shared<PicturePage>(file, 20, 20),
                               .area = {0, 0, 20, 20},
                               .id = 500'000 + 2 * int{secondDecodedBefore} + n};
    }
    if (secondDecodedBefore) pictures->pictures[1].page->pixels();
    loop.screenshot();
    const auto& vertices = loop.draw().vertices();
    ASSERT_EQ(vertices.size(), 8U);
    const float firstU = std::min(vertices[0].u, vertices[2].u);
    const float secondU = std::min(vertices[4].u, vertices[6].u);
    EXPECT_LT(firstU, secondU) << (secondDecodedBefore ? "the second decoded before" : "neither decoded before");
  }
}

}  // namespace
}  // namespace pelundo
