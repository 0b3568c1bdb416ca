#include "ui/clear_place.h"

#include <limits>

#include "engine/draw_order.h"
#include "engine/stage.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/widget.h"

namespace pelundo {
namespace {

/// Fainter things are fading away or in, and nobody reads them yet.
constexpr float kReadableAlpha = 0.3F;
/// What covering a pixel costs: of a picture or plate, of a control, of text, of a title or heading.
constexpr float kPictureWeight = 1;
constexpr float kControlWeight = 4;
constexpr float kTextWeight = 8;
constexpr float kHeadingWeight = 32;

bool isWithin(const Node& node, const Node& ancestor) {
  for (const Node* at = &node; at; at = at->parent().get()) {
    if (at == &ancestor) return true;
  }
  return false;
}

}  // namespace

std::vector<InPlay> inPlay(Stage& stage, const Node& besides) {
  const Rect screen{Vec2{0}, stage.screen().pixels};
  std::vector<InPlay> found;
  const Node* foundIn = nullptr;
  const auto add = [&](const Placed& placed, const Rect& box, float weight) {
    // Only the uppermost window that shows something counts: the player is busy with it.
    if (const Node* window = &windowOf(*placed.node); window != foundIn) {
      found.clear();
      foundIn = window;
    }
    found.push_back({box, weight});
  };
  DrawOrder order;
  for (const Placed& placed : order.arrange(stage, DrawOrder::Purpose::Drawing)) {
    if (placed.state.alpha < kReadableAlpha || isWithin(*placed.node, besides)) continue;
    const Rect seen = placed.state.toScreen.apply(placed.node->box()).intersected(placed.state.clip);
    const Handle<Sprite> sprite = placed.node->component<Sprite>();
    const bool shows = sprite && (sprite->solid || sprite->picture() || placed.node->hittable()) && !sprite->floating;
    if (shows && !seen.empty()) {
      // A shade that takes the taps of the whole screen puts what lies behind it out of play.
      if (placed.node->hittable() && seen.contains(screen)) {
        found.clear();
      } else {
        add(placed, seen, placed.node->hittable() ? kControlWeight : kPictureWeight);
      }
    }
    const Handle<Label> label = placed.node->component<Label>();
    if (!label || label->style().floating || label->plainText().empty()) continue;
    const Rect text = placed.state.toScreen.apply(label->textBox()).intersected(placed.state.clip);
    if (!text.empty()) add(placed, text, label->style().heading ? kHeadingWeight : kTextWeight);
  }
  return found;
}

float coverOf(const Rect& place, std::span<const InPlay> inPlay) {
  float cost = 0;
  for (const InPlay& each : inPlay) {
    const Rect shared = place.intersected(each.box);
    if (!shared.empty()) cost += shared.width() * shared.height() * each.weight;
  }
  return cost;
}

std::size_t clearestPlace(std::span<const Rect> places, std::span<const InPlay> inPlay) {
  std::size_t best = 0;
  float least = std::numeric_limits<float>::infinity();
  for (std::size_t index = 0; index < places.size(); ++index) {
    const float cost = coverOf(places[index], inPlay);
    if (cost == 0) return index;
    if (cost < least) {
      least = cost;
      best = index;
    }
  }
  return best;
}

}  // namespace pelundo
