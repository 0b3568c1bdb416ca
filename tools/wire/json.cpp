/*
 * Turns records into JSON and back by walking the field table of their class, so no class needs
 * code of its own. On the way out toJson visits the fields, fieldToJson tells records from plain
 * values, and a nested record goes through toJson again. On the way in fromJson makes the message,
 * and readObject finds the field for each key and writes into its place, with readRecords calling
 * it again for nested records. The path carried along serves the error texts, and the depth serves
 * the nesting check.
 */
#include "wire/json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "protocol/class_info.h"
#include "protocol/codec.h"
#include "protocol/nesting.h"

namespace pelundo {
namespace {

// Keeps an unset text apart from an empty one: the first becomes null, the second "".
WireJson valueToJson(const WireText& text) { return text.isSet() ? WireJson(std::string(text)) : WireJson(); }
WireJson valueToJson(auto number) { return number; }

// An absent record in a list still takes its place there, as null, so the positions of the others
// do not shift.
WireJson recordsToJson(const FieldInfo& field, const void* place) {
  const RecordAccess& access = *field.record->access;
  if (!field.isList) return toJson(*field.record, access.held(place));
  WireJson list = WireJson::array();
  for (std::size_t i = 0; i < access.size(place); ++i) {
    list.push_back(toJson(*field.record, access.held(access.element(place, i))));
  }
  return list;
}

// The casts are unchecked: T has to be the type that withValueType gives for this field's wire
// type, and place has to be that field's.
template <class T>
WireJson valuesToJson(const FieldInfo& field, const void* place) {
  if (!field.isList) return valueToJson(*static_cast<const T*>(place));
  WireJson list = WireJson::array();
  for (const T& element : static_cast<const List<T>*>(place)->items()) list.push_back(valueToJson(element));
  return list;
}

WireJson fieldToJson(const FieldInfo& field, const void* place) {
  if (field.type == WireType::Record) return recordsToJson(field, place);
  return withValueType(field.type, [&]<class T>(std::type_identity<T>) { return valuesToJson<T>(field, place); });
}

// A value that does not fit is quoted in full, as in `Item.num: "7" is not an int32`, but for a
// list or object only its type is named, which keeps the message short.
void expect(bool fits, const WireJson& json, std::string_view path, std::string_view wanted) {
  if (!fits)
    throw CodecError(
        fmt::format("{}: {} is not {}", path, json.is_structured() ? json.type_name() : json.dump(), wanted));
}

template <class Number>
Number wholeNumber(const WireJson& json, std::string_view path) {
  // The parser stores numbers from 0 up as unsigned, and those above the int64 range would come
  // out wrong if read as signed, so they are tested first. For an int8, 200 fails in the first
  // branch and -129 in the second. 1.0 is refused too, as it is stored as a float.
  const bool fits = json.is_number_unsigned()
                        ? std::in_range<Number>(json.get<std::uint64_t>())
                        : json.is_number_integer() && std::in_range<Number>(json.get<std::int64_t>());
  expect(fits, json, path, fmt::format("an int{}", 8 * sizeof(Number)));
  return json.get<Number>();
}

template <class T>
T valueFromJson(WireType type, const WireJson& json, std::string_view path) {
  if (json.is_null()) return T{};
  if constexpr (std::is_same_v<T, WireText>) {
    expect(json.is_string(), json, path, "a text");
    return json.get<std::string>();
  } else if constexpr (std::is_same_v<T, bool>) {
    expect(json.is_boolean(), json, path, "true or false");
    return json.get<bool>();
  } else if constexpr (std::is_same_v<T, float>) {
    expect(json.is_number(), json, path, "a number");
    return json.get<float>();
  } else {
    // T can be wider than the field on the wire, so the two small types are checked against their
    // own range: 300 in an Int8 field throws here.
    if (type == WireType::Int8) return wholeNumber<std::int8_t>(json, path);
    if (type == WireType::Int16) return wholeNumber<std::int16_t>(json, path);
    return wholeNumber<T>(json, path);
  }
}

template <class T>
void readValues(const FieldInfo& field, const WireJson& json, void* place, std::string_view path) {
  if (!field.isList) {
    *static_cast<T*>(place) = valueFromJson<T>(field.type, json, path);
    return;
  }
  // Filled aside and moved in at the end, so an element that does not fit leaves the field
  // untouched. Iterating null gives no elements, so null makes an empty list.
  List<T> list;
  for (const WireJson& element : json) list.push_back(valueFromJson<T>(field.type, element, path));
  *static_cast<List<T>*>(place) = std::move(list);
}

// Declared ahead because readRecords and readObject call each other.
void readObject(const ClassInfo& info, const WireJson& json, void* object, const std::string& path, int depth);

void readRecords(const FieldInfo& field, const WireJson& json, void* place, const std::string& path, int depth) {
  const ClassInfo& info = *field.record;
  if (!field.isList) {
    if (!json.is_null()) readObject(info, json, info.access->create(place), path, depth);
    return;
  }
  // Null has size 0 and so empties the list. All places exist before the first is filled, and a
  // null element is passed over without create, which leaves that record absent.
  info.access->resize(place, json.size());
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (json[i].is_null()) continue;
    readObject(info, json[i], info.access->create(info.access->element(place, i)), fmt::format("{}[{}]", path, i),
               depth);
  }
}

void readObject(const ClassInfo& info, const WireJson& json, void* object, const std::string& path, int depth) {
  expect(json.is_object(), json, path, "an object");
  // The message itself is at depth 0 and each record field adds 1, so a record within a record is
  // checked at 2. A list adds no level of its own.
  checkNesting(info, depth);
  for (const auto& [name, value] : json.items()) {
    const FieldInfo* field = info.findField(name);
    if (!field) throw CodecError(fmt::format("{}: {} has no field {}", path, info.name, name));
    const std::string fieldPath = fmt::format("{}.{}", path, name);
    // Has to come before the elements are read: iterating a lone 5 would give one element, and an
    // object its values, and both would pass for lists.
    if (field->isList) expect(value.is_array() || value.is_null(), value, fieldPath, "a list");
    void* place = field->in(object);
    if (field->type == WireType::Record) {
      readRecords(*field, value, place, fieldPath, depth + 1);
    } else {
      // Not every compiler lets a lambda capture a structured binding such as value, but a plain
      // reference can be captured.
      const WireJson& given = value;
      withValueType(field->type,
                    [&]<class T>(std::type_identity<T>) { readValues<T>(*field, given, place, fieldPath); });
    }
  }
}

}  // namespace

WireJson toJson(const ClassInfo& info, const void* object) {
  if (!object) return nullptr;
  WireJson json = WireJson::object();
  for (const FieldInfo& field : info.fields) json[field.name] = fieldToJson(field, field.in(object));
  return json;
}

WireJson toJson(const Message& message) { return message ? toJson(*message.classInfo(), message.data()) : WireJson(); }

Message fromJson(const ClassInfo& info, const WireJson& json) {
  if (json.is_null()) return {};
  Message message(info);
  readObject(info, json, message.data(), info.name, 0);
  return message;
}

}  // namespace pelundo
