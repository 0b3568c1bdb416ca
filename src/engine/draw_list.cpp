#include "engine/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/atlas.h"
#include "engine/picture.h"
#include "engine/picture_page.h"
#include "engine/quad_stream.h"
#include "platform/text.h"
#include "support/numbers.h"

namespace pelundo {
namespace {

using platform::Pixel;
using platform::ShapedText;
using platform::Vertex;

/// Premultiplied, so that additive light is just a colour that covers nothing.
Pixel vertexColor(Color color, float alpha, Blend blend = Blend::Normal) {
  const float cover = clamp01(alpha) * color.a / 255;
  const auto channel = [&](float value) { return static_cast<std::uint8_t>(value * cover + 0.5F); };
  return {channel(color.r), channel(color.g), channel(color.b),
          blend == Blend::Normal ? channel(255) : std::uint8_t{0}};
}

/// Whether the picture comes out fully opaque in this colour, hiding what lies beneath. Additive light never does. A
/// plain picture, white in every texel, does at full alpha whatever the rest of its page holds: the atlas extrudes its
/// edges, so that no texel of a neighbour is ever read with it.
bool isOpaque(const Picture& picture, Pixel color) {
  return color.a == 255 && (picture.plain || (picture.page && picture.page->isOpaque()));
}

bool isUpright(const Affine& transform) { return transform.x.y == 0 && transform.y.x == 0; }

/// The screen pixels that one unit covers along each of the inner axes.
Vec2 scaleOf(const Affine& transform) {
  if (isUpright(transform)) return {std::abs(transform.x.x), std::abs(transform.y.y)};
  return {glm::length(transform.x), glm::length(transform.y)};
}

bool isOnScreen(const DrawState& state, const Rect& box) {
  if (!isUpright(state.toScreen)) return state.toScreen.apply(box).overlaps(state.clip);
  const Vec2 a = state.toScreen.apply(box.min);
  const Vec2 b = state.toScreen.apply(box.max);
  return std::min(a.x, b.x) < state.clip.max.x && std::max(a.x, b.x) > state.clip.min.x &&
         std::min(a.y, b.y) < state.clip.max.y && std::max(a.y, b.y) > state.clip.min.y;
}

/// Quicker than the library's rounding. Anything beyond every screen is left as it is.
float nearestWhole(float value) {
  constexpr float kFar = 1 << 22;
  if (!(value > -kFar && value < kFar)) return value;
  return static_cast<float>(static_cast<int>(value + (value < 0 ? -0.5F : 0.5F)));
}

Atlas::Cell partOf(const Atlas::Cell& cell, const Rect& part) {
  const float width = cell.u1 - cell.u0;
  const float height = cell.v1 - cell.v0;
  return {cell.texture, cell.u0 + part.min.x * width, cell.v1 - part.max.y * height, cell.u0 + part.max.x * width,
          cell.v1 - part.min.y * height};
}

/// Where the three strips of a sliced picture begin and end along one axis, in the box and in the picture.
struct Strips {
  std::array<float, 4> box;
  std::array<float, 4> picture;

  Strips(float from, float to, float firstBorder, float lastBorder, float pictureLength) {
    const float borders = firstBorder + lastBorder;
    const float shrink = borders > to - from ? (to - from) / borders : 1;
    box = {from, from + firstBorder * shrink, to - lastBorder * shrink, to};
    picture = {0, firstBorder / pictureLength, 1 - lastBorder / pictureLength, 1};
  }
};

/// The ways that an outline of shifted copies spreads, as far in each.
constexpr std::array<Vec2, 8> kOutlineWays{
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-0.7F, -0.7F}, {-0.7F, 0.7F}, {0.7F, -0.7F}, {0.7F, 0.7F}}};

/// Whether edges move to the nearest pixel, which keeps frames and hairlines crisp but makes slow motion jerk.
enum class Edges { Exact, Snapped };

}  // namespace

struct DrawList::Builder {
  Atlas atlas;
  QuadStream quads;
  int leftOut = 0;

