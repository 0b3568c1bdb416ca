#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/image.h"
#include "support/geometry.h"

namespace pelundo::platform {

/// In the icon font a text is an icon's name, such as "fast_forward".
enum class Font : std::uint8_t { Text, Icon };
enum class TextAlign : std::uint8_t { Left, Center, Right };
/// Whose rules break a text's lines where its letters do not tell: a Japanese text of kanji alone, such as
/// "修理班（1時間）", reads as Chinese by its letters. In any other language a text that holds kana is read as
/// Japanese. Spanish, French, Portuguese and Russian keep a short preposition or article with the word after it.
enum class TextLanguage : std::uint8_t { Other, Japanese, Chinese, Korean, Spanish, French, Portuguese, Russian };

/// A stretch of text in one style. Bytes that are not UTF-8, and characters that no font has, show as "?".
struct TextRun {
  std::string text;
  Font font = Font::Text;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  /// Without one, the run takes the colour that the text is drawn in.
  std::optional<Color> color{};
};

/// How runs are set. Lengths are in the caller's units: a text measures the same at every screen scale.
struct TextStyle {
  float size = 20;
  /// Lines wrap at this width; with 0 they break only at "\n".
  float wrapWidth = 0;
  /// What does not fit in this many lines gives way to an ellipsis; 0 is no limit.
  int maxLines = 0;
  /// Of the lines against the widest one. Placing the block in a box is the caller's work.
  TextAlign align = TextAlign::Left;
  /// Extra space between lines.
  float lineGap = 0;
  TextLanguage language = TextLanguage::Other;
};

/// A line is this many times the size high, whatever fonts it mixes. A text of icons alone is as high as its size.
inline constexpr float kLineHeightRatio = 1.2F;

/// A shape in a font, numbered densely from 1 as shapes are met.
using GlyphId = std::uint32_t;
inline constexpr GlyphId kBlankGlyph = 0;

/// Text set in lines. Points count from the block's top left, y down; bytes count through the runs joined together.
struct ShapedText {
  struct Glyph {
    GlyphId id = kBlankGlyph;
    /// The pen's place on the baseline.
    Vec2 origin{};
    float advance = 0;
    int byte = 0;
    int run = 0;
  };
  struct Line {
    float left = 0, top = 0, width = 0;
    int firstByte = 0, endByte = 0;
    int firstGlyph = 0, endGlyph = 0;
    /// The line begins where the text offers no break, inside a word that was wider than the line.
    bool splitsWord = false;
  };
  /// An underline or a strike.
  struct Rule {
    Vec2 topLeft{}, size{};
    int run = 0;
  };

  Vec2 size{};
  float fontSize = 0;
  float lineHeight = 0;
  std::vector<Glyph> glyphs;
  /// Never empty: an empty text has one line of no width.
  std::vector<Line> lines;
  std::vector<Rule> rules;
  std::vector<std::optional<Color>> runColors;
  /// Whether `maxLines` cut something off.
  bool cut = false;
  /// The characters that no font has, and the names that are no icon.
  std::string missing;

  /// The top of the caret that stands before `byte`.
  Vec2 caretAt(int byte) const;
  /// The caret place nearest to a point.
  int byteAt(Vec2 point) const;
  /// The run under a point, if any.
  std::optional<int> runAt(Vec2 point) const;
};

/// The language of the wordings that the game holds, for labels and fields to set their texts in. What other players
/// typed is read in it too.
void setWordingLanguage(TextLanguage language);
TextLanguage wordingLanguage();

/// Sets text. Recent results are kept, so asking again costs one look-up.
std::shared_ptr<const ShapedText> shapeText(std::span<const TextRun> runs, const TextStyle& style);

/// The pixels that a glyph may touch, relative to its pen position, at any shift of less than a pixel to the right.
PixelRect glyphBounds(GlyphId glyph, float pixelSize);
/// The glyph in white, filling `glyphBounds`, with its pen `shift` pixels to the right.
Image paintGlyph(GlyphId glyph, float pixelSize, float shift);

}  // namespace pelundo::platform
