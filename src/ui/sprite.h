#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/look_state.h"
#include "ui/widget.h"

namespace pelundo {

struct Paint;
struct Picture;

/// A picture in its node's box. A picture that has a border is stretched only between its borders.
class Sprite final : public Copyable<Sprite, Widget> {
 public:
  enum class Fit : char {
    Stretch,
    Contain,  ///< All of the picture, in its own proportions.
    Cover,    ///< All of the box, cutting off what is over.
    Tile,
  };
  /// The way in which the picture appears as `fill` rises. The two round ones start at the top.
  enum class Sweep : char { Right, Left, Up, Down, Clockwise, Anticlockwise };

  Sprite() = default;
  explicit Sprite(std::string_view name) { setSprite(name); }

  const std::string& spriteName() const;
  /// An empty name shows nothing. An unknown one is reported, shows nothing, and still reads back.
  void setSprite(std::string_view name);
  void setPicture(const Picture* picture);
  const Picture* picture() const { return picture_; }
  /// The part of the node's box in which the picture draws what can be seen: its opaque part, where its fit and flips
  /// put it. A sliced, tiled or covering picture, and a sprite without one, fill their whole box.
  Rect drawnBox() const;
  /// As `drawnBox`, for all of its looks together: the pictures of being off, on and locked, and the hover, pressed
  /// and disabled pictures of each where the art has them. A pressed look may draw wider than the normal one.
  Rect drawnBoxOfLooks() const;
  /// Gives the node the picture's own size.
  void useNativeSize();

  /// The pictures of its looks; a locked look without a picture of its own shows the off one.
  void setLooks(std::string_view off, std::string_view on, std::string_view locked);
  /// Shows the picture of a look. A sprite that has no `on` picture throws: the look would not change.
  void setState(LookState state);
  void setOn(bool isOn) { setState(isOn ? LookState::On : LookState::Off); }
  LookState state() const { return state_; }

  /// How much of the picture shows, from 0 to 1. Any value may be given; NaN is 0.
  float fill() const { return fill_; }
  void setFill(float amount);

  Fit fit = Fit::Stretch;
  Sweep sweep = Sweep::Right;
  bool flipX = false;
  bool flipY = false;
  bool additive = false;
  bool grey = false;
  /// Fills the box with `color` while it has no picture.
  bool solid = false;
  /// It is a bar or dial whose fill shows a figure, and is read as the figure's text is.
  bool showsAmount = false;
  /// It passes over other things for a moment, as the floating tip does, so the screen audit lets it cover them.
  bool floating = false;
  /// When its picture changes while it is shown, it goes on drawing the one before until the new one's pixels are
  /// ready, rather than show nothing for those frames: for a picture that stands for a thing on the ground, such as
  /// a building that has risen a level.
  bool holdsPictureUntilReady = false;

  void draw(DrawList& list, const DrawState& state) override;

 private:
  void drawPicture(DrawList& list, const DrawState& state, const Picture* picture, const Paint& paint) const;
  Rect drawnBoxOf(const Picture* picture) const;

  /// The name that `setSprite` was given. A picture set as it is names itself, so that an animation that sets one at
  /// every frame writes no string.
  std::string name_;
  bool namedByPicture_ = false;
  const Picture* picture_ = nullptr;
  /// The last picture that was drawn whole, for `holdsPictureUntilReady`.
  const Picture* lastDrawn_ = nullptr;
  std::array<std::string, 3> looks_;
  LookState state_ = LookState::Off;
  float fill_ = 1;
};

}  // namespace pelundo
