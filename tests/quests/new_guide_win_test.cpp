#include <gtest/gtest.h>

#include "app/contracts/base.h"
#include "app/contracts/battle.h"
#include "app/openers.h"
#include "app/prefs_name.h"
#include "app/state/build.h"
#include "app/state/player.h"
#include "engine/panel.h"
#include "engine/stage.h"
#include "harness/fake_features.h"
#include "platform/preferences.h"
#include "protocol/129_tutorial.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "quests/feature.h"
#include "quests/tutorial/new_guide_win.h"
#include "tables/font_config.h"
#include "tables/new_guide_config.h"
#include "texts/quests/new_guide_win.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

/// The rows of the base's tutorial, rewritten by each test to point into a window of its own.
constexpr int kGroup = 2;
constexpr int kFirstRow = 201;

/// A battle scene with one unit, army 1, among its units.
struct BattleFake final : FakeWindow, IBattle {
  using FakeWindow::FakeWindow;
  void initData() override {}
  void mapChange() override {}
  void showResNums(int, int, int) override {}
  Handle<Node> unitLayer() const override { return find("rigLayer"); }
  Handle<Node> unitOfArmy(std::int64_t armyId) const override { return armyId == 1 ? find("rigLayer/unit") : nullptr; }
};

struct NewGuideWinTest : HelperTest {
  void SetUp() override {
    registerQuests();
    HelperTest::SetUp();
    for (int step = 1; step <= 6; ++step) {
      new_guide_config& each = row(step);
      each = new_guide_config{};
      each.Id = kFirstRow + step - 1;
      each.NewGuideSortId = kGroup;
      each.Step = step;
      each.NextStep = step < 6 ? step + 1 : 0;
    }
    probe = &openFake<FakeWindow>("ProbeWin").node();
  }

  new_guide_config& row(int step) { return editRow(new_guide_config::GetObj(kFirstRow + step - 1)); }

  /// A control of ProbeWin, at a place of the screen's middle.
  Node& control(std::string name, Vec2 place, Vec2 size, bool isWidget = true) {
    Node& made = *probe->addChild(std::move(name));
    made.setPosition(place);
    made.setSize(size);
    if (isWidget) made.attach<Sprite>("ui_plate");
    return made;
  }

  void pointAt(int step, std::string_view path) {
    row(step).WinName = "ProbeWin";
    row(step).ControlName = std::string(path);
  }

  /// The first step marks a control of a scene that lies under the windows: the base or the map.
  /// The scene's name must outlive the test, as the window list keeps a view of it: a literal, not a temporary.
  void markOnScene(std::string_view scene, Vec2 size) {
    Node& target = *openFake<FakeWindow>(scene).node().addChild("target");
    target.setSize(size);
    target.attach<Sprite>("ui_plate");
    row(1).WinName = std::string(scene);
    row(1).ControlName = "target";
  }

  /// The HUD's row of eleven buttons, each 84 by 68, across the screen's middle at a height, as at its foot: too wide
  /// for even a narrowed box to stand beside it.
  std::vector<Node*> hudRowAcross(float y) {
    Node& hud = openFake<FakeWindow>("SysWin").node();
    std::vector<Node*> buttons;
    for (int index = -5; index <= 5; ++index) {
      Node& button = *hud.addChild(concat("button", index));
      button.setSize({84, 68});
      button.setPosition({84.0F * index, y});
      button.attach<Sprite>("ui_plate");
      button.attach<Button>();
      buttons.push_back(&button);
    }
    return buttons;
  }

  void start(int step = 1) {
    Common::userVo->new_step = step;
    Common::userVo->new_step_sortid = kGroup;
    IncClass::openNewGuideWin();
    wait(0.1);
  }

  NewGuideWin& guide() { return *opened<NewGuideWin>(); }
  int shownStep() { return guide().newGuideConfigVo->Step; }

  /// The steps reported since the last call.
  std::vector<int> reported() {
    std::vector<int> steps;
    while (const auto report = takeSent<send_now_new_guide>()) steps.push_back(report->step);
    return steps;
  }

  Node* probe = nullptr;
};

TEST_F(NewGuideWinTest, ATapOnAMarkedControlMovesOneRowOn) {
  control("box", {100, 50}, {200, 100});
  pointAt(1, "box");
  start();
  EXPECT_EQ(reported(), std::vector<int>{1});
  EXPECT_EQ(Common::userVo->new_step, 2);

  // Both the press and the release reach the frame; only the press moves on, so the second row is seen.
  tap("NewGuideWin/clickFrame");
  EXPECT_EQ(shownStep(), 2);
  EXPECT_EQ(reported(), std::vector<int>{2});
  EXPECT_EQ(Common::userVo->new_step, 3);
}

