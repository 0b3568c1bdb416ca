#pragma once

#include <cstdint>

namespace pelundo {

/// The textures that the atlas holds, for measuring: the shared pages, those of them kept to be filled again, and all
/// of them with the large pictures' own, in bytes; and whether the last frame took back a settled screen after the
/// atlas started afresh.
struct AtlasHeld {
  int pages = 0;
  int sparePages = 0;
  std::int64_t bytes = 0;
  bool tookBack = false;
};

}  // namespace pelundo
