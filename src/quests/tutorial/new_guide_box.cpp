// Where the text box stands: at the place that its row gives it, unless it would lie there over what the row marks
// (the frame on the control, the arrow, the area, the battle's move marker, the tapping hand), over a button of the HUD
// or over the name of a building of the base. Then it goes where the player still sees them: to the other side of the
// screen, or above or below them, and wholly on the screen; where no place near leaves the buttons and the names in
// sight too, it keeps the marks in sight alone.

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "app/contracts/base.h"
#include "app/contracts/hud.h"
#include "app/contracts/map.h"
#include "quests/tutorial/new_guide_win.h"
#include "tables/new_guide_config.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/motion.h"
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

/// Where a mark stands on screen for as long as it shows: its pictures and those of its parts, each at its own place
/// and size, over the whole way that it bounces, or nothing when none shows. A part that spreads and fades as it goes,
/// as a ring that the marker sends out, covers nothing for long; one that swells or spins is taken at its own size, so
/// that what the mark covers stays the same from one frame to the next.
std::optional<Rect> steadyOnScreen(const Node& mark) {
  std::optional<Rect> steady;
  // Each part's box in the mark's space: a part's own place and scale, below those of the parts that hold it.
  const std::function<void(const Node&, Vec2, Vec2)> add = [&](const Node& part, Vec2 origin, Vec2 scale) {
    if (!part.active() || part.alpha() <= 0) return;
    Vec2 place = part.position();
    Vec2 ownScale = part.scale();
    Rect travel{Vec2{0}, Vec2{0}};
    if (const Handle<Motion> motion = part.component<Motion>()) {
      if (motion->fades()) return;
      place = motion->restingPlace();
      travel = motion->travel();
      if (motion->scales()) ownScale = Vec2{1};
    }
    const Vec2 at = &part == &mark ? Vec2{0} : origin + place * scale;
    const Vec2 inner = &part == &mark ? Vec2{1} : scale * ownScale;
    Rect drawn{Vec2{0}, Vec2{0}};
    if (const Handle<Sprite> sprite = part.component<Sprite>()) {
      drawn = sprite->drawnBox();
    } else if (part.component<Widget>()) {
      drawn = part.box();
    }
    if (!drawn.empty()) {
      const Rect box{at + drawn.min * inner + travel.min * scale, at + drawn.max * inner + travel.max * scale};
      steady = steady ? steady->united(box) : box;
    }
    for (const Handle<Node>& child : part.children()) add(*child, at, inner);
  };
  add(mark, Vec2{0}, Vec2{1});
  if (!steady) return std::nullopt;
  return mark.toScreen().apply(*steady);
}

/// How much of the box two rectangles share.
float sharedArea(const Rect& one, const Rect& other) {
  const Rect shared = one.intersected(other);
  return shared.empty() ? 0 : shared.width() * shared.height();
}

}  // namespace

std::vector<Rect> NewGuideWin::textBoxParts() const {
  // The speaker rises above the plate, and is as much a part of the box as the plate is; the room above the plate
  // beside her is not.
  std::vector<Rect> parts{newGuideBg->box()};
  for (const Handle<Node>& part : newGuideBg->children()) {
    if (part->active() && part->name().starts_with("npcImg_")) parts.push_back(part->toParent().apply(part->box()));
  }
  return parts;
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
    if (const std::optional<Rect> drawn = steadyOnScreen(*mark)) marks.push_back(fromScreen.apply(*drawn));
  }
  return marks;
}

std::array<std::vector<Rect>, 3> NewGuideWin::sightsInView() const {
  std::array<std::vector<Rect>, 3> sights;
  if (isSceneCovered()) return sights;
  // A row on the map speaks of its objects, and keeps them in sight first; any other, of the HUD or what it opens.
  const bool isOnMap = newGuideConfigVo->WinName == WinName::Map;
  std::vector<Rect>& objects = sights[isOnMap ? 0 : 2];
  std::vector<Rect>& buttons = sights[isOnMap ? 1 : 0];
  std::vector<Rect>& names = sights[isOnMap ? 2 : 1];
  const Affine fromScreen = node().toScreen().inverse();
  const Rect screen = Rect::around(Vec2{0}, node().size());
  const auto add = [&](std::vector<Rect>& into, const Node& shown, const Rect& drawn) {
    const Rect place = fromScreen.apply(shown.toScreen().apply(drawn));
    if (place.overlaps(screen)) into.push_back(place);
  };
  const auto addLabelsBelow = [&](std::vector<Rect>& into, const Node& place, std::string_view name) {
    for (const Handle<Label>& label : place.componentsBelow<Label>()) {
      const Node& text = label->node();
      if ((name.empty() || text.name() == name) && text.activeInTree() && !label->plainText().empty()) {
        add(into, text, label->textBox());
      }
    }
  };
  if (Windows::isActive(WinName::Map)) {
    for (IMapItem* item : allMapItems()) {
      const Node& object = item->node();
      if (!object.activeInTree()) continue;
      const Handle<Node> picture = object.find("mapItemTexture");
      const Handle<Sprite> sprite = picture ? picture->component<Sprite>() : nullptr;
      if (sprite && picture->activeInTree()) add(objects, *picture, sprite->drawnBox());
      addLabelsBelow(objects, object, "");
    }
  }
  if (const WindowBase* hud = Windows::find(WinName::SysWin); hud && hud->node().activeInTree()) {
    for (const Handle<Button>& button : hud->node().componentsBelow<Button>()) {
      const Node& control = button->node();
      if (!control.activeInTree() || control.alpha() <= 0) continue;
      const Handle<Sprite> sprite = button->sprite();
      add(buttons, control, sprite && &sprite->node() == &control ? sprite->drawnBox() : control.box());
    }
  }
  if (const WindowBase* base = Windows::find(WinName::CityWin); base && base->node().activeInTree()) {
    addLabelsBelow(names, base->node(), kBaseNameplate);
  }
  return sights;
}

