#pragma once

#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

/// The records of a list that are there. A server's list may hold absent entries, which a window leaves out.
template <class T>
List<Ref<T>> present(const List<Ref<T>>& records) {
  return records.filter([](const Ref<T>& record) { return static_cast<bool>(record); });
}

}  // namespace pelundo
