// Where the text box stands: at the place that its row gives it, unless it would lie there over what the row marks
// (the frame on the control, the arrow, the area, the battle's move marker, the tapping hand), over a button of the HUD
// or the player's name beside them, over a name on the ground or, last, over what it names. Then it goes where the
// player still sees them: to the other side of the screen or its edges, or above or below them, and wholly on the
// screen, narrower where the whole box hides some of them wherever it goes; where no place near leaves them all in
// sight, it hides as few as it can, and never the marks.

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <ranges>
#include <vector>

#include "app/contracts/base.h"
#include "app/contracts/hud.h"
#include "app/contracts/map.h"
#include "app/names/app.h"
#include "app/names/battle.h"
#include "engine/panel.h"
#include "quests/tutorial/new_guide_win.h"
#include "tables/new_guide_config.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/motion.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/widget.h"

namespace pelundo {
namespace {

/// The room that the box keeps from the marks, in the overlay's pixels.
constexpr float kClearance = 12;
/// The narrower boxes that a row may take, widest first, where the whole one leaves no place near.
constexpr float kNarrowerBoxes[] = {640, 520};
/// The margin that the plate keeps below its words.
constexpr float kWordsFoot = 12;
/// How far the frames swell as they pulse, beyond the size that they are given.
constexpr float kPulse = 1.06F;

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

/// The HUD's corner that holds the player's portrait, power, name and place, and the task of the moment.
constexpr std::string_view kHudPlayer = "AnchorTopLeft";

/// The places whose rows point into the scene, the HUD or the battle, rather than into a window.
bool isSceneOrHud(std::string_view place) {
  return place.empty() || place == WinName::CityWin || place == WinName::Map || place == WinName::SysWin ||
         place == WinName::BattleWin || place == "BattleRoot";
}

/// The part of a box on screen that the panels above its node leave when they clip, as a list's edge does the rows
/// that it has scrolled away; nothing when they hide it all.
std::optional<Rect> unclippedOnScreen(const Node& shown, Rect box) {
  for (const Node* above = shown.parent().get(); above; above = above->parent().get()) {
    const Handle<Panel> panel = above->component<Panel>();
    if (!panel || !panel->clips) continue;
    box = box.intersected(above->screenBox());
    if (box.empty()) return std::nullopt;
  }
  return box;
}

/// How much of the box two rectangles share.
float sharedArea(const Rect& one, const Rect& other) {
  const Rect shared = one.intersected(other);
  return shared.empty() ? 0 : shared.width() * shared.height();
}

}  // namespace

std::vector<Rect> NewGuideWin::textBoxParts() const {
  // The speaker rises above the plate, and is as much a part of the box as the plate is; the room above the plate
  // beside her is not. The halo behind her spreads its rings beyond both, and hides what lies under them as well.
  std::vector<Rect> parts{newGuideBg->box()};
  for (const Handle<Node>& part : newGuideBg->children()) {
    if (part->active() && part->name().starts_with("npcImg_")) parts.push_back(part->toParent().apply(part->box()));
  }
  // Its rings swell and fade as they play: they are taken at their box, which the widest of them fills, so that the
  // box does not step aside with each of them.
  if (newGuideActImg1->active()) {
    const Rect rings = newGuideActImg1->box();
    parts.push_back(Rect{haloOffset() + rings.min, haloOffset() + rings.max});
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
  const std::string& place = newGuideConfigVo->WinName;
  const Affine fromScreen = node().toScreen().inverse();
  const Rect screen = Rect::around(Vec2{0}, node().size());
  const auto add = [&](std::vector<Rect>& into, const Node& shown, const Rect& drawn) {
    if (const std::optional<Rect> unclipped = unclippedOnScreen(shown, shown.toScreen().apply(drawn))) {
      const Rect seen = fromScreen.apply(*unclipped);
      if (seen.overlaps(screen)) into.push_back(seen);
    }
  };
  const auto addLabelsBelow = [&](std::vector<Rect>& into, const Node& holder, std::string_view name) {
    for (const Handle<Label>& label : holder.componentsBelow<Label>()) {
      const Node& text = label->node();
      if ((name.empty() || text.name() == name) && text.activeInTree() && !label->plainText().empty()) {
        add(into, text, label->textBox());
      }
    }
  };
  // Its buttons, and what else takes a tap as they do, as the HUD's row of the icons of what acts on the base.
  const auto addButtonsBelow = [&](std::vector<Rect>& into, const Node& holder) {
    for (const Handle<Button>& button : holder.componentsBelow<Button>()) {
      const Node& control = button->node();
      if (!control.activeInTree() || control.alpha() <= 0) continue;
      const Handle<Sprite> sprite = button->sprite();
      add(into, control, sprite && &sprite->node() == &control ? sprite->drawnBox() : control.box());
    }
    const std::function<void(const Node&)> addTapped = [&](const Node& node) {
      if (!node.active() || node.alpha() <= 0) return;
      if (node.hittable() && node.hasClickHandler() && !node.component<Button>()) {
        const Handle<Sprite> sprite = node.component<Sprite>();
        add(into, node, sprite ? sprite->drawnBox() : node.box());
      }
      for (const Handle<Node>& child : node.children()) addTapped(*child);
    };
    if (holder.activeInTree()) addTapped(holder);
  };
  // A row in a window speaks of what the window offers: the box keeps its buttons and its lists' rows in sight.
  if (!isSceneOrHud(place)) {
    if (const WindowBase* window = Windows::find(place); window && window->node().activeInTree()) {
      addButtonsBelow(sights[0], window->node());
      for (const Handle<ScrollView>& list : window->node().componentsBelow<ScrollView>()) {
        addLabelsBelow(sights[0], list->node(), "");
      }
    }
    return sights;
  }
  if (isSceneCovered()) return sights;
  // A row on the map speaks of its objects, and keeps their names in sight first; any other, of the HUD or what it
  // opens, then of the names on the ground, the base's and the map's. Last come the pictures that they name.
  const bool isOnMap = place == WinName::Map;
  std::vector<Rect>& buttons = sights[isOnMap ? 1 : 0];
  std::vector<Rect>& names = sights[isOnMap ? 0 : 1];
  std::vector<Rect>& pictures = sights[2];
  if (Windows::isActive(WinName::Map)) {
    for (IMapItem* item : allMapItems()) {
      const Node& object = item->node();
      if (!object.activeInTree()) continue;
      const Handle<Node> picture = object.find("mapItemTexture");
      const Handle<Sprite> sprite = picture ? picture->component<Sprite>() : nullptr;
      if (sprite && picture->activeInTree()) add(pictures, *picture, sprite->drawnBox());
      addLabelsBelow(names, object, "");
    }
  }
  // The HUD's buttons, and what it writes beside them about the player: his power, his name and his place.
  if (const WindowBase* hud = Windows::find(WinName::SysWin); hud && hud->node().activeInTree()) {
    addButtonsBelow(buttons, hud->node());
    if (const Handle<Node> player = hud->node().find(kHudPlayer)) addLabelsBelow(buttons, *player, "");
  }
  if (const WindowBase* base = Windows::find(WinName::CityWin); base && base->node().activeInTree()) {
    addLabelsBelow(names, base->node(), kBaseNameplate);
    // The buildings' pictures, and the buttons on the ground beside them, as those that build one or hurry its
    // upgrade. One that bobs, as a resource's bubble or a wreck does, drifts out from under the box by itself, and
    // would have it weigh its place anew at every frame.
    for (const Handle<Button>& button : base->node().componentsBelow<Button>()) {
      const Node& control = button->node();
      if (!control.activeInTree() || control.alpha() <= 0 || control.component<Motion>()) continue;
      const Handle<Sprite> sprite = button->sprite();
      if (control.name() == kBuildingPicture) {
        if (sprite) add(pictures, control, sprite->drawnBox());
      } else {
        add(pictures, control, sprite && &sprite->node() == &control ? sprite->drawnBox() : control.box());
      }
    }
  }
  return sights;
}

void NewGuideWin::placeTextBox() {
  const new_guide_config& row = *newGuideConfigVo;
  // The search sets the words at each width that it tries: it runs again only once something that it weighs has
  // changed, as the ground glides or the screen changes size.
  TextBoxPlacing placing{marksInView(),          sightsInView(),       node().size(),
                         newGuideBg->position(), newGuideBg->size().x, newGuideActImg1->active(),
                         newGuideInfo->text()};
  if (placing == placedBy_) return;
  const std::vector<Rect>& marks = placing.marks;
  const std::array<std::vector<Rect>, 3>& sights = placing.sights;
  const float own = ownBoxWidth(row);
  if (newGuideBg->size().x != own) sizeTextBox(own);
  Vec2 best = bestTextBoxPlace(marks, sights);
  float width = own;
  // Where the whole box hides some of the marks or the sights wherever it goes, as over the base at 1334 by 750,
  // where the HUD's buttons stand at the top and at the foot, a narrower box takes a place that hides fewer of them,
  // first of the marks, then of each of the sights in turn, where its words still fit beside the speaker.
  if (isSceneOrHud(row.WinName) && own >= fullBox_.x) {
    std::array<std::size_t, 4> least = hiddenAt(best, marks, sights);
    for (const float narrower : kNarrowerBoxes) {
      if (least == std::array<std::size_t, 4>{}) break;
      if (!wordsFit(narrower)) continue;
      sizeTextBox(narrower);
      const Vec2 place = bestTextBoxPlace(marks, sights);
      if (const std::array<std::size_t, 4> hidden = hiddenAt(place, marks, sights); hidden < least) {
        best = place;
        least = hidden;
        width = narrower;
      }
    }
  }
  // The words are set again only at a width that they do not stand at yet.
  if (newGuideInfo->node().size().x != wordsAcross(width).second) {
    fitTextBox(width);
  } else if (newGuideBg->size().x != width) {
    sizeTextBox(width);
  }
  newGuideBg->setPosition(best);
  newGuideActImg1->setPosition(best + haloOffset());
  placing.standing = best;
  placing.width = width;
  placedBy_ = std::move(placing);
}

std::array<std::size_t, 4> NewGuideWin::hiddenAt(Vec2 place, const std::vector<Rect>& marks,
                                                 const std::array<std::vector<Rect>, 3>& sights) const {
  const std::vector<Rect> parts = textBoxParts();
  const auto count = [&](const std::vector<Rect>& what) {
    return static_cast<std::size_t>(std::ranges::count_if(what, [&](const Rect& each) {
      return std::ranges::any_of(parts, [&](const Rect& part) {
        return sharedArea(Rect{place + part.min, place + part.max}, each) > 0;
      });
    }));
  };
  return {count(marks), count(sights[0]), count(sights[1]), count(sights[2])};
}

bool NewGuideWin::wordsFit(float width) {
  if (wordsFit_.words != newGuideInfo->text()) wordsFit_ = {newGuideInfo->text(), {}};
  const auto known = std::ranges::find(wordsFit_.byWidth, width, &std::pair<float, bool>::first);
  if (known != wordsFit_.byWidth.end()) return known->second;
  // The words grow downwards from their top as they take more lines, and must end above the plate's foot, as the
  // layout's margin keeps them: beyond it they would run over its edge.
  const Node& words = newGuideInfo->node();
  const float top = words.toParent().apply(words.box()).max.y;
  const float foot = top - newGuideInfo->measure(wordsAcross(width).second).y;
  const bool fits = foot >= kWordsFoot - fullBox_.y / 2;
  wordsFit_.byWidth.emplace_back(width, fits);
  return fits;
}

Vec2 NewGuideWin::bestTextBoxPlace(const std::vector<Rect>& marks,
                                   const std::array<std::vector<Rect>, 3>& sights) const {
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
    // The other side of the screen, and its edges, where the box leaves the most of the middle in sight.
    constexpr float kFar = 1e6F;
    places.insert(places.end(), {Vec2(given.x, -given.y), Vec2(-given.x, -given.y), Vec2(from.x, kFar),
                                 Vec2(from.x, -kFar), Vec2(kFar, from.y), Vec2(-kFar, from.y)});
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
    // that leave the first of the sights in sight where some do, else those that hide the fewest of them that its own
    // place leaves in sight, and the fewest in all; then the same for the second, and the third. The box stays where it
    // stands, as far as it lies on the screen there at its present size, while that is among them, as the ground glides
    // beneath it; else it takes the nearest to its own place.
    const Vec2 standing = onScreen(newGuideBg->position());
    // Many come to one place at the screen's edges, and each is weighed once.
    const auto distinct = [](std::vector<Vec2> places) {
      std::ranges::sort(places,
                        [](Vec2 one, Vec2 other) { return one.x < other.x || (one.x == other.x && one.y < other.y); });
      places.erase(std::ranges::unique(places).begin(), places.end());
      return places;
    };
    std::vector<Vec2> places{own, standing};
    const std::vector<Vec2> first = distinct(placesAbout(own, everything));
    places.insert(places.end(), first.begin(), first.end());
    for (const Vec2 place : first) {
      const std::vector<Vec2> second = placesAbout(place, everything);
      places.insert(places.end(), second.begin(), second.end());
    }
    places = distinct(std::move(places));
    std::erase_if(places, [&](Vec2 place) { return covered(marks, place) > 0; });
    const auto coversAt = [&](Vec2 place, const Rect& thing) {
      return std::ranges::any_of(parts, [&](const Rect& part) {
        return sharedArea(Rect{place + part.min, place + part.max}, thing) > 0;
      });
    };
    for (const std::vector<Rect>& each : sights) {
      if (places.empty()) break;
      // How many of them the box hides at each place, and how many of those its own place leaves in sight.
      std::vector<bool> atOwn;
      for (const Rect& thing : each) atOwn.push_back(coversAt(own, thing));
      std::vector<std::size_t> hidden;
      std::vector<std::size_t> newlyHidden;
      for (const Vec2 place : places) {
        std::size_t all = 0;
        std::size_t fresh = 0;
        for (std::size_t index = 0; index < each.size(); ++index) {
          if (!coversAt(place, each[index])) continue;
          ++all;
          fresh += atOwn[index] ? 0 : 1;
        }
        hidden.push_back(all);
        newlyHidden.push_back(fresh);
      }
      // Where none clears them, the box hides as few as it can of those that it leaves in sight at its own place:
      // none, while its own place is still among the places left. Of those places it takes the ones that leave the
      // most of them in sight.
      std::size_t fewestNew = 0;
      std::size_t fewest = 0;
      if (std::ranges::find(hidden, 0U) == hidden.end()) {
        fewestNew = std::ranges::min(newlyHidden);
        fewest = std::numeric_limits<std::size_t>::max();
        for (std::size_t index = 0; index < places.size(); ++index) {
          if (newlyHidden[index] == fewestNew) fewest = std::min(fewest, hidden[index]);
        }
      }
      std::vector<Vec2> kept;
      for (std::size_t index = 0; index < places.size(); ++index) {
        if (hidden[index] == fewest && newlyHidden[index] == fewestNew) kept.push_back(places[index]);
      }
      places = std::move(kept);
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
  return best;
}

}  // namespace pelundo
