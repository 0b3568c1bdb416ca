#pragma once

#include "protocol/200_main.h"

namespace pelundo {

/// A deep copy of a map area written out by hand, field by field: the least that any decoder building the same objects
/// has to do.
Ref<recv_map_ui_get_city_list> handCopy(const recv_map_ui_get_city_list& area);

}  // namespace pelundo
