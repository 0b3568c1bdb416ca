#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw_list.h"

namespace pelundo {

class Camera;
class Node;
class Stage;
class Visual;

/// Below this alpha a node draws nothing, and neither does what it holds.
inline constexpr float kInvisibleAlpha = 0.002F;

/// Whether a box lies so far outside the clip of its panel, as the rows of a long list do, that neither it nor what it
/// holds needs drawing: the clip would cut all of it away. Only a clipping panel cuts so.
bool isCutAway(const Rect& box, const DrawState& state);

/// A shown node and where it lies on screen.
struct Placed {
  Node* node;
  /// Its visual when it has only one, so that drawing it need not look for it.
  Visual* visual;
  DrawState state;
};

/// Puts the shown nodes in order from back to front: by camera, outermost panel, inner panel, node depth, tree order.
/// The results hold until the tree changes.
class DrawOrder {
 public:
  enum class Purpose {
    Drawing,  ///< Nodes with a component that are not transparent.
    Hitting,  ///< Hittable nodes, unless their panel is transparent.
  };

  std::span<const Placed> arrange(Stage& stage, Purpose purpose);
  void draw(Stage& stage, DrawList& list);

 private:
  /// The nodes of one rank within an outermost panel, in tree order.
  struct Run {
    std::int64_t depth = 0;
    std::vector<Placed> nodes;
  };
  /// What one outermost panel holds: a run for each rank, so that the nodes are placed in order as they are found
  /// and never moved again. A large battle's frame would otherwise copy every node once more to sort it.
  struct Sheet {
    int cameraDepth = 0;
    int depth = 0;
    /// Below 1 for a panel that fades whole: the alpha that its layer is shown at, which its nodes do not take.
    float fade = 1;
    std::vector<Run> runs;  // Kept between frames for their memory; the first `runCount` are in use.
    std::size_t runCount = 0;
    /// The runs in use, by rank.
    std::vector<std::uint32_t> byDepth;
    std::size_t lastRun = 0;

    void add(const Placed& placed, std::int64_t depth);
    template <class Visit>
    void forEachRun(Visit visit) const {
      for (const std::uint32_t run : byDepth) visit(runs[run].nodes);
    }
  };
  /// What a node hands down to its children.
  struct Context {
    DrawState state;
    std::int64_t depth;
    std::size_t sheet;
    const Camera* camera;
    /// The alpha left out of `state` for the layer of a panel that fades whole.
    float fade = 1;
  };

  /// For drawing itself, only the nodes that have something to draw are collected.
  static void draw(Visual& visual, DrawList& list, const DrawState& state);
  static void drawRun(const std::vector<Placed>& nodes, DrawList& list);
  std::span<Sheet> collect(Stage& stage, Purpose purpose, bool isPainting = false);
  std::size_t openSheet(const Camera* camera, int depth);
  void visit(Node& node, const Context& outer);
  bool enterPanel(const Node& node, Context& context, float outerAlpha);

  Purpose purpose_ = Purpose::Drawing;
  bool isPainting_ = false;
  std::vector<Sheet> sheets_;  // Kept between frames for their memory.
  std::size_t sheetCount_ = 0;
  std::vector<Placed> arranged_;
};

}  // namespace pelundo
