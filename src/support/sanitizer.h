#pragma once

// Whether this build runs under the address sanitizer, as GCC and Clang each tell it.
#if defined(__SANITIZE_ADDRESS__)
#define PELUNDO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELUNDO_ADDRESS_SANITIZER 1
#endif
#endif

namespace pelundo {

#ifdef PELUNDO_ADDRESS_SANITIZER
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif

}  // namespace pelundo
