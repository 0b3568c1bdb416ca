#include <algorithm>
#include <cmath>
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

/// A sample as the player's language writes it, where the catalogs hold it. One with figures, such as "Days since you
/// joined: 3", is looked up as the wording that the game fills in, "Days since you joined: {0}", with its figures put
/// back into the blanks.
std::string translatedSample(const Settings& settings, const std::string& sample) {
  if (std::string translated = settings.asTranslated(sample); translated != sample) return translated;
  std::vector<std::string> figures;
  std::string wording;
  for (std::size_t at = 0; at < sample.size();) {
    const std::size_t from = at;
    while (at < sample.size() && sample[at] >= '0' && sample[at] <= '9') ++at;
    if (at == from) {
      wording += sample[at++];
      continue;
    }
    wording += "{" + std::to_string(figures.size()) + "}";
    figures.push_back(sample.substr(from, at - from));
  }
  std::string translated = figures.empty() ? wording : settings.asTranslated(wording);
  if (translated == wording) return sample;
  for (std::size_t index = 0; index < figures.size(); ++index) {
    translated = replaceAll(translated, "{" + std::to_string(index) + "}", figures[index]);
  }
  return translated;
}

/// The texts that a label is measured with: its wording, or its samples ("Open now|Not open yet" for one that shows
/// either, which may also be a wording that the game splits so), each in English and as the player's language writes
/// it. So a box sized on a sample holds it in every language, and one whose sample stands for other texts keeps at
/// least its English room. The first is what the preview shows.
std::vector<std::string> samplesOf(const Settings& settings, const std::string& text) {
  if (!settings.has("sample")) return {text};
  const std::string whole = settings.text("sample");
  std::vector<std::string> samples;
  for (const std::string& sample : split(whole, '|')) {
    samples.push_back(translatedSample(settings, sample));
    samples.push_back(sample);
  }
  if (const std::string translated = settings.asTranslated(whole); translated != whole) {
    for (const std::string& sample : split(translated, '|')) samples.push_back(sample);
  }
  return samples;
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