TEST_F(NewGuideWinTest, TheFrameAndArrowFollowTheirTarget) {
  Node& box = control("box", {100, 50}, {200, 100});
  pointAt(1, "box");
  row(1).TipName = "arrowUp";
  start();
  EXPECT_EQ(at("NewGuideWin/clickFrame")->position(), Vec2(100, 50));
  EXPECT_EQ(at("NewGuideWin/arrowUpBox")->position(), Vec2(100, 0));
  EXPECT_NEAR(at("NewGuideWin/clickFrame")->alpha(), 0.01F, 1e-6F);

  box.setPosition({-300, -80});
  wait(0.05);
  EXPECT_EQ(at("NewGuideWin/arrowUpBox")->position(), Vec2(-300, -130));
  box.setActive(false);
  wait(0.05);
  EXPECT_FALSE(isShown("NewGuideWin/clickFrame"));
  EXPECT_FALSE(guide().isShowNewGuide);
  EXPECT_FALSE(isShown("NewGuideWin/arrowUpBox"));
}

/// Where a shown node and the shown nodes below it lie on screen.
Rect seenOnScreen(const Node& node) {
  Rect seen = node.screenBox();
  for (const Handle<Node>& child : node.children()) {
    if (child->active()) seen = seen.united(seenOnScreen(*child));
  }
  return seen;
}

// Over the base the arrow keeps off the HUD's buttons as it does off the buildings' names: under a control of the base
// it moves in towards the control, as little as clears a button of the HUD that its glyph would reach. It stayed at
// the control's edge, (0,-120), 15 px into the button, as under the core's Upgrade at 1334 by 750, once the glide left
// the core lower, it lay 2 px into the HUD's second row of buttons.
TEST_F(NewGuideWinTest, AnArrowOverTheBaseLeavesTheHudsButtonsInSight) {
  markOnScene("CityWin", {80, 40});
  at("CityWin/target")->setPosition({0, -100});
  row(1).IsButton = true;
  row(1).TipName = "arrowUp";
  start();
  ASSERT_EQ(at("NewGuideWin/arrowUpBox")->position(), Vec2(0, -120));
  guide().endTutorial();
  wait(0.05);

  // The button's top lies 70 px below the control's edge, where the arrow's glyph swings down to 85 px.
  Node& button = *openFake<FakeWindow>("SysWin").node().addChild("raidBt");
  button.setSize({84, 68});
  button.setPosition({0, -190 - 34});
  button.attach<Sprite>("ui_plate");
  button.attach<Button>();
  start();
  // Up by 16 px, the least of its 2 px steps that clears the button.
  EXPECT_EQ(at("NewGuideWin/arrowUpBox")->position(), Vec2(0, -104));
}

// The text box stands where its row puts it, unless the frame or the arrow of the row would lie under it there: then
// it goes where they stay in sight, wholly on the screen, and back to its place once they have left it.
TEST_F(NewGuideWinTest, TheTextBoxLeavesTheFrameAndTheArrowInSight) {
  Node& target = control("box", {300, 200}, {120, 60});
  pointAt(1, "box");
  row(1).IsButton = true;
  row(1).TipName = "arrowDown";
  row(1).WinY = -200;
  start();
  Node& text = *at("NewGuideWin/newGuideBg");
  EXPECT_EQ(text.position(), Vec2(0, -200));

  const Rect screen{Vec2{0}, stage().screen().pixels};
  // Under the middle of the box, under the speaker at its left, under its right end and under it at the screen's foot.
  for (const Vec2 place : {Vec2(0, -200), Vec2(-330, -150), Vec2(400, -260), Vec2(0, -340)}) {
    SCOPED_TRACE(testing::Message() << place.x << "," << place.y);
    target.setPosition(place);
    wait(0.05);
    const Rect box = text.screenBox().united(at("NewGuideWin/newGuideBg/npcImg_0")->screenBox());
    EXPECT_FALSE(box.overlaps(at("NewGuideWin/clickFrame")->screenBox()));
    EXPECT_FALSE(box.overlaps(seenOnScreen(*at("NewGuideWin/arrowDownBox"))));
    EXPECT_TRUE(screen.contains(box));
    EXPECT_TRUE(isShown("NewGuideWin/newGuideBg"));
  }
  target.setPosition({300, 200});
  wait(0.05);
  EXPECT_EQ(text.position(), Vec2(0, -200));
}

