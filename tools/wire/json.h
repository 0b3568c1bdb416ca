#pragma once

// Messages and records as JSON, with the field names of the schema. Nothing is translated either way.

#include <nlohmann/json_fwd.hpp>

#include "protocol/message.h"

namespace pelundo {

/// Keeps its keys in the order of the wire.
using WireJson = nlohmann::ordered_json;

/// Every field; an absent object or record and an unset text are null.
WireJson toJson(const ClassInfo& info, const void* object);
WireJson toJson(const Message& message);

/// A missing field is at its default; null is no object, an absent record or an unset text. Throws, with the path of
/// the field, on an unknown name or a value that does not fit the field's wire type.
Message fromJson(const ClassInfo& info, const WireJson& json);

}  // namespace pelundo
