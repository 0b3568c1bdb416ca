#include "ui/layout/elements.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/camera.h"
#include "engine/gesture.h"
#include "engine/panel.h"
#include "support/numbers.h"
#include "ui/anchors.h"
#include "ui/label.h"
#include "ui/layout/box_settings.h"
#include "ui/layout/makers.h"
#include "ui/slider.h"
#include "ui/templates.h"

namespace pelundo::layout {
namespace {

/// Hands the pointer on to its node's parent, so that the wording beside a tick box is part of it.
class ForwardTaps final : public Copyable<ForwardTaps> {
  bool onGesture(const Gesture& gesture) override {
    const Handle<Node> control = node().parent();
    if (gesture.kind == Gesture::Kind::Enter || gesture.kind == Gesture::Kind::Leave) control->offer(gesture);
    if (gesture.kind == Gesture::Kind::Click && control->responsive) {
      control->offer(gesture);
      control->click();
    }
    return false;
  }
};

void makeFreeNode(const Making& making) { making.box.length.fill({Length::Kind::Hug}); }

void makePanel(const Making& making) {
  const bool clips = making.settings.flag("clip");
  const Handle<Panel> panel = making.node->attach<Panel>(making.settings.whole("layer"));
  panel->clips = clips;
  panel->closer = making.settings.text("closer");
  making.box.scrolls = clips;
  makeFrame(making);
}

void makeCamera(const Making& making) {
  const Handle<Camera> camera = making.node->attach<Camera>();
  camera->size = making.settings.number("zoom", 1);
  camera->depth = making.settings.whole("layer");
  makeFreeNode(making);
}

void makeSlider(const Making& making) { making.node->attach<Slider>()->steps = making.settings.whole("steps"); }

/// A built-in element.
struct Kind {
  std::string_view tag;
  void (*make)(const Making&);
  Flow flow = Flow::Stack;
  /// It leaves no node behind unless it has a name or a look.
  bool dissolves = false;
};

constexpr auto kKinds = std::to_array<Kind>({
    {"Stack", makeFrame, Flow::Stack, true},
    {"Row", makeFrame, Flow::Row, true},
    {"Column", makeFrame, Flow::Column, true},
    {"Cells", makeCells, Flow::Cells, true},
    {"Node", makeFreeNode},
    {"Panel", makePanel},
    {"Camera", makeCamera},
    {"Sprite", makeSprite},
    {"Pressable", makePressable},
    {"Particles", makeParticles},
    {"Label", makeLabel},
    {"Glyph", makeGlyph},
    {"Input", makeInput},
    {"Track", makeSlider},
    {"Grid", makeGrid, Flow::Cells},
    {"Table", makeTable, Flow::Column},
});

/// Attributes that only a node can carry.
constexpr auto kNodeAttributes =
    std::to_array<std::string_view>({"image", "hidden", "alpha", "rotation", "scale", "depth", "hit", "scroll"});

const Kind& kindOf(const Element& element) {
  const auto kind = std::ranges::find(kKinds, element.tag, &Kind::tag);
  if (kind == kKinds.end()) throw LayoutError(element.source, fmt::format("unknown element <{}>", element.tag));
  return *kind;
}

void readNode(const Settings& settings, Node& node) {
  node.setActive(!settings.flag("hidden"));
  if (!node.active() && node.name().empty()) settings.refuse("hidden", "a name, without which nothing can show it");
  node.setAlpha(settings.number("alpha", 1));
  node.setRotation(settings.number("rotation"));
  node.setScale(settings.pair("scale", Vec2(1)));
  node.depth = settings.whole("depth");
  if (settings.has("hit")) node.setHittable(settings.flag("hit"));
  if (settings.flag("forward")) {
    node.attach<ForwardTaps>();
    node.setHittable(true);
  }
  // A window's part may lie anywhere on a screen of any size, and a shade in it must still cover all of it.
  if (settings.text("over") == "screen") stretchOverScreen(node);
}

}  // namespace

bool needsNode(const Element& element) {
  if (element.tag == "Motion") return false;
  return !kindOf(element).dissolves || std::ranges::count(element.children, "Motion", &Element::tag) > 0 ||
         std::ranges::any_of(kNodeAttributes, [&](std::string_view name) { return element.has(name); });
}

void make(const Making& making) {
  const Settings& settings = making.settings;
  if (settings.element().tag == "Motion") return makeMotion(making);
  const Kind& kind = kindOf(settings.element());
  making.box.flow = kind.flow;
  if (making.node) makeBacking(making);
  kind.make(making);
  if (settings.has("scroll")) makeScrolling(making);
  if (making.node) readNode(settings, *making.node);
  if (!making.node && settings.text("over") == "screen") settings.refuse("over", "a node, which only a named box has");
  readBox(settings, making.around, making.box);
  // A label of no set width is as wide as its wording, as one that hugs it is, along a row, and in a column that sets
  // it to one side or in the middle rather than stretching it across.
  if (const Handle<Label> label = making.node ? making.node->component<Label>() : nullptr) {
    const Length::Kind across = making.box.length[kAcross].kind;
    const bool setAside = making.around != Flow::Row && (making.box.self || making.aroundAlign);
    label->hugsItsSample =
        across == Length::Kind::Hug || (across == Length::Kind::Stretch && (making.around == Flow::Row || setAside));
  }
}

void addSampleRows(const Settings& settings, Node& list) {
  for (const std::string& sample : words(settings.text("sample"))) {
    const std::vector<std::string> nameAndCount = words(sample, '*');
    const int count = nameAndCount.size() > 1 ? parseInt(nameAndCount.back()) : 1;
    for (int row = 0; row < count; ++row) templates::make(nameAndCount.front(), list);
  }
}

}  // namespace pelundo::layout
