#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <thread>

#include "engine/input_router.h"
#include "engine/panel.h"
#include "engine/stage.h"
#include "expected_faults.h"
#include "platform/text.h"
#include "ui/label.h"
#include "ui/screen_audit.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

class Layout : public testing::Test {
 protected:
  void TearDown() override {
    templates::setTranslator({});
    templates::showSamples(false);
  }

  /// Declares the layouts, in which "@" stands for a name that no other test uses, and makes the template "@".
  Node& make(const std::string& xml) {
    static int count = 0;
    name = fmt::format("Test{}x", ++count);
    templates::add(replaceAll(xml, "@", name), "test.xml");
    made = templates::make(name, stage.root());
    stage.runFrame();
    return made;
  }

  /// Left, top, width and height, from the top left of what was made.
  std::array<int, 4> rectOf(std::string_view path) const {
    const Rect rect = made->get(path)->screenBox();
    const Vec2 corner = rect.min - made->screenBox().min;
    return {roundToInt(corner.x), roundToInt(corner.y), roundToInt(rect.width()), roundToInt(rect.height())};
  }

  /// A tag given the text draws it at its full size, and keeps its plate's padding of 8 on either side.
  static void expectPaddedAtFullSize(Label& tag, const std::string& text) {
    tag.setText(text);
    const Rect box = tag.node().box();
    const Rect written = tag.textBox();
    EXPECT_EQ(tag.shaped().fontSize, tag.style().size) << text;
    EXPECT_GE(roundToInt(written.min.x - box.min.x), 8) << text;
    EXPECT_GE(roundToInt(box.max.x - written.max.x), 8) << text;
  }

  /// Fills the list at `path` with more rows of the template "@" + `row` than it shows: its scroll bar shows, and the
  /// screen audit finds it over none of them.
  Handle<Node> showsBarClearOfRows(const std::string& path, const std::string& view, const std::string& row) {
    for (int count = 0; count < 6; ++count) templates::make(name + row, made->get(path));
    stage.runFrame();
    stage.runFrame();
    const Handle<Node> bar = made->get<ScrollView>(view)->indicator();
    EXPECT_TRUE(bar && bar->activeInTree()) << path;
    EXPECT_THAT(auditScreen(stage), IsEmpty()) << path;
    return bar;
  }

  static std::vector<std::string> childNames(const Node& parent) {
    std::vector<std::string> names;
    for (const Handle<Node>& child : parent.children()) names.push_back(child->name());
    return names;
  }

  Stage stage;
  std::string name;
  Handle<Node> made;
};

TEST_F(Layout, BoxesShareOutTheirRoomAndDissolve) {
  Node& root = make(R"(
    <Column name="@" size="400 300" pad="10" gap="20">
      <Row height="50" gap="10">
        <Stack name="fixed" width="70"/><Stack name="one" grow="1"/><Stack name="two" grow="2" margin="20 5 0 5"/>
      </Row>
      <Row height="20" justify="spread"><Stack name="first" width="25%"/><Stack name="last" size="30 10" self="end"/></Row>
      <Cells columns="3" gap="10" cell="fill 40"><Repeat var="n" in="1..4"><Stack name="cell$n"/></Repeat></Cells>
      <Stack name="badge" size="20" place="bottom-right" at="-5 5"/>
    </Column>)");
  EXPECT_EQ(root.childCount(), 10);
  EXPECT_THAT(rectOf("fixed"), ElementsAre(10, 10, 70, 50));
  EXPECT_THAT(rectOf("one"), ElementsAre(90, 10, 90, 50));
  EXPECT_THAT(rectOf("two"), ElementsAre(210, 15, 180, 40));
  EXPECT_THAT(rectOf("first"), ElementsAre(10, 80, 93, 20));
  EXPECT_THAT(rectOf("last"), ElementsAre(360, 90, 30, 10));
  EXPECT_THAT(rectOf("cell3"), ElementsAre(270, 120, 120, 40));
  EXPECT_THAT(rectOf("cell4"), ElementsAre(10, 170, 120, 40));
  EXPECT_THAT(rectOf("badge"), ElementsAre(375, 275, 20, 20));
}

TEST_F(Layout, WidgetsHangWhereTheirPathsSayAndStayWhereTheyAreWritten) {
  Node& root = make(R"(
    <Column name="@" width="100" gap="0">
      <Stack path="a/b/top" height="10"><Stack path="../beside"/><Stack path="/atRoot"/></Stack>
      <Column under="a"><Stack name="middle" height="20"/></Column>
      <Stack path="a/b" height="30" hidden="true"/>
    </Column>)");
  EXPECT_THAT(childNames(root), ElementsAre("a", "atRoot"));
  EXPECT_THAT(childNames(root.get("a/b")), ElementsAre("top", "beside"));
  EXPECT_THAT(rectOf("a/b/top"), ElementsAre(0, 0, 100, 10));
  EXPECT_THAT(rectOf("a/middle"), ElementsAre(0, 10, 100, 20));
  EXPECT_FALSE(root.get("a/b/top")->activeInTree());
}

