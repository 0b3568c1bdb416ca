#include "ui/screen_audit.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/draw_order.h"
#include "engine/picture_page.h"
#include "engine/stage.h"
#include "platform/text.h"
#include "ui/line_breaks.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

/// Anything fainter is coming or going.
constexpr float kReadableAlpha = 0.3F;
/// In design pixels.
constexpr float kTolerance = 2;
/// The share of the font size, above and below a line, in which few letters have ink.
constexpr float kLineBlank = 0.25F;
constexpr std::size_t kLongestQuote = 40;
/// Below this a label that shrank to fit its text reads badly.
constexpr float kSmallestReadable = 15;
/// A plate at least this opaque hides what lies beneath it.
constexpr float kHidingAlpha = 0.6F;
/// Text written on plates that hide less than this of other text beneath them reads over that text's shadow.
constexpr float kHidingText = 0.95F;

bool isInMotion(const Node& node) {
  return tween::isRunning(node, TweenKind::Move) || (node.parent() && isInMotion(*node.parent()));
}

/// What the player pans or scrolls, and what another camera shows, may lie anywhere.
bool mayLeaveScreen(const Node& node) {
  return node.componentAbove<ScrollView>() || node.camera() != stage().mainCamera || isInMotion(node);
}

/// The pannable ground of a scene, such as the base or the map, that the node lies on: what the HUD floats over.
const ScrollView* groundOf(const Node& node) {
  const Handle<ScrollView> view = node.componentAbove<ScrollView>();
  return view && view->axes == ScrollView::Axes::Both ? view.get() : nullptr;
}

bool hasUnfilledBlank(std::string_view text) {
  for (std::size_t at = 0; at + 2 < text.size(); ++at) {
    if (text[at] == '{' && text[at + 1] >= '0' && text[at + 1] <= '9' && text[at + 2] == '}') return true;
  }
  return false;
}

std::string describe(const Label& label) {
  return fmt::format("{} \"{}\"", label.node().path(), firstCharacters(label.plainText(), kLongestQuote));
}

/// One pass over what is drawn, from back to front.
class Audit {
 public:
  Audit(Stage& stage, bool watchesGround)
      : screen_{Vec2{0}, stage.screen().pixels},
        tolerance_(kTolerance * stage.screen().scale),
        watchesGround_(watchesGround) {
    for (const Placed& placed : order_.arrange(stage, DrawOrder::Purpose::Drawing)) {
      if (placed.state.alpha < kReadableAlpha) continue;
      if (isBackdrop(placed)) forgetAllBehind();
      if (const auto sprite = placed.node->component<Sprite>()) check(*sprite, placed);
      if (const auto label = placed.node->component<Label>()) check(*label, placed);
      if (const auto input = placed.node->component<Input>(); input && input->text().empty()) check(*input, placed);
      if (placed.node->hittable()) checkControl(placed);
      if (const auto view = placed.node->component<ScrollView>()) checkIndicator(*view);
      if (const bool isControl = isControlOf(placed); isControl || isPicture(placed)) {
        const Rect box =
            isControl ? boxOf(placed) : placed.state.toScreen.apply(placed.node->component<Sprite>()->drawnBox());
        neighbours_.push_back({placed.node, box, box.intersected(placed.state.clip), !isControl, drawn_});
      }
      ++drawn_;
    }
    checkTextOverNeighbours();
  }

  std::vector<std::string> findings;

 private:
  /// Text that is in sight: the ink of each of its lines.
  struct Writing {
    const Label* label;
    std::vector<Rect> lines;
  };

  static Rect boxOf(const Placed& placed) { return placed.state.toScreen.apply(placed.node->box()); }

  bool isBackdrop(const Placed& placed) const {
    const Handle<Sprite> sprite = placed.node->component<Sprite>();
    return sprite && (sprite->solid || sprite->picture()) && placed.node->hittable() &&
           boxOf(placed).intersected(placed.state.clip).grown(tolerance_).contains(screen_);
  }

  void forgetAllBehind() {
    findings.clear();
    writings_.clear();
    plates_.clear();
    groundWritings_.clear();
    headings_.clear();
    neighbours_.clear();
    laidTexts_.clear();
    hiders_.clear();
  }

