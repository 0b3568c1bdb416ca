#include "engine/atlas.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <future>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/picture_page.h"
#include "engine/worker.h"

namespace pelundo {
namespace {

using platform::Image;
using platform::PixelRect;

constexpr int kPageSize = 4096;
/// A page opened for what is left of a frame after which the atlas starts afresh. It need only hold the largest
/// shared picture, with its edge.
constexpr int kOverflowPageSize = 1280;
/// Anything with more pixels or a longer side gets a texture of its own.
constexpr int kMaxSharedPixels = 520 * 520;
constexpr int kMaxSharedSide = 1024;
constexpr std::int64_t kSpareLonePixels = 32 << 20;
constexpr int kFramesKeepingLone = 120;
/// Large pictures that were not drawn last frame keep their textures up to this many pixels, the longest idle leaving
/// first: a window opened again soon finds its backdrop, while a quick round through many windows keeps few of theirs.
/// A backdrop of 2,048 by 1,024 and its star field of 1,024 by 1,024, 12 MiB.
constexpr std::int64_t kIdleLonePixels = 3 << 20;
constexpr float kMaxTexelsPerPixel = 2.05F;
/// A screen that has drawn this many frames without anything new is settled: nothing is on its way in, and a frame
/// spent filling the atlas again goes unseen. Starting afresh then leaves room for the next window, which would
/// otherwise pay for it while it opens.
constexpr int kSettledFrames = 2;
/// The shared page is crowded when more of its rows than this are taken, and by this many more than the settled
/// screen took after the atlas last started afresh, which it would take again.
constexpr int kCrowdedRows = kPageSize * 3 / 4;
constexpr int kRowsToGrow = kPageSize / 4;

constexpr float kMinGlyphSize = 4;
constexpr float kMaxGlyphSize = 192;
/// Below this size glyphs come in steps of half a pixel, above it in whole ones.
constexpr float kFineGlyphSize = 32;

/// Outlines come in steps of a quarter of a pixel.
constexpr float kOutlineSteps = 4;
/// The ways that an outline spreads, as far in each.
constexpr std::array<Vec2, 8> kOutlineWays{
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-0.7F, -0.7F}, {-0.7F, 0.7F}, {0.7F, -0.7F}, {0.7F, 0.7F}}};

/// The cover of `glyph` and of its copies moved `radius` every way, laid over each other, in an image `margin` pixels
/// larger on each side.
Image spread(const Image& glyph, float radius, int margin) {
  const auto coverAt = [&](int x, int y) {
    return x < 0 || y < 0 || x >= glyph.width || y >= glyph.height ? 0.0F : glyph.at(x, y).a / 255.0F;
  };
  const auto sample = [&](float x, float y) {
    const int left = static_cast<int>(std::floor(x));
    const int top = static_cast<int>(std::floor(y));
    const float across = x - static_cast<float>(left);
    const float down = y - static_cast<float>(top);
    const float upper = coverAt(left, top) * (1 - across) + coverAt(left + 1, top) * across;
    const float lower = coverAt(left, top + 1) * (1 - across) + coverAt(left + 1, top + 1) * across;
    return upper * (1 - down) + lower * down;
  };
  Image spreadOut(glyph.width + 2 * margin, glyph.height + 2 * margin);
  for (int y = 0; y < spreadOut.height; ++y) {
    for (int x = 0; x < spreadOut.width; ++x) {
      float bare = 1;
      for (const Vec2 way : kOutlineWays) {
        bare *= 1 - sample(static_cast<float>(x - margin) - way.x * radius,
                           static_cast<float>(y - margin) - way.y * radius);
      }
      const auto cover = static_cast<std::uint8_t>(std::lround((1 - bare) * 255));
      spreadOut.at(x, y) = {cover, cover, cover, cover};
    }
  }
  return spreadOut;
}

int halved(int length, int times) { return (length + (1 << times) - 1) >> times; }

