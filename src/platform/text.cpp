/*
 * Maps between bytes, points and runs in text already shaped: each query picks a line by binary
 * search, which needs the lines in ascending order, then walks that line's glyphs.
 */
#include "platform/text.h"

#include <algorithm>

namespace pelundo::platform {
namespace {

using Line = ShapedText::Line;

std::span<const ShapedText::Glyph> glyphsOf(const ShapedText& text, const Line& line) {
  return std::span(text.glyphs).subspan(line.firstGlyph, line.endGlyph - line.firstGlyph);
}

const Line& lineAtHeight(const ShapedText& text, float y) {
  const auto below = std::ranges::upper_bound(text.lines, y, {}, &Line::top);
  return below == text.lines.begin() ? *below : *std::prev(below);
}

}  // namespace

Vec2 ShapedText::caretAt(int byte) const {
  // Clamped so that the first line, starting at byte 0, always qualifies; a byte where a line
  // starts belongs to that line.
  const Line& line = *std::prev(std::ranges::upper_bound(lines, std::max(byte, 0), {}, &Line::firstByte));
  for (const Glyph& glyph : glyphsOf(*this, line)) {
    if (glyph.byte >= byte) return {glyph.origin.x, line.top};
  }
  return {line.left + line.width, line.top};
}

int ShapedText::byteAt(Vec2 point) const {
  const Line& line = lineAtHeight(*this, point.y);
  for (const Glyph& glyph : glyphsOf(*this, line)) {
    // Splits each glyph at its middle: one at x 10 with advance 8 takes points left of 14.
    if (point.x < glyph.origin.x + glyph.advance / 2) return glyph.byte;
  }
  return line.endByte;
}

std::optional<int> ShapedText::runAt(Vec2 point) const {
  if (point.y < 0 || point.y > size.y) return std::nullopt;
  for (const Glyph& glyph : glyphsOf(*this, lineAtHeight(*this, point.y))) {
    if (point.x >= glyph.origin.x && point.x < glyph.origin.x + glyph.advance) return glyph.run;
  }
  return std::nullopt;
}

}  // namespace pelundo::platform
