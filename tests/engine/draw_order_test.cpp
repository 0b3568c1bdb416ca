#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/draw_order.h"
#include "engine/stage.h"

namespace pelundo {
namespace {

/// What makes drawing place its node, and comes along when the node is copied.
struct Mark final : Copyable<Mark> {};

class DrawOrderTest : public testing::Test {
 protected:
  /// A node that drawing places whenever it is shown.
  static Node& add(Node& parent, const std::string& name) {
    Node& node = *parent.addChild(name);
    node.attach<Mark>();
    return node;
  }

  /// The names of the placed nodes, back to front.
  std::string order() {
    std::string names;
    for (const Placed& placed : drawOrder.arrange(stage, DrawOrder::Purpose::Drawing)) {
      names += (names.empty() ? "" : " ") + placed.node->name();
    }
    return names;
  }

  Stage stage;
  DrawOrder drawOrder;
};

// While b is hidden, what lies around it comes, goes and moves, and b may move itself. Shown again, it draws where the
// tree now has it, with what it holds, and so does every sibling.
TEST_F(DrawOrderTest, AHiddenSubtreeShownAgainDrawsInItsPlaceInTheTree) {
  using Edit = std::function<void(Node & top)>;
  struct Case {
    const char* what;
    Edit edit;
    const char* whileHidden;
    const char* shown;
    Edit show = [](Node& top) { top.get("b")->setActive(true); };
  };
  const std::vector<Case> cases = {
      {"nothing changed", [](Node&) {}, "a c", "a b b1 b2 c"},
      {"a later sibling came", [](Node& top) { add(top, "d"); }, "a c d", "a b b1 b2 c d"},
      {"the sibling before it went", [](Node& top) { top.get("a")->destroy(); }, "c", "b b1 b2 c"},
      {"the sibling after it moved to the front", [](Node& top) { top.get("c")->setSiblingIndex(0); }, "c a",
       "c a b b1 b2"},
      {"it moved to the end", [](Node& top) { top.get("b")->setSiblingIndex(9); }, "a c", "a c b b1 b2"},
      {"it moved under another", [](Node& top) { top.get("b")->setParent(*top.get("c")); }, "a c", "a c b b1 b2",
       [](Node& top) { top.get("c/b")->setActive(true); }},
      {"its siblings were hidden and one shown again",
       [](Node& top) {
         top.get("a")->setActive(false);
         top.get("c")->setActive(false);
         top.get("c")->setActive(true);
       },
       "c", "b b1 b2 c"},
      {"what it holds changed",
       [](Node& top) {
         top.get("b/b1")->setActive(false);
         add(*top.get("b"), "b3");
       },
       "a c", "a b b2 b3 c"},
      {"it was copied, hidden too",
       [](Node& top) {
         top.get("b/b1")->setActive(false);
         top.get("b")->cloneInto(*top.get("c"));
       },
       "a c", "a c b b2 b1",
       [](Node& top) {
         top.get("c/b")->setActive(true);
         top.get("c/b/b1")->setActive(true);
         top.get("c/b/b2")->setSiblingIndex(0);
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Node& top = *stage.root().addChild("top");
    add(top, "a");
    Node& b = add(top, "b");
    add(b, "b1");
    add(b, "b2");
    add(top, "c");
    ASSERT_EQ(order(), "a b b1 b2 c");
    b.setActive(false);
    test.edit(top);
    EXPECT_EQ(order(), test.whileHidden);
    test.show(top);
    EXPECT_EQ(order(), test.shown);
    top.destroy();
    stage.runFrame();
  }
}

// A long run of siblings, as the shots of a battle are: those before come and go and they are moved, so that each is
// far from where it was last seen.
TEST_F(DrawOrderTest, ManySiblingsHiddenAndShownKeepTheTreesOrder) {
  Node& top = *stage.root().addChild("top");
  std::vector<std::string> model;
  for (int index = 0; index < 60; ++index) model.push_back(add(top, std::to_string(index)).name());
  const auto modelOrder = [&] {
    std::string names;
    for (const std::string& name : model) {
      if (top.get(name)->active()) names += (names.empty() ? "" : " ") + name;
    }
    return names;
  };
  for (int index = 0; index < 60; index += 3) top.get(std::to_string(index))->setActive(false);
  for (const char* gone : {"1", "2", "4", "5"}) {
    top.get(gone)->destroy();
    std::erase(model, gone);
  }
  top.get("59")->setSiblingIndex(0);
  std::rotate(model.begin(), model.end() - 1, model.end());
  top.get("7")->setSiblingIndex(40);
  model.erase(std::ranges::find(model, "7"));
  model.insert(model.begin() + 40, "7");
  EXPECT_EQ(order(), modelOrder());

  for (int index = 0; index < 60; index += 6) top.get(std::to_string(index))->setActive(true);
  EXPECT_EQ(order(), modelOrder());
  EXPECT_EQ(order().substr(0, 11), "59 0 6 8 10");
}

}  // namespace
}  // namespace pelundo
