/*
 * Gives code that knows only `void*` a way to handle typed objects. Each table entry is a lambda
 * without captures, which converts to a plain function pointer and casts back to T, so the tables
 * can be compile-time constants.
 */
#pragma once

// What the generated field tables are made of. Only they include this.

#include <new>

#include "protocol/class_info.h"

namespace pelundo {

// The pointers must lead to exactly a `Ref<T>` or a `List<Ref<T>>`. `create` replaces whatever
// record the reference held.
template <class T>
inline constexpr RecordAccess kRecordAccess{
    .held = [](const void* ref) -> void* { return static_cast<const Ref<T>*>(ref)->get(); },
    .create = [](void* ref) -> void* { return (*static_cast<Ref<T>*>(ref) = makeRef<T>()).get(); },
    .size = [](const void* list) -> std::size_t { return static_cast<const List<Ref<T>>*>(list)->items().size(); },
    .resize = [](void* list, std::size_t size) { static_cast<List<Ref<T>>*>(list)->resize(size); },
    .element = [](const void* list, std::size_t index) -> void* {
      // One function serves readers and writers, so the const is cast away; write through it only
      // where the list itself may change.
      return const_cast<Ref<T>*>(static_cast<const List<Ref<T>>*>(list)->items().data() + index);
    },
};

// `construct` needs memory of at least `size` bytes, aligned for T. `destroy` ends the object but
// leaves the memory to the caller.
template <class T>
constexpr ClassInfo describe(const char* name, MessageId id, std::span<const FieldInfo> fields,
                             const RecordAccess* access) {
  return {
      .name = name,
      .id = id,
      .fields = fields,
      .size = sizeof(T),
      .construct = [](void* memory) { new (memory) T(); },
      .destroy = [](void* object) { static_cast<T*>(object)->~T(); },
      .read = [](WireReader& in, void* object, int depth) { readFields(in, *static_cast<T*>(object), depth); },
      .write = [](WireWriter& out, const void* object,
                  int depth) { writeFields(out, *static_cast<const T*>(object), depth); },
      .access = access,
  };
}

}  // namespace pelundo