/// The image halved `halvings` times and greyed if asked.
Image altered(Image image, int halvings, bool grey) {
  for (int i = 0; i < halvings; ++i) image = image.halved();
  if (grey) image = image.greyed();
  return image;
}

/// `area` of the page, halved `halvings` times and greyed if asked. Safe on any thread.
Image altered(const std::shared_future<Image>& page, PixelRect area, int halvings, bool grey) {
  if (halvings == 0) return altered(page.get().cropped(area), 0, grey);
  return altered(page.get().halved(area), halvings - 1, grey);
}

/// Alters pictures beside the frames, in the order asked.
std::future<Image> alter(std::function<Image()> job) {
  static Worker alterer;
  auto task = std::make_shared<std::packaged_task<Image()>>(std::move(job));
  std::future<Image> result = task->get_future();
  alterer.post([task] { (*task)(); });
  return result;
}

}  // namespace

bool Atlas::takesOwnTexture(int width, int height) {
  return width * height > kMaxSharedPixels || std::max(width, height) > kMaxSharedSide;
}

/// The areas asked for, by page, each with the shrinking and greying that its cell wants. Once a cell is first painted,
/// every page is read side by side, each a row at a time, and its areas altered on the same thread.
struct Atlas::Cuts {
  struct Ask {
    PixelRect area;
    int halvings = 0;
    bool grey = false;
  };
  struct Page {
    std::shared_ptr<PicturePage> page;
    std::vector<Ask> asks;
    std::future<std::vector<Image>> cutting;
    std::vector<Image> cut;
  };
  /// Where a picture's area lies: its page, and its place among that page's areas.
  struct Place {
    const PicturePage* page = nullptr;
    std::size_t index = 0;
  };
  std::vector<Page> pages;
  /// By picture and variant, for those cut ahead of the frame that takes them.
  std::unordered_map<std::int64_t, Place> places;
  bool started = false;

  /// Gives where the area lies among those of its page.
  std::size_t ask(const std::shared_ptr<PicturePage>& page, const Ask& ask) {
    auto found = std::ranges::find(pages, page, &Page::page);
    if (found == pages.end()) found = pages.insert(pages.end(), Page{.page = page});
    found->asks.push_back(ask);
    return found->asks.size() - 1;
  }
  /// Asks once for the picture's variant, to be found by its key.
  void askAhead(std::int64_t key, const std::shared_ptr<PicturePage>& page, const Ask& area) {
    if (!places.contains(key)) places.emplace(key, Place{page.get(), ask(page, area)});
  }
  const Place* find(std::int64_t key) const {
    const auto found = places.find(key);
    return found == places.end() ? nullptr : &found->second;
  }
  /// The same areas, to be asked for again with more and cut afresh.
  std::shared_ptr<Cuts> again() const {
    auto asked = std::make_shared<Cuts>();
    for (const auto& [key, place] : places) {
      const auto page = std::ranges::find(pages, place.page, [](const Page& each) { return each.page.get(); });
      asked->askAhead(key, page->page, page->asks[place.index]);
    }
    return asked;
  }

  void start() {
    if (std::exchange(started, true)) return;
    for (Page& each : pages) {
      std::vector<PixelRect> areas;
      for (const Ask& ask : each.asks) areas.push_back(ask.area);
      each.cutting = each.page->cut(std::move(areas), [asks = each.asks](std::size_t at, Image image) {
        return altered(std::move(image), asks[at].halvings, asks[at].grey);
      });
    }
  }
  /// Whether every page is cut, so that taking any area waits for nothing.
  bool isDone() const {
    return started && std::ranges::all_of(pages, [](const Page& each) {
             return !each.cutting.valid() ||
                    each.cutting.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
           });
  }

  Image take(const PicturePage* page, std::size_t index) {
    start();
    const auto found = std::ranges::find(pages, page, [](const Page& each) { return each.page.get(); });
    if (found->cutting.valid()) found->cut = found->cutting.get();
    return std::move(found->cut.at(index));
  }
};

