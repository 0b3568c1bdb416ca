#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "support/strings.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/layout/makers.h"

namespace pelundo::layout {
namespace {

/// The natural width of a label that the game fills, and that gives no sample, in font sizes.
constexpr float kBlankLabelWidth = 3;

/// Keeps a growing label, which hangs from the top of its parent, in the middle for as long as it fits.
class CentredWhileShort final : public Copyable<CentredWhileShort> {
  void onCreate() override { onResize(); }
  void onResize() override {
    const Handle<Node> parent = node().parent();
    if (parent) node().setY(parent->box().max.y - std::max(0.0F, parent->size().y - node().size().y) / 2);
  }
};

Align acrossOf(Vec2 point) { return point.x == 0 ? Align::Left : point.x == 1 ? Align::Right : Align::Center; }

VerticalAlign downOf(Vec2 point) {
  return point.y == 0 ? VerticalAlign::Top : point.y == 1 ? VerticalAlign::Bottom : VerticalAlign::Middle;
}

Vec2 textAlignmentOf(const Settings& settings) { return settings.point("text-align").value_or(Vec2(0, 0.5F)); }

LabelStyle styleOf(const Settings& settings) {
  LabelStyle style;
  style.size = settings.number("font-size", style.size);
  style.lineGap = settings.number("line-gap");
  style.align = acrossOf(textAlignmentOf(settings));
  style.verticalAlign = downOf(textAlignmentOf(settings));
  style.bold = settings.flag("bold");
  style.capitals = settings.flag("capitals");
  style.markup = settings.flag("markup", true);
  style.floating = settings.flag("floating");
  style.heading = settings.flag("heading");
  style.overflow = settings.choice<Overflow>("overflow", {{"ellipsis", Overflow::Ellipsis}, {"grow", Overflow::Grow}})
                       .value_or(Overflow::Shrink);
  if (settings.text("lines") == "any") {
    style.overflow = Overflow::GrowHeight;
  } else {
    style.maxLines = settings.whole("lines");
  }
  style.wrap = settings.flag("wrap") || style.maxLines > 1 || style.overflow == Overflow::GrowHeight;
  if (settings.has("outline")) {
    style.effect = LabelStyle::Effect::Outline;
    style.effectColor = settings.color("outline");
  }
  return style;
}

bool isFigure(char letter) { return letter >= '0' && letter <= '9'; }

/// `sample` with each of `spans` (from, to) made a blank, `{0}` onward, and the texts that the blanks stand for.
std::pair<std::string, std::vector<std::string>> withBlanks(
    const std::string& sample, const std::vector<std::pair<std::size_t, std::size_t>>& spans) {
  std::pair<std::string, std::vector<std::string>> made;
  std::size_t at = 0;
  for (const auto& [from, to] : spans) {
    made.first += sample.substr(at, from - at) + "{" + std::to_string(made.second.size()) + "}";
    made.second.push_back(sample.substr(from, to - from));
    at = to;
  }
  made.first += sample.substr(at);
  return made;
}

/// The ways in which a sample with figures may be the wording that the game fills in, most exact first: each run of
/// figures a blank ("Days since you joined: 3"), each word that holds a figure a blank ("Exchanges left: 3/5"), and
/// all from a word that holds one to the end a single blank ("Server time: Sat 12:00:00" of "Server time: {0}").
std::vector<std::vector<std::pair<std::size_t, std::size_t>>> blankingsOf(const std::string& sample) {
  std::vector<std::vector<std::pair<std::size_t, std::size_t>>> ways(1);
  for (std::size_t at = 0; at < sample.size();) {
    if (!isFigure(sample[at])) {
      ++at;
      continue;
    }
    const std::size_t from = at;
    while (at < sample.size() && isFigure(sample[at])) ++at;
    ways[0].emplace_back(from, at);
  }
  if (ways[0].empty()) return {};
  std::vector<std::pair<std::size_t, std::size_t>> words;
  std::vector<std::size_t> wordStarts;
  for (std::size_t at = 0; at < sample.size();) {
    if (sample[at] == ' ') {
      ++at;
      continue;
    }
    std::size_t to = at;
    while (to < sample.size() && sample[to] != ' ') ++to;
    wordStarts.push_back(at);
    std::size_t end = to;
    while (end > at && std::string_view(",.;:!?)").find(sample[end - 1]) != std::string_view::npos) --end;
    if (std::any_of(sample.begin() + static_cast<std::ptrdiff_t>(at), sample.begin() + static_cast<std::ptrdiff_t>(end),
                    isFigure)) {
      words.emplace_back(at, end);
    }
    at = to;
  }
  ways.push_back(words);
  // The blank may begin before the word with the first figure, as a day's name before a time of day.
  for (auto start = wordStarts.rbegin(); start != wordStarts.rend(); ++start) {
    if (*start <= words.front().first && *start > 0) ways.push_back({{*start, sample.size()}});
  }
  return ways;
}

/// A sample as the player's language writes it, where the catalogs hold it. One with figures, such as "Days since you
/// joined: 3", is looked up as the wording that the game fills in, "Days since you joined: {0}", with what stands in
/// its blanks put back.
std::string translatedSample(const Settings& settings, const std::string& sample) {
  if (std::string translated = settings.asTranslated(sample); translated != sample) return translated;
  for (const auto& spans : blankingsOf(sample)) {
    const auto [wording, filling] = withBlanks(sample, spans);
    std::string translated = settings.asTranslated(wording);
    if (translated == wording) continue;
    for (std::size_t index = 0; index < filling.size(); ++index) {
      translated = replaceAll(translated, "{" + std::to_string(index) + "}", filling[index]);
    }
    return translated;
  }
  // The game may write its wording and then the figures, as "Renewals left today" and " 2/3".
  for (std::size_t at = sample.find(' '); at != std::string::npos; at = sample.find(' ', at + 1)) {
    const std::string rest = sample.substr(at);
    if (std::none_of(rest.begin(), rest.end(), isFigure)) break;
    const std::string wording = sample.substr(0, at);
    if (std::string translated = settings.asTranslated(wording); translated != wording) return translated + rest;
  }
  return sample;
}

bool isLetter(char letter) {
  return static_cast<unsigned char>(letter) >= 0x80 || std::isalpha(static_cast<unsigned char>(letter));
}

/// Where `word` stands in `text` as a whole word.
std::size_t wordAt(const std::string& text, const std::string& word) {
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at == 0 || !isLetter(text[at - 1])) && (end == text.size() || !isLetter(text[end]))) return at;
  }
  return std::string::npos;
}

