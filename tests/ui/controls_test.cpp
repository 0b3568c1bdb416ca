/*
 * Drives sprites, animations, buttons, toggles, sliders, text inputs and a counting label on a
 * test stage, and checks their state or what they draw. Input goes through the stage's own
 * handler, as pointer, key, text and composition events, so focus and hit testing take part. What
 * is drawn is judged from the vertices of a draw list, turned back into world units with y
 * pointing up. Faults that a test provokes must be taken before it ends, and animations move on
 * only as the stage is run.
 */
#include <cmath>
#include <deque>
#include <filesystem>

#include <fmt/format.h>

#include "engine/draw_list.h"
#include "engine/picture_page.h"
#include "engine/resources.h"
#include "expected_faults.h"
#include "platform/text_entry.h"
#include "support/files.h"
#include "widget_fixture.h"

namespace pelundo {
namespace {

using platform::Key;

// Fixture whose helpers read a frame back as plain rectangles and feed the keyboard. Its pictures
// are 40 by 20, and the 2 to 1 shape is what the expected rectangles below are worked out from.
class Controls : public WidgetTest {
 protected:
  static const Picture& picture(const std::string& name) {
    return resources::addPicture(name, platform::Image(40, 20));
  }

  /// The bounds of all that is drawn, in the world.
  Rect drawn() {
    DrawList list;
    stage.draw(list);
    // A frame without vertices comes back as an empty rectangle at the origin, so a case that
    // expects nothing drawn compares with Rect{}.
    return boundsOf(list).value_or(Rect{});
  }
  /// The same of a list's frame; nothing where it is empty.
  std::optional<Rect> boundsOf(const DrawList& list) {
    std::optional<Rect> bounds;
    for (const platform::Vertex& vertex : list.vertices()) {
      // Rounding to whole units lets the tests compare rectangles exactly, in spite of the float
      // error left by the way to the screen and back.
      const Vec2 point = glm::round(stage.root().fromScreen({vertex.x, vertex.y}));
      // The first vertex starts the bounds as a single point. Starting from Rect{} instead would
      // pull the origin into them.
      bounds = bounds.value_or(Rect{point, point}).united({point, point});
    }
    return bounds;
  }

