#pragma once

#include <utility>

#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

/// The records of a list that are there. A server's list may hold absent entries, which a window leaves out.
template <class T>
List<Ref<T>> present(const List<Ref<T>>& records) {
  return records.filter([](const Ref<T>& record) { return static_cast<bool>(record); });
}

/// What a list shows on its two places: its first entry on the first, none where it is absent, and the last entry
/// after it that is there on the second. An absent entry moves no other to another place.
template <class T>
std::pair<Ref<T>, Ref<T>> firstAndLast(const List<Ref<T>>& records) {
  std::pair<Ref<T>, Ref<T>> places;
  for (int index = 0; index < records.size(); ++index) {
    if (index == 0) {
      places.first = records[index];
    } else if (records[index]) {
      places.second = records[index];
    }
  }
  return places;
}

}  // namespace pelundo