const Atlas::Cell& Atlas::picture(const Picture& picture, float texelsPerPixel, bool grey) {
  int halvings = 0;
  for (; texelsPerPixel > kMaxTexelsPerPixel && halvings < kHalvings; ++halvings) texelsPerPixel /= 2;

  if (picture.id >= std::ssize(pictures_)) pictures_.resize(picture.id + 1);
  const int variant = 2 * halvings + (grey ? 1 : 0);
  Cell& cell = pictures_[picture.id][variant];
  const std::int64_t key = std::int64_t{picture.id} * kVariants + variant;
  if (readying_ && (cell.lone < 0 || !readyingKeepsLones_)) {
    if (!readying_->started) {
      readying_->askAhead(key, picture.page, {picture.area, halvings, grey});
    } else if (!readying_->find(key)) {
      readyingMissed_ = true;
    }
  }
  if (cell.texture) {
    if (cell.lone >= 0) lones_[cell.lone]->drawn = true;
    return cell;
  }
  static constexpr Cell kNotYet;
  const bool waits = waitsForPictures || refills_;
  const int width = halved(picture.area.width, halvings);
  const int height = halved(picture.area.height, halvings);
  const bool isLarge = takesOwnTexture(width, height);
  const auto addCut = [&](std::function<Image()> paint) -> const Cell& {
    if (!isLarge) {
      cell = add(width, height, std::move(paint));
    } else {
      const auto fill = [&](platform::Texture& texture) { texture.write({0, 0, width, height}, std::move(paint)); };
      cell = addLone(width, height, fill, picture.id, variant);
    }
    return cell;
  };
  if (refills_ && !onlyStartsPictures && readied_) {
    if (const Cuts::Place* place = readied_->find(key)) {
      return addCut([cuts = readied_, place = *place] { return cuts->take(place.page, place.index); });
    }
  }
  if (refills_ && !onlyStartsPictures) ++tookOnTheSpot_;
  // Shrunk, greyed and large pictures alike, since a page decoded whole for any of them is held while the frame lasts.
  if (refills_ && !onlyStartsPictures && !picture.page->isStarted() && !altered_.contains(key)) {
    if (!cuts_) cuts_ = std::make_shared<Cuts>();
    const std::size_t index = cuts_->ask(picture.page, {picture.area, halvings, grey});
    return addCut([cuts = cuts_, page = picture.page.get(), index] { return cuts->take(page, index); });
  }
  // Decoding starts beside that of the frame's other pictures: in turn for a frame that goes on without the picture,
  // at once for one that waits, or the pass before it, which takes the pixels when it is shown.
  using Start = PicturePage::Start;
  const bool isDecoded = picture.page->prepare(waits || onlyStartsPictures ? Start::Now : Start::InTurn);
  if (refills_) refilled_.push_back(picture.page);

  if (halvings == 0 && !grey) {
    if (onlyStartsPictures || (!isDecoded && !waits)) {
      ++newSinceTidy_;
      return kNotYet;
    }
    if (!isLarge) {
      cell = add(width, height, [page = picture.page, area = picture.area] { return page->pixels().cropped(area); });
      return cell;
    }
    // A large picture as it stands goes from its page to its texture with no copy between.
    const auto pixels = [page = picture.page]() -> const Image& { return page->pixels(); };
    const auto fill = [&](platform::Texture& texture) { texture.copy({0, 0, width, height}, pixels, picture.area); };
    cell = addLone(width, height, fill, picture.id, variant);
    return cell;
  }

  // Shrinking reads every pixel of the picture, milliseconds for a large one: it is done beside the frames, once the
  // page is decoded, and a frame that does not wait leaves the picture out until then.
  auto& [altering, asked] = altered_[key];
  asked = true;
  if (!altering) {
    if (!picture.page->isStarted()) {
      ++newSinceTidy_;
      return kNotYet;
    }
    altering =
        std::make_shared<std::future<Image>>(alter([page = picture.page->decoding(), area = picture.area, halvings,
                                                    grey] { return altered(page, area, halvings, grey); }));
  }
  if (onlyStartsPictures || (!waits && altering->wait_for(std::chrono::seconds(0)) != std::future_status::ready)) {
    ++newSinceTidy_;
    return kNotYet;
  }
  auto paint = [made = std::move(altering)] { return made->get(); };
  altered_.erase(key);
  return addCut(std::move(paint));
}

