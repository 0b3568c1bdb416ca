#pragma once

#include "ui/layout/box.h"
#include "ui/layout/settings.h"

namespace pelundo::layout {

/// Reads the attributes that every element has for its size, its place and the arrangement of its children.
/// What the element leaves unsaid stays as it is in `box`.
void readBox(const Settings& settings, Flow around, Box& box);

}  // namespace pelundo::layout