// Marks that lie beside the box leave it at its row's place, frame after frame: the battle's move marker, whose ring
// spreads past the reticle as it fades, under the box, and the tapping hand above the plate, beside the speaker who
// rises over it. The box stepped aside each time that the ring reached it, and for the hand in the room beside her.
TEST_F(NewGuideWinTest, TheTextBoxStandsStillBesideMarksThatLieOffIt) {
  Node& battle = openFake<BattleFake>("Battle").node();
  battle.addChild("rigLayer");
  control("area", {500, -250}, {80, 60});
  pointAt(1, "area");
  row(1).IsArea = true;
  struct Case {
    const char* mark;
    Vec2 box, marker, hand;
  };
  for (const Case& each : {Case{"ring", {0, 200}, {1, -60}, {}}, Case{"hand", {0, -200}, {}, {200, -20}}}) {
    SCOPED_TRACE(each.mark);
    row(1).WinX = int(each.box.x);
    row(1).WinY = int(each.box.y);
    row(1).Battle_MapX = int(each.marker.x);
    row(1).Battle_MapY = int(each.marker.y);
    row(1).Click_Pic = each.hand == Vec2{} ? "" : "GuideTapHint";
    row(1).OffsetX = int(each.hand.x);
    row(1).OffsetY = int(each.hand.y);
    start();
    const Node& text = *at("NewGuideWin/newGuideBg");
    for (int frame = 0; frame < 100; ++frame) {
      wait(1.0 / 60);
      ASSERT_EQ(text.position(), each.box) << "at frame " << frame;
    }
    guide().endTutorial();
    wait(0.05);
  }
}

// A button of the HUD, the player's name that the HUD writes beside them, a building's name, its picture or a button
// beside it on the base's ground under the box at its row's place: the box stands just above it, the nearest place
// that leaves it in sight. It stayed at (0,-200) over the whole of a building's Build button, as at 1024 by 768 it lay
// 4 px over the Shipyard's.
TEST_F(NewGuideWinTest, TheTextBoxLeavesTheHudsButtonsAndTheBuildingsNamesInSight) {
  row(1).IsMustClick = true;
  row(1).WinY = -200;
  struct Case {
    std::string_view scene, holder, name;
    bool isText;
  };
  for (const Case& each : {Case{"SysWin", "", "mailBt", false}, Case{"SysWin", "AnchorTopLeft", "coordinateLab", true},
                           Case{"CityWin", "", "buildName", true}, Case{"CityWin", "", "buildBt", false},
                           Case{"CityWin", "", "unlockBt", false}}) {
    SCOPED_TRACE(each.name);
    Node& place = openFake<FakeWindow>(each.scene).node();
    Node& holder = each.holder.empty() ? place : *place.addChild(std::string(each.holder));
    Node& under = *holder.addChild(std::string(each.name));
    under.setSize({84, 68});
    under.setPosition({0, -200});
    // Just above it: its top, the room that the box keeps, and the half of the plate below the box's middle.
    float top = -200 + 34;
    if (!each.isText) {
      under.attach<Sprite>("ui_plate");
      under.attach<Button>();
    } else {
      const Handle<Label> name = under.attach<Label>();
      name->setText("Academy [Lv.1]");
      top = -200 + name->textBox().max.y;
    }
    start();
    const Vec2 box = at("NewGuideWin/newGuideBg")->position();
    EXPECT_EQ(box.x, 0);
    EXPECT_NEAR(box.y, top + 12 + 88, 1e-3);
    guide().endTutorial();
    place.destroy();
    wait(0.05);
  }
}

