#pragma once

#include <optional>
#include <string>

namespace pelundo {

/// The name of a camp fortress's state, or none for a state that has no name.
std::optional<std::string> fortressStateName(int state);

}  // namespace pelundo
