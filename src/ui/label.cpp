#include "ui/label.h"

#include <array>

#include "engine/draw_list.h"
#include "engine/input_router.h"
#include "engine/stage.h"
#include "platform/text.h"
#include "ui/line_breaks.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

using platform::ShapedText;
using platform::TextRun;
using Shaped = std::shared_ptr<const ShapedText>;

// Darker than quiet text, which a caption that can still be used may wear.
constexpr Color kDisabledColor = Color::rgb(0x66768F);
constexpr float kFitTolerance = 0.5F;
constexpr float kEffectWidth = 1.25F;

MarkedText read(const std::string& text, const LabelStyle& style) {
  return style.markup && !style.icon ? parseMarkup(text) : MarkedText{text, {}};
}

/// For the Latin and Cyrillic letters of the game's languages.
char32_t capitalOf(char32_t letter) {
  if (letter == U'ё') return U'Ё';
  const bool isSmall = (letter >= U'a' && letter <= U'z') || (letter >= U'à' && letter <= U'þ' && letter != U'÷') ||
                       (letter >= U'а' && letter <= U'я');
  return isSmall ? letter - (U'a' - U'A') : letter;
}

std::string inCapitals(const std::string& text) {
  std::string capitals;
  for (std::size_t offset = 0; offset < text.size();) appendCharacter(capitals, capitalOf(nextCharacter(text, offset)));
  return capitals;
}

std::vector<TextRun> runsOf(const std::string& text, const LabelStyle& style) {
  const MarkedText marked = read(text, style);
  const auto font = style.icon ? platform::Font::Icon : platform::Font::Text;
  std::vector<TextRun> runs;
  std::size_t done = 0;
  const auto addUpTo = [&](std::size_t end, const MarkupStyle& marks) {
    if (end == done) return;
    const auto color = marks.rgb ? std::optional(Color::rgb(*marks.rgb)) : std::nullopt;
    runs.push_back(
        {marked.plain.substr(done, end - done), font, style.bold, marks.italic, marks.underline, marks.strike, color});
    if (style.capitals) runs.back().text = inCapitals(runs.back().text);
    done = end;
  };
  for (const MarkupRun& run : marked.runs) {
    addUpTo(run.begin, {});
    addUpTo(run.end, run.style);
  }
  addUpTo(marked.plain.size(), {});
  return runs;
}

/// Letters of the scripts that break lines only between words: Latin, Greek, Cyrillic and Hangul, whose syllables
/// and the single letters that Korean writes alone ("ㅋㅋ") both belong to a word, and the katakana of a Japanese loan
/// word ("ボックス"), with its long-vowel and iteration marks but not the middle dot that stands between two words.
/// Chinese characters, and the rest of Japanese, break between any two.
bool isWordLetter(char32_t letter) {
  return (letter >= U'0' && letter <= U'9') || (letter >= U'A' && letter <= U'Z') ||
         (letter >= U'a' && letter <= U'z') ||
         (letter >= U'À' && letter <= 0x24F && letter != U'×' && letter != U'÷') ||
         (letter >= 0x370 && letter <= 0x52F) || (letter >= 0xAC00 && letter <= 0xD7A3) ||
         (letter >= 0x3131 && letter <= 0x318E) || (letter >= 0x30A1 && letter <= 0x30FA) ||
         (letter >= 0x30FC && letter <= 0x30FF) || (letter >= 0x31F0 && letter <= 0x31FF) ||
         (letter >= 0xFF66 && letter <= 0xFF9F);
}

std::string joined(const std::vector<TextRun>& runs) {
  std::string text;
  for (const TextRun& run : runs) text += run.text;
  return text;
}

/// Whether a line begins inside a word, which was wider than the line: where the text offers no break, or between two
/// letters of a script that breaks only between words, as Korean does.
bool breaksInsideWord(const ShapedText& shaped, std::string_view text) {
  for (std::size_t index = 1; index < shaped.lines.size(); ++index) {
    if (shaped.lines[index].splitsWord) return true;
    auto after = static_cast<std::size_t>(shaped.lines[index].firstByte);
    if (after == 0 || after >= text.size()) continue;
    std::size_t before = after - 1;
    while (before > 0 && (static_cast<unsigned char>(text[before]) & 0xC0) == 0x80) --before;
    if (isWordLetter(nextCharacter(text, before)) && isWordLetter(nextCharacter(text, after))) return true;
  }
  return false;
}

float shareAbove(VerticalAlign align) {
  return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Middle ? 0.5F : 1;
}

/// Sets one text in the room it has.
class Fitter {
 public:
  Fitter(const std::string& text, const LabelStyle& style, Vec2 room)
      : runs_(runsOf(text, style)), text_(joined(runs_)), style_(style), room_(room) {}

  Shaped unfitted() const { return shape(style_.size, room_.x, style_.maxLines); }

  Shaped fitted() const {
    if (style_.overflow == Overflow::Grow || style_.overflow == Overflow::GrowHeight) return unfitted();
    const bool shrinks = style_.overflow == Overflow::Shrink;
    const float smallest = shrinks ? std::min(style_.smallestSize, style_.size) : style_.size;
    for (float size = style_.size; size >= smallest; --size) {
      const Shaped shaped = shape(size, style_.wrap && !style_.icon ? room_.x : 0, style_.maxLines);
      if (fits(*shaped)) return shaped;
    }
    if (style_.icon) return shape(smallest, 0, 0);
    return shape(smallest, room_.x, style_.wrap || shrinks ? linesInRoom(smallest) : 1);
  }

