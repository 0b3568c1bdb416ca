#pragma once

#include <gmock/gmock.h>

#include "engine/stage.h"
#include "ui/widgets.h"

namespace pelundo {

/// An empty stage with a mouse and a keyboard. Points are in the world: y up, from the middle of the screen.
class WidgetTest : public testing::Test {
 protected:
  using Phase = platform::PointerPhase;

  static Node& addBox(Node& parent, const std::string& name, Vec2 size, Vec2 position = {}) {
    Node& node = *parent.addChild(name);
    node.setSize(size);
    node.setPosition(position);
    return node;
  }
  template <class T>
  T& add(Vec2 size, Vec2 position = {}) {
    return *addBox(stage.root(), "widget", size, position).attach<T>();
  }

  Vec2 pixelOf(Vec2 point) { return stage.root().toScreen().apply(point); }
  void mouse(Phase phase, Vec2 point) {
    stage.input().handle(platform::PointerEvent{.phase = phase, .position = pixelOf(point)});
    stage.runFrame();
  }
  void click(Vec2 point) {
    mouse(Phase::Down, point);
    mouse(Phase::Up, point);
  }
  /// Presses and moves, without letting go.
  void pull(Vec2 from, Vec2 to) {
    mouse(Phase::Down, from);
    for (int step = 1; step <= 4; ++step) mouse(Phase::Move, glm::mix(from, to, step / 4.0F));
  }
  /// Rests before letting go, so that nothing glides on.
  void drag(Vec2 from, Vec2 to) {
    pull(from, to);
    stage.runFor(0.5);
    mouse(Phase::Up, to);
  }

  Stage stage;
};

}  // namespace pelundo