  void check(const Sprite& sprite, const Placed& placed) {
    const Rect seen = boxOf(placed).intersected(placed.state.clip);
    if (seen.empty() || !sprite.enabled()) return;
    if (!sprite.picture() && !sprite.spriteName().empty()) {
      findings.push_back(fmt::format("{} has no picture \"{}\"", placed.node->path(), sprite.spriteName()));
    }
    // A plate, such as that of a pop-up, keeps the text beneath it apart from the text on it.
    if (!sprite.solid && !sprite.picture()) return;
    plates_.push_back({writings_.size(), seen, placed.node, opacityOf(sprite, placed)});
    if (hides(sprite, placed)) hiders_.push_back({seen, drawn_});
    checkCovered(*placed.node, seen);
    if (hides(sprite, placed)) checkHeadingsUnder(*placed.node, seen);
  }

  /// How much of what lies beneath it the sprite hides, by its colour, its fade and its picture's fill.
  static float opacityOf(const Sprite& sprite, const Placed& placed) {
    if (sprite.additive || sprite.floating) return 0;
    const float picture = sprite.picture() ? middleOpacity(*sprite.picture()) : 1;
    return placed.state.alpha * sprite.color.a / 255.0F * picture;
  }

  /// Light that is added to what lies beneath, a faint plate and a passing one leave it in sight.
  static bool hides(const Sprite& sprite, const Placed& placed) {
    return !sprite.additive && !sprite.floating && placed.state.alpha * sprite.color.a / 255.0F >= kHidingAlpha;
  }

  /// A title or heading that a plate or bar drawn after it cuts: one that hides a part of it and leaves the rest in
  /// sight, as a bar of another window, or a box of its own window that is placed over it, may. What is wholly hidden
  /// lies behind on purpose, as a window beneath a full one does, and a control's own marks, such as the frame that
  /// shows it chosen, lie on its text.
  void checkHeadingsUnder(const Node& plate, const Rect& seen) {
    std::erase_if(headings_, [&](const Writing& heading) {
      if (marksControlOf(plate, heading.label->node())) return false;
      bool isPartlyHidden = false;
      bool isWhollyHidden = true;
      for (const Rect& line : heading.lines) {
        const Rect shared = line.intersected(seen);
        isPartlyHidden = isPartlyHidden || (shared.width() > tolerance_ && shared.height() > tolerance_);
        isWhollyHidden = isWhollyHidden && seen.grown(tolerance_).contains(line);
      }
      if (isPartlyHidden && !isWhollyHidden) {
        findings.push_back(fmt::format("{} lies under {}", describe(*heading.label), plate.path()));
      }
      // Out of sight now, it is no longer looked at.
      return isPartlyHidden;
    });
  }

  /// The plate belongs to a control that holds the text, as its frame or its marks do.
  static bool marksControlOf(const Node& plate, const Node& text) {
    for (const Node* above = &plate; above; above = above->parent().get()) {
      if (above->hittable()) return text.isWithin(*above);
    }
    return false;
  }

  /// Text on the ground of a scene that a widget of another window, such as a HUD button, hides.
  void checkCovered(const Node& plate, const Rect& seen) {
    if (groundOf(plate)) return;
    std::erase_if(groundWritings_, [&](const Writing& writing) {
      if (&windowOf(writing.label->node()) == &windowOf(plate)) return false;
      const bool isHidden = std::ranges::any_of(writing.lines, [&](const Rect& line) {
        const Rect shared = line.intersected(seen);
        return shared.width() > tolerance_ && shared.height() > tolerance_;
      });
      if (isHidden) findings.push_back(fmt::format("{} lies under {}", describe(*writing.label), plate.path()));
      return isHidden;
    });
  }

  void check(const Input& input, const Placed& placed) {
    if (input.placeholderIsCut() && placed.state.toScreen.apply(input.node().box()).overlaps(watched(placed))) {
      findings.push_back(
          fmt::format("field {} shows its hint \"{}\" cut short", input.node().path(), input.placeholder));
    }
  }