const Atlas::Cell& Atlas::white() {
  if (!white_.texture) white_ = add(1, 1, [] { return Image(1, 1, {255, 255, 255, 255}); });
  return white_;
}

Atlas::Typeface& Atlas::typeface(float pixelSize) {
  const float size = std::clamp(pixelSize, kMinGlyphSize, kMaxGlyphSize);
  const int halfPixels = size < kFineGlyphSize ? static_cast<int>(size * 2 + 0.5F) : static_cast<int>(size + 0.5F) * 2;
  Typeface& face = typefaces_[halfPixels];
  face.pixelSize = static_cast<float>(halfPixels) / 2;
  return face;
}

const Atlas::Glyph& Atlas::addGlyph(Typeface& face, platform::GlyphId id, int phase) {
  const PixelRect bounds = platform::glyphBounds(id, face.pixelSize);
  const Cell cell = add(bounds.width, bounds.height, [id, size = face.pixelSize, phase] {
    return platform::paintGlyph(id, size, static_cast<float>(phase) / kPhases);
  });
  const Vec2 corner(bounds.x, bounds.y);
  const Vec2 opposite = corner + Vec2(bounds.width, bounds.height);
  glyphs_.push_back({cell, corner.x, corner.y, opposite.x, opposite.y});

  face.places.resize(std::max<std::size_t>(face.places.size(), (id + 1) * kPhases));
  face.places[id * kPhases + phase] = static_cast<std::uint32_t>(glyphs_.size());
  return glyphs_.back();
}

const Atlas::Glyph& Atlas::outline(Typeface& face, platform::GlyphId id, int phase, float radius) {
  const auto steps = static_cast<std::uint64_t>(std::lround(radius * kOutlineSteps));
  const auto halfPixels = static_cast<std::uint64_t>(std::lround(face.pixelSize * 2));
  const std::uint64_t key =
      ((std::uint64_t{id} * kPhases + phase) << 24) | (halfPixels << 12) | std::min(steps, std::uint64_t{4095});
  if (const auto known = outlines_.find(key); known != outlines_.end()) return glyphs_[known->second];

  const float reach = static_cast<float>(steps) / kOutlineSteps;
  const int margin = static_cast<int>(std::ceil(reach)) + 1;
  const PixelRect bounds = platform::glyphBounds(id, face.pixelSize);
  const Cell cell = add(bounds.width + 2 * margin, bounds.height + 2 * margin, [=, size = face.pixelSize] {
    return spread(platform::paintGlyph(id, size, static_cast<float>(phase) / kPhases), reach, margin);
  });
  const Vec2 corner(bounds.x - margin, bounds.y - margin);
  const Vec2 opposite(bounds.x + bounds.width + margin, bounds.y + bounds.height + margin);
  glyphs_.push_back({cell, corner.x, corner.y, opposite.x, opposite.y});
  outlines_.emplace(key, static_cast<std::uint32_t>(glyphs_.size() - 1));
  return glyphs_.back();
}

Atlas::Cell Atlas::add(int width, int height, std::function<Image()> paint) {
  const PixelRect area = reserve(width + 2, height + 2);
  openPage_->write(area, [paint = std::move(paint)] { return paint().extruded(); });
  const auto across = [side = static_cast<float>(openPage_->width)](int texel) {
    return static_cast<float>(texel) / side;
  };
  const auto down = [side = static_cast<float>(openPage_->height)](int texel) {
    return static_cast<float>(texel) / side;
  };
  return {openPage_, across(area.x + 1), down(area.y + 1), across(area.x + 1 + width), down(area.y + 1 + height)};
}

