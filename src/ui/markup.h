#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelundo {

/// What mark-up asks of a stretch of text.
struct MarkupStyle {
  std::optional<std::uint32_t> rgb;  ///< Absent: the label's own colour.
  bool underline = false;
  bool strike = false;
  bool italic = false;
  std::string url;  ///< Empty outside a link.

  bool operator==(const MarkupStyle&) const = default;
};

/// The bytes `begin` to `end` of the plain text, all in one style.
struct MarkupRun {
  std::size_t begin = 0;
  std::size_t end = 0;
  MarkupStyle style;
};

/// A text without its tags. The runs are in order, and cover only what differs from the default style.
struct MarkedText {
  std::string plain;
  std::vector<MarkupRun> runs;
};

/// Reads `[RRGGBB]` and `[-]`, `[u]`, `[s]`, `[i]`, `[url=…]` and their closing tags, and `[[]`, which is one `[`.
/// Any other bracket is text.
MarkedText parseMarkup(std::string_view text);

/// A text that mark-up shows exactly as it stands: for whatever another player typed (names, guild codes, mail).
/// Our own tags may go around it: `colored(rgb, escapeMarkup(name))`.
std::string escapeMarkup(std::string_view text);

}  // namespace pelundo
