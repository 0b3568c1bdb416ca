#pragma once

#include "ui/layout/element.h"

namespace pelundo::layout {

/// Rewrites each <Scroll path="clip/view/content"> into the clipping panel, the scroll view and its one child.
/// With a path of two steps, the content scrolls by itself.
void splitScrolls(Element& element);

}  // namespace pelundo::layout