/// A sample that shows one member of a list of the game's wording, such as a day's name from "Sun|Mon|…|Sat", with each
/// member in its place, in English and in the player's language: the list of another label than this one need not hold
/// the same room in every language.
std::vector<std::string> withEachMember(const Settings& settings, const std::vector<std::string>& samples) {
  if (!settings.has("sample-words")) return samples;
  const std::string list = settings.text("sample-words");
  const List<std::string> english = split(list, '|');
  std::vector<std::string> members(english.begin(), english.end());
  if (const std::string translated = settings.asTranslated(list); translated != list) {
    for (const std::string& member : split(translated, '|')) members.push_back(member);
  }
  std::vector<std::string> filled = samples;
  for (const std::string& sample : samples) {
    for (const std::string& word : english) {
      const std::size_t at = wordAt(sample, word);
      if (at == std::string::npos) continue;
      for (const std::string& member : members)
        filled.push_back(sample.substr(0, at) + member + sample.substr(at + word.size()));
      break;
    }
  }
  return filled;
}

/// The texts that a label is measured with: its wording, or its samples ("Open now|Not open yet" for one that shows
/// either, which may also be a wording that the game splits so), each in English and as the player's language writes
/// it, in the label's `context` too where it names one. So a box sized on a sample holds it in every language, and one
/// whose sample stands for other texts keeps at least its English room. The first is what the preview shows.
std::vector<std::string> samplesOf(const Settings& settings, const std::string& text) {
  if (!settings.has("sample")) return {text};
  const std::string whole = settings.text("sample");
  std::vector<std::string> samples;
  for (const std::string& sample : split(whole, '|')) {
    samples.push_back(translatedSample(settings, sample));
    samples.push_back(sample);
    if (settings.has("context")) samples.push_back(settings.asTranslatedInContext(sample));
  }
  if (const std::string translated = settings.asTranslated(whole); translated != whole) {
    for (const std::string& sample : split(translated, '|')) samples.push_back(sample);
  }
  return withEachMember(settings, samples);
}

