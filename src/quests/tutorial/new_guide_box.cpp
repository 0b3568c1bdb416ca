// Where the text box stands: at the place that its row gives it, unless it would lie there over what the row marks
// (the frame on the control, the arrow, the area, the battle's move marker, the tapping hand). Then it goes where the
// player still sees them: to the other side of the screen, or above or below them, and wholly on the screen.

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "quests/tutorial/new_guide_win.h"
#include "tables/new_guide_config.h"
#include "ui/sprite.h"
#include "ui/widget.h"

namespace pelundo {
namespace {

/// The room that the box keeps from the marks, in the overlay's pixels.
constexpr float kClearance = 12;
/// How far the frames swell as they pulse, beyond the size that they are given.
constexpr float kPulse = 1.06F;
/// Where the animated picture stands from the text box's left edge and middle: about the speaker's head.
constexpr Vec2 kHaloOffset{100, 80};

/// Where a mark draws on screen: its pictures and those of its parts that show, or nothing when none does.
std::optional<Rect> drawnOnScreen(const Node& mark) {
  std::optional<Rect> drawn;
  const std::function<void(const Node&)> add = [&](const Node& node) {
    if (!node.active() || node.alpha() <= 0) return;
    Rect part{Vec2{0}, Vec2{0}};
    if (const Handle<Sprite> sprite = node.component<Sprite>()) {
      part = node.toScreen().apply(sprite->drawnBox());
    } else if (node.component<Widget>()) {
      part = node.screenBox();
    }
    if (!part.empty()) drawn = drawn ? drawn->united(part) : part;
    for (const Handle<Node>& child : node.children()) add(*child);
  };
  add(mark);
  return drawn;
}

/// How much of the box two rectangles share.
float sharedArea(const Rect& one, const Rect& other) {
  const Rect shared = one.intersected(other);
  return shared.empty() ? 0 : shared.width() * shared.height();
}

}  // namespace

Rect NewGuideWin::textBoxExtent() const {
  // The speaker rises above the plate, and is as much a part of the box as the plate is.
  Rect extent = newGuideBg->box();
  for (const Handle<Node>& part : newGuideBg->children()) {
    if (part->active() && part->name().starts_with("npcImg_")) {
      extent = extent.united(part->toParent().apply(part->box()));
    }
  }
  return extent;
}

std::vector<Rect> NewGuideWin::marksInView() const {
  std::vector<Rect> marks;
  const Affine fromScreen = node().toScreen().inverse();
  // The frames lie on the overlay itself; they pulse about the size that they are given.
  for (const Node* frame : {&*clickFrame, &*tipMovie}) {
    if (frame->activeInTree()) marks.push_back(Rect::around(frame->position(), frame->size() * kPulse));
  }
  for (const Handle<Node>& arrow : arrows) {
    if (arrow->activeInTree()) marks.push_back(fromScreen.apply(reachOf(*arrow)));
  }
  for (const Handle<Node>& mark : {clickMovie, battlePlaceMovie}) {
    if (!mark || !mark->activeInTree()) continue;
    if (const std::optional<Rect> drawn = drawnOnScreen(*mark)) marks.push_back(fromScreen.apply(*drawn));
  }
  return marks;
}

void NewGuideWin::placeTextBox() {
  const new_guide_config& row = *newGuideConfigVo;
  const Vec2 given(row.WinX, row.WinY);
  const Rect extent = textBoxExtent();
  const Vec2 half = node().size() / 2.0F;
  // A box wider or taller than the screen stands at its middle along that axis.
  const auto onScreen = [&](Vec2 place) {
    const Vec2 low = -half - extent.min;
    const Vec2 high = half - extent.max;
    return Vec2(low.x <= high.x ? std::clamp(place.x, low.x, high.x) : (low.x + high.x) / 2,
                low.y <= high.y ? std::clamp(place.y, low.y, high.y) : (low.y + high.y) / 2);
  };
  const std::vector<Rect> marks = marksInView();
  const auto covered = [&](Vec2 place) {
    const Rect box{place + extent.min, place + extent.max};
    float area = 0;
    for (const Rect& mark : marks) area += sharedArea(box, mark);
    return area;
  };

  const Vec2 own = onScreen(given);
  Vec2 best = own;
  float least = covered(own);
  // What the box would cover at its own place, and the places around it that leave that in sight: the other side of
  // the screen, or just above, below, right or left of it. Of those that cover no mark, the nearest to the row's own
  // place; else the one that covers least.
  const Rect box{own + extent.min, own + extent.max};
  std::optional<Rect> under;
  for (const Rect& mark : marks) {
    if (mark.overlaps(box)) under = under ? under->united(mark) : mark;
  }
  if (under) {
    const Vec2 places[] = {
        Vec2(given.x, -given.y),
        Vec2(-given.x, -given.y),
        Vec2(own.x, under->max.y + kClearance - extent.min.y),
        Vec2(own.x, under->min.y - kClearance - extent.max.y),
        Vec2(under->max.x + kClearance - extent.min.x, own.y),
        Vec2(under->min.x - kClearance - extent.max.x, own.y),
    };
    float nearest = 0;
    for (const Vec2 place : places) {
      const Vec2 shown = onScreen(place);
      const float area = covered(shown);
      const float distance = glm::length(shown - own);
      if (area < least || (area <= 0 && distance < nearest)) {
        best = shown;
        least = area;
        nearest = distance;
      }
    }
  }
  newGuideBg->setPosition(best);
  newGuideActImg1->setPosition(best + haloOffset());
}

Vec2 NewGuideWin::haloOffset() const { return Vec2(-newGuideBg->size().x / 2, 0) + kHaloOffset; }

}  // namespace pelundo