  // The whole string arrives as one event, and no field is named: it goes to whichever input has
  // the focus.
  void type(const std::string& text) { stage.input().handle(platform::TextEvent{text}); }
  void strike(platform::KeyEvent event) { stage.input().handle(event); }
};

TEST_F(Controls, ASpriteCoversThePartThatItsFitAndFillSay) {
  using enum Sprite::Sweep;
  Sprite& sprite = add<Sprite>({100, 100});
  sprite.setPicture(&picture("plate"));
  // The box runs from -50 to 50 both ways. Right at 0.3 covers 30 of its 100 units from the left
  // edge, so x ends at -20; Down covers 30 from the top, so y begins at 20. Clockwise starts at
  // the top, so a quarter is the upper right. An infinite fill counts as full and NaN as empty.
  const std::tuple<Sprite::Sweep, float, Rect> cases[] = {
      {Right, 0.3F, {{-50, -50}, {-20, 50}}},   {Down, 0.3F, {{-50, 20}, {50, 50}}},
      {Clockwise, 0.25F, {{0, 0}, {50, 50}}},   {Anticlockwise, 0.5F, {{-50, -50}, {0, 50}}},
      {Left, INFINITY, {{-50, -50}, {50, 50}}}, {Up, NAN, {}},
  };
  for (const auto& [sweep, fill, expected] : cases) {
    sprite.sweep = sweep;
    sprite.setFill(fill);
    EXPECT_EQ(drawn(), expected) << static_cast<int>(sweep);
  }

  // The last case left the fill at NaN, which draws nothing, so it must be full again before the
  // fits are compared.
  sprite.setFill(1);
  sprite.fit = Sprite::Fit::Contain;
  // Contain scales 40 by 20 by 2.5, the smaller of 100/40 and 100/20, which gives 100 by 50 about
  // the centre.
  EXPECT_EQ(drawn(), (Rect{{-50, -25}, {50, 25}}));
  sprite.fit = Sprite::Fit::Tile;
  EXPECT_EQ(drawn(), (Rect{{-50, -50}, {50, 50}}));

  sprite.setSprite("no such picture");
  sprite.setSprite("no such picture");
  // The same missing name given twice is reported once. Taking the fault here also keeps the
  // listener from failing the test.
  EXPECT_EQ(takeFaults().size(), 1U);
  EXPECT_EQ(sprite.spriteName(), "no such picture");
  EXPECT_EQ(drawn(), Rect{});

  // A picture set as it is names the sprite, so the name given before it no longer counts as the one shown.
  sprite.setPicture(&picture("plate"));
  EXPECT_EQ(sprite.spriteName(), "plate");
  sprite.setSprite("no such picture");
  EXPECT_EQ(takeFaults().size(), 1U);
  EXPECT_EQ(sprite.picture(), nullptr);
  sprite.setPicture(nullptr);
  EXPECT_EQ(sprite.spriteName(), "");
}

TEST_F(Controls, ASpriteTellsWhereItsPictureDrawsWhatCanBeSeen) {
  // 40 by 20 pixels, opaque in columns 10 to 19 of rows 12 to 19 from the top; a faint glow is not counted.
  platform::Image image(40, 20);
  for (int row = 12; row < 20; ++row) {
    for (int column = 10; column < 20; ++column) image.at(column, row) = {255, 255, 255, 255};
  }
  // Were this pixel counted, the stretched box would reach x 40 and y 40 instead of ending at 0
  // and -10.
  image.at(35, 2) = {40, 40, 40, 100};
  Sprite& sprite = add<Sprite>({100, 100});
  sprite.setPicture(&resources::addPicture("low_building", std::move(image)));
  // Stretched, a pixel is 2.5 wide and 5 high: columns 10 to 19 give x from -50 + 25 to 0, and
  // rows 12 to 19 give y from 50 - 60 down to -50. A flip mirrors that about the centre. Contain
  // uses 2.5 both ways from a top of 25, hence -5 and -25. Tiles count as filling the whole box.
  const std::tuple<Sprite::Fit, bool, bool, Rect> cases[] = {
      {Sprite::Fit::Stretch, false, false, {{-25, -50}, {0, -10}}},
      {Sprite::Fit::Stretch, true, false, {{0, -50}, {25, -10}}},
      {Sprite::Fit::Stretch, false, true, {{-25, 10}, {0, 50}}},
      {Sprite::Fit::Contain, false, false, {{-25, -25}, {0, -5}}},
      {Sprite::Fit::Tile, false, false, {{-50, -50}, {50, 50}}},
  };
  for (const auto& [fit, flipX, flipY, expected] : cases) {
    sprite.fit = fit;
    sprite.flipX = flipX;
    sprite.flipY = flipY;
    const Rect drawn = sprite.drawnBox();
    EXPECT_EQ((Rect{glm::round(drawn.min), glm::round(drawn.max)}), expected)
        << static_cast<int>(fit) << flipX << flipY;
  }
  sprite.setPicture(&picture("clear"));
  EXPECT_EQ(sprite.drawnBox(), (Rect{{-50, -50}, {50, 50}})) << "a picture with nothing opaque fills its box";
}

TEST_F(Controls, AnAnimationLoopsOrEndsOnItsLastFrame) {
  resources::addSequence({"flash", 10, {&picture("flash0"), &picture("flash1")}});
  SpriteAnimation& animation = add<SpriteAnimation>({10, 10});
  int ends = 0;
  animation.onDone = {&animation, [&] { ++ends; }};
  animation.play("flash");
  // At ten frames a second, 0.25 s is in the third step, which in a loop of two frames is the
  // first one again.
  stage.runFor(0.25);
  EXPECT_EQ(animation.get<Sprite>()->spriteName(), "flash0");

  animation.loop = false;
  animation.restart();
  // One second would be ten steps, yet the animation stays on its second frame and tells of its
  // end once.
  stage.runFor(1);
  EXPECT_EQ(animation.get<Sprite>()->spriteName(), "flash1");
  EXPECT_EQ(ends, 1);
}

TEST_F(Controls, ACopiedAnimationShowsItsFramesInItsOwnSprite) {
  resources::addSequence({"flash", 10, {&picture("flash0"), &picture("flash1")}});
  SpriteAnimation& animation = add<SpriteAnimation>({10, 10});
  animation.play("flash");
  // The original is stopped before it is copied, so a change of its sprite later could come only
  // from the twin writing to the wrong node.
  animation.stop();
  const Handle<Node> twin = animation.node().cloneInto(*animation.node().parent());
  twin->component<SpriteAnimation>()->restart();
  stage.runFor(0.15);
  EXPECT_EQ(twin->get<Sprite>()->spriteName(), "flash1");
  EXPECT_EQ(animation.get<Sprite>()->spriteName(), "flash0");
}

TEST_F(Controls, AButtonChangesItsLookButNeverItsSpriteName) {
  picture("tab_hover");
  Sprite& plate = add<Sprite>({100, 50});
  plate.setPicture(&picture("tab"));
  Label& caption = *plate.node().addChild("caption")->attach<Label>();
  Button& button = *plate.node().attach<Button>();
  int clicks = 0;
  button.onClick("", [&] { ++clicks; });

  mouse(Phase::Move, {0, 0});
  EXPECT_EQ(plate.look, Look::Hover);
  mouse(Phase::Down, {0, 0});
  EXPECT_EQ(plate.look, Look::Pressed);
  EXPECT_EQ(button.normalSprite(), "tab");
  // Released where it was pressed, this is the first click. The count is still 1 after the click
  // on the disabled button below.
  mouse(Phase::Up, {0, 0});
  mouse(Phase::Move, {300, 0});
  EXPECT_EQ(plate.look, Look::Normal);

  // The button is disabled while inactive, so its caption must have the disabled look once it is
  // active again.
  button.setActive(false);
  button.setEnabled(false);
  button.setActive(true);
  click({0, 0});
  EXPECT_EQ(caption.look, Look::Disabled);
  EXPECT_EQ(clicks, 1);

  button.setEnabled(true);
  click({0, 0});
  EXPECT_EQ(caption.look, Look::Normal);
  EXPECT_EQ(clicks, 2);

  // Greyed is a look and no more: the pointer does not change it, but the click still counts,
  // unlike on a disabled button.
  button.setGreyed(true);
  mouse(Phase::Move, {0, 0});
  click({0, 0});
  EXPECT_EQ(plate.look, Look::Disabled);
  EXPECT_EQ(caption.look, Look::Disabled);
  EXPECT_EQ(clicks, 3);
  button.setGreyed(false);
  EXPECT_EQ(plate.look, Look::Normal);
  EXPECT_EQ(caption.look, Look::Normal);

  Node prototype;
  // Disabled before the caption exists and outside any stage, so the clone has to pass the look on
  // to its caption by itself.
  prototype.attach<Button>()->setEnabled(false);
  prototype.addChild("caption")->attach<Label>();
  EXPECT_EQ(prototype.cloneInto(stage.root())->get<Label>("caption")->look, Look::Disabled);
}

TEST_F(Controls, ExclusiveTogglesTurnEachOtherOff) {
  Toggle& left = add<Toggle>({50, 50}, {-100, 0});
  Toggle& right = add<Toggle>({50, 50}, {100, 0});
  left.node().addChild("mark");
  left.exclusive = right.exclusive = true;
  click({-100, 0});
  // The second click on a toggle that is already on must leave it on: an exclusive one goes off
  // when another is chosen.
  click({-100, 0});
  EXPECT_TRUE(left.isOn());
  click({100, 0});
  EXPECT_TRUE(right.isOn());
  EXPECT_FALSE(left.get("mark")->active());
}

TEST_F(Controls, ASliderFollowsThePointerInStepsAndMayBeHeldBackByItsHandler) {
  Node& track = addBox(stage.root(), "track", {200, 40});
  track.addChild("thumb");
  Slider& slider = *track.attach<Slider>();
  slider.steps = 11;
  int changes = 0;
  // The handler sets the value from within the change that called it, which must not count as a
  // further change.
  slider.onChange = {&slider, [&] { ++changes, slider.setValue(std::min(slider.value(), 0.8F)); }};

  // Eleven steps lie 0.1 apart. The pointer is 63 units along a track of 200, or 0.315, which goes
  // to 0.3.
  click({-37, 0});
  EXPECT_FLOAT_EQ(slider.value(), 0.3F);
  EXPECT_EQ(changes, 1);
  drag({0, 0}, {500, 80});
  EXPECT_FLOAT_EQ(slider.value(), 0.8F);
  // 0.8 of the 200 units, counted from the left end at -100, is 60.
  EXPECT_FLOAT_EQ(track.get("thumb")->position().x, 60);
}

TEST_F(Controls, AnInputEditsByCharactersWithinItsLimit) {
  Input& input = add<Input>({300, 48});
  input.limit = 6;
  type("unheard");
  click({0, 0});
  // Letters still being composed are not part of the text, so text() stays empty after the
  // Backspace.
  stage.input().handle(platform::CompositionEvent{"xing"});
  strike({Key::Backspace});
  EXPECT_EQ(input.text(), "");
  type("星海ab");
  strike({Key::Left});
  strike({Key::Left});
  // The caret stands before "a", and one Backspace takes the whole of "海", though it is three
  // bytes in UTF-8.
  strike({Key::Backspace});
  EXPECT_EQ(input.text(), "星ab");

  platform::setClipboardText("Я\n12345");
  // Three characters of the six are in use, so the paste has room for three: the line break is
  // dropped, and "Я12" goes in after "星".
  strike({.key = Key::V, .control = true});
  EXPECT_EQ(input.text(), "星Я12ab");
  strike({.key = Key::Home, .shift = true});
  strike({.key = Key::X, .control = true});
  EXPECT_EQ(input.text(), "ab");
  EXPECT_EQ(platform::clipboardText(), "星Я12");

  click({-140, 0});
  type("[");
  EXPECT_EQ(input.text(), "[ab");
  click({0, 200});
  EXPECT_FALSE(input.hasFocus());
}

TEST_F(Controls, AChangeHandlerMayRewriteTheTextWithoutMovingTheCaret) {
  Input& input = add<Input>({300, 48});
  input.setText("ad");
  int changes = 0;
  input.onChange = {&input, [&] { ++changes, input.setText(toUpperAscii(replaceAll(input.text(), "*", ""))); }};
  input.setFocus(true);
  strike({Key::Left});
  // The texts go "AbD", "AB*D" and "ABcD" before the handler rewrites them. Had the caret jumped
  // to the end after a rewrite, "c" would land behind "D". Three changes for three keys show that
  // setText() in the handler raises none.
  for (const char* typed : {"b", "*", "c"}) type(typed);
  EXPECT_EQ(input.text(), "ABCD");
  EXPECT_EQ(changes, 3);
}

TEST_F(Controls, APasswordIsNeitherShownNorCopiedAndKeysMoveOnOrSubmit) {
  Input& account = add<Input>({300, 48}, {0, 100});
  Input& password = add<Input>({300, 48});
  password.password = true;
  int submits = 0;
  password.onSubmit = {&password, [&] { ++submits; }};
  account.setFocus(true);
  strike({Key::Tab});
  type("ключ");
  // One dot for each character, not for each of the eight bytes.
  EXPECT_EQ(password.shownText(), "••••");

  platform::setClipboardText("before");
  strike({.key = Key::A, .control = true});
  strike({.key = Key::C, .control = true});
  EXPECT_EQ(platform::clipboardText(), "before");

  strike({Key::Enter});
  EXPECT_EQ(submits, 1);
  EXPECT_TRUE(stage.input().keyWentDown(Key::Enter));
  strike({Key::Escape});
  EXPECT_FALSE(password.hasFocus());
  // Enter stays visible to whatever else asks the stage about keys, while Escape is used up by
  // leaving the field.
  EXPECT_FALSE(stage.input().keyWentDown(Key::Escape));
}

TEST_F(Controls, ALongTextStaysInsideItsField) {
  Input& input = add<Input>({120, 80});
  input.setFocus(true);
  for (const bool multiline : {false, true}) {
    input.multiline = multiline;
    input.setText("");
    type("all ships to the north gate at once, and hold it");
    strike({Key::Enter});
    EXPECT_EQ(input.text().ends_with('\n'), multiline);
    EXPECT_TRUE(input.node().box().contains(drawn()));
  }
}

// A disabled button greys its caption, unless the caption is a warning that must stay readable in its own colour. The
// grey is darker than quiet text, so that a disabled tab does not read as one that is merely not chosen.
TEST_F(Controls, ADisabledButtonGreysItsCaptionButNotAWarning) {
  Sprite& plate = add<Sprite>({200, 60});
  plate.setPicture(&picture("plate"));
  Label& price = *plate.node().addChild("price")->attach<Label>();
  price.node().setSize({200, 60});
  price.setText("400");
  const Color red = Color::rgb(0xFF0000);
  price.setColor(red);
  plate.node().attach<Button>()->setEnabled(false);
  const auto draws = [&](Color wanted) {
    DrawList list;
    stage.draw(list);
    for (const platform::Vertex& vertex : list.vertices()) {
      // The match is exact in all four channels, so a tint or a blend of the wanted colour does
      // not count.
      if (vertex.color == platform::Pixel{wanted.r, wanted.g, wanted.b, wanted.a}) return true;
    }
    return false;
  };
  const Color quietText = Color::rgb(0x8FA6C4);
  EXPECT_FALSE(draws(red));
  EXPECT_FALSE(draws(quietText));
  price.keepsColorWhenDisabled = true;
  EXPECT_TRUE(draws(red));
}

// A frame that does not wait leaves out a picture whose page is still being read. A sprite that holds its picture
// shows the one before meanwhile; one that does not shows nothing.
TEST_F(Controls, ASpriteThatHoldsItsPictureShowsTheOneBeforeUntilTheNewOneIsRead) {
  // A file of the test's own: copies of the tests that run side by side would each write and read one shared path.
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "tall.png";
  platform::Image(20, 40, platform::Pixel{0, 255, 0, 255}).savePng(file);
  Sprite& sprite = add<Sprite>({100, 100});
  sprite.fit = Sprite::Fit::Contain;
  const Rect wide{{-50, -25}, {50, 25}};
  const Rect tall{{-25, -50}, {25, 50}};
  // A deque keeps its elements in place as it grows. The sprite is given a pointer to a picture in
  // it, which a growing vector would leave dangling.
  std::deque<Picture> pictures;
  for (const bool holds : {false, true}) {
    SCOPED_TRACE(holds ? "holding" : "not holding");
    sprite.holdsPictureUntilReady = holds;
    // The file is read beside the frames, and a busy machine may finish it before the frame that started it looks:
    // that frame rightly shows the new picture. A fresh page of its own id is tried until one is seen being read.
    bool seenReading = false;
    for (int attempt = 0; attempt < 20 && !seenReading; ++attempt) {
      sprite.setPicture(&picture("wide"));
      Picture& next = pictures.emplace_back(
          resources::addPicture(fmt::format("tall {} {}", holds, attempt), platform::Image(20, 40)));
      // The page now reads from the file, so its pixels are not there yet when the sprite is given
      // the picture.
      next.page = std::make_shared<PicturePage>(file, 20, 40);

      DrawList list;
      list.setWaitsForPictures(false);
      const auto frame = [&] {
        list.clear();
        stage.draw(list);
        return boundsOf(list);
      };
      // This frame puts the wide picture on show, which is what a holding sprite falls back on
      // next.
      EXPECT_EQ(frame(), wide);
      sprite.setPicture(&next);
      const std::optional<Rect> reading = frame();
      seenReading = list.picturesLeftOut() > 0;
      if (seenReading) {
        EXPECT_EQ(reading, holds ? std::optional(wide) : std::nullopt) << "while the new picture is read";
      } else {
        EXPECT_EQ(reading, tall) << "read before the frame looked";
      }
      // Asking for the pixels finishes the reading, so the frames after it no longer depend on
      // timing.
      next.page->pixels();
      EXPECT_EQ(frame(), tall);
      EXPECT_EQ(frame(), tall);
    }
    EXPECT_TRUE(seenReading);
  }
  // The pictures are destroyed at the end of this test, before the fixture's stage, so the sprite
  // must let go of them first.
  sprite.setPicture(nullptr);
}

TEST_F(Controls, ACountEndsOnItsExactNumber) {
  Label& label = add<Label>({100, 30});
  // The number is odd and just below 2 to the 53rd, about 9.007e15: a double still holds it
  // exactly, a float would not.
  tween::count(label, 0, 9'000'000'000'000'001, 1);
  EXPECT_EQ(label.text(), "0");
  stage.runFor(1);
  EXPECT_EQ(label.text(), "9000000000000001");
}

}  // namespace
}  // namespace pelundo
