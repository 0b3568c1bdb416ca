/*
 * Turns the attributes of one element into the fields of its Box that measuring and arranging go
 * by. Lengths are read first, `grow` may then replace one of them, and the place and the flow
 * follow. Malformed lengths and edges are refused under the name of the attribute that held them.
 */
#include "ui/layout/box_settings.h"

#include "support/numbers.h"

namespace pelundo::layout {
namespace {

using Kind = Length::Kind;

// A percentage loses its sign before it is parsed and becomes a fraction: "40%" gives Part 0.4,
// while "40" gives Fixed 40. Zero is accepted, a negative number is refused.
Length lengthOf(const Settings& settings, std::string_view name, std::string_view word) {
  if (word == "fill") return {Kind::Fill, 1};
  if (word == "hug") return {Kind::Hug, 0};
  const bool isPercentage = word.ends_with('%');
  const std::optional<double> number = tryParseDouble(word.substr(0, word.size() - (isPercentage ? 1 : 0)));
  if (!number || *number < 0) settings.refuse(name, "pixels, a percentage, fill or hug");
  const auto value = static_cast<float>(*number);
  return isPercentage ? Length{Kind::Part, value / 100} : Length{Kind::Fixed, value};
}

void readLengths(const Settings& settings, Box& box) {
  if (settings.has("size")) {
    const std::vector<std::string> both = settings.measures("size");
    if (both.empty() || both.size() > 2) settings.refuse("size", "a width and a height, or one value for both");
    // With a single value, front and back are the same word, which then serves both axes.
    box.length = {lengthOf(settings, "size", both.front()), lengthOf(settings, "size", both.back())};
  }
  // Read after `size`, so the more specific attribute wins: size "40" with width "fill" stays 40
  // high.
  for (const auto& [axis, name] : {std::pair{kAcross, "width"}, {kDown, "height"}}) {
    if (!settings.has(name)) continue;
    const std::vector<std::string> one = settings.measures(name);
    if (one.size() != 1) settings.refuse(name, "one value");
    box.length[axis] = lengthOf(settings, name, one.front());
  }
  box.minimum = {settings.number("min-width", box.minimum.x), settings.number("min-height", box.minimum.y)};
}

/// One value for all sides; two for left and right, then top and bottom; or left, top, right, bottom.
Edges edgesOf(const Settings& settings, std::string_view name) {
  const std::vector<float> sides = settings.numbers(name);
  if (sides.size() == 4) return {{sides[0], sides[1]}, {sides[2], sides[3]}};
  if (sides.size() > 2) settings.refuse(name, "one, two or four numbers");
  return {settings.pair(name), settings.pair(name)};
}

std::optional<float> alignmentOf(const Settings& settings, std::string_view name) {
  return settings.choice<float>(name, {{"start", 0.0F}, {"center", 0.5F}, {"end", 1.0F}});
}

void readPlace(const Settings& settings, Box& box) {
  box.margin = edgesOf(settings, "margin");
  box.self = alignmentOf(settings, "self");
  box.place = settings.point("place");
  box.pivot = settings.point("pivot").value_or(box.pivot);
  // `at` counts upwards but boxes count downwards, so 10, 20 is kept as 10, -20.
  if (settings.has("at")) box.offset = settings.pair("at") * Vec2(1, -1);
  // What covers the screen is laid out on the whole window too, and then follows the screen itself.
  box.overRoot = settings.choice<bool>("over", {{"root", true}, {"screen", true}}).has_value();
}

void readFlow(const Settings& settings, Box& box) {
  // Flow::Cells has no word here; a box that already has it keeps it while `flow` is absent.
  box.flow = settings.choice<Flow>("flow", {{"stack", Flow::Stack}, {"row", Flow::Row}, {"column", Flow::Column}})
                 .value_or(box.flow);
  box.padding = edgesOf(settings, "pad");
  box.gap = settings.pair("gap", box.gap);
  box.align = alignmentOf(settings, "align");
  // Tested first because "spread" is not among the words that alignmentOf knows.
  box.spread = settings.text("justify") == "spread";
  if (!box.spread) box.justify = alignmentOf(settings, "justify").value_or(0);
}

}  // namespace

void readBox(const Settings& settings, Flow around, Box& box) {
  readLengths(settings, box);
  // Has to follow readLengths, whose result it overrides along the parent's flow: 2 in a row makes
  // the width Fill with 2 shares, while under any other flow it sets the height.
  if (settings.has("grow")) box.length[around == Flow::Row ? kAcross : kDown] = {Kind::Fill, settings.number("grow")};
  readPlace(settings, box);
  readFlow(settings, box);
}

}  // namespace pelundo::layout
