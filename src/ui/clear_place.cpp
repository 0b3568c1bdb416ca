#include "ui/clear_place.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/draw_order.h"
#include "engine/stage.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/widget.h"

namespace pelundo {
namespace {

/// Fainter things are fading away or in, and nobody reads them yet.
constexpr float kReadableAlpha = 0.3F;
/// What covering a pixel costs: of a picture or plate (kPictureWeight), of a control (kControlWeight), of text or a bar
/// that shows a figure, of a title or heading.
constexpr float kTextWeight = kReadWeight;
constexpr float kHeadingWeight = 32;

bool isWithin(const Node& node, const Node& ancestor) {
  for (const Node* at = &node; at; at = at->parent().get()) {
    if (at == &ancestor) return true;
  }
  return false;
}

/// The pixels beneath a place of what weighs `lightest` or more, each by its weight.
float coverAbove(const Rect& place, std::span<const InPlay> inPlay, float lightest) {
  float cost = 0;
  for (const InPlay& each : inPlay) {
    const Rect shared = place.intersected(each.box);
    if (each.weight >= lightest && !shared.empty()) cost += shared.width() * shared.height() * each.weight;
  }
  return cost;
}

/// The first place that costs nothing, or else the first of those that cost the least.
template <class CostOf>
std::size_t leastCovering(std::span<const Rect> places, CostOf costOf) {
  using Cost = decltype(costOf(places.front()));
  std::size_t best = 0;
  std::optional<Cost> least;
  for (std::size_t index = 0; index < places.size(); ++index) {
    const Cost cost = costOf(places[index]);
    if (cost == Cost{}) return index;
    if (!least || cost < *least) {
      least = cost;
      best = index;
    }
  }
  return best;
}

}  // namespace

std::vector<InPlay> inPlay(Stage& stage, std::span<const Node* const> besides) {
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
    const auto isBeside = [&](const Node* each) { return isWithin(*placed.node, *each); };
    if (placed.state.alpha < kReadableAlpha || std::ranges::any_of(besides, isBeside)) continue;
    const Rect seen = placed.state.toScreen.apply(placed.node->box()).intersected(placed.state.clip);
    const Handle<Sprite> sprite = placed.node->component<Sprite>();
    const bool shows = sprite && (sprite->solid || sprite->picture() || placed.node->hittable()) && !sprite->floating;
    if (shows && !seen.empty()) {
      // A shade that takes the taps of the whole screen puts what lies behind it out of play.
      if (placed.node->hittable() && seen.contains(screen)) {
        found.clear();
      } else if (sprite->showsAmount) {
        add(placed, seen, kTextWeight);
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

float coverOf(const Rect& place, std::span<const InPlay> inPlay, float lightest) {
  return coverAbove(place, inPlay, lightest);
}

float readCoverOf(const Rect& place, std::span<const InPlay> inPlay) { return coverAbove(place, inPlay, kReadWeight); }

std::size_t clearestPlace(std::span<const Rect> places, std::span<const InPlay> inPlay) {
  return leastCovering(places, [&](const Rect& place) { return coverOf(place, inPlay); });
}

std::size_t clearestToRead(std::span<const Rect> places, std::span<const InPlay> inPlay) {
  return leastCovering(places, [&](const Rect& place) {
    return std::pair{readCoverOf(place, inPlay), coverOf(place, inPlay)};
  });
}

Vec2 nudgeToEdges(const Rect& box, const Rect& bottom, std::span<const InPlay> inPlay, float most, const Rect& bounds) {
  Vec2 nudge{0};
  for (int axis = 0; axis < 2; ++axis) {
    const Rect& judged = axis == 0 ? box : bottom;
    for (std::size_t index = 0; index < inPlay.size(); ++index) {
      const InPlay& picture = inPlay[index];
      if (picture.weight > kPictureWeight || !picture.box.overlaps(box)) continue;
      std::vector<InPlay> others(inPlay.begin(), inPlay.end());
      others.erase(others.begin() + static_cast<std::ptrdiff_t>(index));
      for (const bool isLow : {true, false}) {
        const float edge = isLow ? picture.box.min[axis] : picture.box.max[axis];
        // A backdrop's edge is the screen's, which nothing lies across.
        if (edge <= bounds.min[axis] || edge >= bounds.max[axis]) continue;
        const float gap = edge - (isLow ? box.min[axis] : box.max[axis]);
        if (gap == 0 || std::abs(gap) > most || (nudge[axis] != 0 && std::abs(gap) >= std::abs(nudge[axis]))) continue;
        Vec2 move{0};
        move[axis] = gap;
        const Rect moved{box.min + move, box.max + move};
        const Rect judgedMoved{judged.min + move, judged.max + move};
        if (bounds.contains(moved) && coverOf(judgedMoved, others) <= coverOf(judged, others)) nudge[axis] = gap;
      }
    }
  }
  return nudge;
}

}  // namespace pelundo