  /// Draws `cell`, the right way up, over a box of the visual's own space. `opaque` when the cell and the colour are.
  void addBox(const DrawState& state, const Atlas::Cell& cell, const Rect& box, Pixel color, Edges edges,
              bool opaque = false) {
    const Vec2 topLeft = state.toScreen.apply(Vec2(box.min.x, box.max.y));
    const Vec2 bottomRight = state.toScreen.apply(Vec2(box.max.x, box.min.y));
    if (!isUpright(state.toScreen)) {
      const Vec2 topRight = state.toScreen.apply(box.max);
      const Vec2 bottomLeft = state.toScreen.apply(box.min);
      const Vertex corners[] = {{topLeft.x, topLeft.y, color, cell.u0, cell.v0},
                                {topRight.x, topRight.y, color, cell.u1, cell.v0},
                                {bottomRight.x, bottomRight.y, color, cell.u1, cell.v1},
                                {bottomLeft.x, bottomLeft.y, color, cell.u0, cell.v1}};
      quads.addConvex(cell.texture, corners, state.clip);
    } else if (edges == Edges::Snapped) {
      quads.addUpright(cell, nearestWhole(topLeft.x), nearestWhole(topLeft.y), nearestWhole(bottomRight.x),
                       nearestWhole(bottomRight.y), color, state.clip, opaque);
    } else {
      quads.addUpright(cell, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, color, state.clip, opaque);
    }
  }

  /// Plain colour, never thinner than a pixel.
  void addSolid(const DrawState& state, Rect box, Pixel color) {
    if (box.empty()) return;
    box.max = glm::max(box.max, box.min + 1.001F / scaleOf(state.toScreen));
    addBox(state, atlas.white(), box, color, Edges::Snapped, color.a == 255);
  }

  /// With an `outline` wider than 0, the shapes spread by so many of the text's units, all in `color`.
  void addText(const DrawState& state, const ShapedText& text, Vec2 topLeft, Color color, bool useRunColors,
               float outline = 0) {
    const float overhang = text.fontSize / 2 + outline;
    const Rect reach{{topLeft.x - overhang, topLeft.y - text.size.y - overhang},
                     {topLeft.x + text.size.x + overhang, topLeft.y + overhang}};
    const Vec2 scale = scaleOf(state.toScreen);
    const float pixelSize = text.fontSize * std::max(scale.x, scale.y);
    if (text.glyphs.empty() || !(pixelSize >= 1) || !isOnScreen(state, reach)) return;

    runColors.clear();
    for (const std::optional<Color>& own : text.runColors) {
      runColors.push_back(useRunColors && own ? vertexColor(*own, state.alpha * color.a / 255)
                                              : vertexColor(color, state.alpha));
    }
    Atlas::Typeface& face = atlas.typeface(pixelSize);
    const bool fitsThePixels = isUpright(state.toScreen) && state.toScreen.y.y < 0 &&
                               std::abs(text.fontSize * state.toScreen.x.x - face.pixelSize) <= 0.51F &&
                               std::abs(text.fontSize * scale.y - face.pixelSize) <= 0.51F;
    if (fitsThePixels) {
      addSharpGlyphs(state, text, topLeft, face, outline * scale.x);
    } else if (outline > 0) {
      // Stretched, the shapes do not meet the pixels, and a spread one would blur: shifted copies it is.
      for (const Vec2 way : kOutlineWays) addStretchedGlyphs(state, text, topLeft + way * outline, face);
    } else {
      addStretchedGlyphs(state, text, topLeft, face);
    }
    for (const ShapedText::Rule& rule : text.rules) {
      const Vec2 corner = topLeft + Vec2(rule.topLeft.x, -rule.topLeft.y - rule.size.y);
      addSolid(state, Rect{corner, corner + rule.size}.grown(outline), runColors[rule.run]);
    }
  }

