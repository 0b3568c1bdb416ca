/*
 * Sets up the Pango layout and font descriptions for shaping text, and paints single glyphs with
 * Cairo. Shaping is done at one size; `glyphId` gives each combination of font, glyph and slant a
 * number and stores its outline box in units of the font size. `glyphBounds` and `paintGlyph` look
 * that number up and scale to the size wanted, so a glyph must be numbered before it is measured
 * or painted. The tables and font objects are kept for the whole run.
 */
#include "platform/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace pelundo::platform {
namespace {

// Pango tries the families from left to right for each character, so the second fills in what the
// first lacks.
constexpr const char* kTextFamilies = "Play,WenQuanYi Micro Hei";
constexpr const char* kIconFamily = "Material Icons";
/// How far an italic leans to the right for each unit of height.
constexpr float kItalicLean = 0.2F;
/// A glyph whose drawing runs further than this past its advance, in units of the size, has its advance mended.
constexpr float kMostOverhang = 0.125F;
/// Light letters on a dark ground look too thin when their coverage is blended as it is.
constexpr double kCoverageGamma = 0.82;

/// What is known about one glyph. `ink` is in units of the font size, y down from the baseline.
struct Shape {
  // Stays valid because `glyphId` takes a reference on the font for each new key.
  PangoFont* font = nullptr;
  PangoGlyph glyph = 0;
  float lean = 0;
  Rect ink{};
};

struct Shapes {
  // A `GlyphId` is an index into this list. The first place is taken by an empty shape, so glyphs
  // with ink start at 1.
  std::vector<Shape> byId{Shape{}};
  std::map<std::tuple<PangoFont*, PangoGlyph, bool>, GlyphId> ids;
};

Shapes& shapes() {
  static Shapes instance;
  return instance;
}

const cairo_font_options_t* unhinted() {
  static const cairo_font_options_t* instance = [] {
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting would fit outlines and advances to the pixel grid of the shaping size, and they
    // would be wrong once scaled to another.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    return options;
  }();
  return instance;
}

PangoFontDescription* makeDescription(const char* families, PangoWeight weight) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, families);
  pango_font_description_set_weight(description, weight);
  // An absolute size is in device units and does not depend on the screen's resolution, so
  // measurements come out alike everywhere.
  pango_font_description_set_absolute_size(description, fonts::kShapingSize * PANGO_SCALE);
  return description;
}

Rect measureInk(PangoFont* font, PangoGlyph glyph, float lean) {
  PangoRectangle ink{};
  pango_font_get_glyph_extents(font, glyph, &ink, nullptr);
  // Pango measures in 1024ths, so at size 64 one font size is 65536 units.
  const float unit = 1 / (fonts::kShapingSize * PANGO_SCALE);
  const Rect upright{Vec2(ink.x, ink.y) * unit, Vec2(ink.x + ink.width, ink.y + ink.height) * unit};
  // With y pointing down, ink above the baseline has negative y, and `-lean` moves it right: at a
  // lean of 0.2, a point 0.7 above the baseline shifts by 0.14. `drawShape` must lean by the same
  // amount, or the ink would leave its bounds.
  return upright.empty() ? upright : Affine{.y = {-lean, 1}}.apply(upright);
}

void drawShape(cairo_t* cairo, const Shape& shape, float pixelSize, Vec2 pen) {
  cairo_scaled_font_t* shaped = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(shape.font));
  // The third number carries y into x, which gives the lean. It is multiplied by the size because
  // the matrix scales as well.
  const cairo_matrix_t size{pixelSize, 0, -shape.lean * pixelSize, pixelSize, 0, 0};
  const cairo_glyph_t glyph{shape.glyph, pen.x, pen.y};
  // Only the face is taken from the shaped font; size and options are set anew below, since
  // painting is seldom at the shaping size.
  cairo_set_font_face(cairo, cairo_scaled_font_get_font_face(shaped));
  cairo_set_font_options(cairo, unhinted());
  cairo_set_font_matrix(cairo, &size);
  // Filling the outline keeps the fraction of the pen's position. Only picture fonts have none.
  cairo_glyph_path(cairo, &glyph, 1);
  if (cairo_has_current_point(cairo)) {
    cairo_fill(cairo);
  } else {
    cairo_show_glyphs(cairo, &glyph, 1);
  }
}

Pixel whiteWithCoverage(std::uint8_t coverage) {
  static const auto table = [] {
    std::array<std::uint8_t, 256> values{};
    // Raises the middle tones and leaves the ends alone: 0 stays 0, 128 becomes 145 and 255 stays
    // 255.
    for (int i = 0; i < 256; ++i) values[i] = std::lround(255 * std::pow(i / 255.0, kCoverageGamma));
    return values;
  }();
  const std::uint8_t value = table[coverage];
  // All four channels get the value, which is white with its alpha already multiplied in.
  return {value, value, value, value};
}

}  // namespace

