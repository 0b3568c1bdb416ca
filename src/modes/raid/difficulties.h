#pragma once

#include <string>

#include "support/list.h"

namespace pelundo {

/// The names of the raid levels, easiest first: index 0 names `Hard` 1.
List<std::string> difficultyNames();

/// The name of the level at `index`, or nothing when the list has none there.
std::string difficultyName(int index);

}  // namespace pelundo
