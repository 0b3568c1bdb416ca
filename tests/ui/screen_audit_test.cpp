/*
 * Builds small screens from labels, pictures and plates and pins down what auditScreen() reports
 * about them. The fixture supplies a stage with one window of depth 1, and the helpers add boxes
 * whose names come back in the findings as paths such as Window/plate. Apart from one Contains,
 * the expectations are ElementsAre or IsEmpty, so an extra finding or another order fails a test
 * just as a missing finding does. Pieces that are not meant to meet must therefore be placed clear
 * of one another.
 */
#include "ui/screen_audit.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/resources.h"
#include "widget_fixture.h"

namespace pelundo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ScreenAudit : public WidgetTest {
 protected:
  // A higher depth lies over a lower one: the tests put what covers into depth 2 or 3 and what is
  // covered into depth 1.
  Node& addWindow(int depth) {
    Node& node = *stage.root().addChild("Window");
    node.attach<Panel>(depth);
    return node;
  }
  static Label& addLabel(Node& parent, const std::string& text, Vec2 position = {}) {
    Label& label = *addBox(parent, "label", {200, 30}, position).attach<Label>();
    label.setText(text);
    return label;
  }
  static Node& addPicture(Node& parent, const std::string& name, Vec2 size, Vec2 position) {
    Node& node = addBox(parent, name, size, position);
    node.attach<Sprite>()->setPicture(&resources::addPicture("audit_" + name, platform::Image(40, 20)));
    return node;
  }
  static Node& addPlate(Node& parent, Vec2 size) {
    Node& plate = addBox(parent, "plate", size);
    plate.attach<Sprite>()->solid = true;
    return plate;
  }

  // The stage belongs to the base class, so it exists before this initializer adds a window to it.
  Node& window = addWindow(1);
};

TEST_F(ScreenAudit, FindsWhatLooksBroken) {
  // Label boxes are 200 by 30, and these rows stand 50 apart. Only "Metal" at (0, 0) and "12,000"
  // at (20, 4) are meant to collide.
  addLabel(window, "A text that is far too long for the little box it has, even in two small lines of it", {0, 300});
  addLabel(window, "Level {0}", {0, 250});
  addLabel(window, "\U00013000", {0, 200});
  addLabel(window, "Flat", {0, 150}).setHeight(6);
  addLabel(window, "Metal");
  addLabel(window, "12,000", {20, 4});
  addLabel(window, "Lost", {-2 * 400, 0});
  addLabel(window, "Récompenses", {0, -200}).node().setSize({40, 90});
  addPlate(window, {60, 60}).setPosition({660, 0});
  window.get("plate")->setHittable(true);

  // Findings follow the order in which the nodes were added. The colliding pair gives one finding,
  // told of the later label, and "Metal" gets none of its own.
  EXPECT_THAT(auditScreen(stage),
              ElementsAre(HasSubstr("is cut short"), HasSubstr("never filled in"), HasSubstr("has no glyph"),
                          HasSubstr("spills out"), HasSubstr("\"12,000\" overlaps Window/label \"Metal\""),
                          HasSubstr("\"Lost\" runs off"), HasSubstr("\"Récompenses\" breaks inside a word"),
                          "Window/plate lies off the screen"));

  // A large hittable plate in a higher window silences the findings beneath it and is not reported
  // for its own size.
  addPlate(addWindow(2), {3000, 3000}).setHittable(true);
  EXPECT_THAT(auditScreen(stage), IsEmpty());
}

TEST_F(ScreenAudit, FindsALabelThatShrankBelowTheSizeThatReadsWell) {
  // The box is as wide as the text wants at `fitsAt` pixels, so the label shrinks to about that size to fit.
  struct Case {
    float size;
    float fitsAt;
    bool isFound;
  };
  // Set at 20 px, text may shrink to 15 but not to 14. The last two cases are set at 13 and 14 px
  // and fit as they are: small text is no finding unless it shrank.
  for (const Case& each : {Case{20, 20, false}, Case{20, 15.2F, false}, Case{20, 13.2F, true}, Case{20, 14.2F, true},
                           Case{13, 13, false}, Case{14, 14, false}}) {
    Node& box = addWindow(1);
    Label& label = addLabel(box, "Honneur de la semaine", {0, 100});
    label.setStyle({.size = each.size});
    // Width goes with the font size: text that measures 200 at 20 px gets ceil(200 * 13.2 / 20) +
    // 1 = 133 for a fitsAt of 13.2. Measure after setStyle(), since the result is divided by that
    // size.
    label.node().setWidth(std::ceil(label.measure().x * each.fitsAt / each.size) + 1);
    const std::vector<std::string> findings = auditScreen(stage);
    if (each.isFound) {
      // Taking off 0.2 leaves the whole pixels the message shows, 13 for 13.2 and 14 for 14.2. The
      // 20 is fixed in the text, so a case that is found needs that size.
      EXPECT_THAT(findings, ElementsAre(HasSubstr(fmt::format("shrinks to {:.0f} of 20 px", each.fitsAt - 0.2F))))
          << each.fitsAt;
    } else {
      EXPECT_THAT(findings, IsEmpty()) << each.size << " fitting at " << each.fitsAt;
    }
    // The next case puts its label in the same place, where this one would still be lying.
    box.destroy();
  }
}

