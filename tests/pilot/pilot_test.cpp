#include "pilot/pilot.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>

#include "engine/component.h"
#include "engine/resources.h"
#include "net/net.h"
#include "pilot/commands.h"
#include "platform/device.h"
#include "support/files.h"
#include "support/random.h"
#include "ui/backing.h"
#include "ui/widgets.h"

namespace pelundo::pilot {
namespace {

using testing::HasSubstr;

/// A made-up window: a list of twelve rows with a button each, a field, and controls that cannot be tapped.
class Piloting : public testing::Test {
 protected:
  Piloting() {
    window.attach<Panel>();
    Node& frame = add(window, "frame", {-300, 0}, {300, 300});
    frame.attach<Panel>()->clips = true;
    // The rows leave 8 px beside them for the scroll bar.
    Node& rows = add(frame.addChild("view")->attach<ScrollView>()->node(), "rows", {-4, 0}, {292, 300});
    rows.attach<Grid>();
    for (int number = 1; number <= 12; ++number) {
      Node& row = add(rows, "row", {}, {292, 60});
      add(row, "nameLab", {-70, 0}).attach<Label>()->setText(concat("Ship [4BE08B]", number, "[-]"));
      addButton(row, "useBt", {70, 0}, concat("used ", number));
    }
    add(window, "field", {300, 200}).attach<Input>();
    addButton(window, "hiddenBt", {300, 100}).setActive(false);
    addButton(window, "greyBt", {300, 0}).attach<Button>()->setEnabled(false);
    addButton(window, "coveredBt", {300, -100});
    addButton(window, "lid", {300, -100});
    add(window, "deadBt", {300, -200}).attach<Button>();
    addButton(window, "brokenBt", {300, -300}).setOnClick([] { fail("out of order"); });
    loop.runFrame();
  }

  static Node& add(Node& parent, const std::string& name, Vec2 position, Vec2 size = {140, 50}) {
    Node& node = *parent.addChild(name);
    node.setPosition(position);
    node.setSize(size);
    return node;
  }
  Node& addButton(Node& parent, const std::string& name, Vec2 position, const std::string& message = "") {
    Node& button = add(parent, name, position);
    button.setOnClick({&status, [this, message] { status.setText(message); }});
    return button;
  }

  /// What the script prints; nothing when it passes.
  std::string play(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    Pilot pilot(loop, nullptr, out);
    pilot.shotFolder = shots.path();
    const bool passed = pilot.play(in, "test");
    EXPECT_EQ(passed, out.str().empty());
    return out.str();
  }

