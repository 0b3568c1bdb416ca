#pragma once

#include "ui/layout/element.h"
#include "ui/layout/library.h"

namespace pelundo::layout {

/// Writes a template out in full: components, slots, repeats, conditions, variables and styles are all resolved, and
/// only built-in elements remain.
Element expand(const Library::Template& written, const Library& library);

}  // namespace pelundo::layout