TEST_F(Layout, APlateNeverCoversWhatIsWrittenOnIt) {
  make(R"(
    <Column name="@" width="100">
      <Pressable path="box/above" height="50"/>
      <Stack image="ui_card" hit="true" height="50"><Pressable path="box/onPlate"/></Stack>
    </Column>)");
  EXPECT_EQ(stage.hitTest(made->get("box/onPlate")->screenBox().centre()), made->get("box/onPlate"));
}

TEST_F(Layout, PlatesAllOverALargeLayoutCoverNothingWrittenOnThem) {
  // Plates of many sizes and places, meeting at their edges; what is written on each hangs under one node that comes
  // before them all.
  make(R"(
    <Column name="@" width="1300" gap="0">
      <Pressable path="box/above" height="30"/>
      <Repeat var="row high" in="1|67, 2|61, 3|73, 4|90, 5|77, 6|64">
        <Row height="$high" gap="0">
          <Repeat var="n wide" in="1|71, 2|97, 3|131, 4|64, 5|88, 6|120">
            <Stack image="ui_card" hit="true" width="$wide">
              <Pressable path="box/on${row}x$n" size="24" place="bottom-right"/>
            </Stack>
          </Repeat>
          <Stack image="ui_card" hit="true" grow="1">
            <Pressable path="box/wide$row" size="24" place="top-right"/>
          </Stack>
        </Row>
      </Repeat>
      <Stack image="ui_card" hit="true" height="48"><Pressable path="box/last" size="24" place="right"/></Stack>
    </Column>)");
  std::vector<std::string> covered;
  for (const Handle<Node>& written : made->get("box")->children()) {
    if (stage.hitTest(written->screenBox().centre()) != written) covered.push_back(written->name());
  }
  EXPECT_THAT(covered, IsEmpty());
}

TEST_F(Layout, AWindowAndTheRowsOfItsListFollowTheScreen) {
  make(R"(
    <Layouts>
      <Window name="@">
        <Row gap="0">
          <ScrollList path="AnchorCenter/clip/view/list" cell="fill 50"/>
          <Stack path="AnchorLeft/side" width="334"/>
        </Row>
        <Stack name="middle" size="100" place="center"/>
      </Window>
      <Row name="@Row" size="300 50" gap="0"><Stack name="text" grow="1"/><Stack name="button" width="80"/></Row>
    </Layouts>)");
  templates::make(name + "Row", made->get("AnchorCenter/clip/view/list"))->setName("row");
  made->get("middle")->setY(25);

  for (const Vec2 screen : {Vec2(1334, 750), Vec2(1800, 750), Vec2(1334, 1000), Vec2(1334, 750)}) {
    stage.setScreenPixels(screen);
    stage.runFrame();
    const int width = roundToInt(screen.x);
    const int height = roundToInt(screen.y);
    EXPECT_THAT(rectOf("AnchorLeft/side"), ElementsAre(width - 334, 0, 334, height));
    EXPECT_THAT(rectOf("AnchorCenter/clip/view/list/row/button"), ElementsAre(width - 414, 0, 80, 50));
    EXPECT_THAT(rectOf("middle"), ElementsAre(width / 2 - 50, height / 2 - 75, 100, 100));
  }
}

TEST_F(Layout, AListsScrollBarRunsBesideItsFullWidthRowsWhereverItsGridHangs) {
  // The grid is the scroll view itself, or hangs in a view of its own.
  for (const auto& [path, view] : {std::pair{"clip/list", "clip/list"}, std::pair{"clip/view/list", "clip/view"}}) {
    make(fmt::format(R"(
      <Layouts>
        <Column name="@" size="400 200" pad="16"><ScrollList path="{}" cell="fill 60"/></Column>
        <Stack name="@Row" height="60" image="ui_card"/>
      </Layouts>)",
                     path));
    showsBarClearOfRows(path, view, "Row");
    // The rows keep the width of what holds the list.
    EXPECT_EQ(rectOf(std::string(path) + "/" + name + "Row")[2], 368) << path;
    stage.root().destroyChildren();
  }
}

