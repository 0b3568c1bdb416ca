#pragma once

#include <string_view>

namespace pelundo {

struct ClassInfo;

bool setFieldFromText(const ClassInfo& info, void* object, std::string_view name, std::string_view text);

/// Stores a number, flag or text by its field's name in the schema. False when the record has no such field.
/// Throws when the text is no value of the field's wire type.
template <class T>
bool setFieldFromText(T& record, std::string_view name, std::string_view text) {
  return setFieldFromText(T::kClass, &record, name, text);
}

}  // namespace pelundo
