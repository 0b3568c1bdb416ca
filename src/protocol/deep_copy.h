#pragma once

#include "protocol/nesting.h"

namespace pelundo {

// What the generated copies are made of.

template <class T>
void copyRecord(const Ref<T>& original, Ref<T>& copy, int depth) {
  if (!original) return;
  copy = makeRef<T>();
  copyFields(*original.get(), *copy.get(), depth);
}

template <class T>
void copyRecord(const LazyRef<T>& original, LazyRef<T>& copy, int depth) {
  copyRecord(original.peek(), copy.peek(), depth);
}

template <class T>
void copyRecords(const List<Ref<T>>& original, List<Ref<T>>& copy, int depth) {
  const auto& records = original.items();
  auto& copies = copy.items();
  copies.resize(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) copyRecord(records[i], copies[i], depth);
}

/// A copy that shares nothing with the original. Plain copying of a message or record shares its nested records.
template <class T>
Ref<T> deepCopy(const Ref<T>& original) {
  Ref<T> copy;
  copyRecord(original, copy, 0);
  return copy;
}

}  // namespace pelundo
