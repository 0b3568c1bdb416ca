#pragma once

#include "map_area.pb.h"
#include "protocol/200_main.h"

namespace pelundo {

/// The same area in Protocol Buffers' classes, field by field by name. Throws when the .proto lacks a field.
pb::recv_map_ui_get_city_list toProtobuf(const recv_map_ui_get_city_list& area);

}  // namespace pelundo
