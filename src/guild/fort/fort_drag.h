#pragma once

#include "engine/component.h"
#include "engine/gesture.h"
#include "engine/node.h"

namespace pelundo {

/// Drags the map: a drag on this layer moves the map's centre container by as much. It sets no bounds.
class FortDrag final : public Component {
 public:
  explicit FortDrag(Handle<Node> map) : map(std::move(map)) {}

  Handle<Node> map;

 private:
  void onCreate() override { node().setHittable(true); }
  bool onGesture(const Gesture& gesture) override {
    if (gesture.kind != Gesture::Kind::Drag || !map) return gesture.isDrag();
    map->setPosition(map->position() + gesture.delta);
    return true;
  }
};

}  // namespace pelundo
