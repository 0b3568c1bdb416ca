#pragma once

#include "engine/component.h"
#include "engine/draw_list.h"
#include "engine/node.h"
#include "engine/visual.h"

namespace pelundo {

/// A frame behind its node's own picture or text, reaching `outset` beyond the node's box. Unlike a sibling it shows
/// and hides with the node.
class Backing final : public Copyable<Backing, Visual> {
 public:
  Backing(const Picture& picture, float outset) : picture_(&picture), outset_(outset) {}

  /// The box that the frame covers, in the node's own space.
  Rect frame() const { return node().box().grown(outset_); }

  void draw(DrawList& list, const DrawState& state) override { list.sliced(state, *picture_, frame(), {color}); }

 private:
  const Picture* picture_;
  float outset_;
};

}  // namespace pelundo
