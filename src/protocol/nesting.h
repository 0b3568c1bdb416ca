#pragma once

#include "protocol/class_info.h"
#include "protocol/codec.h"

namespace pelundo {

/// How deep records may lie inside a message. The bound also ends a walk through records that hold each other.
inline constexpr int kMaxNesting = 64;

[[noreturn]] void failNesting(const ClassInfo& info);

inline void checkNesting(const ClassInfo& info, int depth) {
  if (depth > kMaxNesting) [[unlikely]]
    failNesting(info);
}

}  // namespace pelundo