 private:
  /// Texel for pixel: the baseline on a whole pixel, and the pen in the nearest phase of one.
  void addSharpGlyphs(const DrawState& state, const ShapedText& text, Vec2 topLeft, Atlas::Typeface& face,
                      float outlinePixels) {
    const Vec2 corner = state.toScreen.apply(topLeft);
    const float scaleX = state.toScreen.x.x;
    const float scaleY = -state.toScreen.y.y;
    const Rect reach = state.clip.grown(2 * face.pixelSize);
    for (const ShapedText::Glyph& each : text.glyphs) {
      const float penX = corner.x + each.origin.x * scaleX;
      const float penY = corner.y + each.origin.y * scaleY;
      if (each.id == platform::kBlankGlyph || !reach.contains(Vec2(penX, penY))) continue;
      const float x = nearestWhole(penX - 0.5F + 0.5F / Atlas::kPhases);
      const float y = nearestWhole(penY);
      const int phase = std::clamp(static_cast<int>((penX - x) * Atlas::kPhases + 0.5F), 0, Atlas::kPhases - 1);
      const Atlas::Glyph& glyph =
          outlinePixels > 0 ? atlas.outline(face, each.id, phase, outlinePixels) : atlas.glyph(face, each.id, phase);
      quads.addUpright(glyph.cell, x + glyph.left, y + glyph.top, x + glyph.right, y + glyph.bottom,
                       runColors[each.run], state.clip);
    }
  }

  void addStretchedGlyphs(const DrawState& state, const ShapedText& text, Vec2 topLeft, Atlas::Typeface& face) {
    const float unitsPerTexel = text.fontSize / face.pixelSize;
    for (const ShapedText::Glyph& each : text.glyphs) {
      if (each.id == platform::kBlankGlyph) continue;
      const Atlas::Glyph& glyph = atlas.glyph(face, each.id, 0);
      const Vec2 pen = topLeft + Vec2(each.origin.x, -each.origin.y);
      const Rect box{pen + Vec2(glyph.left, -glyph.bottom) * unitsPerTexel,
                     pen + Vec2(glyph.right, -glyph.top) * unitsPerTexel};
      addBox(state, glyph.cell, box, runColors[each.run], Edges::Exact);
    }
  }

  std::vector<Pixel> runColors;
};

DrawList::DrawList() : builder_(std::make_unique<Builder>()) {}

DrawList::~DrawList() = default;

void DrawList::clear() {
  builder_->quads.clear();
  builder_->atlas.tidy();
}

AtlasHeld DrawList::atlasHeld() const { return builder_->atlas.held(); }

void DrawList::setWaitsForPictures(bool waits) { builder_->atlas.waitsForPictures = waits; }

void DrawList::setOnlyStartsPictures(bool onlyStarts) { builder_->atlas.onlyStartsPictures = onlyStarts; }

int DrawList::picturesLeftOut() const { return builder_->leftOut; }

void DrawList::picture(const DrawState& state, const Picture& picture, const Rect& box, const Paint& paint) {
  picturePart(state, picture, box, kWholePicture, paint);
}

void DrawList::picturePart(const DrawState& state, const Picture& picture, const Rect& box, const Rect& part,
                           const Paint& paint) {
  const Pixel color = vertexColor(paint.color, state.alpha, paint.blend);
  if (color == Pixel{} || !isOnScreen(state, box)) return;
  const Vec2 texels = part.size() * Vec2(picture.area.width, picture.area.height);
  const Vec2 density = glm::abs(texels / (box.size() * scaleOf(state.toScreen)));
  const Atlas::Cell& cell = builder_->atlas.picture(picture, std::min(density.x, density.y), paint.grey);
  if (!cell.texture) {
    ++builder_->leftOut;
    return;
  }
  builder_->addBox(state, partOf(cell, part), box, color, Edges::Exact, isOpaque(picture, color));
}

