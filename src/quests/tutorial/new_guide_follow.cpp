// The loop that keeps the frame, the arrow and the area frame on the control that a row points at, wherever that lies
// and whichever camera shows it, and hides them while the control is hidden, disabled or covered by a window.

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "app/base_ui.h"
#include "app/contracts/base.h"
#include "app/contracts/hud.h"
#include "app/contracts/map.h"
#include "app/main.h"
#include "app/names/app.h"
#include "quests/tutorial/new_guide_win.h"
#include "tables/new_guide_config.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/widget.h"

namespace pelundo {
namespace {

/// Once a frame at 60 frames a second.
constexpr float kFollowSeconds = 0.017F;
constexpr char kFollowTimer[] = "follow";
constexpr char kTextBoxTimer[] = "textBox";
/// The frame stands this far outside its target, and is never smaller than a finger.
constexpr float kFrameMargin = 12;
constexpr float kSmallestFrame = 56;

constexpr std::string_view kBaseCompanions[] = {WinName::CityWin, WinName::WordTipWin, WinName::MapTipWin,
                                                WinName::SysWin};
constexpr std::string_view kHudCompanions[] = {WinName::SysWin, WinName::WordTipWin, WinName::MapTipWin};

/// What the marks point at, in the target's space: a picture's drawing, which may stand anywhere in its box (a
/// building's in the lower part of its tall one), or the box of anything else.
Rect drawnBoxOf(const Node& target) {
  const Handle<Sprite> sprite = target.component<Sprite>();
  return sprite ? sprite->drawnBox() : target.box();
}

/// How long one unit of the target's space is in the overlay's, along each axis.
Vec2 scaleBetween(const Node& overlay, const Node& target) {
  const Vec2 origin = overlay.fromNode(target);
  return {glm::length(overlay.fromNode(target, {1, 0}) - origin),
          glm::length(overlay.fromNode(target, {0, 1}) - origin)};
}

/// How far an arrow moves in at a time, in the overlay's pixels, while it seeks room beside the nameplates.
constexpr int kArrowStep = 2;

bool coversAny(const std::vector<Rect>& names, const Rect& reach) {
  return std::ranges::any_of(names, [&](const Rect& name) { return name.overlaps(reach); });
}

/// Whether the node is the one given, or holds it, or lies within it.
bool isAkin(const Node& node, const Node& other) {
  for (const Node* above = &other; above; above = above->parent().get()) {
    if (above == &node) return true;
  }
  for (const Node* above = &node; above; above = above->parent().get()) {
    if (above == &other) return true;
  }
  return false;
}

}  // namespace

/// The screen that an arrow's glow and glyph take, as far as their bounce carries them: it swings between its place
/// and a fifth farther out, so the reach runs that fifth either way.
Rect NewGuideWin::reachOf(const Node& arrow, bool isDrawnOnly) {
  Rect reach{Vec2{0}, Vec2{0}};
  bool isFirst = true;
  for (const Handle<Node>& swinging : arrow.children()) {
    const Vec2 travel = glm::abs(arrow.toScreen().applyToVector(swinging->position())) / 5.0F;
    for (const Handle<Node>& part : swinging->children()) {
      // The glow's faint rim hides no name beside the arrow; only its light does.
      const Handle<Sprite> sprite = isDrawnOnly ? part->component<Sprite>() : nullptr;
      const Rect box = sprite ? part->toScreen().apply(sprite->drawnBox()) : part->screenBox();
      const Rect swept{box.min - travel, box.max + travel};
      reach = isFirst ? swept : reach.united(swept);
      isFirst = false;
    }
  }
  return reach;
}

void NewGuideWin::startFollow(Loop loop, bool hasSize, Handle<Node> target) {
  loop_ = loop;
  followed_ = target;
  hasFollowedSize_ = hasSize;
  every(kFollowTimer, 0, kFollowSeconds, [this] { follow(); });
}

void NewGuideWin::keepTextBoxPlaced() {
  every(kTextBoxTimer, 0, kFollowSeconds, [this] {
    if (newGuideBg->activeInTree()) placeTextBox();
  });
}

void NewGuideWin::stopFollow() {
  cancelTimer(kFollowTimer);
  cancelTimer(kTextBoxTimer);
  cancelTimer("reload");
  loop_ = Loop::None;
}

void NewGuideWin::follow() {
  if (!newGuideConfigVo) return;
  if (loop_ == Loop::Click) followClick();
  if (loop_ == Loop::Highlight) followHighlight();
  showCount();
}

void NewGuideWin::followClick() {
  const new_guide_config& row = *newGuideConfigVo;
  if (!followed_) followed_ = funBt = getComponent(row.WinName, row.ControlName);
  const Handle<Button> button = followed_ ? followed_->component<Button>() : nullptr;
  if (isCovered() || !followed_ || !followed_->activeInTree() || (button && !button->enabled())) {
    hideAll();
    if (clickMovie) clickMovie->setActive(false);
    return;
  }
  isShowNewGuide = true;
  clickBox->setActive(row.IsMustClick);
  tipMovie->setActive(row.IsArea);
  if (row.IsArea) placeArea(*followed_);
  newGuideBg->setActive(hasText(row));
  newGuideActImg1->setActive(!row.ShowPic.empty());
  clickFrame->setActive(true);
  const Rect drawn = drawnBoxOf(*followed_);
  placeFrameOn(*followed_, drawn);
  placeArrow(hasFollowedSize_ ? drawn.size() * scaleBetween(node(), *followed_) : Vec2{0});
  placeTextBox();
}

void NewGuideWin::followHighlight() {
  const new_guide_config& row = *newGuideConfigVo;
  if (isCovered() || !followed_ || !followed_->activeInTree()) return hideAll();
  isShowNewGuide = true;
  clickBox->setActive(row.IsMustClick);
  newGuideBg->setActive(hasText(row));
  newGuideActImg1->setActive(!row.ShowPic.empty());
  clickFrame->setActive(!row.IsArea);
  tipMovie->setActive(row.IsArea);
  if (row.IsArea) {
    placeArea(*followed_);
  } else {
    // A target that draws nothing has no size to point at: the arrow then points at its middle.
    const Rect drawn = drawnBoxOf(*followed_);
    placeFrameOn(*followed_, drawn);
    placeArrow(followed_->component<Widget>() ? drawn.size() * scaleBetween(node(), *followed_) : Vec2{0});
  }
  placeTextBox();
}

/// The base, the HUD and the map lie under every window: a window other than their companions covers their marks.
bool NewGuideWin::isCovered() const {
  const std::string& place = newGuideConfigVo->WinName;
  const bool isBase = place == WinName::CityWin;
  if (!isBase && place != WinName::SysWin && place != WinName::Map) return false;
  return isOpenBesides(isBase ? std::span<const std::string_view>(kBaseCompanions)
                              : std::span<const std::string_view>(kHudCompanions));
}

bool NewGuideWin::isSceneCovered() { return isOpenBesides(kBaseCompanions); }

bool NewGuideWin::isOpenBesides(std::span<const std::string_view> companions) {
  const Node& windows = Main::Instance->node();
  for (int index = 0; index < windows.childCount(); ++index) {
    const Handle<BaseUI> window = windows.child(index)->component<BaseUI>();
    if (!window || !window->activeAndEnabled()) continue;
    if (std::ranges::find(companions, window->getWinName()) == companions.end()) return true;
  }
  return false;
}

void NewGuideWin::hideAll() {
  isShowNewGuide = false;
  // The glow lies behind the text box: left alone, it would shine over the window that covers the marks.
  for (Node* part : {&*clickBox, &*clickFrame, &*newGuideBg, &*tipMovie, &*newGuideActImg1}) part->setActive(false);
  for (const Handle<Node>& arrow : arrows) arrow->setActive(false);
}

void NewGuideWin::placeFrameOn(const Node& target, const Rect& box) {
  clickFrame->setPosition(node().fromNode(target, box.centre()));
  const Vec2 size = box.size() * scaleBetween(node(), target) + 2 * kFrameMargin;
  clickFrame->setSize(glm::max(size, Vec2{kSmallestFrame}));
}

void NewGuideWin::placeArea(const Node& target) {
  const new_guide_config& row = *newGuideConfigVo;
  const Vec2 given(row.AreaW, row.AreaH);
  const Vec2 size = given.x > 0 && given.y > 0 ? given : target.size();
  tipMovie->setPosition(node().fromNode(target, target.box().centre() + Vec2(row.AreaX, row.AreaY)));
  tipMovie->setSize(size * scaleBetween(node(), target));
}

void NewGuideWin::placeArrow(Vec2 size) {
  const std::string& name = newGuideConfigVo->TipName;
  if (name.empty()) return;
  const int x = static_cast<int>(clickFrame->position().x);
  const int y = static_cast<int>(clickFrame->position().y);
  const int w = static_cast<int>(size.x);
  const int h = static_cast<int>(size.y);
  const std::pair<std::string_view, Vec2> places[] = {
      {"arrowUp", Vec2(x, y - h / 2)},
      {"arrowDown", Vec2(x, y + h / 2)},
      {"arrowLeft", Vec2(x + w / 2, y)},
      {"arrowRight", Vec2(x - w / 2, y)},
  };
  for (std::size_t index = 0; index < arrows.size(); ++index) {
    const bool isChosen = places[index].first == name && !isHeld_;
    arrows[index]->setActive(isChosen);
    if (isChosen) placeClearOfNames(*arrows[index], places[index].second, Vec2(x, y), Vec2(w, h));
  }
}

std::vector<Rect> NewGuideWin::namesBesideArrow() const {
  std::vector<Rect> names;
  const auto addText = [&](const Label& label) {
    const Node& text = label.node();
    if (text.activeInTree() && !label.plainText().empty()) names.push_back(text.toScreen().apply(label.textBox()));
  };
  // Over the base, its nameplates; over the map, its objects' plates; and the HUD's other buttons, while no window
  // hides them.
  const bool isOnBase = newGuideConfigVo->WinName == WinName::CityWin;
  if (isOnBase) {
    if (const WindowBase* base = Windows::find(WinName::CityWin)) {
      for (const Handle<Label>& label : base->node().componentsBelow<Label>()) {
        if (label->node().name() == kBaseNameplate) addText(*label);
      }
    }
  }
  if (isSceneCovered()) return names;
  if (!isOnBase && Windows::isActive(WinName::Map)) {
    for (IMapItem* item : allMapItems()) {
      const Handle<Node> plate = item->node().find("mapItemLvBg");
      if (!plate || !plate->activeInTree()) continue;
      for (const Handle<Sprite>& picture : plate->componentsBelow<Sprite>()) {
        if (picture->node().activeInTree()) names.push_back(picture->node().toScreen().apply(picture->drawnBox()));
      }
      for (const Handle<Label>& label : plate->componentsBelow<Label>()) addText(*label);
    }
  }
  if (const WindowBase* hud = Windows::find(WinName::SysWin); hud && hud->node().activeInTree() && followed_) {
    for (const Handle<Button>& button : hud->node().componentsBelow<Button>()) {
      const Node& control = button->node();
      if (control.activeInTree() && !isAkin(control, *followed_)) names.push_back(control.screenBox());
    }
  }
  return names;
}

/// The arrow stands at the edge of its target, unless it would lie over a name there. On the base, as over a
/// building's nameplate above the core's tall antenna, it moves in towards the building's middle, as little as clears
/// it. Elsewhere it keeps off its target, a button that it would hide, and slides along the target's edge instead, as
/// little as clears, as beside the map's plates at the HUD's foot. Where no such place does, as over a button of a
/// chosen building's fan, whose name has risen just above the fan, it moves out, away from its target, as little as
/// clears the name, and no farther than its own reach; it stays at the edge if no place there does either.
void NewGuideWin::placeClearOfNames(Node& arrow, Vec2 edge, Vec2 middle, Vec2 size) {
  arrow.setPosition(edge);
  const std::vector<Rect> names = namesBesideArrow();
  if (names.empty()) return;
  const auto clearAt = [&](Vec2 place) {
    arrow.setPosition(place);
    return !coversAny(names, reachOf(arrow, true));
  };
  if (clearAt(edge)) return;
  const Vec2 inwards = middle - edge;
  if (newGuideConfigVo->WinName == WinName::CityWin) {
    const int steps = static_cast<int>(glm::length(inwards)) / kArrowStep;
    for (int step = 1; step <= steps; ++step) {
      if (clearAt(edge + inwards * (float(step) / float(steps)))) return;
    }
  } else if (inwards != Vec2{0}) {
    const Vec2 along = std::abs(inwards.x) > std::abs(inwards.y) ? Vec2(0, 1) : Vec2(1, 0);
    const float half = glm::dot(along, size) / 2;
    for (float step = kArrowStep; step <= half; step += kArrowStep) {
      if (clearAt(edge + along * step) || clearAt(edge - along * step)) return;
    }
  }
  if (const Vec2 outwards = normalized(edge - middle); outwards != Vec2{0}) {
    // The reach is on the screen; the arrow moves in the overlay's pixels.
    const Affine onScreen = node().toScreen();
    const Vec2 pixel(glm::length(onScreen.applyToVector({1, 0})), glm::length(onScreen.applyToVector({0, 1})));
    const Vec2 reach = reachOf(arrow).size() / pixel;
    const float farthest = std::abs(outwards.x) * reach.x + std::abs(outwards.y) * reach.y;
    for (float out = kArrowStep; out <= farthest; out += kArrowStep) {
      if (clearAt(edge + outwards * out)) return;
    }
  }
  arrow.setPosition(edge);
}

}  // namespace pelundo
