#pragma once

#include <cstddef>
#include <cstdint>

namespace pelundo {

/// How many objects ahead a long walk asks for. A large battle outgrows the processor's cache, and without this most
/// of its frame is spent waiting for memory.
inline constexpr std::size_t kPrefetchDistance = 6;

/// Starts to load the first `lines` cache lines of an object. Null is harmless, and so is an object that has gone.
///
/// Inlined by force: GCC takes a function that only prefetches for one without effects, and drops the call to it
/// before it would inline it, so that none of the loads is asked for.
[[gnu::always_inline]] inline void prefetch(const void* object, std::size_t lines = 3) {
  constexpr std::size_t kLine = 64;
  if (!object) return;
  for (std::size_t line = 0; line < lines; ++line) __builtin_prefetch(static_cast<const char*>(object) + line * kLine);
}

/// Starts to load every cache line that holds the first `bytes` of an object, one more than `bytes` fill where the
/// object does not start on a line, as most that the heap gives do not.
[[gnu::always_inline]] inline void prefetchBytes(const void* object, std::size_t bytes) {
  constexpr std::uintptr_t kLine = 64;
  if (!object || bytes == 0) return;
  const auto first = reinterpret_cast<std::uintptr_t>(object);
  for (std::uintptr_t line = first & ~(kLine - 1); line < first + bytes; line += kLine) {
    __builtin_prefetch(reinterpret_cast<const void*>(line));
  }
}

}  // namespace pelundo
