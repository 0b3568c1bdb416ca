/*
 * Copies an object field by field from its class table: values are assigned, and nested records
 * are made anew in the copy and filled by recursion. The target should be freshly made, since
 * absent records and empty record lists leave its fields as they are.
 */
#include "protocol/deep_copy.h"

#include "protocol/class_info.h"
#include "protocol/nesting.h"

namespace pelundo {
namespace {

// Declared ahead because objects and records copy each other in turn.
void copyObject(const ClassInfo& info, const void* original, void* copy, int depth);

void copyRecord(const ClassInfo& info, const void* fromRef, void* toRef, int depth) {
  // Looking through `held` makes nothing, so a lazy record that is absent in the original stays
  // absent in the copy.
  if (const void* record = info.access->held(fromRef)) copyObject(info, record, info.access->create(toRef), depth);
}

void copyRecords(const FieldInfo& field, const void* from, void* to, int depth) {
  const ClassInfo& info = *field.record;
  if (!field.isList) return copyRecord(info, from, to, depth);
  const RecordAccess& access = *info.access;
  const std::size_t size = access.size(from);
  if (size > 0) access.resize(to, size);
  for (std::size_t i = 0; i < size; ++i) copyRecord(info, access.element(from, i), access.element(to, i), depth);
}

template <class T>
void assign(const void* from, void* to) {
  *static_cast<T*>(to) = *static_cast<const T*>(from);
}

void copyObject(const ClassInfo& info, const void* original, void* copy, int depth) {
  // Records that hold each other in a ring would recurse without end; this throws instead.
  checkNesting(info, depth);
  for (const FieldInfo& field : info.fields) {
    const void* from = field.in(original);
    void* to = field.in(copy);
    if (field.type == WireType::Record) {
      copyRecords(field, from, to, depth + 1);
    } else {
      withValueType(field.type, [&]<class T>(std::type_identity<T>) {
        field.isList ? assign<List<T>>(from, to) : assign<T>(from, to);
      });
    }
  }
}

}  // namespace

void copyFields(const ClassInfo& info, const void* original, void* copy) { copyObject(info, original, copy, 0); }

}  // namespace pelundo
