#include "platform/memory.h"

#include <algorithm>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace pelundo::platform {

void returnLargeBlocks() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
  // By default the threshold rises to the size of each large block that is freed, and after the first few pictures
  // all later ones are kept in the heap. A picture of 363 by 363 or more still gets a mapping of its own. Smaller
  // blocks stay in the heap: the graphics driver takes and gives back one of the size of the frame's vertices, some
  // 270 KiB over the base, in every frame, and with a mapping of its own each frame had the system map and clear its
  // 69 pages anew, a tenth of an idle frame's time. Kept in the heap up to 1 MiB, pictures left it 10 to 20 MiB more
  // room free within it after each round through every window.
  constexpr int kLargeBytes = 512 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeBytes);
  // The room freed at the top of the heap is given back past this much. Given back at once, it was taken again by the
  // next frame, which paid for both in every frame that the graphics driver gave back what it had drawn with.
  constexpr int kTrimBytes = 8 << 20;
  mallopt(M_TRIM_THRESHOLD, kTrimBytes);
#endif
}

void shareOneHeap() {
#if defined(M_ARENA_MAX)
  // By default each thread that allocates is given a pool of its own, and keeps the room that it freed there, up to the
  // 8 MiB that a pool keeps at its top: the threads that cut, shrink and decode pictures beside the frames, and those
  // of the graphics driver, held 22 to 25 MiB free in 28 to 30 pools after ten rounds through every window, rising
  // from 8 after the first window, and each window's opening stood that much higher. With one pool, what a thread
  // frees, another takes again.
  mallopt(M_ARENA_MAX, 1);
#endif
}

bool giveBackFreeRoom(std::size_t least) {
#if __has_include(<malloc.h>) && defined(M_ARENA_MAX)
  // The trim at the top of the heap gives back only what lies above the highest block in use. Windows that open and
  // close one after another leave their room below blocks that live on, in holes of a few hundred KiB to a few MiB:
  // after each of ten rounds through every window, 1 to 2 MiB of free room in the first and 6 to 16 in the last, all
  // of it resident. The heap still counts the room that it gave back as free, so what tells is how much more there is
  // than then; blocks taken since may have filled some of it.
  static std::size_t freeThen = 0;
  const std::size_t free = mallinfo2().fordblks;
  freeThen = std::min(freeThen, free);
  if (free - freeThen < least) return false;
  malloc_trim(0);
  freeThen = free;
  return true;
#else
  (void)least;
  return false;
#endif
}

namespace {

// Before the program's own code runs, while it has one thread: a limit set once the process has had more than eight
// pools goes unheeded.
[[maybe_unused]] const bool kSharesOneHeap = (shareOneHeap(), true);

}  // namespace

}  // namespace pelundo::platform