// Where each place that leaves the HUD's row of buttons in sight hides a building's name that the box's own place
// leaves in sight, the box still leaves the buttons in sight, and hides as few of the names as it can: just above
// them, over one. It stayed at its own place, (0,-200), over seven of the buttons, as the first row of the base's
// tutorial at 1334 by 750 lay over eight of the HUD's buttons at the screen's foot.
TEST_F(NewGuideWinTest, TheTextBoxLeavesTheHudsButtonsInSightWhereEachPlaceThatDoesHidesAName) {
  row(1).IsMustClick = true;
  row(1).WinY = -200;
  row(1).BoxWidth = 520;
  const std::vector<Node*> buttons = hudRowAcross(-200);
  // Above the buttons the box finds no place between the names, which lie nearer together than it is wide and tall.
  Node& base = openFake<FakeWindow>("CityWin").node();
  for (const float y : {-40.0F, 140.0F, 300.0F}) {
    for (const float x : {-600.0F, -300.0F, 0.0F, 300.0F, 600.0F}) {
      Node& name = *base.addChild("buildName");
      name.setSize({60, 24});
      name.setPosition({x, y});
      name.attach<Label>()->setText("Vault");
    }
  }
  start();
  const Node& box = *at("NewGuideWin/newGuideBg");
  EXPECT_EQ(box.position().x, 0);
  EXPECT_NEAR(box.position().y, -200 + 34 + 12 + 88, 1e-3);
  for (const Node* button : buttons) EXPECT_FALSE(box.screenBox().overlaps(button->screenBox())) << button->name();
}

// Where the whole box hides a name wherever it goes, above the HUD's row of buttons, a narrower one that leaves it in
// sight stands beside it, its speaker within it, while the row's words still fit it; longer words, which would run
// past its plate's foot there, 26 pixels in the box of 640, keep the whole box, which hides the name as little as it
// can, just above the buttons.
TEST_F(NewGuideWinTest, TheTextBoxNarrowsWhereTheWholeOneHidesANameAndItsWordsStillFit) {
  row(1).IsMustClick = true;
  row(1).WinY = -200;
  hudRowAcross(-200);
  Node& base = openFake<FakeWindow>("CityWin").node();
  Rect nameRight{Vec2{0}, Vec2{0}};
  for (const float y : {-40.0F, 140.0F, 300.0F}) {
    Node& name = *base.addChild("buildName");
    name.setSize({60, 24});
    name.setPosition({-40, y});
    const Handle<Label> label = name.attach<Label>();
    label->setText("Vault");
    nameRight = Rect{name.position() + label->textBox().min, name.position() + label->textBox().max};
  }
  font_config& words = editRow(font_config::findFirst(
      [](const font_config& each) { return each.key == "new_guide_config_storyinfo_" + std::to_string(kFirstRow); }));
  const std::string shortWords = words.translate;
  const std::string longWords =
      "Your base makes everything your fleet needs: metal from the mines, particles from the wells, credits from "
      "trade and ships from the yard. Raise the core first, since every other building waits on its level, and keep "
      "your stores full.";
  struct Case {
    const std::string& words;
    float width;
    Vec2 place;
  };
  const float aboveButtons = -200 + 34 + 12 + 88;
  for (const Case& each :
       {Case{shortWords, 640, {nameRight.max.x + 12 + 320, aboveButtons}}, Case{longWords, 860, {0, aboveButtons}}}) {
    SCOPED_TRACE(each.width);
    words.translate = each.words;
    start();
    const Node& box = *at("NewGuideWin/newGuideBg");
    EXPECT_EQ(box.size().x, each.width);
    EXPECT_NEAR(box.position().x, each.place.x, 1e-3);
    EXPECT_NEAR(box.position().y, each.place.y, 1e-3);
    // The words end above the plate's foot.
    const Node& text = *at("NewGuideWin/newGuideBg/newGuideInfo");
    EXPECT_GE(text.toParent().apply(text.box()).min.y, -box.size().y / 2 + 12);
    guide().endTutorial();
    wait(0.05);
  }
}

// The halo that rises behind the speaker hides what lies under its rings as the box does: the box moves off the
// player's name beside the HUD's buttons, which only the rings would cover at its row's place.
TEST_F(NewGuideWinTest, TheSpeakersHaloLeavesThePlayersNameInSight) {
  row(1).IsMustClick = true;
  row(1).WinY = -200;
  row(1).ShowPic = "guide_ping";
  start();
  const Node& halo = *at("NewGuideWin/newGuideActImg1");
  const Node& box = *at("NewGuideWin/newGuideBg");
  const Node& speaker = *at("NewGuideWin/newGuideBg/npcImg_0");
  const Rect rings = halo.box();
  const float ringsTop = halo.position().y + rings.max.y;
  const float speakerTop = box.position().y + speaker.position().y + speaker.size().y / 2;
  ASSERT_GT(ringsTop - speakerTop, 40);
  const Vec2 ringsPlace = halo.position();
  guide().endTutorial();
  wait(0.05);

  // The name stands above the speaker, within the rings' reach.
  Node& name = *openFake<FakeWindow>("SysWin").node().addChild("AnchorTopLeft")->addChild("coordinateLab");
  const Handle<Label> text = name.attach<Label>();
  text->setText("Orion Reach (51,47)");
  name.setPosition(Vec2(ringsPlace.x, (ringsTop + speakerTop) / 2));
  start();
  const Rect nameBox = text->textBox();
  const Rect nameSeen{name.position() + nameBox.min, name.position() + nameBox.max};
  const Vec2 ringsNow = at("NewGuideWin/newGuideActImg1")->position();
  EXPECT_FALSE(Rect(ringsNow + rings.min, ringsNow + rings.max).overlaps(nameSeen))
      << "rings at " << ringsNow.x << "," << ringsNow.y;
  // It went down, just far enough for the rings to clear the name.
  EXPECT_NEAR(ringsNow.y + rings.max.y, nameSeen.min.y - 12, 1e-3);
  EXPECT_TRUE(isShown("NewGuideWin/newGuideActImg1"));
}

