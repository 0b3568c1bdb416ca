#pragma once

#include "engine/node.h"
#include "engine/task.h"

namespace pelundo {

/// Sets those of `buttons` that are shown on a shallow arc, whose middle lies `drop` below their parent's origin, and
/// pops them in one after another. `rise` is the slope of the arc's sides, `spacing` the step from one button's middle
/// to the next. Launch it under a name, so that a new fan can stop the old one.
Task fanOut(List<Handle<Node>> buttons, float drop, float rise = 0.35F, float spacing = 85);

}  // namespace pelundo