PangoLayout* fonts::layout() {
  // Made on the first call and shared from then on, so text and settings left by one user are
  // still there for the next.
  static PangoLayout* instance = [] {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_cairo_context_set_font_options(context, unhinted());
    // Rounded positions would be whole units of the shaping size and show as uneven gaps at other
    // sizes.
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_language(context, pango_language_from_string("en"));
    pango_context_set_font_description(context, describe(Font::Text, false));
    PangoLayout* made = pango_layout_new(context);
    // The layout holds its own reference to the context.
    g_object_unref(context);
    pango_layout_set_wrap(made, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_auto_dir(made, FALSE);
    return made;
  }();
  return instance;
}

const PangoFontDescription* fonts::describe(Font font, bool bold) {
  static const PangoFontDescription* regular = makeDescription(kTextFamilies, PANGO_WEIGHT_NORMAL);
  static const PangoFontDescription* heavy = makeDescription(kTextFamilies, PANGO_WEIGHT_BOLD);
  static const PangoFontDescription* icons = makeDescription(kIconFamily, PANGO_WEIGHT_NORMAL);
  if (font == Font::Icon) return icons;
  return bold ? heavy : regular;
}

GlyphId fonts::glyphId(PangoFont* font, PangoGlyph glyph, bool italic) {
  if (!font || glyph == PANGO_GLYPH_EMPTY || (glyph & PANGO_GLYPH_UNKNOWN_FLAG)) return kBlankGlyph;

  // The blank id goes in first and is replaced only if there is ink. A space is therefore
  // remembered as blank and not measured again.
  const auto [entry, isNew] = shapes().ids.try_emplace({font, glyph, italic}, kBlankGlyph);
  if (!isNew) return entry->second;
  // The font's address is part of the key. If the font were freed, another could take its address
  // and be given the wrong glyphs.
  g_object_ref(font);
  const float lean = italic ? kItalicLean : 0;
  if (const Rect ink = measureInk(font, glyph, lean); !ink.empty()) {
    // The list's size before the push is the index that the new shape will get.
    entry->second = static_cast<GlyphId>(shapes().byId.size());
    shapes().byId.push_back({font, glyph, lean, ink});
  }
  return entry->second;
}

int fonts::missingAdvance(PangoFont* font, PangoGlyph glyph, int advance) {
  if (!font || glyph == PANGO_GLYPH_EMPTY || (glyph & PANGO_GLYPH_UNKNOWN_FLAG)) return 0;
  PangoRectangle ink{};
  pango_font_get_glyph_extents(font, glyph, &ink, nullptr);
  const int overhang = ink.x + ink.width - advance;
  // The limit is 8192 units. With ink from 2048 to 43008 and an advance of 32768, the overhang is
  // 10240 and the result 12288. The new advance of 45056 then leaves 2048 free on the right, as on
  // the left.
  if (ink.width <= 0 || overhang <= kMostOverhang * kShapingSize * PANGO_SCALE) return 0;
  return overhang + std::max(ink.x, 0);
}

PixelRect glyphBounds(GlyphId glyph, float pixelSize) {
  // `at` throws for an id that was never given out.
  const Rect& ink = shapes().byId.at(glyph).ink;
  const glm::ivec2 first(glm::floor(ink.min * pixelSize) - 1.0F);
  // One pixel is spare on each side for soft edges, and a second on the right for the `shift` of
  // `paintGlyph`, which should stay below one pixel. Ink from 1.25 to 10 across gives 0 to 12.
  const glm::ivec2 end(glm::ceil(ink.max * pixelSize) + Vec2(2, 1));
  return {first.x, first.y, end.x - first.x, end.y - first.y};
}

Image paintGlyph(GlyphId glyph, float pixelSize, float shift) {
  const PixelRect bounds = glyphBounds(glyph, pixelSize);
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_A8, bounds.width, bounds.height), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
  // Subtracting the corner of the bounds brings the ink into the image: with `bounds.y` at -15,
  // the baseline lies 15 pixels down.
  drawShape(cairo.get(), shapes().byId.at(glyph), pixelSize, Vec2(shift, 0) - Vec2(bounds.x, bounds.y));
  // Cairo must finish its drawing before the pixels are read directly.
  cairo_surface_flush(surface.get());

  Image image(bounds.width, bounds.height);
  const unsigned char* coverage = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  // Cairo may pad its rows, so `stride` and not the width leads to the next one. A surface that
  // could not be made has no data, and the loop is skipped.
  for (int y = 0; coverage && y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.at(x, y) = whiteWithCoverage(coverage[y * stride + x]);
  }
  return image;
}

}  // namespace pelundo::platform