Atlas::Cell Atlas::addLone(int width, int height, const std::function<void(platform::Texture&)>& fill, int pictureId,
                           int variant) {
  auto slot = std::ranges::find_if(lones_, [](const auto& each) { return !each; });
  if (slot == lones_.end()) {
    lones_.emplace_back();
    slot = std::prev(lones_.end());
  }
  Lone& lone =
      slot->emplace(Lone{.texture = platform::Texture(width, height), .pictureId = pictureId, .variant = variant});
  fill(lone.texture);
  ++newSinceTidy_;
  load_.lonePixels += static_cast<std::int64_t>(width) * height;
  return {&lone.texture, 0, 0, 1, 1, static_cast<int>(slot - lones_.begin())};
}

// A large picture costs as much as many small ones, and is seldom shown for long.
void Atlas::dropIdleLones() {
  const auto drop = [&](std::optional<Lone>& lone) {
    pictures_[lone->pictureId][lone->variant] = {};
    load_.lonePixels -= static_cast<std::int64_t>(lone->texture.width) * lone->texture.height;
    lone.reset();
  };
  std::vector<std::optional<Lone>*> idle;
  std::int64_t idlePixels = 0;
  for (std::optional<Lone>& lone : lones_) {
    if (!lone) continue;
    if (std::exchange(lone->drawn, false)) {
      lone->idleFrames = 0;
    } else if (++lone->idleFrames > kFramesKeepingLone) {
      drop(lone);
    } else {
      idle.push_back(&lone);
      idlePixels += static_cast<std::int64_t>(lone->texture.width) * lone->texture.height;
    }
  }
  if (idlePixels <= kIdleLonePixels) return;
  std::ranges::stable_sort(idle, std::ranges::greater{},
                           [](const std::optional<Lone>* each) { return (*each)->idleFrames; });
  for (std::optional<Lone>* lone : idle) {
    if (idlePixels <= kIdleLonePixels) break;
    idlePixels -= static_cast<std::int64_t>((*lone)->texture.width) * (*lone)->texture.height;
    drop(*lone);
  }
}

PixelRect Atlas::reserve(int width, int height) {
  ++newSinceTidy_;
  if (packing_) {
    if (const std::optional<PixelRect> spot = packing_->place(width, height)) return *spot;
  }
  openPage_ = &openNewPage();
  packing_.emplace(openPage_->width, openPage_->height);
  const std::optional<PixelRect> spot = packing_->place(width, height);
  if (!spot) throw std::logic_error("A picture too large for the atlas's pages was given a cell there");
  return *spot;
}

platform::Texture& Atlas::openNewPage() {
  ++load_.sharedPages;
  if (!sparePages_.empty()) {
    platform::Texture& page = textures_.emplace_back(std::move(sparePages_.front()));
    sparePages_.pop_front();
    page.discardPromises();
    return page;
  }
  // Beyond what the atlas needed, a page only bridges the frame: the atlas starts afresh after it.
  const bool bridges = needed_ && load_.sharedPages > needed_->sharedPages;
  const int side = bridges ? kOverflowPageSize : kPageSize;
  return textures_.emplace_back(side, side);
}

Atlas::Held Atlas::held() const {
  const auto bytesOf = [](const platform::Texture& texture) {
    return std::int64_t{texture.width} * texture.height * 4;
  };
  Held held{.pages = static_cast<int>(textures_.size() + sparePages_.size()),
            .sparePages = static_cast<int>(sparePages_.size()),
            .tookBack = refills_,
            .tookOnTheSpot = tookOnTheSpot_};
  for (const platform::Texture& page : textures_) held.bytes += bytesOf(page);
  for (const platform::Texture& page : sparePages_) held.bytes += bytesOf(page);
  for (const std::optional<Lone>& lone : lones_) held.bytes += lone ? bytesOf(lone->texture) : 0;
  return held;
}

