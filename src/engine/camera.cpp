#include "engine/camera.h"

#include "engine/stage.h"

namespace pelundo {

Vec2 Camera::worldToScreen(Vec2 point) const { return Stage::current().worldToScreen(this).apply(point); }

Vec2 Camera::screenToWorld(Vec2 pixel) const { return Stage::current().worldToScreen(this).inverse().apply(pixel); }

Rect Camera::view() const { return Rect::around(node().worldPosition(), Stage::current().screen().size * size); }

}  // namespace pelundo
