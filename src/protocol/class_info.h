#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

#include "protocol/field_types.h"

namespace pelundo {

enum class WireType : std::uint8_t { Int8, Int16, Int32, Int64, Float, Bool, Text, Record };

/// What reading a field does beyond returning it. The encoder reads as everyone else does; the decoder only stores.
enum class Getter : std::uint8_t { Plain, Lazy, Translated, TranslatedUnlessNoKey };

/// One field of a message or record.
struct FieldInfo {
  const char* name;
  std::uint16_t offset;
  WireType type;
  bool isList;
  Getter getter;
  const ClassInfo* record;

  void* in(void* object) const { return static_cast<std::byte*>(object) + offset; }
  const void* in(const void* object) const { return static_cast<const std::byte*>(object) + offset; }
};

/// Reaches through a `Ref<T>` or a `List<Ref<T>>` without knowing T.
struct RecordAccess {
  void* (*held)(const void* ref);
  void* (*create)(void* ref);
  std::size_t (*size)(const void* list);
  void (*resize)(void* list, std::size_t size);
  void* (*element)(const void* list, std::size_t index);
};

/// One message or record class, with its fields in wire order. Every generated struct has its own as `kClass`.
struct ClassInfo {
  const char* name;
  MessageId id;  ///< 0 for a record
  std::span<const FieldInfo> fields;
  std::size_t size;
  void (*construct)(void* memory);
  void (*destroy)(void* object);
  /// The class's own reader and writer of its fields, at a depth of nesting.
  void (*read)(WireReader& in, void* object, int depth);
  void (*write)(WireWriter& out, const void* object, int depth);
  const RecordAccess* access;  ///< only for the classes that a field can hold

  const FieldInfo* findField(std::string_view fieldName) const;
};

std::span<const ClassInfo* const> replyClasses();    ///< by id
std::span<const ClassInfo* const> requestClasses();  ///< by id, with the server's internal messages
std::span<const ClassInfo* const> recordClasses();

/// These give null when there is no such class.
const ClassInfo* findReplyClass(MessageId id);
const ClassInfo* findRequestClass(MessageId id);
const ClassInfo* findClass(std::string_view name);

/// Calls `visit` with the `std::type_identity` of the C++ type that holds a value of any wire type but Record.
template <class Visitor>
decltype(auto) withValueType(WireType type, Visitor&& visit) {
  // Commonest first: these tests run for every field, and are foreseen better than the jump of a switch.
  if (type <= WireType::Int32) return visit(std::type_identity<int>{});
  if (type == WireType::Text) return visit(std::type_identity<WireText>{});
  if (type == WireType::Int64) return visit(std::type_identity<std::int64_t>{});
  if (type == WireType::Bool) return visit(std::type_identity<bool>{});
  return visit(std::type_identity<float>{});
}

}  // namespace pelundo