/// The room that `text` asks for. Wrapped text asks for no width of its own.
float naturalLength(const LabelStyle& style, const std::string& text, Axis axis, float width) {
  const float line = style.size * platform::kLineHeightRatio + style.lineGap;
  if (axis == kAcross && (style.wrap || text.empty())) return style.size * kBlankLabelWidth;
  if (axis == kDown && (style.maxLines > 0 || text.empty())) {
    return std::ceil(line * static_cast<float>(std::max(style.maxLines, 1)));
  }
  Node scratch;
  Label& label = scratch.attach<Label>();
  label.setStyle(style);
  label.setText(text);
  return std::ceil(label.measure(style.wrap ? width : 0)[axis]);
}

}  // namespace

void makeLabel(const Making& making) {
  const Settings& settings = making.settings;
  const LabelStyle style = styleOf(settings);
  const std::string text = settings.wording("text");
  const std::vector<std::string> samples = samplesOf(settings, text);
  Label& label = making.node->attach<Label>();
  label.setStyle(style);
  label.setText(making.withSamples ? samples.front() : text);
  label.color = settings.color("color");

  Box& box = making.box;
  box.content = [style, samples, &box](Axis axis, float width) {
    float longest = 0;
    for (const std::string& sample : samples) longest = std::max(longest, naturalLength(style, sample, axis, width));
    return longest + box.padding.total(axis);
  };
  const bool grows = style.overflow == Overflow::GrowHeight;
  if (grows) box.pivot = {0.5F, 0};
  if (settings.flag("centred") && grows) making.node->attach<CentredWhileShort>();
  if (style.overflow == Overflow::Grow) box.pivot = textAlignmentOf(settings);
  if (making.around == Flow::Row && (text.empty() || style.wrap)) box.length[kAcross] = {Length::Kind::Fill, 1};
  if (making.around == Flow::Column && text.empty() && style.wrap && style.maxLines == 0 && !grows) {
    box.length[kDown] = {Length::Kind::Fill, 1};
  }
}

void makeGlyph(const Making& making) {
  LabelStyle style;
  style.size = making.settings.pair("size").x;
  style.align = Align::Center;
  style.icon = true;
  Label& label = making.node->attach<Label>();
  label.setStyle(style);
  label.setText(making.settings.element().required("icon"));
  label.color = making.settings.color("color");
  if (!label.shaped().missing.empty()) making.settings.refuse("icon", "a glyph of the icon font");
}

void makeInput(const Making& making) {
  const Settings& settings = making.settings;
  makeFrame(making);
  Input& input = making.node->attach<Input>();
  input.color = settings.color("text-color");
  input.placeholder = settings.wording("hint");
  input.limit = settings.whole("limit");
  input.password = settings.flag("password");
  input.digitsOnly = settings.flag("digits");
  input.multiline = settings.flag("multiline");
  input.fontSize = settings.number("font-size", input.fontSize);
  input.padding = settings.pair("text-pad", input.padding);
  input.align = acrossOf(textAlignmentOf(settings));
  input.setText(settings.text("value"));
  making.node->setHittable(true);
  if (making.around == Flow::Row) making.box.length[kAcross] = {Length::Kind::Fill, 1};
}

}  // namespace pelundo::layout
