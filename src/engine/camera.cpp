/*
 * Answers where a world point falls on screen and which part of the world shows, both through the
 * current stage.
 */
#include "engine/camera.h"

#include "engine/stage.h"

namespace pelundo {

Vec2 Camera::worldToScreen(Vec2 point) const { return Stage::current().worldToScreen(this).apply(point); }

Rect Camera::view() const { return Rect::around(node().worldPosition(), Stage::current().screen().size * size); }

}  // namespace pelundo