  void check(const Label& label, const Placed& placed) {
    const Rect onScreen = placed.state.toScreen.apply(label.textBox());
    if (!label.enabled() || label.text().empty() || !onScreen.overlaps(watched(placed))) return;
    const auto report = [&](std::string_view fault) {
      findings.push_back(fmt::format("{} {}", describe(label), fault));
    };
    const platform::ShapedText& text = label.shaped();
    if (!text.missing.empty()) report(fmt::format("has no glyph for \"{}\"", text.missing));
    if (hasUnfilledBlank(label.text())) report("has a blank that was never filled in");
    const std::size_t earlier = findings.size();
    if (const std::string outgrown = outgrowthOf(label); !outgrown.empty()) {
      findings.push_back(fmt::format("{}: {} outgrows the room of its sample: {}", windowOf(label.node()).name(),
                                     describe(label), outgrown));
    } else {
      if (text.cut && label.style().overflow == Overflow::Shrink) report("is cut short: " + sizesOf(label));
      if (breaksInsideWord(label)) report("breaks inside a word: " + sizesOf(label));
    }
    if (spills(label)) report("spills out of its box: " + sizesOf(label));
    // Text that is cut, broken or spilling is found for that already.
    if (findings.size() == earlier && shrinksUnreadably(label)) {
      report(fmt::format("shrinks to {:.0f} of {:.0f} px: {}", text.fontSize, label.style().size, sizesOf(label)));
    }
    if (watchesGround_ && groundOf(label.node()) && !label.style().icon) {
      groundWritings_.push_back({&label, inkOf(label, placed.state)});
    }
    if (label.style().floating) return;
    if (!mayLeaveScreen(label.node()) && isUnclipped(placed) && !screen_.grown(tolerance_).contains(onScreen)) {
      report("runs off the screen");
    }
    if (isInMotion(label.node()) || label.node().camera() != stage().mainCamera) return;
    checkOverlaps(label, placed);
    if (!label.style().icon) {
      const Rect box = boxOf(placed);
      // A tag's plate is drawn on the label's own node, beneath its text.
      const bool isOnOwnPlate = placed.node->component<Visual>().get() != &label;
      laidTexts_.push_back({{&label, inkOf(label, placed.state)}, box.centre(), isOnOwnPlate ? box : Rect{}, drawn_});
    }
    if (label.style().heading) headings_.push_back({&label, inkOf(label, placed.state)});
  }

  bool isUnclipped(const Placed& placed) const { return placed.state.clip.contains(screen_); }

  /// Where text is looked at: a label that has merely slipped off the screen counts.
  Rect watched(const Placed& placed) const {
    return isUnclipped(placed) && !mayLeaveScreen(*placed.node) ? screen_.grown(screen_.width()) : placed.state.clip;
  }

  static std::string sizesOf(const Label& label) {
    const Vec2 wanted = label.measure(label.style().wrap ? label.width() : 0);
    return fmt::format("it wants {:.0f}x{:.0f} and has {:.0f}x{:.0f}", wanted.x, wanted.y, label.width(),
                       label.height());
  }

  /// How a label that the layout made as wide as its sample fails to hold the text that it was given, at its full size
  /// and on its lines: it shrank, however little, was cut or broke a word. Empty where it holds it.
  static std::string outgrowthOf(const Label& label) {
    const LabelStyle& style = label.style();
    if (!label.hugsItsSample || style.icon || style.overflow != Overflow::Shrink) return {};
    const platform::ShapedText& text = label.shaped();
    std::string how;
    if (text.cut) {
      how = "is cut short";
    } else if (breaksInsideWord(label)) {
      how = "breaks inside a word";
    } else if (text.fontSize < style.size) {
      how = fmt::format("shrinks to {:.0f} of {:.0f} px", text.fontSize, style.size);
    } else {
      return {};
    }
    return fmt::format("it {}, {:.0f} px wide at its size where the sample made room for {:.0f}", how,
                       std::ceil(label.measure().x), label.width());
  }

  /// Shrunk to fit below the size that reads well; a style that is smaller on purpose, or an icon, keeps its size.
  static bool shrinksUnreadably(const Label& label) {
    return !label.style().icon && label.shaped().fontSize < std::min(kSmallestReadable, label.style().size);
  }

  static bool spills(const Label& label) {
    const Vec2 excess = label.textSize() - label.node().size() - Vec2{0, label.shaped().fontSize * kLineBlank};
    return (label.width() > 0 && excess.x > kTolerance) || (label.height() > 0 && excess.y > kTolerance);
  }

  static std::vector<Rect> inkOf(const Label& label, const DrawState& state) {
    std::vector<Rect> lines = inkLines(label);
    for (Rect& line : lines) line = state.toScreen.apply(line).intersected(state.clip);
    return lines;
  }

  void checkOverlaps(const Label& label, const Placed& placed) {
    // A number on an icon is a usual sight.
    if (label.style().icon) return;
    Writing writing{&label, inkOf(label, placed.state)};
    for (std::size_t index = 0; index < writings_.size(); ++index) {
      if (const Node* plate = showsThrough(index, writing)) {
        findings.push_back(
            fmt::format("{} shows {} through {}", describe(label), describe(*writings_[index].label), plate->path()));
      }
      if (!collides(index, writing)) continue;
      findings.push_back(fmt::format("{} overlaps {}", describe(label), describe(*writings_[index].label)));
    }
    writings_.push_back(std::move(writing));
  }

