#pragma once

#include <cstdint>

namespace pelundo {

/// The textures that the atlas holds, for measuring: the shared pages, those of them kept to be filled again, and all
/// of them with the large pictures' own, in bytes; whether the last frame took back a settled screen after the atlas
/// started afresh, and how many of its pictures it then had to cut, decode or shrink itself, where the rest were cut
/// beside the frames before.
struct AtlasHeld {
  int pages = 0;
  int sparePages = 0;
  std::int64_t bytes = 0;
  bool tookBack = false;
  int tookOnTheSpot = 0;
};

}  // namespace pelundo
