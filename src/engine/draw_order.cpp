#include "engine/draw_order.h"

#include <algorithm>
#include <utility>

#include "engine/camera.h"
#include "engine/panel.h"
#include "engine/prefetch.h"
#include "engine/stage.h"
#include "engine/visual.h"

namespace pelundo {
namespace {

constexpr std::int64_t kInnerPanelWeight = std::int64_t{1} << 24;
/// The first sheet holds the nodes that lie in no panel.
constexpr std::size_t kLooseSheet = 0;
/// How far beyond the clip a node may lie, in parts of its larger side, and still be drawn.
constexpr float kCutMargin = 0.25F;
/// What drawing a visual reads of it: a sprite reaches into its fourth cache line's worth, a system of particles
/// into its fifth.
constexpr std::size_t kVisualBytes = 5 * 64;
/// What the walk reads of a node, up to its children, fills two cache lines' worth, which lie over three where the
/// node does not start on a line.
constexpr std::size_t kNodeBytes = 2 * 64;

}  // namespace

// The margin keeps what stands a little beyond its parent's box, such as a red point on a corner.
bool isCutAway(const Rect& box, const DrawState& state) {
  if (!state.isClipped || box.empty()) return false;
  const Rect onScreen = state.toScreen.apply(box);
  return !state.clip.overlaps(onScreen.grown(kCutMargin * std::max(onScreen.width(), onScreen.height())));
}

// Nodes come mostly in long stretches of one rank, so the run of the last one is looked at first.
void DrawOrder::Sheet::add(const Placed& placed, std::int64_t rank) {
  if (runCount == 0 || runs[lastRun].depth != rank) {
    const auto place =
        std::ranges::lower_bound(byDepth, rank, {}, [this](std::uint32_t run) { return runs[run].depth; });
    if (place != byDepth.end() && runs[*place].depth == rank) {
      lastRun = *place;
    } else {
      if (runCount == runs.size()) runs.emplace_back();
      runs[runCount].depth = rank;
      runs[runCount].nodes.clear();
      lastRun = runCount++;
      byDepth.insert(place, static_cast<std::uint32_t>(lastRun));
    }
  }
  runs[lastRun].nodes.push_back(placed);
}

void DrawOrder::draw(Visual& visual, DrawList& list, const DrawState& state) {
  if (visual.enabled()) guard("drawing", [&] { visual.draw(list, state); });
}

std::span<const Placed> DrawOrder::arrange(Stage& stage, Purpose purpose) {
  arranged_.clear();
  for (const Sheet& sheet : collect(stage, purpose)) {
    sheet.forEachRun(
        [this](const std::vector<Placed>& nodes) { arranged_.insert(arranged_.end(), nodes.begin(), nodes.end()); });
  }
  return arranged_;
}

void DrawOrder::draw(Stage& stage, DrawList& list) {
  for (const Sheet& sheet : collect(stage, Purpose::Drawing, true)) {
    if (sheet.fade < 1) list.beginLayer(sheet.fade);
    sheet.forEachRun([&list](const std::vector<Placed>& nodes) { drawRun(nodes, list); });
    if (sheet.fade < 1) list.endLayer();
  }
}

void DrawOrder::drawRun(const std::vector<Placed>& nodes, DrawList& list) {
  for (std::size_t index = 0; index < nodes.size(); ++index) {
    const Placed& soon = nodes[std::min(index + kPrefetchDistance, nodes.size() - 1)];
    // The walk that placed it read its node long ago: in a large battle it has gone from the cache since, and a
    // visual draws in its node's box.
    prefetch(&soon.node->size_, 1);
    if (soon.visual) {
      prefetchBytes(soon.visual, kVisualBytes);
    } else {
      prefetch(soon.node->components_.data());
    }
    const Placed& placed = nodes[index];
    if (placed.visual) {
      draw(*placed.visual, list, placed.state);
    } else {
      for (const Node::Attached& attached : placed.node->components_) {
        if (Visual* visual = attached.component->asVisual()) draw(*visual, list, placed.state);
      }
    }
  }
}

std::span<DrawOrder::Sheet> DrawOrder::collect(Stage& stage, Purpose purpose, bool isPainting) {
  purpose_ = purpose;
  isPainting_ = isPainting;
  sheetCount_ = 0;
  const Camera* camera = stage.mainCamera.get();
  const DrawState whole{stage.worldToScreen(camera), 1, {Vec2{0}, stage.screen().pixels}};
  visit(stage.root(), {whole, 0, openSheet(camera, 0), camera, 1});

  const std::span<Sheet> sheets(sheets_.data(), sheetCount_);
  std::ranges::stable_sort(sheets, {}, [](const Sheet& sheet) { return std::pair(sheet.cameraDepth, sheet.depth); });
  return sheets;
}

std::size_t DrawOrder::openSheet(const Camera* camera, int depth) {
  if (sheetCount_ == sheets_.size()) sheets_.emplace_back();
  Sheet& sheet = sheets_[sheetCount_];
  sheet.cameraDepth = camera ? camera->depth : 0;
  sheet.depth = depth;
  sheet.fade = 1;
  sheet.runCount = 0;
  sheet.byDepth.clear();
  return sheetCount_++;
}

void DrawOrder::visit(Node& node, const Context& outer) {
  Context context = outer;
  context.state.alpha *= node.alpha_;
  if (context.state.alpha < kInvisibleAlpha && (purpose_ == Purpose::Drawing || node.panel_)) return;
  context.state.toScreen = outer.state.toScreen * node.local_;
  context.depth += node.depth;
  if (node.panel_ && !enterPanel(node, context, outer.state.alpha)) return;
  if (purpose_ == Purpose::Drawing && context.state.isClipped && !node.panel_ && !node.overflows &&
      isCutAway(node.box(), context.state)) {
    return;
  }

  const bool isPlaced = purpose_ == Purpose::Hitting ? node.hittable()
                        : isPainting_                ? node.visuals_ > 0
                                                     : !node.components_.empty();
  if (isPlaced) {
    sheets_[context.sheet].add({&node, node.onlyVisual_, context.state}, context.depth);
  }
  // The hidden children are passed by on their flags alone: neither they nor what they hold are read.
  const auto& children = node.children_;
  for (std::size_t index = 0; index < children.size(); ++index) {
    if (!children[index].isActive) continue;
    if (index + 3 * kPrefetchDistance < children.size()) {
      if (const auto& soon = children[index + 3 * kPrefetchDistance]; soon.isActive)
        prefetchBytes(soon.get(), kNodeBytes);
      if (const auto& soon = children[index + 2 * kPrefetchDistance]; soon.isActive) prefetch(soon->children_.data());
      if (const auto& soon = children[index + kPrefetchDistance]; soon.isActive) {
        // A damage number is a panel of its own, which the walk reads before going in.
        prefetchBytes(soon->panel_, sizeof(Panel));
        for (const auto& grandchild : soon->children_) {
          if (grandchild.isActive) prefetchBytes(grandchild.get(), kNodeBytes);
        }
      }
      // Two levels further down, where a unit keeps its picture and the glow of its engine.
      if (const auto& soon = children[index + kPrefetchDistance / 2]; soon.isActive) {
        for (const auto& grandchild : soon->children_) {
          if (grandchild.isActive) prefetch(grandchild->children_.data());
        }
      }
      if (const auto& soon = children[index + 1]; soon.isActive) {
        for (const auto& grandchild : soon->children_) {
          if (!grandchild.isActive) continue;
          for (const auto& below : grandchild->children_) {
            if (below.isActive) prefetchBytes(below.get(), kNodeBytes);
          }
        }
      }
    }
    visit(*children[index].node, context);
  }
}

bool DrawOrder::enterPanel(const Node& node, Context& context, float outerAlpha) {
  const Panel& panel = *node.panel_;
  if (panel.camera) {
    if (!panel.camera->activeAndEnabled()) return false;
    context.camera = panel.camera.get();
    context.state.toScreen = Stage::current().worldToScreen(context.camera) * node.toWorld();
  }
  if (panel.camera || context.sheet == kLooseSheet) {
    context.sheet = openSheet(context.camera, panel.depth);
    context.depth = 0;
    // A sheet of its own, inside one that fades whole, is drawn apart from that layer, and so takes its alpha itself.
    const float outerFade = std::exchange(context.fade, 1.0F);
    context.state.alpha *= outerFade;
    if (panel.fadesWhole && purpose_ == Purpose::Drawing && node.alpha_ < 1) {
      sheets_[context.sheet].fade = node.alpha_;
      context.fade = node.alpha_;
      context.state.alpha = outerAlpha * outerFade;
    }
  } else {
    context.depth += panel.depth * kInnerPanelWeight;
  }
  if (panel.clips) {
    context.state.clip = context.state.clip.intersected(context.state.toScreen.apply(node.box()));
    context.state.isClipped = true;
  }
  return !context.state.clip.empty();
}

}  // namespace pelundo
