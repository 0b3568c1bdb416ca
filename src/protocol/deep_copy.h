#pragma once

#include "protocol/field_types.h"

namespace pelundo {

/// Fills the new object `copy` from `original`, with a record of its own for each one that the original holds.
void copyFields(const ClassInfo& info, const void* original, void* copy);

/// A copy that shares nothing with the original. Plain copying of a message or record shares its nested records.
template <class T>
Ref<T> deepCopy(const Ref<T>& original) {
  if (!original) return {};
  Ref<T> copy = makeRef<T>();
  copyFields(T::kClass, original.get(), copy.get());
  return copy;
}

}  // namespace pelundo