// A row in a window keeps the rows of the window's list in sight, as a raider's guild beneath the box; a row that the
// list has scrolled beyond its edge counts for nothing.
TEST_F(NewGuideWinTest, TheTextBoxLeavesTheRowsOfAWindowsListInSight) {
  control("box", {300, 250}, {80, 40});
  pointAt(1, "box");
  row(1).WinY = -200;
  Node& frame = *probe->addChild("frame");
  frame.setSize({600, 80});
  frame.setPosition({0, -210});
  frame.attach<Panel>()->clips = true;
  Node& rows = frame.addChild("list")->attach<ScrollView>()->node();
  const auto addRow = [&](std::string name, float y) {
    Node& line = *rows.addChild(std::move(name));
    line.setPosition({0, y + 210});
    line.setSize({300, 24});
    const Handle<Label> guild = line.attach<Label>();
    guild->setText("No guild");
    return guild;
  };
  // The fourth row lies under the box at its place, and a fifth, which the list's edge cuts off, under the place
  // just above it.
  const float top = -200 + addRow("fourth", -200)->textBox().max.y;
  addRow("fifth", -100);
  start();
  const Vec2 box = at("NewGuideWin/newGuideBg")->position();
  EXPECT_EQ(box.x, 0);
  EXPECT_NEAR(box.y, top + 12 + 88, 1e-3);
}

TEST_F(NewGuideWinTest, ATargetThatDrawsNothingIsPointedAtItsMiddle) {
  control("group", {100, 50}, {200, 100}, false);
  pointAt(1, "group");
  row(1).TipName = "arrowUp";
  start();
  // Without a widget the target has no size to point below, whatever its box.
  EXPECT_EQ(at("NewGuideWin/arrowUpBox")->position(), Vec2(100, 50));
}

TEST_F(NewGuideWinTest, APressOnTheFrameOfAClickStepClicksItsTargetOnce) {
  int clicks = 0;
  Node& button = control("button", {0, 0}, {120, 60});
  button.setOnClick({probe, [&] { ++clicks; }});
  pointAt(1, "button");
  row(1).IsButton = true;
  start();
  Node& frame = *at("NewGuideWin/clickFrame");
  frame.press(false);
  EXPECT_EQ(clicks, 0);
  frame.press(true);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(shownStep(), 2);

  // A handler that fails leaves the step where it is.
  Node& broken = control("broken", {0, 0}, {120, 60});
  broken.setOnClick({probe, [] { fail("the window is not ready"); }});
  pointAt(2, "broken");
  row(2).IsButton = true;
  start(2);
  at("NewGuideWin/clickFrame")->press(true);
  EXPECT_EQ(shownStep(), 2);
}

TEST_F(NewGuideWinTest, APressStepHandsBothPressAndReleaseToItsTarget) {
  std::vector<bool> presses;
  Node& lever = control("lever", {0, 0}, {120, 60});
  lever.setOnPress({probe, [&](bool down) { presses.push_back(down); }});
  pointAt(1, "lever");
  row(1).IsPress = true;
  row(1).IsMustClick = true;
  row(1).TipName = "arrowDown";
  start();
  Node& frame = *at("NewGuideWin/clickFrame");
  // While the finger holds the control, its arrow leaves what the control shows above it.
  EXPECT_TRUE(isShown("NewGuideWin/arrowDownBox"));
  frame.press(true);
  wait(0.05);
  EXPECT_FALSE(isShown("NewGuideWin/arrowDownBox"));
  frame.press(false);
  wait(0.05);
  EXPECT_TRUE(isShown("NewGuideWin/arrowDownBox"));
  EXPECT_EQ(presses, (std::vector<bool>{true, false}));
  // Neither the frame nor the catcher moves a press step on.
  at("NewGuideWin/clickBox")->press(true);
  EXPECT_EQ(shownStep(), 1);
  // Nor does the countdown press the target, which no release would ever let go: the step waits for the player.
  wait(21);
  EXPECT_EQ(presses, (std::vector<bool>{true, false}));
  EXPECT_EQ(shownStep(), 1);
}

