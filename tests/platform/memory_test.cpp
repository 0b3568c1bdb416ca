#include "platform/memory.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/image.h"
#include "support/files.h"
#include "support/sanitizer.h"

namespace pelundo::platform {
namespace {

/// The address sanitizer brings an allocator of its own.
constexpr bool kOwnAllocator = kAddressSanitizer;

/// What the graphics driver takes and gives back for the vertices of each frame over the base.
constexpr std::size_t kFrameVertexBytes = 279'040;

/// Where the blocks go, so that taking and giving them back is not left out as having no effect.
void* volatile taken = nullptr;

long pageFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

/// Whether a block of that size, just taken, has a mapping of its own. The heap is trimmed first, so that it holds
/// no room that could serve the block.
bool ownMapping(std::size_t bytes) {
  malloc_trim(0);
  const std::size_t mappings = mallinfo2().hblks;
  taken = std::malloc(bytes);
  const bool own = mallinfo2().hblks > mappings;
  std::free(taken);
  return own;
}

class LargeBlocksTest : public testing::Test {
 protected:
  void SetUp() override {
    if (kOwnAllocator) GTEST_SKIP() << "the sanitizers keep memory their own way";
    returnLargeBlocks();
  }
};

TEST_F(LargeBlocksTest, PicturesGetAMappingOfTheirOwnAndWhatAFrameTakesStaysInTheHeap) {
  const struct {
    std::size_t bytes;
    bool own;
  } cases[] = {
      {kFrameVertexBytes, false}, {500 << 10, false},      {363 * 363 * 4, true},
      {512 * 512 * 4, true},      {2048 * 1024 * 4, true},
  };
  for (const auto& each : cases) EXPECT_EQ(ownMapping(each.bytes), each.own) << each.bytes << " bytes";
}

// With a mapping of its own, each frame had the system map and clear the driver's block anew.
TEST_F(LargeBlocksTest, FramesThatTakeAndGiveBackTheSameBlockMapNothingAfterTheFirst) {
  malloc_trim(0);
  const auto frame = [] {
    taken = std::malloc(kFrameVertexBytes);
    std::memset(taken, 1, kFrameVertexBytes);
    std::free(taken);
  };
  frame();
  const long before = pageFaults();
  for (int frames = 0; frames < 10; ++frames) frame();
  EXPECT_LT(pageFaults() - before, 10);
}

/// A figure of the system's account of this process, in KiB: "VmRSS:", resident now, or "VmHWM:", the most resident
/// since the count was started afresh.
long statusKibibytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key)) return std::stol(line.substr(key.size()));
  }
  return -1;
}

long mostResidentKibibytes() { return statusKibibytes("VmHWM:"); }

// Pages are decoded several at once when a screen first shows: a copy on the way, as the file's own layout of pixels
// before they were premultiplied, took twice a page's room while each decoding ran.
TEST_F(LargeBlocksTest, APictureTakesNoMoreRoomWhileDecodedThanItsPixelsAndItsAreasNoMoreThanTheirs) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "page.png";
  constexpr int kSide = 1024;
  constexpr long kPixelKibibytes = kSide * kSide * 4 / 1024;
  Image(kSide, kSide, {10, 20, 30, 255}).savePng(file);
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  const long before = mostResidentKibibytes();
  ASSERT_GT(before, 0);
  const Image read = Image::load(file, kSide, kSide);
  EXPECT_EQ(read.at(kSide - 1, kSide - 1), (Pixel{10, 20, 30, 255}));
  EXPECT_LT(mostResidentKibibytes() - before, kPixelKibibytes * 5 / 4);

  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  const long beforeAreas = mostResidentKibibytes();
  const PixelRect areas[] = {{0, 0, 256, 256}, {700, 900, 100, 100}};
  const std::vector<Image> cut = Image::loadAreas(file, kSide, kSide, areas);
  EXPECT_EQ(cut[1].at(99, 99), (Pixel{10, 20, 30, 255}));
  EXPECT_LT(mostResidentKibibytes() - beforeAreas, kPixelKibibytes / 4) << "its areas alone, 295 KiB";
}

// The threads beside the frames cut and shrink pictures whose pieces the main thread frees once it has drawn them.
// With a pool for each thread, every one kept the room of what it had made, 3 MiB apiece here.
TEST_F(LargeBlocksTest, WhatThreadsTakeInTurnAndTheMainThreadFreesIsRoomForTheNextThread) {
  constexpr int kThreads = 6;
  constexpr std::size_t kBlockBytes = 64 << 10;
  constexpr std::size_t kThreadBytes = 3 << 20;
  std::promise<void> ending;
  const std::shared_future<void> ends = ending.get_future().share();
  std::vector<std::thread> threads;
  malloc_trim(0);
  const std::size_t freeBefore = mallinfo2().fordblks;
  for (int each = 0; each < kThreads; ++each) {
    std::promise<std::vector<void*>> made;
    std::future<std::vector<void*>> blocks = made.get_future();
    // Each thread stays until the end, as the threads beside the frames do, holding its pool if it has one.
    threads.emplace_back([made = std::move(made), ends]() mutable {
      std::vector<void*> taken;
      for (std::size_t bytes = 0; bytes < kThreadBytes; bytes += kBlockBytes) {
        taken.push_back(std::malloc(kBlockBytes));
        std::memset(taken.back(), 1, kBlockBytes);
      }
      made.set_value(std::move(taken));
      ends.wait();
    });
    for (void* block : blocks.get()) std::free(block);
  }
  const std::size_t freeAfter = mallinfo2().fordblks;
  ending.set_value();
  for (std::thread& thread : threads) thread.join();
  EXPECT_LT(freeAfter - std::min(freeAfter, freeBefore), 2 * kThreadBytes)
      << "free within the heap, " << freeBefore << " bytes before";
}

// Windows that open and close leave holes below blocks that live on, which the trim at the heap's top never reaches.
TEST_F(LargeBlocksTest, RoomFreedBelowABlockInUseGoesBackToTheSystemOnceEnoughOfItWasFreed) {
  constexpr std::size_t kHoleBytes = 256 << 10;
  constexpr std::size_t kLeastBytes = 8 << 20;
  const struct {
    int holes;
    bool givenBack;
  } cases[] = {{4, false}, {64, true}};
  for (const auto& each : cases) {
    // Whatever room the heap held already is given back and counted.
    giveBackFreeRoom(0);
    std::vector<void*> holes, kept;
    for (int hole = 0; hole < each.holes; ++hole) {
      holes.push_back(std::malloc(kHoleBytes));
      std::memset(holes.back(), 1, kHoleBytes);
      // Taken just after it, this keeps the hole from joining the next one or the top of the heap.
      kept.push_back(std::malloc(kHoleBytes));
    }
    for (void* hole : holes) std::free(hole);
    const long holesKibibytes = static_cast<long>(each.holes * kHoleBytes / 1024);
    const long before = statusKibibytes("VmRSS:");
    EXPECT_EQ(giveBackFreeRoom(kLeastBytes), each.givenBack) << each.holes << " holes";
    const long givenBack = before - statusKibibytes("VmRSS:");
    if (each.givenBack) {
      EXPECT_GT(givenBack, holesKibibytes * 9 / 10) << each.holes << " holes";
      EXPECT_FALSE(giveBackFreeRoom(kLeastBytes)) << "the room was given back already";
    } else {
      EXPECT_LT(givenBack, holesKibibytes / 2) << each.holes << " holes";
    }
    for (void* block : kept) std::free(block);
  }
}

}  // namespace
}  // namespace pelundo::platform