// A sideways list's bar runs below its cells, clear of the counts at their foot, and the cells keep their height.
TEST_F(Layout, ASidewaysListsScrollBarRunsBelowItsCellsWhereverItsGridHangs) {
  for (const auto& [path, view] : {std::pair{"clip/list", "clip/list"}, std::pair{"clip/view/list", "clip/view"}}) {
    make(fmt::format(R"(
      <Layouts>
        <Column name="@" size="400 200" pad="16">
          <ScrollList path="{}" direction="right" cell="96 96" gap="0" height="96"/>
          <Stack name="under" height="fill" image="ui_card"/>
        </Column>
        <Stack name="@Cell" size="96 96" image="ui_card"/>
      </Layouts>)",
                     path));
    const Handle<Node> bar = showsBarClearOfRows(path, view, "Cell");
    ASSERT_TRUE(bar) << path;
    EXPECT_THAT(rectOf(std::string(path) + "/" + name + "Cell"), ElementsAre(16, 16, 96, 96)) << path;
    // The bar lies in the 8 px below the cells, which the clip reaches into: what follows the list keeps its place,
    // after the column's gap.
    const Rect barBox = bar->screenBox();
    const float cellsEnd = made->screenBox().min.y + 16 + 96;
    EXPECT_GE(barBox.min.y, cellsEnd) << path;
    EXPECT_LE(barBox.max.y, cellsEnd + 8) << path;
    EXPECT_EQ(rectOf("under")[1], 16 + 96 + 8) << path;
    stage.root().destroyChildren();
  }
}

// A box of any content scrolls as a list does: its clip reaches 8 px into the padding of what holds it, beside content
// read down and below content read sideways, and no further, where the expedition's towns ran 8 px over its frame.
TEST_F(Layout, AScrollBoxsClipReachesOnlyWhereItsBarRuns) {
  for (const auto& [direction, clip] :
       {std::pair{"down", std::array{16, 16, 376, 168}}, std::pair{"right", std::array{16, 16, 368, 176}}}) {
    make(fmt::format(R"(
      <Column name="@" size="400 200" pad="16">
        <ScrollBox name="clip" view="view" direction="{}"><Stack name="content" size="900 500"/></ScrollBox>
      </Column>)",
                     direction));
    EXPECT_THAT(rectOf("clip"), ElementsAreArray(clip)) << direction;
    stage.root().destroyChildren();
  }
}

TEST_F(Layout, APopupOfAPartThatAWindowHoldsShadesAndTakesTheWholeScreen) {
  // The part, a template of its own as a tab of a window holds it, lies in one corner; its popup darkens all around,
  // the window's tabs too.
  make(R"(
    <Layouts>
      <Window name="@">
        <Pressable name="tab" size="120 60" place="left"/>
        <Stack name="part" size="400 300" place="bottom-right"/>
      </Window>
      <Stack name="@Part" size="fill">
        <Popup name="buyBox" title="Buy"><Pressable name="buyBt" size="120 60"/></Popup>
      </Stack>
    </Layouts>)");
  const Handle<Node> part = templates::make(name + "Part", made->get("part"));
  part->get("buyBox")->setActive(true);
  stage.runFrame();
  const Handle<Node> shade = part->get("buyBox/clickBox");
  const Handle<Node> buy = part->get("buyBox/buyBt");
  // However wide or tall the screen, with the part at its far corner.
  for (const Vec2 screen : {Vec2(1334, 750), Vec2(3400, 750), Vec2(1334, 3200), Vec2(2668, 1500), Vec2(1334, 750)}) {
    stage.setScreenPixels(screen);
    stage.runFrame();
    for (const Vec2 point : {Vec2(4, 4), Vec2(screen.x - 4, 4), Vec2(4, screen.y - 4), screen - 4.0F}) {
      EXPECT_EQ(stage.hitTest(point), shade) << "at " << point.x << " " << point.y << " of " << screen.x;
    }
    EXPECT_EQ(stage.hitTest(made->get("tab")->screenBox().centre()), shade) << screen.x;
    EXPECT_EQ(stage.hitTest(buy->screenBox().centre()), buy) << screen.x;
  }
}

TEST_F(Layout, ARowClosesUpAroundWhatIsHidden) {
  make(R"(
    <Row name="@" size="400 50" gap="20" justify="center" close-up="true">
      <Stack path="x/a" width="100"/><Stack name="b" width="60" hidden="true"/><Stack path="y/c" width="100"/>
    </Row>)");
  EXPECT_EQ(rectOf("x/a")[0], 90);
  EXPECT_EQ(rectOf("y/c")[0], 210);
  made->get("b")->setActive(true);
  made->get("x")->setActive(false);
  stage.runFrame();
  EXPECT_EQ(rectOf("b")[0], 110);
  EXPECT_EQ(rectOf("y/c")[0], 190);
}

