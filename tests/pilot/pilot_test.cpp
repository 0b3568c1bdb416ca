#include "pilot/pilot.h"

#include <gmock/gmock.h>

#include <sstream>

#include "support/files.h"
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
    Node& rows = add(frame.addChild("view")->attach<ScrollView>()->node(), "rows", {}, {300, 300});
    rows.attach<Grid>();
    for (int number = 1; number <= 12; ++number) {
      Node& row = add(rows, "row", {}, {300, 60});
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
  status.setText("Level {0}");
  EXPECT_THAT(play("shot TestWin"), HasSubstr("never filled in"));
}

}  // namespace
}  // namespace pelundo::pilot