TEST_F(NewGuideWinTest, AClickStepWithoutAFrameWaitsForACallFromElsewhere) {
  control("label", {0, 0}, {120, 60}, false);
  pointAt(1, "label");
  row(1).IsButton = true;
  row(1).IsMustClick = true;
  start();
  EXPECT_FALSE(isShown("NewGuideWin/clickFrame"));
  wait(11);
  EXPECT_EQ(shownStep(), 1);
  guide().sendGetNextSetp();
  EXPECT_EQ(shownStep(), 2);
}

TEST_F(NewGuideWinTest, AMissingTargetIsLookedForAgainAndReportedOnceFound) {
  pointAt(1, "later");
  start();
  wait(12);
  EXPECT_TRUE(reported().empty());
  EXPECT_GE(guide()._autoTimeNum, 9);
  control("later", {0, 0}, {80, 80});
  wait(0.15);
  EXPECT_EQ(reported(), std::vector<int>{1});
  EXPECT_TRUE(isShown("NewGuideWin/clickFrame"));
}

TEST_F(NewGuideWinTest, ATextStepGoesOnAtATapOrByItselfAfterTenSeconds) {
  row(1).IsMustClick = true;
  row(2).IsMustClick = true;
  start();
  EXPECT_EQ(textAt("NewGuideWin/newGuideBg/retimeLab"), "9");
  tap("NewGuideWin/clickBox");
  EXPECT_EQ(shownStep(), 2);
  wait(9.5);
  EXPECT_EQ(shownStep(), 2);
  wait(1.5);
  EXPECT_EQ(shownStep(), 3);
}

// A row that came by itself ignores a tap at that moment, which the player began for the row that went: the second
// row is read before a tap moves it on, on the catcher as on the frame.
TEST_F(NewGuideWinTest, ARowThatCameByItselfIgnoresATapMeantForTheRowBefore) {
  row(1).IsMustClick = true;
  control("box", {100, 50}, {200, 100});
  pointAt(2, "box");
  row(3).IsMustClick = true;
  row(4).IsMustClick = true;
  start();
  const auto untilItMovesOn = [&] {
    const int was = shownStep();
    for (int frames = 0; frames < 1000 && shownStep() == was; ++frames) wait(1.0 / 60);
    // The marks are on their control from the next frame.
    wait(0.05);
  };
  // The row that came by itself stays at a tap at once and at one 0.6 s after it came, as late as a player taps the
  // row that he saw go, and goes on at one past the second after it came.
  const auto tapsThrice = [&](const char* path, int cameStep) {
    untilItMovesOn();
    ASSERT_EQ(shownStep(), cameStep);
    tap(path);
    EXPECT_EQ(shownStep(), cameStep);
    wait(0.55);
    tap(path);
    EXPECT_EQ(shownStep(), cameStep);
    wait(0.5);
    tap(path);
    EXPECT_EQ(shownStep(), cameStep + 1);
  };
  tapsThrice("NewGuideWin/clickFrame", 2);
  tapsThrice("NewGuideWin/clickBox", 4);
}

// The count to moving on stands only on a row that something moves on at 0; a row that marks an area or tells
// without a catcher waits for what the player does elsewhere, and shows no count that runs out to nothing.
TEST_F(NewGuideWinTest, OnlyARowThatMovesOnByItselfShowsItsCount) {
  control("box", {100, 50}, {200, 100}).setOnClick({probe, [] {}});
  const struct {
    const char* kind;
    bool hasControl, isButton, isArea, isMustClick, counts;
  } rows[] = {
      {"a text with a catcher", false, false, false, true, true},
      {"a text without one", false, false, false, false, false},
      {"a lit control", true, false, false, false, true},
      {"a marked area", true, false, true, false, false},
      {"a control to click", true, true, false, true, true},
  };
  for (const auto& each : rows) {
    SCOPED_TRACE(each.kind);
    new_guide_config& first = row(1);
    first.WinName = each.hasControl ? "ProbeWin" : "";
    first.ControlName = each.hasControl ? "box" : "";
    first.IsButton = each.isButton;
    first.IsArea = each.isArea;
    first.IsMustClick = each.isMustClick;
    start();
    EXPECT_EQ(isShown("NewGuideWin/newGuideBg/retimeLab"), each.counts);
    EXPECT_EQ(isShown("NewGuideWin/newGuideBg/retimeIcon"), each.counts);
    wait(11);
    EXPECT_EQ(shownStep(), each.counts ? 2 : 1);
    guide().endTutorial();
    wait(0.1);
  }
}