// What fills the row takes the room of what is hidden, and what it holds keeps its place within it.
TEST_F(Layout, ARowGivesTheRoomOfWhatIsHiddenToWhatFillsIt) {
  make(R"(
    <Row name="@" size="400 50" gap="20" close-up="true">
      <Stack name="a" grow="1"><Stack name="mark" size="10" place="right"/></Stack>
      <Stack name="b" width="100" hidden="true"/><Stack name="c" width="60"/>
    </Row>)");
  EXPECT_EQ(rectOf("a")[2], 320);
  EXPECT_EQ(rectOf("a/mark")[0], 310);
  EXPECT_EQ(rectOf("c")[0], 340);
  made->get("b")->setActive(true);
  stage.runFrame();
  EXPECT_EQ(rectOf("a")[2], 200);
  EXPECT_EQ(rectOf("a/mark")[0], 190);
  EXPECT_EQ(rectOf("b")[0], 220);
  made->get("c")->setActive(false);
  stage.runFrame();
  EXPECT_EQ(rectOf("a")[2], 280);
  EXPECT_EQ(rectOf("b")[0], 300);
}

// A gap of a given length keeps it; only a plain Space takes the spare room.
TEST_F(Layout, ASpaceGivenALengthIsAGapOfThatLength) {
  make(R"(
    <Row name="@" size="400 50" gap="0">
      <Stack name="a" width="100"/><Space width="8"/><Stack name="b" width="100"/><Space/><Stack name="c" width="50"/>
    </Row>)");
  EXPECT_EQ(rectOf("b")[0], 108);
  EXPECT_EQ(rectOf("c")[0], 350);
}

TEST_F(Layout, ComponentsTakeParametersSlotsAndStyles) {
  Node& root = make(R"(
    <Layouts>
      <Define name="@Pair" params="label, note=">
        <Row>
          <Label text="$label" under="$main"/>
          <Label main="true" text="none"/>
          <Label if="$note" name="note" text="$note"/>
          <Row if="$extra" name="extras"><Slot name="extra"/></Row>
        </Row>
      </Define>
      <Style for="@Pair" name="noted" note="styled" color="red"/>
      <Column name="@" width="600">
        <@Pair name="plain" label="A" text="${(2 + 4) * 2 / 8}"/>
        <@Pair name="full" label="B" style="noted" color="green"><Node slot="extra" name="given"/></@Pair>
      </Column>
    </Layouts>)");
  EXPECT_THAT(childNames(root), ElementsAre("plain", "full", "note", "extras"));
  EXPECT_EQ(root.get<Label>("plain")->text(), "1.5");
  EXPECT_EQ(root.get("plain")->child(0)->get<Label>()->text(), "A");
  EXPECT_EQ(root.get<Label>("note")->text(), "styled");
  EXPECT_EQ(root.get<Label>("full")->color, Color::rgb(0x4BE08B));
  EXPECT_TRUE(root.find("extras/given"));
}

TEST_F(Layout, FamiliesGiveATemplateForEachMember) {
  make(R"(
    <Layouts>
      <Node name="@"/>
      <Repeat var="id word" in="1|one, 2|and two"><Label name="@Shot$id" text="$word"/></Repeat>
      <Label name="@Any_*" examples="7" text="$member"/>
    </Layouts>)");
  EXPECT_EQ(templates::make(name + "Shot2", stage.root())->get<Label>()->text(), "and two");
  EXPECT_EQ(templates::make(name + "Any_31", stage.root())->get<Label>()->text(), "31");
  EXPECT_FALSE(templates::exists(name + "Shot3"));
  EXPECT_THAT(templates::names(), testing::Contains(name + "Any_7"));
}

TEST_F(Layout, WordingIsTranslatedAndMeasuredAgainAfterAChangeOfLanguage) {
  const float englishWidth = make(R"(<Button name="@" text="Go"/>)").size().x;
  templates::setTranslator(
      [](const std::string& english, const std::string&) { return english + " in a long-winded language"; });
  const Handle<Node> translated = templates::make(name, stage.root());
  EXPECT_EQ(translated->child(0)->get<Label>()->text(), "Go in a long-winded language");
  EXPECT_GT(translated->size().x, englishWidth);
}