  TemporaryFolder shots;
  MainLoop loop{MainLoop::Mode::Stepped, {.width = 1334, .height = 750}};
  Node& window = *loop.stage().root().addChild("TestWin");
  Label& status = *add(window, "statusLab", {0, 300}).attach<Label>();
};

TEST_F(Piloting, PathsChooseAmongRowsAndCommandsWait) {
  status.after(10, [this] { window.get("hiddenBt")->setActive(true); });
  EXPECT_EQ(play(R"(
    # Rows beyond the fifth have to be scrolled to.
    count TestWin/row 12
    tap TestWin/row[Ship 9]/useBt
    reads statusLab used 9
    tap rows/*[-1]/useBt
    see TestWin used 12
    tap row[2]/useBt
    gone statusLab used 12
    type field first
    type field two words
    reads field two words
    disabled greyBt
    tap hiddenBt
    shot TestWin
  )"),
            "");
  EXPECT_TRUE(std::filesystem::exists(shots.path() / "TestWin.png"));
}

TEST_F(Piloting, AFailureSaysWhatWasThereInstead) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n\ntap hiddenBt", "test:3: tap hiddenBt\n  TestWin/hiddenBt is hidden\n  screenshot: "},
      {"tap greyBt", "greyBt is disabled"},
      {"tap coveredBt", "is covered by TestWin/lid"},
      {"tap deadBt", "deadBt has no handler"},
      {"tap useBt", "5 nodes match"},
      {"tap brokenBt", "out of order"},
      {"see row[1]/sellBt", R"(holds "nameLab", "useBt")"},
      {"see BagWin", R"(shown are "TestWin")"},
      {"reads row[1] Ship", R"(says "Ship 1")"},
      {"gone lid", "is still there"},
      {"type lid text", "no input field"},
      {"wait 1 2", "no use for \"2\""},
      {"fly", "no command \"fly\""},
  };
  for (const auto& [script, expected] : cases) EXPECT_THAT(play(script), HasSubstr(expected));

  EXPECT_EQ(play("allow out of order\ntap brokenBt"), "");

  // A word alone on the last line of a wrapped label's paragraph, in a language of blanks, Korean among them;
  // Japanese has none. The last two words of a paragraph go down together where they fit a line, so here they do not.
  Label& note = *add(window, "noteLab", {0, -300}, {150, 200}).attach<Label>();
  note.setStyle({.wrap = true});
  for (const auto& [text, alone] : {std::pair{"Fight three arena battles unstoppably", "unstoppably"},
                                    std::pair{"Fight three arena battles unstoppably\nToday.", "unstoppably"},
                                    std::pair{"오늘 투기장 전투를 세 번 연속으로 진행하세요", "진행하세요"},
                                    std::pair{"闘技場で今日三回戦いましょう", ""}}) {
    note.setText(text);
    loop.runFrame();
    const std::string failure = play("alone noteLab");
    if (*alone) {
      EXPECT_THAT(failure, HasSubstr(concat("\"", alone, "\" alone"))) << text;
    } else {
      EXPECT_EQ(failure, "") << text;
    }
  }
  status.setText("Level {0}");
  EXPECT_THAT(play("shot TestWin"), HasSubstr("never filled in"));
}

/// A picture of 40 by 40 pixels, opaque only in its middle 20 by 20, or wholly.
const Picture& pictureOpaqueIn(const std::string& name, bool whole) {
  platform::Image image(40, 40);
  for (int row = whole ? 0 : 10; row < (whole ? 40 : 30); ++row) {
    for (int column = whole ? 0 : 10; column < (whole ? 40 : 30); ++column)
      image.at(column, row) = {255, 255, 255, 255};
  }
  return resources::addPicture(name, std::move(image));
}

// A building of 100 by 100 draws only its middle 50 by 50; a dock of 60 by 60 beside it lies in the clear margin of
// its box, 25 of the dock's pixels across. What the building holds and the looks that it may take count with it.
TEST_F(Piloting, ApartWeighsANodeByWhatItAndWhatItHoldsDraw) {
  pictureOpaqueIn("apart_building", false);
  pictureOpaqueIn("apart_door", false);
  pictureOpaqueIn("apart_door_pressed", true);
  pictureOpaqueIn("apart_lamp", false);
  pictureOpaqueIn("apart_lamp_lit", true);
  pictureOpaqueIn("apart_badge", true);
  const auto addCase = [&](const std::string& name, const std::string& picture) -> Node& {
    Node& holder = add(window, name, {0, -150}, {});
    Node& building = add(holder, "building", {}, {100, 100});
    building.attach<Sprite>()->setSprite(picture);
    add(holder, "dock", {55, 0}, {60, 60});
    return building;
  };
  addCase("margin", "apart_building");
  // A caption whose node is a mere point: its text is what is seen.
  Label& caption = *add(addCase("caption", "apart_building"), "nameLab", {40, 0}, {2, 2}).attach<Label>();
  caption.setText("D");
  add(addCase("badge", "apart_building"), "badge", {40, 0}, {20, 20}).attach<Sprite>()->setSprite("apart_badge");
  Node& unseen = addCase("unseen", "apart_building");
  add(unseen, "nameLab", {40, 0}).attach<Label>()->setText("D");
  unseen.get("nameLab")->setActive(false);
  add(unseen, "badge", {40, 0}, {20, 20}).attach<Sprite>()->setSprite("apart_badge");
  unseen.get("badge")->setAlpha(0);
  // The building's own badge draws only its middle, which stays clear of the dock.
  add(addCase("thinBadge", "apart_building"), "badge", {20, 0}, {20, 20}).attach<Sprite>()->setSprite("apart_building");
  Node& door = addCase("door", "apart_door");
  door.attach<Button>();
  addCase("lamp", "apart_lamp").component<Sprite>()->setLooks("apart_lamp", "apart_lamp_lit", "");
  // A label named by the path is seen by its text and the plate behind it, not by its box: a plate that reaches 3 px
  // onto the dock, and a box that runs onto it with its short text far from it.
  const auto addSign = [&](const std::string& name, float x, Vec2 size, float outset) {
    Node& sign = add(*addCase(name, "apart_building").parent(), "sign", {x, 0}, size);
    sign.attach<Label>()->setText("D");
    if (outset > 0) sign.attach<Backing>(pictureOpaqueIn("apart_plate", true), outset);
  };
  addSign("plate", -10, {60, 20}, 8);
  addSign("wideBox", -30, {140, 20}, 0);
  loop.runFrame();

  const Vec2 text = caption.textSize();
  // Each dock's place on the screen, beside its building's middle at 667,525.
  const std::string dock = "692,495 to 752,555";
  const std::pair<std::string, std::string> cases[] = {
      {"margin", ""},
      {"caption",
       fmt::format("caption/building/nameLab at {:.0f},{:.0f} to 715,{:.0f} covers TestWin/caption/dock at {} "
                   "by {:.0f}x{:.0f}",
                   715 - text.x, 525 - text.y / 2, 525 + text.y / 2, dock, text.x, text.y)},
      {"badge", concat("badge/building/badge at 697,515 to 717,535 covers TestWin/badge/dock at ", dock, " by 20x20")},
      {"unseen", ""},
      {"thinBadge", ""},
      {"door", concat("door/building at 617,475 to 717,575 covers TestWin/door/dock at ", dock, " by 25x60")},
      {"lamp", concat("lamp/building at 617,475 to 717,575 covers TestWin/lamp/dock at ", dock, " by 25x60")},
  };
  const std::pair<std::string, std::string> signs[] = {
      {"plate", concat("plate/sign at 619,507 to 695,543 covers TestWin/plate/dock at ", dock, " by 3x36")},
      {"wideBox", ""},
  };
  const auto check = [&](const auto& table, const std::string& part) {
    for (const auto& [name, failure] : table) {
      const std::string script = concat("apart TestWin/", name, "/", part, " TestWin/", name, "/dock");
      if (failure.empty()) {
        EXPECT_EQ(play(script), "") << name;
      } else {
        EXPECT_THAT(play(script), HasSubstr(failure)) << name;
      }
    }
  };
  check(cases, "building");
  check(signs, "sign");

  // What leaves before the wait ends, as a notice that fades out, leaves the overlap in the failure, places and all.
  status.after(5, [&] { door.setActive(false); });
  EXPECT_THAT(play("apart TestWin/door/building TestWin/door/dock"),
              HasSubstr(concat("door/building at 617,475 to 717,575 covers TestWin/door/dock at ", dock,
                               " by 25x60, and then TestWin/door/building is hidden")));
}

/// Takes what has come from the server once a frame, as the client's main object does.
class Receiver final : public Component {
 public:
  int frames = 0;

 private:
  void onUpdate() override {
    ++frames;
    Net::poll();
  }
};

/// The stand-in on loopback, and each frame that reaches the client noted with the frame that took it.
class PilotingTheStandin : public testing::Test {
 protected:
  PilotingTheStandin() {
    platform::device().assetFolder = platform::detectDevice().assetFolder;
    Net::hooks = {.isOpen = [](std::string_view) { return true; },
                  .queue = [this](std::string_view,
                                  const ServerData& frame) { arrivals.emplace_back(frame.HeadData, receiver.frames); }};
    Common::serverIp = "127.0.0.1";
    Common::serverPort = server.gamePort();
    Net::reconnect();
    server.settle();
  }
  ~PilotingTheStandin() override {
    Net::reset();
    Net::hooks = {};
  }

  std::string play(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    Pilot pilot(loop, &server, out);
    pilot.shotFolder = shots.path();
    pilot.play(in, "test");
    return out.str();
  }

  TemporaryFolder shots;
  MainLoop loop{MainLoop::Mode::Stepped, {.width = 1334, .height = 750}};
  standin::Standin server;
  Receiver& receiver = *loop.stage().root().addChild("Main")->attach<Receiver>();
  std::vector<std::pair<MessageId, int>> arrivals;
};

// What the server sends between frames is taken in the very next one, however the receiving thread was scheduled, or
// two runs of one script differ. A large body takes many reads: a frame that did not wait for it would miss it.
TEST_F(PilotingTheStandin, WhatTheServerSendsBetweenFramesIsTakenInTheNextFrame) {
  Random letters(7);
  std::string words;
  for (int word = 0; word < 20; ++word) {
    words += word == 0 ? "\"" : "\", \"";
    for (int letter = 0; letter < 30'000; ++letter) words += static_cast<char>('a' + letters.range(0, 26));
  }
  const std::pair<std::string, MessageId> cases[] = {
      {concat(R"(push recv_show_message {"parameter_list": [)", words, R"("]})"), 20000},
      {"push recv_battle_id {\"battle_id\": 990020}", 20004},
      {"drop", kConnectionClosed},
  };
  for (const auto& [command, id] : cases) {
    arrivals.clear();
    receiver.frames = 0;
    EXPECT_EQ(play(command + "\nwait 0.1"), "");
    EXPECT_THAT(arrivals, testing::ElementsAre(std::pair(id, 1))) << command.substr(0, 30);
  }
}

// A wild message may leave a handler reading what is absent, and name texts, pictures and requests that do not exist;
// it cannot take widgets, templates or sounds out of the client's own content, nor make the stand-in fail on a request
// that it knows.
TEST(HostileServer, PardonsOnlyWhatAWildMessageMayCause) {
  const std::pair<std::string_view, bool> cases[] = {
      {"exception: step of /Main: an absent record was read", true},
      {"exception: callback: index 127 is outside a list of 5", true},
      {"missing text: -2147483648", true},
      {"missing picture: league-32768", true},
      {"exception: stand-in: no fixture or rule for 65535 (no class)", true},
      {"exception: stand-in: an absent record was read", false},
      {"exception: stand-in job: an absent record was read", false},
      {"missing widget: BagWin/AnchorCenter/sellBt", false},
      {"missing template: ItemBagWinGoodsList", false},
      {"missing sound: sound_button_ok", false},
  };
  for (const auto& [fault, pardoned] : cases) EXPECT_EQ(mayFailOnWildMessage(fault), pardoned) << fault;
}

}  // namespace
}  // namespace pelundo::pilot
