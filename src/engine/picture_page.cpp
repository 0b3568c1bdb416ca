/*
 * Holds a page's pixels as a shared future that is empty, being decoded on a background thread, or
 * ready. Requests set the idle count to zero and start a decoding if the future is empty, though
 * one made in turn may have to wait; ageing, releasing and bounding empty it again, and the next
 * request decodes the file anew. The pages share a count of busy bytes, which prepare raises and
 * bound reckons afresh. These counts have no lock, so their callers must keep to one thread, while
 * background jobs work on captured copies and the atomic opacity.
 */
#include "engine/picture_page.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/picture.h"
#include "engine/worker.h"
#include "support/fault.h"

namespace pelundo {
namespace {

// Ten seconds, at the rate that makes `kFramesInUse` a tenth of one.
constexpr int kFramesKeptIdle = 600;
constexpr std::uint8_t kHalfOpaque = 128;

bool isWhollyOpaque(const platform::Image& image) {
  return std::ranges::all_of(image.pixels, [](const platform::Pixel& pixel) { return pixel.a == 255; });
}

/// Learns the page's opacity on the way, once.
platform::Image decode(const std::filesystem::path& file, int width, int height,
                       const std::shared_ptr<std::atomic<PicturePage::Opacity>>& opacity) {
  platform::Image image = platform::Image::load(file, width, height);
  if (opacity->load() == PicturePage::Opacity::Unknown) {
    opacity->store(isWhollyOpaque(image) ? PicturePage::Opacity::Opaque : PicturePage::Opacity::SeeThrough);
  }
  return image;
}

/// Gives the pixels back to the system beside the frames: unmapping a page of many mebibytes takes milliseconds.
void letGo(std::shared_future<platform::Image>& pixels) {
  // The empty job only carries the future, whose pixels go with it unless a cut or another holder
  // still shares them. The last holder of a std::async future also waits for its task, and that
  // wait falls to this thread too.
  static Worker releaser;
  releaser.post([pixels = std::exchange(pixels, {})] {});
}

/// The threads that cut areas from pages, each page on one of them in turn, as many side by side as the base has pages.
/// The areas that they take and give back stay with those threads' pools: a thread for each page left a pool of its own
/// behind it every time a settled screen was taken back. Three of them kept the frame that takes it back waiting a
/// third longer on the clock.
constexpr int kCutters = 6;

template <typename Job>
std::future<std::vector<platform::Image>> cutBeside(Job job) {
  static std::array<Worker, kCutters> cutters;
  static int next = 0;
  // A packaged task can only be moved; the shared pointer lets the posted job be copied. What the
  // job throws reaches the caller through the future.
  auto task = std::make_shared<std::packaged_task<std::vector<platform::Image>()>>(std::move(job));
  std::future<std::vector<platform::Image>> result = task->get_future();
  cutters[next++ % kCutters].post([task] { (*task)(); });
  return result;
}

}  // namespace

PicturePage::PicturePage(std::filesystem::path file, int width, int height)
    : file_(std::move(file)), width_(width), height_(height) {}

// The future is ready from the start and the file stays empty, which is what exempts the page from
// every freeing below.
PicturePage::PicturePage(platform::Image image) : width_(image.width), height_(image.height) {
  opacity_->store(isWhollyOpaque(image) ? Opacity::Opaque : Opacity::SeeThrough);
  std::promise<platform::Image> ready;
  ready.set_value(std::move(image));
  pixels_ = ready.get_future();
}

bool PicturePage::contains(const platform::PixelRect& area) const {
  // Subtracting the offset avoids the overflow that adding it to a huge width could cause. On a
  // page 100 wide, an area at 90 may be 10 wide but not 11.
  return area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 && area.width <= width_ - area.x &&
         area.height <= height_ - area.y;
}

void PicturePage::checkFile() const {
  if (!file_.empty() && !std::filesystem::is_regular_file(file_)) fail("The picture " + file_.string() + " is missing");
}

bool PicturePage::prepare(Start start) {
  idleFrames_ = 0;
  if (!pixels_.valid()) {
    // Pages of 2048 by 2048 take 16 MiB: two fill the 32 MiB exactly and start, a third waits.
    // With nothing busy even a larger page starts, or it would wait forever.
    if (start == Start::InTurn && busyBytes_ > 0 && busyBytes_ + bytes() > kInTurnBytes) {
      waiting_ = true;
      return false;
    }
    busyBytes_ += bytes();
    pixels_ = std::async(std::launch::async, decode, file_, width_, height_, opacity_);
  }
  return pixels_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The reference holds only until the page lets its pixels go; a caller that needs them longer
// keeps the future from `decoding`.
const platform::Image& PicturePage::pixels() {
  prepare(Start::Now);
  return pixels_.get();
}

std::shared_future<platform::Image> PicturePage::decoding() {
  prepare(Start::Now);
  return pixels_;
}

std::future<std::vector<platform::Image>> PicturePage::cut(std::vector<platform::PixelRect> areas, Finish finish) {
  const auto finished = [finish = std::move(finish)](std::vector<platform::Image> cut) {
    if (finish) {
      for (std::size_t each = 0; each < cut.size(); ++each) cut[each] = finish(each, std::move(cut[each]));
    }
    return cut;
  };
  // A decoding under way is waited for on the cutter's thread instead of reading the file twice.
  // Neither branch captures the page or resets its idle count.
  if (pixels_.valid() || file_.empty()) {
    return cutBeside([pixels = pixels_, areas = std::move(areas), finished] {
      std::vector<platform::Image> cut;
      for (const platform::PixelRect& area : areas) cut.push_back(pixels.get().cropped(area));
      return finished(std::move(cut));
    });
  }
  return cutBeside([file = file_, width = width_, height = height_, areas = std::move(areas), finished] {
    return finished(platform::Image::loadAreas(file, width, height, areas));
  });
}

bool PicturePage::isBusy(int framesInUse) const {
  return !file_.empty() && pixels_.valid() &&
         (idleFrames_ <= framesInUse || pixels_.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
}

std::int64_t PicturePage::freeableBytes() const {
  const bool decoded =
      !file_.empty() && pixels_.valid() && pixels_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  return decoded ? std::int64_t{width_} * height_ * 4 : 0;
}

// With a budget of 40 MiB and three decoded pages of 16 MiB, idle for 9, 7 and 3 frames, only the
// first goes: 48 falls to 32. The third is no candidate unless a page waited, which lowers the
// limit from 6 to 2.
void PicturePage::bound(std::span<const std::shared_ptr<PicturePage>> pages, std::int64_t budget) {
  const int framesInUse = std::exchange(waiting_, false) ? kFramesInTurn : kFramesInUse;
  std::int64_t decoded = 0;
  for (const auto& page : pages) decoded += page->freeableBytes();
  if (decoded > budget) {
    std::vector<PicturePage*> unused;
    for (const auto& page : pages) {
      if (page->idleFrames_ > framesInUse && page->freeableBytes() > 0) unused.push_back(page.get());
    }
    std::ranges::sort(unused, std::ranges::greater{}, &PicturePage::idleFrames_);
    for (PicturePage* page : unused) {
      if (decoded <= budget) break;
      // Must come before the release, after which the page reports nothing freeable.
      decoded -= page->freeableBytes();
      page->release();
    }
  }
  busyBytes_ = 0;
  for (const auto& page : pages) busyBytes_ += page->isBusy(framesInUse) ? page->bytes() : 0;
}

void PicturePage::release() {
  if (freeableBytes() > 0) letGo(pixels_);
}

// One frame past the limit ends the page's busy state once decoded; the maximum keeps a longer
// idleness from being shortened.
void PicturePage::settle() { idleFrames_ = std::max(idleFrames_, kFramesInUse + 1); }

void PicturePage::age() {
  // The count advances only while a file's pixels are held or on their way, so the 601st call
  // without a request lets them go.
  if (!file_.empty() && pixels_.valid() && ++idleFrames_ > kFramesKeptIdle) letGo(pixels_);
}

// The first answer is kept by id for good. Finding it may block until the page is decoded, without
// waiting its turn.
Rect opaquePart(const Picture& picture) {
  static std::unordered_map<int, Rect> known;
  if (const auto found = known.find(picture.id); found != known.end()) return found->second;
  const platform::PixelRect& area = picture.area;
  Rect part = kWholePicture;
  if (picture.page && picture.page->contains(area)) {
    const platform::Image& image = picture.page->pixels();
    int left = area.width, right = -1, top = area.height, bottom = -1;
    for (int row = 0; row < area.height; ++row) {
      for (int column = 0; column < area.width; ++column) {
        if (image.at(area.x + column, area.y + row).a < kHalfOpaque) continue;
        left = std::min(left, column);
        right = std::max(right, column);
        top = std::min(top, row);
        bottom = std::max(bottom, row);
      }
    }
    // In a 10 by 10 area with columns 3 to 6 and rows 2 to 5 filled, the part runs from (0.3, 0.4)
    // to (0.7, 0.8). The added ones take in the last pixel whole.
    const Vec2 pixels(area.width, area.height);
    // Rows run down from the top; the part's y runs up from the bottom.
    if (right >= 0) part = {Vec2(left, area.height - bottom - 1) / pixels, Vec2(right + 1, area.height - top) / pixels};
  }
  known.emplace(picture.id, part);
  return part;
}

float middleOpacity(const Picture& picture) {
  static std::unordered_map<int, float> known;
  if (const auto found = known.find(picture.id); found != known.end()) return found->second;
  const platform::PixelRect& area = picture.area;
  float opacity = 1;
  if (picture.page && picture.page->contains(area) && area.width > 0 && area.height > 0) {
    // Halves round down, so an area 5 wide is sampled at column 2, and one 4 wide at column 2 as
    // well.
    const platform::Pixel middle = picture.page->pixels().at(area.x + area.width / 2, area.y + area.height / 2);
    opacity = static_cast<float>(middle.a) / 255.0F;
  }
  known.emplace(picture.id, opacity);
  return opacity;
}

}  // namespace pelundo