// The warm-up writes a template out on a thread of its own and lays it out over several steps. What it keeps is what
// a window makes; but one that it started before a change of language it lets go, where the window's would have kept
// the old wording.
TEST_F(Layout, ATemplateWrittenOutBesideTheFramesAndLaidOutInStepsIsKeptUnlessTheLanguageChangedMeanwhile) {
  templates::add(R"(<Layouts><Button name="StepsA" text="Go"/><Button name="StepsB" text="Go"/></Layouts>)",
                 "steps.xml");
  templates::Expansion expansion;
  std::thread([&] { expansion = templates::expand("StepsA"); }).join();
  EXPECT_GT(expansion.elements, 1);
  templates::Preloading preloading(std::move(expansion));
  int steps = 1;
  while (preloading.step()) ++steps;
  EXPECT_EQ(steps, 4);
  EXPECT_TRUE(templates::isBuilt("StepsA"));
  EXPECT_EQ(templates::make("StepsA", stage.root())->child(0)->get<Label>()->text(), "Go");

  templates::Preloading stale(templates::expand("StepsB"));
  EXPECT_TRUE(stale.step());
  templates::setTranslator([](const std::string& english, const std::string&) { return english + ", in French"; });
  EXPECT_FALSE(stale.step());
  EXPECT_FALSE(templates::isBuilt("StepsB"));
  EXPECT_EQ(templates::make("StepsB", stage.root())->child(0)->get<Label>()->text(), "Go, in French");
}

// A large window's laying out ahead is spread over steps: its boxes are made 150 a step, and each line that closes up,
// which lays the tree out again for each of its members, takes a step of its own. What the steps build is what a
// window would.
TEST_F(Layout, ALargeTemplateIsLaidOutOverStepsAndBuildsWhatAWindowWould) {
  std::string content;
  for (const char* each : {"1", "2", "3"}) {
    content += fmt::format(R"(<Row name="row{}" size="400 50" gap="20" close-up="true">
                                <Stack name="a" width="100"/><Stack name="b" width="60"/><Stack name="c" width="100"/>
                              </Row>)",
                           each);
  }
  content += R"(<Column name="many" gap="0">)";
  for (int each = 0; each < 320; ++each)
    content += fmt::format(R"(<Stack name="box{}" size="10 {}"/>)", each, each % 3);
  content += "</Column>";
  // 334 elements: the root, three rows of four, and a column of 321.
  templates::add(fmt::format(R"(<Layouts><Column name="Closing">{0}</Column><Column name="ClosingWhole">{0}</Column>
                                </Layouts>)",
                             content),
                 "closing.xml");
  templates::Preloading preloading(templates::expand("Closing"));
  int steps = 1;
  while (preloading.step()) ++steps;
  EXPECT_EQ(steps, 4 + 2 + 3);

  const Handle<Node> stepped = templates::make("Closing", stage.root());
  const Handle<Node> whole = templates::make("ClosingWhole", stage.root());
  for (const Handle<Node>& made : {stepped, whole}) {
    for (const char* path : {"row1/b", "row2/a", "row3/c"}) made->get(path)->setActive(false);
  }
  stage.runFrame();
  const auto corner = [](const Handle<Node>& made, const std::string& path) {
    return made->get(path)->screenBox().min - made->screenBox().min;
  };
  for (const char* path : {"row1/a", "row1/c", "row2/b", "row2/c", "row3/a", "row3/b", "many/box149", "many/box319"}) {
    EXPECT_EQ(corner(stepped, path), corner(whole, path)) << path;
  }
  EXPECT_EQ(corner(stepped, "row1/c").x - corner(stepped, "row1/a").x, 120);
  EXPECT_EQ(corner(stepped, "row2/c").x - corner(stepped, "row2/b").x, 80);
  EXPECT_EQ(corner(stepped, "many/box319").y - corner(stepped, "many/box0").y, 106 * 3);
}

TEST_F(Layout, AContextTellsTwoMeaningsOfOneWordingApart) {
  templates::setTranslator([](const std::string& english, const std::string& context) {
    return context.empty() ? english : context + ": " + english;
  });
  make(R"(
    <Layouts>
      <Define name="@Way" params="title"><Row><Label name="caption" text="$title"/><Label name="fixed" text="Way"/></Row>
      </Define>
      <Define name="@Note"><Row><Label text="Note"/><Label main="true"/></Row></Define>
      <Column name="@">
        <Button name="startBt" text="Start"/>
        <Tag name="startTag" text="Start" context="place"/>
        <@Way name="way" title="Start" context="place"/>
        <@Note name="note" text="Start" context="place"/>
        <Label name="asWritten" text="Français" translate="no" context="place"/>
      </Column>
    </Layouts>)");
  EXPECT_EQ(made->get("startBt")->child(0)->get<Label>()->text(), "Start");
  EXPECT_EQ(made->get<Label>("startTag")->text(), "place: Start");
  EXPECT_EQ(made->get<Label>("way/caption")->text(), "place: Start");
  EXPECT_EQ(made->get<Label>("way/fixed")->text(), "Way");
  EXPECT_EQ(made->get<Label>("note")->text(), "place: Start");
  EXPECT_EQ(made->get<Label>("asWritten")->text(), "Français") << "a name that reads the same in every language";
}

