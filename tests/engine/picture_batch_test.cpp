#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/draw_list.h"
#include "engine/panel.h"
#include "engine/picture.h"
#include "engine/picture_batch.h"
#include "engine/resources.h"
#include "engine/stage.h"

namespace pelundo {
namespace {

using platform::Pixel;

/// A node's picture stretched over its box, which is what a plain sprite draws.
struct Stretched final : Visual {
  Stretched(const Picture& picture, Paint paint) : picture(picture), paint(paint) {}
  void draw(DrawList& list, const DrawState& state) override {
    list.picturePart(state, picture, node().box(), kWholePicture, paint);
  }
  const Picture& picture;
  Paint paint;
};

/// A picture as it appears on a node of its own, and the same as an item of a batch.
struct Shot {
  std::string name;
  Vec2 position;
  Vec2 heading;
  float alpha = 1;
  bool isShown = true;
  Blend blend = Blend::Normal;

  Affine place() const { return {heading, {-heading.y, heading.x}, position}; }
};

class PictureBatchTest : public testing::Test {
 protected:
  PictureBatchTest() { stage.setScreenPixels({1334, 750}); }

  /// One picture for each name, each in a cell of its own.
  const Picture& picture(const std::string& name) {
    const Picture*& made = pictures_[name];
    if (!made) made = &resources::addPicture("batch_test_" + name, platform::Image(4, 4, Pixel{40, 200, 90, 255}));
    return *made;
  }

  PictureBatch::Item itemOf(const Shot& shot) {
    return {.place = shot.place(),
            .picture = &picture(shot.name),
            .box = {{-20, -5}, {20, 5}},
            .paint = {Color::rgb(0xFFB63D), shot.blend},
            .alpha = shot.alpha,
            .isShown = shot.isShown};
  }

  /// The shot on a node of its own under `layer`.
  void addNode(Node& layer, const Shot& shot) {
    Node& node = *layer.addChild(shot.name);
    node.setSize({40, 10});
    node.setPosition(shot.position);
    node.setHeading(shot.heading);
    node.setAlpha(shot.alpha);
    node.setActive(shot.isShown);
    node.attach<Stretched>(picture(shot.name), Paint{Color::rgb(0xFFB63D), shot.blend});
  }

  /// Each corner drawn: where, where in the atlas, and in what colour.
  using Corner = std::tuple<float, float, float, float, int, int, int, int>;
  std::vector<Corner> drawn() {
    DrawList list;
    stage.draw(list);
    std::vector<Corner> corners;
    for (const platform::Vertex& at : list.vertices()) {
      corners.emplace_back(at.x, at.y, at.u, at.v, at.color.r, at.color.g, at.color.b, at.color.a);
    }
    return corners;
  }

  Stage stage;
  std::map<std::string, const Picture*> pictures_;
};

// A wall, three shots, and a wall again, under a layer that fades and clips: each shot drawn from a batch lies, turns,
// fades, hides and is cut away exactly as on a node of its own, and between the walls, as the tree has it.
TEST_F(PictureBatchTest, ItsPicturesDrawExactlyAsNodesOfTheirOwnInTheirPlace) {
  const std::vector<Shot> shots = {
      {"turned", {-200, 40}, glm::normalize(Vec2{3, 4}), 0.6F, true, Blend::Additive},
      {"hidden", {0, 0}, {1, 0}},
      {"faint", {30, 0}, {0, 1}, 0.001F},
      {"far off", {5000, 0}, {1, 0}},
      {"upright", {120, -60}, {1, 0}},
  };
  const auto build = [&](bool isBatched) {
    Node& layer = *stage.root().addChild("layer");
    layer.attach<Panel>()->clips = true;
    layer.setSize({1200, 700});
    layer.setAlpha(0.5F);
    layer.setPosition({10, -20});
    const auto wall = [&](const char* name) {
      addNode(layer, {name, {0, 0}, {1, 0}});
      layer.get(name)->setSize({600, 400});
    };
    wall("back");
    if (isBatched) {
      PictureBatch& batch = layer.addChild("shots")->attach<PictureBatch>();
      for (const Shot& shot : shots) batch.add(itemOf(shot));
      batch.item(1).isShown = false;
    } else {
      for (const Shot& shot : shots) addNode(layer, shot);
      layer.get("hidden")->setActive(false);
    }
    wall("front");
    const std::vector<Corner> vertices = drawn();
    layer.destroy();
    return vertices;
  };

  const std::vector<Corner> asNodes = build(false);
  const std::vector<Corner> asBatch = build(true);
  ASSERT_EQ(asNodes.size(), 16U) << "two walls and two shots: one hidden, one too faint, one far off";
  EXPECT_EQ(asBatch, asNodes);
}

}  // namespace
}  // namespace pelundo