// The first words come while the loading screen still covers the map: their count starts once it has gone.
TEST_F(NewGuideWinTest, TheCountWaitsForTheLoadingScreen) {
  row(1).IsMustClick = true;
  Node& loading = openFake<FakeWindow>(WinName::LoadingWin).node();
  start();
  wait(12);
  EXPECT_EQ(shownStep(), 1);
  EXPECT_EQ(textAt("NewGuideWin/newGuideBg/retimeLab"), "10");
  loading.destroy();
  wait(9.5);
  EXPECT_EQ(shownStep(), 1);
  wait(1.5);
  EXPECT_EQ(shownStep(), 2);
}

TEST_F(NewGuideWinTest, ATestBuildNeverMovesOnByItself) {
  Common::IsTest = true;
  row(1).IsMustClick = true;
  start();
  wait(15);
  EXPECT_EQ(shownStep(), 1);
  EXPECT_EQ(textAt("NewGuideWin/newGuideBg/retimeLab"), "10");
  Common::IsTest = false;
}

TEST_F(NewGuideWinTest, TheEndsOfATutorial) {
  // A report-only row hides the overlay and is told once.
  row(1).IsSpecialNewStep = true;
  start();
  EXPECT_FALSE(isShown("NewGuideWin"));
  EXPECT_EQ(reported(), std::vector<int>{1});
  EXPECT_TRUE(Common::isSpecialNewStep);
  EXPECT_EQ(Common::userVo->new_step, 2);

  // The last row leaves nothing pending, and a tap on it ends the tutorial.
  row(6).IsMustClick = true;
  start(6);
  EXPECT_EQ(Common::userVo->new_step, 0);
  tap("NewGuideWin/clickBox");
  EXPECT_FALSE(opened<NewGuideWin>());
  EXPECT_EQ(Common::userVo->new_step_sortid, 0);

  // Progress that names no row ends it too.
  start(9);
  EXPECT_FALSE(opened<NewGuideWin>());
  EXPECT_EQ(Common::userVo->new_step, 0);
  EXPECT_EQ(Common::userVo->new_step_sortid, 0);
}

TEST_F(NewGuideWinTest, NothingPendingClosesTheOverlayAndLeavesTheProgress) {
  row(1).IsMustClick = true;
  start();
  Common::userVo->new_step = 0;
  guide().sendGetNextSetp();
  EXPECT_FALSE(opened<NewGuideWin>());
  EXPECT_EQ(Common::userVo->new_step_sortid, kGroup);
}

// The glow behind the text box goes with it, or it would shine over the window.
TEST_F(NewGuideWinTest, ABaseTargetHidesWhileAWindowCoversTheBase) {
  markOnScene("CityWin", {150, 150});
  row(1).IsButton = true;
  row(1).ShowPic = "guide_ping";
  start();
  const auto marks = {"NewGuideWin/clickFrame", "NewGuideWin/newGuideActImg1"};
  for (const char* mark : marks) EXPECT_TRUE(isShown(mark)) << mark;
  FakeUi& bag = openFake<FakeUi>("BagWin");
  wait(0.05);
  for (const char* mark : marks) EXPECT_FALSE(isShown(mark)) << mark;
  bag.node().destroy();
  wait(0.05);
  for (const char* mark : marks) EXPECT_TRUE(isShown(mark)) << mark;
  EXPECT_EQ(reported(), std::vector<int>{1});
}