TEST_F(ScreenAudit, PassesWhatOnlySharesRoom) {
  // This box and the next coincide, but the second text keeps to the right side, so the letters do
  // not meet.
  addLabel(window, "Left", {0, 300});
  addLabel(window, "Right", {0, 300}).setAlign(Align::Right);
  addLabel(window, "Close below", {0, 280});
  addLabel(window, "Fading", {0, 300}).node().setAlpha(0.1F);
  addLabel(addWindow(2), "Another window", {0, 300});
  addLabel(window, "A player's very long name, cut on purpose", {0, 200}).setStyle({.overflow = Overflow::Ellipsis});

  addLabel(window, "Beneath a pop-up");
  addLabel(addPlate(window, {300, 100}), "On the pop-up");

  // The frame shows y from -230 to -170. The label at -80 in the scroll view lands on -280, the
  // very place of "Footer", but is clipped away there.
  Node& frame = addBox(window, "frame", {300, 60}, {0, -200});
  frame.attach<Panel>()->clips = true;
  Node& content = frame.addChild("view")->attach<ScrollView>()->node();
  addLabel(content, "Scrolled out of sight", {0, -80});
  addLabel(content, "Far down the list", {0, -900}).node().setHittable(true);
  addLabel(window, "Footer", {0, -280});

  EXPECT_THAT(auditScreen(stage), IsEmpty());
}

TEST_F(ScreenAudit, FindsTheGroundsTextThatAWidgetOfAnotherWindowHides) {
  Node& ground = addBox(window, "ground", {1000, 600}).attach<ScrollView>()->node();
  ground.component<ScrollView>()->axes = ScrollView::Axes::Both;
  addLabel(ground, "Metal Store", {0, 100}).setStyle({.floating = true});
  addLabel(ground, "Shipyard", {0, -100});
  addLabel(ground, "Vault", {300, 0});
  Node& hud = addWindow(2);
  addPlate(hud, {120, 40}).setPosition({0, 100});
  // A frame that is not filled hides nothing, nor does a plate of the ground's own window.
  addBox(hud, "frame", {120, 40}, {0, -100}).attach<Sprite>();
  addPlate(window, {120, 40}).setPosition({300, 0});

  // The stage stays the same for both calls, so the Ground argument alone decides whether the
  // covered text is reported.
  EXPECT_THAT(auditScreen(stage, Ground::MustBeReadable),
              ElementsAre("Window/ground/label \"Metal Store\" lies under Window/plate"));
  EXPECT_THAT(auditScreen(stage), IsEmpty());
}

TEST_F(ScreenAudit, FindsAHeadingThatAPlateOrBarDrawnAfterItCuts) {
  const auto addHeading = [](Node& parent, const std::string& text, Vec2 position) {
    addLabel(parent, text, position).setStyle({.size = 28, .bold = true, .heading = true});
  };
  // A label's box reaches 15 above and below its position. The bar from y 280 to 320 cuts the
  // heading that spans 305 to 335; the bar from 120 to 160 stays 5 clear of the one at 100; the
  // bar from -30 to 30 hides the one at 0 whole, which is no finding.
  addHeading(window, "Half under the bar", {0, 320});
  addHeading(window, "Under a faint bar", {0, 220});
  addHeading(window, "Clear of the bar", {0, 100});
  addHeading(window, "Beneath a window", {0, 0});
  addHeading(window, "Half under its own box", {0, -100});
  addLabel(window, "Plain text half under a box", {0, -200});
  Node& plate = addPlate(window, {300, 60});
  plate.setPosition({0, -300});
  addHeading(plate, "On its plate", {});
  // Starting at x = 0, this plate and the next cover the right half of a label each; only the
  // heading is reported, not the plain text.
  addPlate(window, {300, 60}).setPosition({150, -100});
  addPlate(window, {300, 60}).setPosition({150, -200});
  // The frame that marks a chosen button lies over its text.
  Node& button = addBox(window, "button", {300, 60}, {300, -300});
  button.setHittable(true);
  addHeading(button, "Chosen", {});
  addPlate(button, {300, 30}).setPosition({0, -10});

  Node& hud = addWindow(2);
  addPlate(hud, {1000, 40}).setPosition({0, 300});
  Node& faint = addPlate(hud, {1000, 40});
  faint.setPosition({0, 200});
  faint.component<Sprite>()->color.a = 80;
  addPlate(hud, {1000, 40}).setPosition({0, 140});
  addPlate(hud, {1000, 60}).setPosition({0, 0});

  // The cut within the window comes before the cut by the higher window, although its heading was
  // added later.
  EXPECT_THAT(auditScreen(stage), ElementsAre(R"(Window/label "Half under its own box" lies under Window/plate)",
                                              R"(Window/label "Half under the bar" lies under Window/plate)"));

  // A pop-up's backdrop hides all behind it.
  addPlate(addWindow(3), {3000, 3000}).setHittable(true);
  EXPECT_THAT(auditScreen(stage), IsEmpty());
}