TEST_F(Layout, TheCalendarsTagHasRoomForEitherStateBesideItsPlatesEdgesInAnyLanguage) {
  // A language in which the shorter English state is the longer one.
  const std::map<std::string, std::string> wordy{{"Open now", "Ouvert à tous dès maintenant"}};
  for (const bool translated : {false, true}) {
    if (translated) {
      templates::setTranslator([&](const std::string& english, const std::string&) {
        return wordy.contains(english) ? wordy.at(english) : english;
      });
    }
    made = templates::make("ItemActiveCenterList", stage.root());
    stage.runFrame();
    Label& tag = *made->get<Label>("stateLab");
    for (std::string text : {"Open now", "Not open yet"}) {
      if (translated && wordy.contains(text)) text = wordy.at(text);
      expectPaddedAtFullSize(tag, text);
    }
  }
}

TEST_F(Layout, ATagSizedOnASampleHoldsTheWordingThatItStandsForInTheLanguageOfThePlayer) {
  // Filled in with a figure, and a list that the game splits into the states that it shows.
  const std::map<std::string, std::string> wordy{
      {"Days since you joined: {0}", "Jours écoulés depuis votre arrivée : {0}"},
      {"Quiet|At war", "Calme|En guerre depuis longtemps"},
      {"Exchanges left: {0}", "Échanges restants aujourd'hui : {0}"},
      {"Server time: {0}", "Heure actuelle du serveur : {0}"},
      {"Sun|Mon|Tue|Wed|Thu|Fri|Sat", "dim.|lun.|mar.|mercredi|jeu.|ven.|sam."},
      {"Renewals left today", "Renouvellements restants aujourd'hui"}};
  templates::setTranslator([&](const std::string& english, const std::string&) {
    return wordy.contains(english) ? wordy.at(english) : english;
  });
  // A count or a time of day whose figures fill one blank, and one that begins with a word; a day's name from a list
  // of its own, which is longer on another day; figures that the game writes after its wording.
  make(R"(<Row name="@"><Tag name="days" sample="Days since you joined: 3"/><Tag name="state" sample="Quiet|At war"/>
            <Tag name="left" sample="Exchanges left: 3/5"/><Tag name="clock" sample="Server time: Sat 12:00:00"/>
            <Tag name="day" sample="Server time: Sat 12:00:00" sample-words="Sun|Mon|Tue|Wed|Thu|Fri|Sat"/>
            <Tag name="renewals" sample="Renewals left today 2/3"/></Row>)");
  for (const auto& [path, text] :
       {std::pair{"days", "Jours écoulés depuis votre arrivée : 3"}, std::pair{"state", "En guerre depuis longtemps"},
        std::pair{"left", "Échanges restants aujourd'hui : 3/5"},
        std::pair{"clock", "Heure actuelle du serveur : Sat 12:00:00"},
        std::pair{"day", "Heure actuelle du serveur : mercredi 12:00:00"},
        std::pair{"renewals", "Renouvellements restants aujourd'hui 2/3"}}) {
    Label& tag = *made->get<Label>(path);
    expectPaddedAtFullSize(tag, text);
  }
}

TEST_F(Layout, TheScreenAuditNamesALabelThatOutgrowsTheRoomOfItsSample) {
  // A count sized on "1 / 2", 39 px wide, and a level along a row, as wide as its wording "Level 1", beside a label of
  // a set width, a name that is cut on purpose, a note that fills the rest of the row and a level that a narrow row
  // squeezes below its wording, where it shrinks a little, but no further than reads well: only a label that had the
  // room of its sample or its wording and is given more than that is at fault, however little it shrinks, and it is
  // named with the width that it wants at its full size.
  make(R"(<Column name="@" width="400"><Label name="count" width="hug" sample="1 / 2"/><Label name="set" width="70"/>
            <Label name="name" width="hug" sample="Vega" overflow="ellipsis"/>
            <Row><Label name="level" text="Level 1"/><Label name="note"/></Row>
            <Row width="64"><Label name="tight" text="Level 10"/></Row></Column>)");
  made->attach<Panel>();
  made->get<Label>("set")->setText("Nineteen");
  made->get<Label>("name")->setText("Vega the Unyielding");
  made->get<Label>("note")->setText("Sixty-four ships of the line");
  struct Case {
    std::string label;
    const char* text;
    const char* fault = "";
    int room = 0;
  };
  for (const Case& each :
       {Case{"count", "1 / 2"}, Case{"count", "9 / 9"}, Case{"count", "1 / 20", "shrinks to 15 of 19 px, 50", 39},
        Case{"count", "1000 / 2000", "is cut short, 105", 39}, Case{"count", "Ausgezeichnet", "is cut short, 126", 39},
        Case{"level", "Level 9"}, Case{"level", "Level 10", "shrinks to 16 of 19 px, 70", 59}}) {
    made->get<Label>("count")->setText(each.label == "count" ? each.text : "1 / 2");
    made->get<Label>("level")->setText(each.label == "level" ? each.text : "Level 1");
    stage.runFrame();
    const std::vector<std::string> findings = auditScreen(stage);
    if (std::string_view(each.fault).empty()) {
      EXPECT_THAT(findings, IsEmpty()) << each.text;
      continue;
    }
    EXPECT_THAT(findings, ElementsAre(fmt::format("{0}: {0}/{1} \"{2}\" outgrows the room of its sample: it {3} px "
                                                  "wide at its size where the sample made room for {4}",
                                                  name, each.label, each.text, each.fault, each.room)));
  }
}

