#include "ui/markup.h"

#include <charconv>

namespace pelundo {
namespace {

constexpr std::string_view linkPrefix = "url=";
constexpr std::size_t colorDigits = 6;

std::optional<std::uint32_t> parseRgb(std::string_view tag) {
  if (tag.size() != colorDigits) return std::nullopt;
  std::uint32_t rgb = 0;
  const char* last = tag.data() + tag.size();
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
      const std::size_t close = text.find_first_of("[]");
      if (close != std::string_view::npos && text[close] == ']' && applyTag(text.substr(0, close))) {
        text.remove_prefix(close + 1);
      } else {
        append("[");
      }
    }
    return std::move(result);
  }

 private:
  bool applyTag(std::string_view tag) {
    if (const auto rgb = parseRgb(tag)) {
      outerColors.push_back(style.rgb);
      style.rgb = rgb;
    } else if (tag == "-") {
      endColor();
    } else if (tag.starts_with(linkPrefix)) {
      style.url = tag.substr(linkPrefix.size());
    } else if (tag == "/url") {
      style.url.clear();
    } else {
      return applySwitch(tag);
    }
    return true;
  }

  bool applySwitch(std::string_view tag) {
    const bool on = !tag.starts_with('/');
    if (!on) tag.remove_prefix(1);
    bool* flag = tag == "u" ? &style.underline : tag == "s" ? &style.strike : tag == "i" ? &style.italic : nullptr;
    if (flag) *flag = on;
    return flag != nullptr;
  }

  void endColor() {
    if (outerColors.empty()) return;
    style.rgb = outerColors.back();
    outerColors.pop_back();
  }

  void append(std::string_view piece) {
    const std::size_t begin = result.plain.size();
    result.plain += piece;
    if (piece.empty() || style == MarkupStyle{}) return;
    if (!result.runs.empty() && result.runs.back().end == begin && result.runs.back().style == style) {
      result.runs.back().end = result.plain.size();
    } else {
      result.runs.push_back({begin, result.plain.size(), style});
    }
  }

  MarkedText result;
  MarkupStyle style;
  std::vector<std::optional<std::uint32_t>> outerColors;
};

}  // namespace

MarkedText parseMarkup(std::string_view text) { return MarkupReader().read(text); }

std::string stripMarkup(std::string_view text) { return parseMarkup(text).plain; }

}  // namespace pelundo