TEST_F(ScreenAudit, FindsTextWrittenOnPlatesThatLetTheTextBeneathShowThrough) {
  // A map's name passes beneath a window's bar; the bar's title is written where the name lies.
  struct Case {
    std::vector<std::uint8_t> plates;
    bool isFound;
  };
  // What the plates let through together decides. 0xE6 is 230 of 255 and leaves 10% of the text
  // beneath, which is found. With 0xB0 under it, 31% of that 10% is left, about 3%, which passes.
  // Two plates of 0x60 leave 62% of 62%, about 39%, and are found.
  for (const Case& each : {Case{{0xD8}, true}, Case{{0xE6}, true}, Case{{0xFF}, false}, Case{{0xB0, 0xE6}, false},
                           Case{{0x60, 0x60}, true}}) {
    Node& ground = addWindow(1);
    addLabel(ground, "Starward", {0, 300});
    Node& bar = addWindow(2);
    for (const std::uint8_t alpha : each.plates) {
      Node& plate = addPlate(bar, {1334, 72});
      plate.setPosition({0, 300});
      plate.component<Sprite>()->color.a = alpha;
    }
    addLabel(bar, "Fortress battle", {0, 300});
    const std::vector<std::string> findings = auditScreen(stage);
    if (each.isFound) {
      EXPECT_THAT(findings, ElementsAre(R"(Window/label "Fortress battle" shows Window/label "Starward" through )"
                                        R"(Window/plate)"))
          << int(each.plates.front());
    } else {
      EXPECT_THAT(findings, IsEmpty()) << int(each.plates.front());
    }
    ground.destroy();
    bar.destroy();
  }
}

TEST_F(ScreenAudit, FindsTextThatRunsOverAPictureOrAControlBesideIt) {
  const auto grown = [](Node& parent, const std::string& text, Vec2 position) -> Label& {
    Label& label = addLabel(parent, text, position);
    label.setStyle({.overflow = Overflow::Grow});
    return label;
  };
  // Drawn before the text that grows over it, and after.
  addPicture(window, "icon", {40, 40}, {120, 300});
  grown(window, "A commander's long title", {0, 300});
  grown(window, "Another long heading", {0, 200});
  Node& close = addPlate(window, {40, 40});
  close.setPosition({110, 200});
  close.setName("closeBt");
  close.setHittable(true);
  close.attach<Button>();

  // A figure on its badge, a caption on its button, a tag on its own plate over the edge of a picture, text on a plate
  // over a picture, and a picture of another window.
  addPicture(window, "badge", {30, 30}, {0, 100});
  grown(window, "12,000,000", {0, 100});
  Node& button = addPicture(window, "button", {120, 50}, {0, 0});
  button.setHittable(true);
  grown(button, "A caption far wider than its button", {});
  addPicture(window, "ship", {100, 100}, {-300, 100});
  Node& tag = addBox(window, "tag", {64, 26}, {-300, 46});
  tag.attach<Sprite>()->solid = true;
  tag.attach<Label>()->setText("3/5");
  addPicture(window, "decor", {200, 100}, {300, -200});
  Node& plate = addPlate(window, {300, 100});
  plate.setPosition({300, -200});
  grown(plate, "Written on the plate", {-120, 0});
  grown(window, "Beneath a window", {0, -300});
  addPicture(addWindow(2), "cover", {40, 40}, {80, -300});
  // A faint ring on the sky, an outlined figure over a picture, and a chat box that the window opens over its content.
  addPicture(window, "ring", {100, 100}, {-300, -300}).component<Sprite>()->color.a = 0x30;
  grown(window, "Over a faint ring", {-200, -300});
  addPicture(window, "ship", {100, 100}, {300, 100});
  grown(window, "Fleet power 1,250,000", {400, 100})
      .setStyle({.overflow = Overflow::Grow, .effect = LabelStyle::Effect::Outline});
  grown(window, "Beneath the chat", {-400, 200});
  Node& chat = addBox(window, "chat", {100, 100}, {-300, 200});
  chat.attach<Panel>();
  addPicture(chat, "chatPlate", {100, 100}, {});

  // How many pixels the text runs over depends on the font, so only the words before and after the
  // number are checked. `at` is the path of the label's parent.
  const auto runsOver = [](const std::string& text, const std::string& neighbour, const std::string& at = "Window") {
    return AllOf(testing::StartsWith(fmt::format("{}/label \"{}\" runs ", at, text)),
                 testing::EndsWith(" px over Window/" + neighbour));
  };
  EXPECT_THAT(auditScreen(stage),
              ElementsAre(runsOver("A commander's long title", "icon"), runsOver("Another long heading", "closeBt")));

  // Without the plate between them, the text lies over the picture.
  plate.component<Sprite>()->solid = false;
  // Contains, because the two findings from above still stand.
  EXPECT_THAT(auditScreen(stage), testing::Contains(runsOver("Written on the plate", "decor", "Window/plate")));
}

}  // namespace
}  // namespace pelundo
