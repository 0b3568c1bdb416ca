#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ui/layout/element.h"

namespace pelundo::layout {

/// The parameters of a component and the counters of the repeats around an element.
using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces "$name", "${name}" and "${arithmetic}" in an attribute's value; "$$" is a dollar sign.
std::string substitute(std::string_view text, const Variables& variables, const Source& source);

}  // namespace pelundo::layout