// A mark on the map, such as the area round a fleet that the player must drag, with its text, hides under a window.
TEST_F(NewGuideWinTest, AMapTargetHidesWhileAWindowCoversTheMap) {
  markOnScene("Map", {120, 120});
  row(1).IsArea = true;
  start();
  const auto marks = [this] { return isShown("NewGuideWin/tipMovie") && isShown("NewGuideWin/newGuideBg"); };
  EXPECT_TRUE(marks());
  openFake<FakeUi>("MapTipWin");
  wait(0.05);
  EXPECT_TRUE(marks());
  FakeUi& bag = openFake<FakeUi>("BagWin");
  wait(0.05);
  EXPECT_FALSE(isShown("NewGuideWin/tipMovie"));
  EXPECT_FALSE(isShown("NewGuideWin/newGuideBg"));
  bag.node().destroy();
  wait(0.05);
  EXPECT_TRUE(marks());
  EXPECT_EQ(reported(), std::vector<int>{1});
}

TEST_F(NewGuideWinTest, AMarkedControlOfABuildingBringsThatBuildingIntoView) {
  // The building's own button, or one deep in its level-up box: either way the base scrolls to the building.
  for (const std::string_view path :
       {"buildPanel/movePanel/coreBox/buildBt", "buildPanel/movePanel/coreBox/lvUpBox/buildQuickUpBt"}) {
    SCOPED_TRACE(path);
    CityFake& city = openFake<CityFake>("CityWin");
    city.buildPanel = city.node().addChild("buildPanel")->attach<ScrollView>();
    city.buildPanel->bounded = false;
    city.movePanel = city.buildPanel->node().addChild("movePanel");
    Node& core = *city.movePanel->addChild("coreBox");
    core.setPosition({100, 50});
    core.attach<IBuild>();
    for (Node* button : {&*core.addChild("buildBt"), &*core.addChild("lvUpBox")->addChild("buildQuickUpBt")}) {
      button->setSize({60, 60});
      button->attach<Sprite>("ui_plate");
    }
    row(1).WinName = "CityWin";
    row(1).ControlName = std::string(path);
    row(1).IsButton = true;
    start();
    wait(1);
    EXPECT_EQ(city.movePanel->position(), Vec2(-100, -50));
    city.node().destroy();
    wait(0.05);
  }
}

TEST_F(NewGuideWinTest, ARowThatWaitsForABattleIsPassedOverInsideOne) {
  openFake<BattleFake>("Battle");
  row(1).IsServerStep = true;
  row(2).IsMustClick = true;
  start();
  EXPECT_EQ(shownStep(), 2);
  EXPECT_EQ(reported(), std::vector<int>{2});
}

TEST_F(NewGuideWinTest, TheMoveMarkerIsReachedWithinEightyUnits) {
  Node& battle = openFake<BattleFake>("Battle").node();
  Node& unit = *battle.addChild("rigLayer")->addChild("unit");
  unit.setPosition({400, 300});
  for (const int step : {1, 2}) {
    row(step).Battle_TargetArmyId = 1;
    row(step).Battle_MapX = 500;
    row(step).Battle_MapY = 300;
  }
  row(2).Battle_MapX = 900;
  start();
  const Handle<Node> marker = at("Battle/rigLayer/BattlePlaceEffect");
  EXPECT_EQ(marker->position(), Vec2(500, 300));
  wait(0.5);
  EXPECT_EQ(shownStep(), 1);

  unit.setPosition({421, 300});
  wait(0.25);
  EXPECT_FALSE(marker);
  EXPECT_EQ(shownStep(), 2);
  // The next row puts a new marker where it says.
  EXPECT_EQ(at("Battle/rigLayer/BattlePlaceEffect")->position(), Vec2(900, 300));
}

TEST_F(NewGuideWinTest, OnlyTheLaterTutorialsMayBeLeft) {
  row(1).IsMustClick = true;
  start();
  EXPECT_FALSE(isShown("NewGuideWin/newGuideBg/exitBt"));

  editRow(new_guide_config::GetObj(kFirstRow)).NewGuideSortId = 3;
  Common::userVo->new_step = 1;
  Common::userVo->new_step_sortid = 3;
  guide().sendGetNextSetp();
  EXPECT_TRUE(isShown("NewGuideWin/newGuideBg/exitBt"));
  tap("NewGuideWin/newGuideBg/exitBt");
  EXPECT_THAT(question(), testing::HasSubstr(Inter(text::LeaveTutorial)));

  // Left for good: the unlocks that follow start no tutorial.
  tap("ConfirmWin/noTipBt");
  tap("ConfirmWin/confirmBt");
  EXPECT_FALSE(opened<NewGuideWin>());
  receive(recv_send_step{.new_step = 1, .new_step_sort_id = 4});
  EXPECT_FALSE(opened<NewGuideWin>());
  EXPECT_EQ(Common::userVo->new_step, 0);
}

}  // namespace
}  // namespace pelundo
