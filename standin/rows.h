#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace pelundo::standin {

/// The row of a table of the stand-in's records whose `id` is `id`; absent when none is.
template <typename Row>
constexpr const Row* findById(std::span<const Row> rows, std::int64_t id) {
  for (const Row& each : rows) {
    if (each.id == id) return &each;
  }
  return nullptr;
}

template <typename Row, std::size_t N>
constexpr const Row* findById(const Row (&rows)[N], std::int64_t id) {
  return findById(std::span<const Row>(rows), id);
}

}  // namespace pelundo::standin
