/*
 * Splits text with bracket tags into plain text and styled runs, and escapes text so that reading
 * it gives back the same characters. The reader goes from one opening bracket to the next and
 * appends what lies between under the current style, which each recognised tag changes for what
 * follows. Colours are kept on a stack, while the other styles are simply switched on and off.
 */
#include "ui/markup.h"

#include <charconv>

namespace pelundo {
namespace {

constexpr std::string_view kLinkPrefix = "url=";
/// What follows the opening bracket of `[[]`, the bracket that is only text.
constexpr std::string_view kBracketTail = "[]";
constexpr std::size_t kColorDigits = 6;

std::optional<std::uint32_t> parseRgb(std::string_view tag) {
  if (tag.size() != kColorDigits) return std::nullopt;
  std::uint32_t rgb = 0;
  const char* last = tag.data() + tag.size();
  // The parse must reach the last character: in "[12345g]" it stops at the g, and the whole stays
  // text.
  if (std::from_chars(tag.data(), last, rgb, 16).ptr != last) return std::nullopt;
  return rgb;
}

/// Collects text under the style that the tags so far have set.
class MarkupReader {
 public:
  MarkedText read(std::string_view text) {
    while (!text.empty()) {
      const std::size_t open = text.find('[');
      append(text.substr(0, open));
      if (open == std::string_view::npos) break;
      text.remove_prefix(open + 1);
      if (text.starts_with(kBracketTail)) {
        append("[");
        text.remove_prefix(kBracketTail.size());
        continue;
      }
      // Another opening bracket before the closing one means that this one was text: in "[a[u]b"
      // only "[u]" is a tag.
      const std::size_t close = text.find_first_of("[]");
      if (close != std::string_view::npos && text[close] == ']' && applyTag(text.substr(0, close))) {
        text.remove_prefix(close + 1);
      } else {
        // Only the bracket is taken as text; what follows it is searched again for tags.
        append("[");
      }
    }
    return std::move(result_);
  }

 private:
  bool applyTag(std::string_view tag) {
    if (const auto rgb = parseRgb(tag)) {
      // The outermost colour saves an absent value, so closing it returns to the label's own
      // colour.
      outerColors_.push_back(style_.rgb);
      style_.rgb = rgb;
    } else if (tag == "-") {
      endColor();
    } else if (tag.starts_with(kLinkPrefix)) {
      style_.url = tag.substr(kLinkPrefix.size());
    } else if (tag == "/url") {
      style_.url.clear();
    } else {
      return applySwitch(tag);
    }
    return true;
  }

  bool applySwitch(std::string_view tag) {
    const bool on = !tag.starts_with('/');
    if (!on) tag.remove_prefix(1);
    bool* flag = tag == "u" ? &style_.underline : tag == "s" ? &style_.strike : tag == "i" ? &style_.italic : nullptr;
    if (flag) *flag = on;
    return flag != nullptr;
  }

  void endColor() {
    // A closing tag with no colour open is still swallowed as a tag, without effect.
    if (outerColors_.empty()) return;
    style_.rgb = outerColors_.back();
    outerColors_.pop_back();
  }

  void append(std::string_view piece) {
    const std::size_t begin = result_.plain.size();
    result_.plain += piece;
    if (piece.empty() || style_ == MarkupStyle{}) return;
    // Pieces that touch and share a style become one run: "[u]a[x]b" arrives as "a", "[" and
    // "x]b", and gives a single run from 0 to 5.
    if (!result_.runs.empty() && result_.runs.back().end == begin && result_.runs.back().style == style_) {
      result_.runs.back().end = result_.plain.size();
    } else {
      result_.runs.push_back({begin, result_.plain.size(), style_});
    }
  }

  MarkedText result_;
  MarkupStyle style_;
  std::vector<std::optional<std::uint32_t>> outerColors_;
};

}  // namespace

MarkedText parseMarkup(std::string_view text) { return MarkupReader().read(text); }

std::string escapeMarkup(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    escaped += c;
    // "a[u]" becomes "a[[]u]". A closing bracket needs no escape, as it means nothing without an
    // opening one.
    if (c == '[') escaped += kBracketTail;
  }
  return escaped;
}

}  // namespace pelundo
