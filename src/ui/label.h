#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "support/strings.h"
#include "ui/widget.h"

namespace pelundo {

namespace platform {
struct ShapedText;
enum class TextLanguage : std::uint8_t;
}  // namespace platform

enum class Align : char { Left, Center, Right };
enum class VerticalAlign : char { Top, Middle, Bottom };

/// How much of the spare width lies to the left of the text.
constexpr float shareOf(Align align) { return align == Align::Left ? 0 : align == Align::Center ? 0.5F : 1; }

/// What a label does with more text than its box holds. A side of length 0 sets no limit.
enum class Overflow : char {
  Shrink,      ///< A smaller font, down to `smallestSize`; then an ellipsis, which the screen audit objects to.
  Ellipsis,    ///< Cut short on purpose.
  GrowHeight,  ///< Wraps, and the node takes the text's height.
  Grow,        ///< The node takes the text's size.
};

struct LabelStyle {
  enum class Effect : char { None, Shadow, Outline };

  float size = 20;
  float smallestSize = 13;
  float lineGap = 0;
  /// 0 is as many as the box holds.
  int maxLines = 0;
  Align align = Align::Left;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  Overflow overflow = Overflow::Shrink;
  /// Breaks lines before it shrinks or cuts.
  bool wrap = false;
  bool bold = false;
  /// Draws in upper case, and leaves the text as it was set.
  bool capitals = false;
  /// The text is the name of a glyph of the icon font, such as "fast_forward".
  bool icon = false;
  /// When false, tags print as they stand.
  bool markup = true;
  /// It drifts over other things, as a marquee or a name on the map does, so the screen audit lets it overlap.
  bool floating = false;
  /// A title or heading: the screen audit objects to a plate or bar that is drawn over it.
  bool heading = false;
  Effect effect = Effect::None;
  Color effectColor{0, 0, 0, 200};

  bool operator==(const LabelStyle&) const = default;
};

/// Text with mark-up (see markup.h) in its node's box. Its measures are right at once, also while it is hidden.
class Label final : public Copyable<Label, Widget> {
 public:
  /// As it was set, with its tags.
  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  template <std::integral Number>
  void setText(Number number) {
    setText(toText(number));
  }
  /// As the player reads it.
  std::string plainText() const;

  const LabelStyle& style() const { return style_; }
  void setStyle(const LabelStyle& style);
  void setFontSize(float size);
  void setAlign(Align align);

  /// Where the text lies in the node's space.
  Rect textBox() const;
  Vec2 textSize() const { return textBox().size(); }
  /// The size that the text wants at its full font size, wrapped at `wrapWidth` if that is above 0.
  Vec2 measure(float wrapWidth = 0) const;
  const platform::ShapedText& shaped() const;

  /// What follows "url=" in the link at a screen pixel or under the pointer; empty where there is none.
  std::string linkAt(Vec2 pixel) const;
  std::string linkUnderPointer() const;

  void draw(DrawList& list, const DrawState& state) override;

  /// On a disabled button the text stays in its own colour rather than going grey: a warning, such as a price that
  /// the player cannot pay, says why the button cannot be used.
  bool keepsColorWhenDisabled = false;
  /// The layout made it as wide as its sample or its wording (`width="hug"`, or no width along a row), and its row left
  /// it that room: a text given at run time that needs more room than that is a fault, which the screen audit names
  /// however little the label shrinks for it.
  bool hugsItsSample = false;

 private:
  void onResize() override;
  void invalidate();
  Vec2 room() const;

  std::string text_;
  LabelStyle style_;
  mutable std::shared_ptr<const platform::ShapedText> shaped_;
  mutable Vec2 shapedRoom_{0};
  /// Of the wordings, whose rules broke the lines.
  mutable platform::TextLanguage shapedLanguage_{};
};

}  // namespace pelundo