bool Atlas::isReadied(bool keepsLones) {
  if (readying_ && std::exchange(readyingMissed_, false)) {
    // The screen showed more than was asked for, from the pages it has, as a window does whose pictures are all there
    // when it opens: what the frame that takes it back lacked, it cut there and then, and waited up to a tenth of a
    // second for it.
    readying_ = readying_->again();
    return false;
  }
  if (!readying_) {
    readying_ = std::make_shared<Cuts>();
    readyingKeepsLones_ = keepsLones;
    return false;
  }
  if (!readying_->started) {
    readying_->start();
    return false;
  }
  return readying_->isDone();
}

void Atlas::tidy() {
  refills_ = false;
  tookOnTheSpot_ = 0;
  cuts_.reset();
  readied_.reset();
  for (const auto& page : std::exchange(refilled_, {})) page->settle();
  // A picture that left the screen before it was ready would otherwise keep its pixels here.
  for (auto each = altered_.begin(); each != altered_.end();) {
    each = std::exchange(each->second.asked, false) ? std::next(each) : altered_.erase(each);
  }
  dropIdleLones();
  if (!needed_) {
    needed_ = Load{std::max(load_.sharedPages, 1), load_.lonePixels};
    sparePages_.clear();
  }
  settledFrames_ = std::exchange(newSinceTidy_, 0) == 0 ? settledFrames_ + 1 : 0;
  const bool isSettled = settledFrames_ >= kSettledFrames;
  const int rows = packing_ ? packing_->rowsTaken() : 0;
  if (isSettled && !settledRows_) settledRows_ = rows;
  const bool isCrowded = isSettled && load_.sharedPages == needed_->sharedPages &&
                         rows > std::max(kCrowdedRows, settledRows_.value_or(0) + kRowsToGrow);
  const bool lonesOutgrown = load_.lonePixels > needed_->lonePixels + kSpareLonePixels;
  const bool startsAfresh = load_.sharedPages > needed_->sharedPages || lonesOutgrown || isCrowded;
  // A frame that does not wait goes on from the pages it has while what the screen shows is cut beside the frames, and
  // the atlas starts afresh once all of it is there: cut in the frame that took it back, it kept that frame waiting 92
  // to 152 ms on the clock, a tenth of a second in which the base stood still.
  const bool readiesFirst = startsAfresh && isSettled && !waitsForPictures && !onlyStartsPictures;
  if (!readiesFirst) {
    readying_.reset();
    readyingMissed_ = false;
  }
  if (!startsAfresh || (readiesFirst && !isReadied(!lonesOutgrown))) return;

  Atlas fresh;
  fresh.waitsForPictures = waitsForPictures;
  fresh.onlyStartsPictures = onlyStartsPictures;
  // Overflowing, the screen is taking in more, which may come a few frames later as before; settled, it is not, and a
  // picture left out would blink.
  fresh.refills_ = isSettled;
  fresh.readied_ = std::move(readying_);
  // What is being shrunk is of use afresh too.
  fresh.altered_ = std::move(altered_);
  fresh.needed_.reset();
  for (platform::Texture& page : textures_) {
    if (page.width == kPageSize) fresh.sparePages_.push_back(std::move(page));
  }
  if (!lonesOutgrown) {
    // Only the shared pages were full: the large pictures keep their textures, and so their cells.
    fresh.pictures_ = std::move(pictures_);
    for (auto& variants : fresh.pictures_) {
      for (Cell& cell : variants) {
        if (cell.lone < 0) cell = {};
      }
    }
    fresh.lones_ = std::move(lones_);
    fresh.load_.lonePixels = load_.lonePixels;
  }
  *this = std::move(fresh);
}

}  // namespace pelundo