// A column that sets its labels in the middle or to one side, rather than stretching them across, leaves each the room
// of its sample, as a row does: a ship's name longer than the sample's is at fault there, as «Hammer» was on a card
// sized on «Kestrel», and not in a column that stretches it across its width.
TEST_F(Layout, TheScreenAuditNamesALabelThatAColumnSetsAsideInTheRoomOfItsSample) {
  make(R"(<Column name="@" width="400"><Column align="center"><Label name="centred" sample="Kestrel"/></Column>
            <Label name="aside" self="end" sample="Kestrel"/><Label name="across" sample="Kestrel"/></Column>)");
  made->attach<Panel>();
  for (const char* label : {"centred", "aside", "across"}) made->get<Label>(label)->setText("Hammer");
  stage.runFrame();
  const auto outgrown = [&](const char* label) {
    return fmt::format(
        "{0}: {0}/{1} \"Hammer\" outgrows the room of its sample: it shrinks to 15 of 19 px, 75 px wide "
        "at its size where the sample made room for 60",
        name, label);
  };
  EXPECT_THAT(auditScreen(stage), ElementsAre(outgrown("centred"), outgrown("aside")));
}

TEST_F(Layout, AGuildMembersActionsStandOnTheirPlateOffItsEdges) {
  for (const char* row : {"ItemLeagueWinMemberList", "ItemLeagueMemberList"}) {
    stage.root().destroyChildren();
    made = templates::make(row, stage.root());
    Node& plate = *made->get("funList");
    plate.setActive(true);
    stage.runFrame();
    const Rect around = plate.screenBox();
    for (const char* button : {"jobSetBt", "lookBt", "leaveBt"}) {
      const Rect box = plate.get(button)->screenBox();
      const float margin = std::min(
          {box.min.x - around.min.x, box.min.y - around.min.y, around.max.x - box.max.x, around.max.y - box.max.y});
      EXPECT_GE(roundToInt(margin), 6) << row << " " << button;
    }
  }
}

TEST_F(Layout, ATapOnTheWordingOfAToggleIsATapOnTheToggle) {
  make(R"(<Row name="@"><Toggle name="tick" label="Tick"/></Row>)");
  int taps = 0;
  made->get("tick")->setOnClick(Callback<>::unowned([&] { ++taps; }));
  const Vec2 wording = made->get("tick")->child(0)->screenBox().centre();
  for (const auto phase : {platform::PointerPhase::Down, platform::PointerPhase::Up}) {
    stage.input().handle(platform::PointerEvent{phase, platform::Pointer::MouseLeft, wording});
  }
  EXPECT_EQ(taps, 1);
}

TEST_F(Layout, AControlShowsTheLooksThatItsLayoutNames) {
  make(R"(<Row name="@"><Toggle name="tick"/>
            <Pressable name="kind" image="Common_ChooseBt0" on="Common_ChooseBt1" locked="Common_ChooseBt2"/>
            <Sprite name="plain" image="Common_ChooseBt0"/></Row>)");
  const auto tick = made->get<Sprite>("tick");
  tick->setOn(true);
  EXPECT_EQ(tick->spriteName(), "Common_ChooseBt1");
  tick->setState(LookState::Locked);  // no picture of its own: it looks off
  EXPECT_EQ(tick->spriteName(), "Common_ChooseBt0");

  const auto kind = made->get<Sprite>("kind");
  for (const auto& [state, picture] :
       {std::pair{LookState::Locked, "Common_ChooseBt2"}, std::pair{LookState::On, "Common_ChooseBt1"},
        std::pair{LookState::Off, "Common_ChooseBt0"}}) {
    kind->setState(state);
    EXPECT_EQ(kind->spriteName(), picture);
    EXPECT_EQ(kind->state(), state);
  }
  EXPECT_THROW(made->get<Sprite>("plain")->setOn(true), std::exception);
}