void DrawList::sliced(const DrawState& state, const Picture& picture, const Rect& box, const Paint& paint) {
  if (!picture.hasBorder()) return this->picture(state, picture, box, paint);
  const Pixel color = vertexColor(paint.color, state.alpha, paint.blend);
  if (color == Pixel{} || box.empty() || !isOnScreen(state, box)) return;

  const Vec2 scale = scaleOf(state.toScreen);
  const float density = static_cast<float>(picture.area.width) / (picture.size.x * std::max(scale.x, scale.y));
  const Atlas::Cell& cell = builder_->atlas.picture(picture, density, paint.grey);
  if (!cell.texture) {
    ++builder_->leftOut;
    return;
  }
  const bool opaque = isOpaque(picture, color);
  const Strips across(box.min.x, box.max.x, picture.border.left, picture.border.right, picture.size.x);
  const Strips up(box.min.y, box.max.y, picture.border.bottom, picture.border.top, picture.size.y);
  // The nine pieces of a plain picture cover the box in one colour, and so does its middle stretched over all of it:
  // one quad where a health bar took nine, with the same pixels. Turned, the pieces' seams leave a pixel out here and
  // there along a lane of the route map, which one quad would fill, so they stay.
  if (picture.plain && isUpright(state.toScreen)) {
    const Rect middle{{across.picture[1], up.picture[1]}, {across.picture[2], up.picture[2]}};
    return builder_->addBox(state, partOf(cell, middle), box, color, Edges::Snapped, opaque);
  }
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect piece{{across.box[column], up.box[row]}, {across.box[column + 1], up.box[row + 1]}};
      const Rect part{{across.picture[column], up.picture[row]}, {across.picture[column + 1], up.picture[row + 1]}};
      builder_->addBox(state, partOf(cell, part), piece, color, Edges::Snapped, opaque);
    }
  }
}

void DrawList::polygon(const DrawState& state, const Picture* picture, std::span<const Corner> corners,
                       const Paint& paint) {
  if (corners.size() < 3) return;
  const auto density = [&] {
    const Vec2 texels = (corners[1].uv - corners[0].uv) * Vec2(picture->area.width, picture->area.height);
    return glm::length(texels) / glm::length(state.toScreen.applyToVector(corners[1].position - corners[0].position));
  };
  const Atlas::Cell& cell =
      picture ? builder_->atlas.picture(*picture, density(), paint.grey) : builder_->atlas.white();
  if (!cell.texture) {
    ++builder_->leftOut;
    return;
  }

  std::array<Vertex, QuadStream::kMaxCorners> vertices;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 point = state.toScreen.apply(corners[i].position);
    const Atlas::Cell spot = partOf(cell, {corners[i].uv, corners[i].uv});
    const Pixel color = vertexColor(paint.color * corners[i].color, state.alpha, paint.blend);
    vertices.at(i) = {point.x, point.y, color, spot.u0, spot.v0};
  }
  builder_->quads.addConvex(cell.texture, std::span(vertices).first(corners.size()), state.clip);
}

void DrawList::fill(const DrawState& state, const Rect& box, const Paint& paint) {
  const Pixel color = vertexColor(paint.color, state.alpha, paint.blend);
  if (color != Pixel{}) builder_->addSolid(state, box, color);
}

void DrawList::text(const DrawState& state, const ShapedText& text, Vec2 topLeft, Color color) {
  builder_->addText(state, text, topLeft, color, true);
}

void DrawList::textSilhouette(const DrawState& state, const ShapedText& text, Vec2 topLeft, Color color) {
  builder_->addText(state, text, topLeft, color, false);
}

void DrawList::textOutline(const DrawState& state, const ShapedText& text, Vec2 topLeft, Color color, float width) {
  builder_->addText(state, text, topLeft, color, false, width);
}

void DrawList::beginLayer(float alpha) { builder_->quads.beginLayer(alpha); }

void DrawList::endLayer() { builder_->quads.endLayer(); }

void DrawList::dropHidden(Vec2 screenPixels) {
  builder_->quads.dropHidden(static_cast<int>(screenPixels.x), static_cast<int>(screenPixels.y));
}

std::span<const Vertex> DrawList::vertices() const { return builder_->quads.vertices(); }

std::span<const platform::Batch> DrawList::batches() const { return builder_->quads.batches(); }

std::span<const platform::Layer> DrawList::layers() const { return builder_->quads.layers(); }

}  // namespace pelundo
