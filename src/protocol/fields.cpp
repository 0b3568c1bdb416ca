/*
 * Sets a single field of any described object from text, choosing the parser by the field's wire
 * type. Lists and records have no text form here and give false, like an unknown name.
 */
#include "protocol/fields.h"

#include "protocol/class_info.h"
#include "support/fault.h"
#include "support/strings.h"

namespace pelundo {
namespace {

// Case and surrounding blanks do not matter: " TRUE " is true, but "1" fails.
bool parseFlag(std::string_view text) {
  const std::string word = toLowerAscii(trimmedView(text));
  if (word != "true" && word != "false") fail(concat("not a flag: ", text));
  return word == "true";
}

// T must be the type of the member itself, as nothing checks the cast. Narrow integers are
// therefore parsed at wire width but stored as int.
template <class T>
bool store(void* place, T value) {
  *static_cast<T*>(place) = std::move(value);
  return true;
}

}  // namespace

bool setFieldFromText(const ClassInfo& info, void* object, std::string_view name, std::string_view text) {
  const FieldInfo* field = info.findField(name);
  if (!field || field->isList) return false;
  void* place = field->in(object);
  switch (field->type) {
    case WireType::Int8: return store<int>(place, parse<std::int8_t>(text));
    case WireType::Int16: return store<int>(place, parse<std::int16_t>(text));
    case WireType::Int32: return store<int>(place, parseInt(text));
    case WireType::Int64: return store(place, parseLong(text));
    case WireType::Float: return store(place, parseFloat(text));
    case WireType::Bool: return store(place, parseFlag(text));
    case WireType::Text: return store(place, WireText(text));
    case WireType::Record: break;
  }
  return false;
}

}  // namespace pelundo
