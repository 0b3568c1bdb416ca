#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"
#include "support/geometry.h"

namespace pelundo {

class PicturePage;

/// All of a picture, in `uv` terms.
inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

/// A named piece of art. The pictures of the index last as long as the program, so pointers to them may be kept.
struct Picture {
  /// The edges that keep their size when the picture is stretched, in design pixels.
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  std::string name;
  /// In design pixels.
  Vec2 size{};
  Border border{};

  std::shared_ptr<PicturePage> page;
  platform::PixelRect area{};
  /// Numbers all pictures densely.
  int id = 0;
  /// Every texel is opaque white, so that any part of it, stretched or sliced, draws as a plain fill of its colour.
  bool plain = false;

  bool hasBorder() const { return border.left + border.top + border.right + border.bottom > 0; }
};

/// Pictures to be shown one after another. Never empty.
struct Sequence {
  std::string name;
  float framesPerSecond = 24;
  std::vector<const Picture*> frames;

  float seconds() const { return static_cast<float>(frames.size()) / framesPerSecond; }
};

}  // namespace pelundo
