#pragma once

#include <cstdint>
#include <string_view>

#include "support/list.h"

namespace pelundo {

class Node;

/// The id of a guild emblem from the name of its picture or of its node in a picker: "league7" gives 7.
int iconIdOf(std::string_view name);

/// Hides the emblems of a picker that other guilds have taken.
void hideTakenIcons(Node& icons, const List<int>& taken);

/// Moves the picker's mark, a copy of the template `marker`, to the emblem of `iconId`.
void markIcon(Node& icons, int iconId, std::string_view marker);

}  // namespace pelundo
