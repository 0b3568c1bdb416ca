/*
 * Moves numbers between memory and wire bytes with memcpy, which needs no alignment, so a value
 * may start at any offset of a body.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace pelundo {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they lie");

template <class Number>
Number loadLittleEndian(const std::uint8_t* bytes) {
  Number value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

template <class Number>
void storeLittleEndian(std::uint8_t* bytes, Number value) {
  std::memcpy(bytes, &value, sizeof value);
}

}  // namespace pelundo