 private:
  Shaped shape(float size, float wrapWidth, int maxLines) const {
    constexpr std::array kAligns{platform::TextAlign::Left, platform::TextAlign::Center, platform::TextAlign::Right};
    return platform::shapeText(runs_, {size, wrapWidth, maxLines, kAligns[static_cast<int>(style_.align)],
                                       style_.lineGap, platform::wordingLanguage()});
  }

  /// The blank above the first line and below the last may lie outside the box.
  float heightFor(float size) const {
    return room_.y + kFitTolerance + (style_.icon ? 0 : size * (platform::kLineHeightRatio - 1));
  }

  /// A word is never broken while a smaller size would keep it whole.
  bool fits(const ShapedText& shaped) const {
    return !shaped.cut && !breaksInsideWord(shaped, text_) &&
           (room_.x <= 0 || shaped.size.x <= room_.x + kFitTolerance) &&
           (room_.y <= 0 || shaped.size.y <= heightFor(shaped.fontSize));
  }

  int linesInRoom(float size) const {
    if (room_.y <= 0) return style_.maxLines;
    const float step = size * platform::kLineHeightRatio + style_.lineGap;
    const int lines = std::max(1, floorToInt((heightFor(size) + style_.lineGap) / step));
    return style_.maxLines > 0 ? std::min(lines, style_.maxLines) : lines;
  }

  std::vector<TextRun> runs_;
  std::string text_;
  const LabelStyle& style_;
  Vec2 room_;
};

Color colorFor(Look look, Color color) {
  switch (look) {
    case Look::Hover: return Color::mix(color, {255, 255, 255, color.a}, 0.6F);
    case Look::Pressed: return color.faded(0.7F);
    default: return color;
  }
}

}  // namespace

void Label::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  invalidate();
}

/// As the player reads it: without the word joiners that keep a word of Chinese on one line, which have no width.
std::string Label::plainText() const { return replaceAll(read(text_, style_).plain, "\u2060", ""); }

bool breaksInsideWord(const Label& label) {
  return breaksInsideWord(label.shaped(), joined(runsOf(label.text(), label.style())));
}

void Label::setStyle(const LabelStyle& style) {
  if (style == style_) return;
  style_ = style;
  invalidate();
}

void Label::setFontSize(float size) {
  if (std::exchange(style_.size, size) != size) invalidate();
}

void Label::setAlign(Align align) {
  if (std::exchange(style_.align, align) != align) invalidate();
}

void Label::invalidate() {
  shaped_.reset();
  onResize();
}

void Label::onResize() {
  if (style_.overflow == Overflow::GrowHeight) node().setHeight(shaped().size.y);
  if (style_.overflow == Overflow::Grow) node().setSize(shaped().size);
}

Vec2 Label::room() const {
  switch (style_.overflow) {
    case Overflow::Grow: return Vec2{0};
    case Overflow::GrowHeight: return {width(), 0};
    default: return node().size();
  }
}

const ShapedText& Label::shaped() const {
  if (!shaped_ || shapedRoom_ != room() || shapedLanguage_ != platform::wordingLanguage()) {
    shapedRoom_ = room();
    shapedLanguage_ = platform::wordingLanguage();
    shaped_ = Fitter(text_, style_, shapedRoom_).fitted();
  }
  return *shaped_;
}

Vec2 Label::measure(float wrapWidth) const { return Fitter(text_, style_, {wrapWidth, 0}).unfitted()->size; }

Rect Label::textBox() const {
  const Vec2 size = shaped().size;
  const Rect box = node().box();
  const Vec2 share{shareOf(style_.align), 1 - shareAbove(style_.verticalAlign)};
  const Vec2 corner = box.min + (box.size() - size) * share;
  return {corner, corner + size};
}

std::string Label::linkAt(Vec2 pixel) const {
  const Rect box = textBox();
  const Vec2 point = node().fromScreen(pixel);
  const std::optional<int> run = shaped().runAt({point.x - box.min.x, box.max.y - point.y});
  if (!run) return {};
  const std::vector<TextRun> runs = runsOf(text_, style_);
  std::size_t begin = 0;
  for (int index = 0; index < *run; ++index) begin += runs.at(index).text.size();
  for (const MarkupRun& marked : read(text_, style_).runs) {
    if (marked.begin == begin) return marked.style.url;
  }
  return {};
}

std::string Label::linkUnderPointer() const { return linkAt(stage().input().pointer().position); }

void Label::draw(DrawList& list, const DrawState& state) {
  if (text_.empty()) return;
  const Rect box = textBox();
  const ShapedText& text = *shaped_;
  const Vec2 topLeft{box.min.x, box.max.y};
  if (look == Look::Disabled && !keepsColorWhenDisabled) {
    return list.textSilhouette(state, text, topLeft, kDisabledColor);
  }

  if (style_.effect == LabelStyle::Effect::Shadow) {
    list.textSilhouette(state, text, topLeft + Vec2{kEffectWidth, -kEffectWidth}, style_.effectColor);
  } else if (style_.effect == LabelStyle::Effect::Outline) {
    list.textOutline(state, text, topLeft, style_.effectColor, kEffectWidth);
  }
  list.text(state, text, topLeft, colorFor(look, color));
}

}  // namespace pelundo