void NewGuideWin::placeTextBox() {
  const new_guide_config& row = *newGuideConfigVo;
  const Vec2 given(row.WinX, row.WinY);
  const std::vector<Rect> parts = textBoxParts();
  Rect extent = parts.front();
  for (const Rect& part : parts) extent = extent.united(part);
  const Vec2 half = node().size() / 2.0F;
  // A box wider or taller than the screen stands at its middle along that axis.
  const auto onScreen = [&](Vec2 place) {
    const Vec2 low = -half - extent.min;
    const Vec2 high = half - extent.max;
    return Vec2(low.x <= high.x ? std::clamp(place.x, low.x, high.x) : (low.x + high.x) / 2,
                low.y <= high.y ? std::clamp(place.y, low.y, high.y) : (low.y + high.y) / 2);
  };
  const std::vector<Rect> marks = marksInView();
  const std::array<std::vector<Rect>, 3> sights = sightsInView();
  const auto covered = [&](const std::vector<Rect>& what, Vec2 place) {
    float area = 0;
    for (const Rect& part : parts) {
      for (const Rect& each : what) area += sharedArea(Rect{place + part.min, place + part.max}, each);
    }
    return area;
  };
  // The places about one that leave what lies under the box there in sight: the other side of the screen, or just
  // above, below, right or left of it, or of each thing of it.
  const auto placesAbout = [&](Vec2 from, const std::vector<Rect>& what) {
    std::vector<Vec2> places;
    std::optional<Rect> under;
    const auto besides = [&](const Rect& thing) {
      places.insert(places.end(), {Vec2(from.x, thing.max.y + kClearance - extent.min.y),
                                   Vec2(from.x, thing.min.y - kClearance - extent.max.y),
                                   Vec2(thing.max.x + kClearance - extent.min.x, from.y),
                                   Vec2(thing.min.x - kClearance - extent.max.x, from.y)});
    };
    for (const Rect& thing : what) {
      if (covered({thing}, from) <= 0) continue;
      under = under ? under->united(thing) : thing;
      besides(thing);
    }
    if (!under) return places;
    places.insert(places.end(), {Vec2(given.x, -given.y), Vec2(-given.x, -given.y)});
    besides(*under);
    for (Vec2& place : places) place = onScreen(place);
    return places;
  };
  // Of the places about the box's own that cover no mark, the nearest to it; else the one that covers least.
  const auto clearOfMarks = [&](Vec2 own, const std::vector<Vec2>& places) {
    Vec2 best = own;
    float least = covered(marks, own);
    float nearest = 0;
    for (const Vec2 place : places) {
      const float area = covered(marks, place);
      const float distance = glm::length(place - own);
      if (area < least || (area <= 0 && distance < nearest)) {
        best = place;
        least = area;
        nearest = distance;
      }
    }
    return best;
  };

  const Vec2 own = onScreen(given);
  std::vector<Rect> everything = marks;
  for (const std::vector<Rect>& each : sights) everything.insert(everything.end(), each.begin(), each.end());
  Vec2 best = own;
  if (covered(everything, own) > 0) {
    // The places one step or two from the box's own, and its own, that leave the marks in sight; of those, the ones
    // that leave the first of the sights in sight where some do, else those that hide none of them that its own place
    // leaves in sight; then the same for the second, and the third. The box stays where it stands while it is among
    // them, as the ground glides beneath it; else it takes the nearest to its own place.
    const Vec2 standing = newGuideBg->position();
    std::vector<Vec2> places{own, standing};
    const std::vector<Vec2> first = placesAbout(own, everything);
    places.insert(places.end(), first.begin(), first.end());
    for (const Vec2 place : first) {
      const std::vector<Vec2> second = placesAbout(place, everything);
      places.insert(places.end(), second.begin(), second.end());
    }
    std::erase_if(places, [&](Vec2 place) { return covered(marks, place) > 0; });
    for (const std::vector<Rect>& each : sights) {
      // Which of them the box covers at a place.
      const auto coveredAt = [&](Vec2 place) {
        std::vector<bool> under;
        for (const Rect& thing : each) under.push_back(covered({thing}, place) > 0);
        return under;
      };
      const auto isClear = [&](Vec2 place) { return std::ranges::none_of(coveredAt(place), std::identity{}); };
      if (std::ranges::any_of(places, isClear)) {
        std::erase_if(places, std::not_fn(isClear));
      } else {
        // Where none clears them, the box hides none that it leaves in sight at its own place.
        const std::vector<bool> atOwn = coveredAt(own);
        std::erase_if(places, [&](Vec2 place) {
          const std::vector<bool> there = coveredAt(place);
          for (std::size_t index = 0; index < there.size(); ++index) {
            if (there[index] && !atOwn[index]) return true;
          }
          return false;
        });
      }
    }
    const auto distance = [&](Vec2 place) { return glm::length(place - own); };
    if (places.empty()) {
      best = clearOfMarks(own, placesAbout(own, marks));
    } else if (std::ranges::find(places, standing) != places.end()) {
      best = standing;
    } else {
      best = std::ranges::min(places, {}, distance);
    }
  }
  newGuideBg->setPosition(best);
  newGuideActImg1->setPosition(best + haloOffset());
}

Vec2 NewGuideWin::haloOffset() const { return Vec2(-newGuideBg->size().x / 2, 0) + kHaloOffset; }

}  // namespace pelundo
