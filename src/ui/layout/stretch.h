#pragma once

#include "engine/component.h"

namespace pelundo::layout {

/// How far a node moves and grows for each pixel that the `Stretch` above it grows.
class Elastic final : public Copyable<Elastic> {
 public:
  Elastic(Vec2 move, Vec2 grow) : move(move), grow(grow) {}

  Vec2 move;
  Vec2 grow;
};

/// Keeps a template laid out when its size changes: a window on a wider screen, or a row in a wider list.
/// It passes on differences only, so whatever the game has moved stays moved.
class Stretch final : public Copyable<Stretch> {
 public:
  Stretch(Vec2 size, bool followsScreen) : size_(size), followsScreen_(followsScreen) {}

 private:
  void onEnable() override { followScreen(); }
  void onUpdate() override { followScreen(); }
  void onResize() override;

  void followScreen();

  Vec2 size_;
  bool followsScreen_;
};

}  // namespace pelundo::layout
