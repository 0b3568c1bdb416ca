#include "app/sky_box.h"

#include "engine/draw_list.h"
#include "engine/resources.h"
#include "engine/stage.h"

namespace pelundo {

/// How much larger than the screen the picture is drawn, which is the room that it has to drift in.
constexpr float kOverscan = 1.12F;

void SkyBox::setPicture(std::string_view name) { picture_ = resources::picture(name); }

void SkyBox::draw(DrawList& list, const DrawState& state) {
  if (!picture_) return;
  const Vec2 screen = stage().screen().size;
  const Vec2 toCover = screen / picture_->size;
  const Vec2 size = picture_->size * std::max(toCover.x, toCover.y) * kOverscan;
  const Vec2 drift = hold_.follow((size - screen) * 0.5F * Vec2{-directionOf(rotation.y).y, directionOf(rotation.x).y},
                                  state.toScreen);
  list.picture(state, *picture_, Rect::around(drift, size), {.color = color});
}

}  // namespace pelundo