  bool collides(std::size_t earlier, const Writing& later) const {
    for (const Rect& one : writings_[earlier].lines) {
      for (const Rect& other : later.lines) {
        const Rect shared = one.intersected(other);
        if (shared.width() <= tolerance_ || shared.height() <= 0 || isPlatedOver(earlier, shared)) continue;
        return areInOneLayer(writings_[earlier].label->node(), later.label->node());
      }
    }
    return false;
  }

  /// Text beside text is weighed by its ink; what stands still and upright is weighed by its box. The box of a picture
  /// turned aslant, such as a line between two places, is far larger than what it draws.
  static bool mayNeighbour(const Placed& placed) {
    const Node& node = *placed.node;
    const Affine& turn = placed.state.toScreen;
    return !node.component<Label>() && !isInMotion(node) && node.camera() == stage().mainCamera && turn.x.y == 0 &&
           turn.y.x == 0;
  }

  /// A button or a field, which text of its window must keep clear of. A picture that merely passes a drag on to its
  /// list is no control.
  static bool isControlOf(const Placed& placed) {
    const Node& node = *placed.node;
    return mayNeighbour(placed) && node.hittable() &&
           (node.component<Button>() || node.component<Toggle>() || node.component<Input>() ||
            node.component<Slider>());
  }

  /// A picture that text must keep clear of: text reads over a faint one, such as a ring drawn on the sky, and over a
  /// plain plate.
  static bool isPicture(const Placed& placed) {
    const Handle<Sprite> sprite = placed.node->component<Sprite>();
    return mayNeighbour(placed) && sprite && sprite->enabled() && sprite->picture() && hides(*sprite, placed);
  }

  /// Text that runs over a picture or a control of its window, as a label that grew past its box beside an icon or a
  /// button does. What the text was laid on, a plate, badge, button or row that holds it or the place where the layout
  /// put it, lies beneath it on purpose; so does what it holds, and what a plate drawn between them hides.
  void checkTextOverNeighbours() {
    for (const LaidText& text : laidTexts_) {
      const Node& label = text.writing.label->node();
      for (const Neighbour& neighbour : neighbours_) {
        const Node& node = *neighbour.node;
        // An outline sets a figure apart from the picture that it is written on, as a count on an icon.
        if (neighbour.isPictureOnly && text.writing.label->style().effect == LabelStyle::Effect::Outline) continue;
        if (neighbour.box.contains(text.placedAt) || label.isWithin(node) || node.isWithin(label) ||
            !areInOnePanel(label, node)) {
          continue;
        }
        for (const Rect& line : text.writing.lines) {
          const Rect shared = line.intersected(neighbour.seen);
          if (shared.width() <= tolerance_ || shared.height() <= tolerance_) continue;
          const bool isOnOwnPlate = neighbour.drawn < text.drawn && text.ownPlate.grown(tolerance_).contains(shared);
          if (isOnOwnPlate || isHiddenBetween(neighbour.drawn, text.drawn, shared)) continue;
          findings.push_back(fmt::format("{} runs {:.0f}x{:.0f} px over {}", describe(*text.writing.label),
                                         shared.width(), shared.height(), node.path()));
          break;
        }
      }
    }
  }

  /// A plate drawn after the one and before the other hides the place where they meet.
  bool isHiddenBetween(std::size_t one, std::size_t other, const Rect& place) const {
    const auto [first, last] = std::minmax(one, other);
    return std::ranges::any_of(hiders_, [&](const Hider& hider) {
      return hider.drawn > first && hider.drawn < last && hider.seen.grown(tolerance_).contains(place);
    });
  }

  bool isPlatedOver(std::size_t writing, const Rect& place) const {
    return std::ranges::any_of(plates_, [&](const Plate& plate) { return plate.lies(writing, place, tolerance_); });
  }

  /// The last of the plates between earlier text and text written over it where, together, they let the earlier show
  /// through: a bar or a box of glass over text that passes beneath, whatever window either belongs to.
  const Node* showsThrough(std::size_t earlier, const Writing& later) const {
    for (const Rect& one : writings_[earlier].lines) {
      for (const Rect& other : later.lines) {
        const Rect shared = one.intersected(other);
        if (shared.width() <= tolerance_ || shared.height() <= tolerance_) continue;
        float seen = 1;
        const Node* last = nullptr;
        for (const Plate& plate : plates_) {
          if (!plate.lies(earlier, shared, tolerance_)) continue;
          seen *= 1 - plate.opacity;
          last = plate.node;
        }
        if (last && 1 - seen < kHidingText) return last;
      }
    }
    return nullptr;
  }

