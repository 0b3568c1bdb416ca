/*
 * Draws one picture into a node's box, stretched, contained, covering, tiled or sliced, and cut
 * down by a fill amount. The setters choose the picture by name, by pointer or by look state;
 * `draw` then takes the hover, pressed or disabled variant, or a tint or glow where the art has
 * none, and `drawPicture` applies fit and fill. Shares are rectangles in the unit square, so that
 * one share can cut both the box and the picture.
 */
#include "ui/sprite.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/draw_list.h"
#include "engine/picture.h"
#include "engine/picture_page.h"
#include "engine/resources.h"
#include "support/fault.h"
#include "support/numbers.h"
#include "support/strings.h"

namespace pelundo {
namespace {

using Sweep = Sprite::Sweep;

constexpr Color kPressedTint = Color::rgb(0xB8B8B8);
constexpr Color kDisabledTint = Color::rgb(0x4E5E7C);
constexpr float kHoverGlow = 0.22F;

/// The picture drawn for this look, if the art has one.
const Picture* variantOf(const std::string& name, Look look) {
  switch (look) {
    case Look::Hover: return resources::findPicture(name + "_hover");
    case Look::Pressed: return resources::findPicture(name + "_pressed");
    case Look::Disabled: return resources::findPicture(name + "_disabled");
    case Look::Normal: break;
  }
  return nullptr;
}

/// The piece of `whole` that `share`, a rectangle within the unit square, stands for.
Rect pieceOf(const Rect& whole, const Rect& share) {
  return {whole.min + whole.size() * share.min, whole.min + whole.size() * share.max};
}

// The edge that the bar grows from stays put: at a fill of 0.25, `Left` keeps x from 0.75 to 1.
Rect barShare(Sweep sweep, float fill) {
  switch (sweep) {
    case Sweep::Left: return {{1 - fill, 0}, {1, 1}};
    case Sweep::Up: return {{0, 0}, {1, fill}};
    case Sweep::Down: return {{0, 1 - fill}, {1, 1}};
    default: return {{0, 0}, {fill, 1}};
  }
}

// The smaller scale wins, so nothing sticks out: a 50x50 picture in a 200x100 box has scales 4 and
// 2, and is drawn 100x100 in the middle.
Rect contained(const Rect& box, Vec2 size) {
  const Vec2 scales = box.size() / size;
  return Rect::around(box.centre(), size * std::min(scales.x, scales.y));
}

/// The middle of a picture of `size` that has the proportions of `box`.
Rect coveringPart(const Rect& box, Vec2 size) {
  // For a 50x50 picture in a 200x100 box the scales 4 and 2 become (1, 0.5): the full width and
  // the middle half of the height.
  const Vec2 scales = box.size() / size;
  return Rect::around(Vec2{0.5F}, scales / std::max(scales.x, scales.y));
}

Affine mirrorAbout(Vec2 centre, bool flipX, bool flipY) {
  const Vec2 signs{flipX ? -1 : 1, flipY ? -1 : 1};
  // A flipped axis maps x to 2 * centre - x, so with the centre at 10, 4 lands on 16. An axis that
  // is not flipped gets an offset of 0.
  return {{signs.x, 0}, {0, signs.y}, centre - centre * signs};
}

/// A sector is drawn an eighth of a turn at a time, so that each piece is a triangle with its far side on an edge.
void drawSector(DrawList& list, const DrawState& state, const Picture* picture, const Rect& box, float degrees,
                const Paint& paint) {
  constexpr float kEighth = 45;
  const auto cornerAt = [&](Vec2 uv) { return Corner{box.min + box.size() * uv, uv}; };
  const auto rim = [&](float turned) {
    // 90 degrees is the top, where the sweep starts; the sign of `degrees` sets which way it
    // turns, negative being clockwise.
    const Vec2 way = directionOf(90 + std::copysign(turned, degrees));
    // Dividing by the larger component pushes the point out from the circle to the edge of the
    // square; at 45 degrees it lands on the corner.
    return cornerAt(0.5F + 0.5F * way / std::max(std::abs(way.x), std::abs(way.y)));
  };
  for (float from = 0; from < std::abs(degrees); from += kEighth) {
    // The last piece is cut short: 100 degrees are drawn as 45, 45 and 10.
    const std::array corners{cornerAt(Vec2{0.5F}), rim(from), rim(std::min(from + kEighth, std::abs(degrees)))};
    list.polygon(state, picture, corners, paint);
  }
}

void drawTiles(DrawList& list, const DrawState& state, const Picture& picture, const Rect& box, const Paint& paint) {
  // The clip is brought from the screen into the node's space, so that only tiles in view are
  // looped over. With tiles 32 wide and a view from 40 to 100 past the box's left, columns 1 to 3
  // are drawn.
  const Rect seen = box.intersected(state.toScreen.inverse().apply(state.clip));
  if (seen.empty()) return;
  const Vec2 first = glm::floor((seen.min - box.min) / picture.size);
  const Vec2 end = glm::ceil((seen.max - box.min) / picture.size);
  for (int row = toInt(first.y); row < toInt(end.y); ++row) {
    for (int column = toInt(first.x); column < toInt(end.x); ++column) {
      const Vec2 corner = box.min + Vec2(column, row) * picture.size;
      // A tile that crosses the far edge is cut there, and its part of the picture is cut alike,
      // so that it isn't squashed.
      const Rect tile{corner, glm::min(corner + picture.size, box.max)};
      list.picturePart(state, picture, tile, {Vec2{0}, tile.size() / picture.size}, paint);
    }
  }
}

}  // namespace

const std::string& Sprite::spriteName() const {
  static const std::string none;
  if (!namedByPicture_) return name_;
  return picture_ ? picture_->name : none;
}

void Sprite::setSprite(std::string_view name) {
  if (name == spriteName()) return;
  name_ = name;
  namedByPicture_ = false;
  picture_ = resources::picture(name_);
}

void Sprite::setPicture(const Picture* picture) {
  picture_ = picture;
  namedByPicture_ = true;
}

void Sprite::setLooks(std::string_view off, std::string_view on, std::string_view locked) {
  looks_ = {std::string(off), std::string(on), std::string(locked.empty() ? off : locked)};
  setState(state_);
}

void Sprite::setState(LookState state) {
  const std::string& look = looks_[static_cast<int>(state)];
  // Checked before anything is assigned, so a failure here leaves the state and the picture as
  // they were.
  if (looks_[static_cast<int>(LookState::On)].empty()) fail(concat(node().path(), " has no picture for being on"));
  state_ = state;
  setSprite(look);
}

Rect Sprite::drawnBox() const { return drawnBoxOf(picture_); }

Rect Sprite::drawnBoxOfLooks() const {
  Rect drawn = drawnBox();
  if (!picture_) return drawn;
  const auto add = [&](const Picture* picture) {
    if (picture) drawn = drawn.united(drawnBoxOf(picture));
  };
  // The current name comes first, then the three looks. The current picture is already in `drawn`,
  // so the loop adds only its variants.
  std::array<std::string_view, 4> names{spriteName()};
  std::ranges::copy(looks_, names.begin() + 1);
  for (const std::string_view name : names) {
    if (name.empty()) continue;
    if (name != spriteName()) add(resources::findPicture(name));
    for (const Look look : {Look::Hover, Look::Pressed, Look::Disabled}) add(variantOf(std::string(name), look));
  }
  return drawn;
}

Rect Sprite::drawnBoxOf(const Picture* picture) const {
  const Rect box = node().box();
  if (!picture || box.empty() || fit == Fit::Tile || fit == Fit::Cover || picture->hasBorder()) return box;
  Rect part = opaquePart(*picture);
  // Mirroring swaps the margins: a part from 0.1 to 0.6 becomes 0.4 to 0.9.
  if (flipX) part = {{1 - part.max.x, part.min.y}, {1 - part.min.x, part.max.y}};
  if (flipY) part = {{part.min.x, 1 - part.max.y}, {part.max.x, 1 - part.min.y}};
  return pieceOf(fit == Fit::Contain ? contained(box, picture->size) : box, part);
}

void Sprite::useNativeSize() {
  if (picture_) node().setSize(picture_->size);
}

void Sprite::setFill(float amount) { fill_ = clamp01(amount); }

void Sprite::draw(DrawList& list, const DrawState& state) {
  if (fill_ == 0 || (!picture_ && !solid)) return;
  Paint paint{color, additive ? Blend::Additive : Blend::Normal, grey};
  const Picture* variant = look != Look::Normal && picture_ ? variantOf(spriteName(), look) : nullptr;
  // A variant already shows the look, so the tint or glow is left for looks without one.
  const Look tinted = variant ? Look::Normal : look;
  if (tinted == Look::Pressed) paint.color = color * kPressedTint;
  if (tinted == Look::Disabled) paint = {color * kDisabledTint, paint.blend, true};

  DrawState placed = state;
  if (flipX || flipY) placed.toScreen = state.toScreen * mirrorAbout(node().box().centre(), flipX, flipY);
  const Picture* shown = variant ? variant : picture_;
  // If the count is the same after drawing, the picture was drawn whole and becomes the one to
  // fall back on. If it has risen, the fallback is drawn instead.
  const int leftOut = list.picturesLeftOut();
  drawPicture(list, placed, shown, paint);
  if (holdsPictureUntilReady && shown) {
    if (list.picturesLeftOut() == leftOut) {
      lastDrawn_ = shown;
    } else if (lastDrawn_ && lastDrawn_ != shown) {
      drawPicture(list, placed, lastDrawn_, paint);
    }
  }
  if (tinted == Look::Hover) drawPicture(list, placed, picture_, {color.faded(kHoverGlow), Blend::Additive, grey});
}

void Sprite::drawPicture(DrawList& list, const DrawState& state, const Picture* picture, const Paint& paint) const {
  Rect box = node().box();
  if (box.empty()) return;
  if (picture && fit == Fit::Contain) box = contained(box, picture->size);
  // A full sprite skips this, so at a fill of 1 the round sweeps draw as the bars do.
  if (fill_ < 1 && (sweep == Sweep::Clockwise || sweep == Sweep::Anticlockwise)) {
    return drawSector(list, state, picture, box, fill_ * (sweep == Sweep::Clockwise ? -360 : 360), paint);
  }

  const Rect share = fill_ < 1 ? barShare(sweep, fill_) : kWholePicture;
  const Rect filled = fill_ < 1 ? pieceOf(box, share) : box;
  if (!picture) {
    list.fill(state, filled, paint);
  } else if (fit == Fit::Tile) {
    drawTiles(list, state, *picture, filled, paint);
  } else if (fit == Fit::Cover) {
    // The share is taken within the covering part, so that filling uncovers the picture without
    // shifting it: half of a part from 0.25 to 0.75 is 0.25 to 0.5.
    list.picturePart(state, *picture, filled, pieceOf(coveringPart(box, picture->size), share), paint);
  } else if (picture->hasBorder()) {
    // The whole picture is sliced into the shortened box, rather than a share of it, so a
    // part-filled bar keeps the borders at both ends.
    list.sliced(state, *picture, filled, paint);
  } else {
    list.picturePart(state, *picture, filled, share, paint);
  }
}

}  // namespace pelundo
