#include "platform/memory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/sanitizer.h"
#include "support/strings.h"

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

// A large battle reads tens of thousands of small objects a frame, spread over some hundred megabytes of heap. On pages
// of 4 KiB the processor's table of pages holds a small part of them, and every read of an object far from the last
// waits on a walk of the page tables as well as on the memory, a longer one under a virtual machine. Pages of 2 MiB
// keep the whole heap in that table. The C library then also grows and trims the heap by whole large pages.
std::optional<std::string> largePageTunables(const char* tunables, std::string_view pageChoice) {
  constexpr std::string_view kSetting = "glibc.malloc.hugetlb";
  if (!contains(pageChoice, "[madvise]")) return std::nullopt;
  const std::string_view current = tunables ? tunables : "";
  if (contains(current, kSetting)) return std::nullopt;
  return concat(current, current.empty() ? "" : ":", kSetting, "=1");
}

void restartOnLargePages(char** argv) {
  if (kAddressSanitizer || !argv || !argv[0]) return;
  std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
  const std::string choice{std::istreambuf_iterator<char>(file), {}};
  const std::optional<std::string> tunables = largePageTunables(std::getenv("GLIBC_TUNABLES"), choice);
  if (!tunables || setenv("GLIBC_TUNABLES", tunables->c_str(), 1) != 0) return;
  execv("/proc/self/exe", argv);
  // Where the program cannot be started again, it goes on with the pages it has.
}

namespace {

// Before the program's own code runs, while it has one thread: a limit set once the process has had more than eight
// pools goes unheeded.
[[maybe_unused]] const bool kSharesOneHeap = (shareOneHeap(), true);

}  // namespace

}  // namespace pelundo::platform