TEST_F(Layout, AMotionPlaysFromEachShowing) {
  Node& spark = make(R"(<Node name="@" at="10 0"><Motion x="0 100 40" seconds="1" then="hide"/></Node>)");
  for (int showing = 0; showing < 2; ++showing) {
    stage.runFor(0.5 - (showing == 0 ? Stage::kStepSeconds : 0));
    EXPECT_NEAR(spark.position().x, 110, 0.1);
    stage.runFor(0.6);
    EXPECT_FALSE(spark.active());
    spark.setActive(true);
  }
}

TEST_F(Layout, ABackgroundLoadAnswersLaterAndOnlyALivingOwner) {
  std::vector<bool> answers;
  const auto load = [&](std::string_view wanted, Node& owner) {
    templates::load(wanted, {&owner, [&](bool loaded) { answers.push_back(loaded); }});
  };
  Node& leaver = stage.root().addChild("leaver");
  load("TipWin", stage.root());
  load("TipWin", leaver);
  load("NoSuchWin", stage.root());
  leaver.destroy();
  EXPECT_THAT(answers, IsEmpty());
  stage.runFor(0.1);
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("NoSuchWin")));
}

TEST_F(Layout, AFaultGivesItsFileLineAndReason) {
  std::string nest;
  for (int depth = 0; depth < 30000; ++depth) nest += "<Node>";
  for (int depth = 0; depth < 30000; ++depth) nest += "</Node>";
  const std::pair<std::string, const char*> cases[] = {
      {nest, "nested more than 100 deep"},
      {R"(<Label colour="red"/>)", R"(unknown attribute "colour")"},
      {R"(<Button txet="Go"/>)", R"(unknown attribute "txet")"},
      {R"(<Lable/>)", "unknown element <Lable>"},
      {R"(<Label color="mauve"/>)", "expected a colour"},
      {R"(<Label style="loud"/>)", R"(no style "loud")"},
      {R"(<Sprite image="nothing"/>)", "the name of a picture"},
      {R"(<Icon glyph="no_such_glyph"/>)", "a glyph"},
      {R"(<Row width="wide"/>)", "pixels, a percentage"},
      {R"(<Row hidden="true"/>)", "a name"},
      {R"(<Node name="a"/><Node path="a"/>)", R"(already a "a")"},
      {R"(<Node path="../a"/>)", "leads out"},
      {R"(<Stat name="a"/>)", R"(needs "label")"},
      {R"(<Card><Node slot="footer"/></Card>)", R"(no slot "footer")"},
      {R"(<Node name="a$n"/>)", R"(unknown variable "$n")"},
      {R"(<Node at="${1/0} 0"/>)", "cannot work out"},
      {R"(<ScrollList path="list"/>)", "needs a path"},
      {R"(<Node name=a/>)", "attribute"},
  };
  for (const auto& [line, reason] : cases) {
    EXPECT_THAT([&] { make(fmt::format("<Node name=\"@\">\n\n{}\n</Node>", line)); },
                testing::ThrowsMessage<Failure>(testing::AllOf(testing::StartsWith("test.xml:3: "), HasSubstr(reason))))
        << line.substr(0, 60);
  }
}

TEST_F(Layout, ContentThatDoesNotFitIsPointedOut) {
  make(R"(<Column name="@" size="100"><Stack height="80"/><Stack size="130 40"/></Column>)");
  EXPECT_THAT(templates::misfits(name), ElementsAre(HasSubstr("30 pixels too wide"), HasSubstr("28 pixels too high")));
}

TEST_F(Layout, EveryTemplateOfTheGameBuildsAndFits) {
  templates::showSamples(true);
  for (const std::string& each : templates::names()) {
    if (each.starts_with("Test")) continue;
    guard(each, [&] { EXPECT_THAT(templates::misfits(each), IsEmpty()) << each; });
  }
}

TEST_F(Layout, TheSampleScreensPassTheAuditAtEverySize) {
  templates::showSamples(true);
  for (const char* sample : {"SampleDialog", "SampleScreen"}) {
    stage.root().destroyChildren();
    templates::make(sample, stage.root());
    for (const Vec2 screen : {Vec2(1334, 750), Vec2(1625, 750), Vec2(2668, 1500), Vec2(1024, 768)}) {
      stage.setScreenPixels(screen);
      stage.runFrame();
      EXPECT_THAT(auditScreen(stage), IsEmpty()) << sample << " at " << screen.x;
    }
  }
}

}  // namespace
}  // namespace pelundo
