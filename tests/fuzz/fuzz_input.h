#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "protocol/little_endian.h"
#include "support/bytes.h"

namespace pelundo {

/// A fuzzer's input: its first two bytes choose what the rest goes to.
struct FuzzInput {
  std::size_t choice = 0;
  ByteView rest;
};

/// Nothing for an input too short to choose.
inline std::optional<FuzzInput> splitFuzzInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(std::uint16_t)) return std::nullopt;
  return FuzzInput{loadLittleEndian<std::uint16_t>(data), ByteView(data, size).subspan(sizeof(std::uint16_t))};
}

}  // namespace pelundo