  /// A box that a window opens over its own content, such as a chat over a battle, is a panel of its own.
  static bool areInOnePanel(const Node& one, const Node& other) {
    return one.componentAbove<Panel>() == other.componentAbove<Panel>() && groundOf(one) == groundOf(other);
  }

  /// Windows pass over one another, and a map pans beneath its window's controls.
  static bool areInOneLayer(const Node& one, const Node& other) {
    return &windowOf(one) == &windowOf(other) && groundOf(one) == groundOf(other);
  }

  /// A list's scroll bar runs beside its rows, or below a sideways list's cells, in the room that the list keeps for
  /// it, never over their edge, where a cell shows its count.
  void checkIndicator(const ScrollView& view) {
    const Handle<Node> bar = view.indicator();
    if (view.axes == ScrollView::Axes::Both || !view.activeAndEnabled() || !bar || !bar->activeInTree()) return;
    const Rect barBox = bar->screenBox();
    for (const Handle<Node>& row : rowsOf(view.node())) {
      if (!row->activeInTree()) continue;
      const Rect shared = row->screenBox().intersected(barBox);
      if (shared.width() > tolerance_ && shared.height() > tolerance_) {
        findings.push_back(fmt::format("{} lies over the row {}", bar->path(), row->path()));
        return;
      }
    }
  }

  /// The rows of a list: those of the grid or table that the view is, or that it holds.
  static List<Handle<Node>> rowsOf(const Node& view) {
    const auto holdsRows = [](const Node& node) { return node.component<Grid>() || node.component<Table>(); };
    if (holdsRows(view)) return view.children();
    for (const Handle<Node>& child : view.children()) {
      if (holdsRows(*child)) return child->children();
    }
    return {};
  }

  void checkControl(const Placed& placed) {
    const Rect box = boxOf(placed);
    const bool spansScreen = box.width() >= screen_.width() || box.height() >= screen_.height();
    if (box.empty() || spansScreen || mayLeaveScreen(*placed.node) || !isUnclipped(placed)) return;
    if (!screen_.grown(4 * tolerance_).contains(box)) findings.push_back(placed.node->path() + " lies off the screen");
  }

  DrawOrder order_;
  Rect screen_;
  float tolerance_;
  bool watchesGround_;
  std::vector<Writing> writings_;
  struct Plate {
    /// The number of writings that lie behind it.
    std::size_t behind;
    Rect seen;
    const Node* node;
    float opacity;

    /// It was drawn after the writing, over the whole of the place.
    bool lies(std::size_t writing, const Rect& place, float tolerance) const {
      return behind > writing && seen.grown(tolerance).contains(place);
    }
  };
  std::vector<Plate> plates_;
  /// The text on the ground of a scene that nothing has hidden yet.
  std::vector<Writing> groundWritings_;
  /// The titles and headings in sight that nothing has hidden yet.
  std::vector<Writing> headings_;
  /// How many nodes were drawn before: what is drawn later lies over it.
  std::size_t drawn_ = 0;
  /// A picture or a control in sight, with its box and what of it is seen.
  struct Neighbour {
    const Node* node;
    Rect box;
    Rect seen;
    bool isPictureOnly;
    std::size_t drawn;
  };
  std::vector<Neighbour> neighbours_;
  /// Text in sight, with the middle of the box that the layout gave its label and the plate of its own that it lies on.
  struct LaidText {
    Writing writing;
    Vec2 placedAt;
    Rect ownPlate;
    std::size_t drawn;
  };
  std::vector<LaidText> laidTexts_;
  /// The plates in sight that hide what lies beneath them.
  struct Hider {
    Rect seen;
    std::size_t drawn;
  };
  std::vector<Hider> hiders_;
};

}  // namespace

std::vector<std::string> auditScreen(Stage& stage, Ground ground) {
  return Audit(stage, ground == Ground::MustBeReadable).findings;
}

std::vector<Rect> inkLines(const Label& label) {
  const platform::ShapedText& text = label.shaped();
  const Vec2 topLeft{label.textBox().min.x, label.textBox().max.y};
  const float blank = text.fontSize * kLineBlank;
  std::vector<Rect> lines;
  for (const platform::ShapedText::Line& line : text.lines) {
    lines.push_back({topLeft + Vec2{line.left, blank - line.top - text.lineHeight},
                     topLeft + Vec2{line.left + line.width, -blank - line.top}});
  }
  return lines;
}

}  // namespace pelundo
