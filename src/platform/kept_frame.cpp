#include "platform/kept_frame.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace pelundo::platform {
namespace {

/// The side of a cell of the screen in which passed quads are looked for: a small quad meets one to four of them.
constexpr int kCellSide = 64;

}  // namespace

void KeptFrame::changed(std::uint64_t texture, const PixelRect& area) {
  if (reaches(kept_.read, texture, area)) letGo();
  if (reaches(backdrop_.read, texture, area)) forgetBackdrop();
  if (reaches(leading_.read, texture, area)) leading_.clear();
  if (reaches(drawn_.read, texture, area)) forgetDrawn();
}

KeptFrame::Plan KeptFrame::plan(std::span<const Vertex> vertices, std::span<const Batch> batches,
                                std::span<const std::uint64_t> textures, int width, int height, std::size_t keepsUpTo) {
  // While a window fades in, its layer's picture holds a screen's worth of memory more, and the backdrop's goes.
  // A picture set aside in this very fade stays, for the window's closing.
  const bool fading = keepsUpTo != SIZE_MAX;
  if (fading && !asideInFade_) forgetBackdrop();
  if (!fading) asideInFade_ = false;
  // As the window settles, the picture kept beneath it may be set aside, and the window's picture drawn into the one
  // that its layer let go of.
  const bool keptFits = !kept_.quads.empty() && width == kept_.width && height == kept_.height;
  const bool settles = faded_ && !fading && !aside_ && keptFits;
  faded_ = fading;
  collectQuads(vertices, batches, textures, 0, SIZE_MAX, now_);
  hashes_.clear();
  boxes_.clear();
  for (const DrawnQuad& drawn : now_) {
    hashes_.push_back(hashOf(drawn));
    boxes_.push_back(boxOf(drawn, width, height));
  }

  // The kept picture holds while every quad that it stands for is drawn again, in the same order, and nothing drawn
  // over the copy comes before one of them where it touches it.
  bool keptHolds = keptFits;
  if (keptHolds) {
    std::size_t next = 0;
    choose(
        [&](std::size_t quad) {
          return quad < keepsUpTo && next < kept_.quads.size() && sameQuad(now_[quad], kept_.quads[next]);
        },
        [&](std::size_t) { ++next; }, pictured_, width, height);
    keptHolds = next == kept_.quads.size();
  }
  // What was kept beneath a window, drawn again as it was.
  const bool asideHeld = !keptHolds && aside_ && asideHolds(keepsUpTo, width, height);
  // A window that hides the base while it still fades in, as one that covers all of it but its backdrop does, leaves
  // out most of what the picture stood for: that picture is set aside then, as it would be as the window settles.
  const bool hides = fading && !keptHolds && !aside_ && keptFits && hiddenScreens() >= kWorthKeepingMore;
  settling_ = settles || hides;
  if (settling_) setAside();
  if (hides) asideInFade_ = true;
  if (!keptHolds) {
    noteGone(width, height);
    letGo();
  }

  // What the frame before drew too, in any place among its quads.
  double stableScreens = 0;
  if (!before_.empty() && width == beforeWidth_ && height == beforeHeight_) {
    seenBefore_.assign(now_.size(), 0);
    stableScreens = choose(
        [&](std::size_t quad) {
          seenBefore_[quad] = *beforeSlot(hashes_[quad]) != kEmptySlot;
          return quad < keepsUpTo && seenBefore_[quad] != 0;
        },
        [&](std::size_t quad) { *beforeSlot(hashes_[quad]) = kTakenSlot; }, stable_, width, height);
  }

  // Taken back once the window has gone, where little that stands still is drawn over it: beneath a dialog whose
  // panel changes, the picture kept anew begins with it.
  const bool takesBack = asideHeld && stableScreens < backdrop_.screens + kWorthKeepingMore;
  if (takesBack) takeBack();

  Plan plan;
  if (takesBack || (keptHolds && stableScreens < kept_.screens + kWorthKeepingMore)) {
    // A picture that still holds stays where it is, not set aside.
    if (settles) forgetBackdrop();
    plan = {.step = Step::Reuse, .quads = kept_.quads.size(), .takesBack = takesBack};
  } else if (stableScreens >= kWorthKeeping) {
    // A picture that stopped holding is drawn again for those of its quads that stand still, without the others that
    // have stood still since, unless they cover enough to be worth it: quads that change every few frames in turn, as
    // the pulsing icons of the HUD's notices do, would each join the picture drawn when another changed, and break it.
    double heldScreens = 0;
    if (!letGo_.empty()) {
      std::ranges::sort(letGo_);
      heldScreens = choose(
          [&](std::size_t quad) { return stable_[quad] != 0 && std::ranges::binary_search(letGo_, hashes_[quad]); },
          [](std::size_t) {}, pictured_, width, height);
    }
    const bool held = heldScreens >= kWorthKeeping && stableScreens < heldScreens + kWorthKeepingMore;
    if (!takeIn(batches, keepsUpTo, held ? heldScreens : stableScreens, width, height, plan)) {
      if (!held) std::swap(pictured_, stable_);
      plan = keep(batches, held ? heldScreens : stableScreens, width, height);
    }
  } else {
    pictured_.assign(now_.size(), 0);
  }
  plan.setsAside = settling_ && aside_;
  // The picture set aside takes with it the pixels that the kept picture showed.
  if (plan.setsAside && plan.step != Step::Keep) forgetDrawn();
  letGo_.clear();

  std::size_t slots = 64;
  while (slots < 2 * hashes_.size()) slots *= 2;
  before_.assign(slots, kEmptySlot);
  for (const std::uint64_t hash : hashes_) {
    std::uint64_t* slot = &before_[hash & (slots - 1)];
    while (*slot != kEmptySlot) slot = slot == &before_.back() ? before_.data() : slot + 1;
    *slot = hash;
  }
  beforeWidth_ = width;
  beforeHeight_ = height;
  last_ = plan;
  return plan;
}

bool KeptFrame::takeIn(std::span<const Batch> batches, std::size_t keepsUpTo, double screens, int width, int height,
                       Plan& plan) {
  if (gone_.empty() || settling_ || drawn_.quads.empty()) return false;
  // What the picture stood for and is drawn again, and what came in this frame where some of it went: not what came
  // where a quad drawn over the copy was, as a ship that drifts over the base, which would break it again.
  const auto overGone = [&](const Box& box) {
    return std::ranges::any_of(gone_, [&](const Box& other) {
      return box.left < other.right && other.left < box.right && box.top < other.bottom && other.top < box.bottom;
    });
  };
  const double taken = choose(
      [&](std::size_t quad) {
        if (quad >= keepsUpTo) return false;
        if (seenBefore_[quad] != 0) return std::ranges::binary_search(letGo_, hashes_[quad]);
        return overGone(boxes_[quad]);
      },
      [](std::size_t) {}, takenIn_, width, height);
  const double gained = taken - screens;
  if (gained < kWorthKeepingMore) return false;
  const Picture drawn = drawn_;
  const Picture leading = leading_;
  const Picture backdrop = backdrop_;
  const bool backdropDrawn = backdropDrawn_;
  std::swap(pictured_, takenIn_);
  plan = keep(batches, taken, width, height);
  // Drawn again within the box, the picture costs about as many screens there as it stands for in all.
  const double boxScreens =
      static_cast<double>(plan.redrawn.width) * plan.redrawn.height / (static_cast<double>(width) * height);
  if (plan.inPart && boxScreens * taken < gained) return true;
  std::swap(pictured_, takenIn_);
  kept_.clear();
  drawn_ = drawn;
  leading_ = leading;
  backdrop_ = backdrop;
  backdropDrawn_ = backdropDrawn;
  return false;
}

void KeptFrame::noteGone(int width, int height) {
  gone_.clear();
  if (settling_ || width != kept_.width || height != kept_.height) return;
  sortedHashes_ = hashes_;
  std::ranges::sort(sortedHashes_);
  for (const DrawnQuad& quad : kept_.quads) {
    if (std::ranges::binary_search(sortedHashes_, hashOf(quad))) continue;
    // Many quads gone are a scene that moves or changes, not a few small ones changed.
    if (gone_.size() == kMostGone) {
      gone_.clear();
      return;
    }
    gone_.push_back(boxOf(quad, width, height));
  }
}

double KeptFrame::hiddenScreens() {
  sortedHashes_ = hashes_;
  std::ranges::sort(sortedHashes_);
  double hidden = 0;
  for (const DrawnQuad& quad : kept_.quads) {
    if (!std::ranges::binary_search(sortedHashes_, hashOf(quad))) hidden += areaOf(quad.corners);
  }
  return hidden / (static_cast<double>(kept_.width) * kept_.height);
}

void KeptFrame::setAside() {
  backdrop_ = kept_;
  backdropDrawn_ = true;
  aside_ = true;
}

bool KeptFrame::asideHolds(std::size_t keepsUpTo, int width, int height) {
  if (width != backdrop_.width || height != backdrop_.height) return false;
  std::size_t next = 0;
  choose(
      [&](std::size_t quad) {
        return quad < keepsUpTo && next < backdrop_.quads.size() && sameQuad(now_[quad], backdrop_.quads[next]);
      },
      [&](std::size_t) { ++next; }, pictured_, width, height);
  return next == backdrop_.quads.size();
}

void KeptFrame::takeBack() {
  kept_ = std::move(backdrop_);
  drawn_ = kept_;
  forgetBackdrop();
}

void KeptFrame::letGo() {
  for (const DrawnQuad& quad : kept_.quads) letGo_.push_back(hashOf(quad));
  forgetKept();
}

KeptFrame::Box KeptFrame::boxOf(const DrawnQuad& drawn, int width, int height) {
  // Whatever the rasteriser rounds, it touches no pixel a whole pixel beyond the corners. A corner that is not a
  // number may touch any.
  float left = drawn.corners[0].x, right = left, top = drawn.corners[0].y, bottom = top;
  bool numbers = true;
  for (const Vertex& corner : drawn.corners) {
    numbers = numbers && !std::isnan(corner.x) && !std::isnan(corner.y);
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    top = std::min(top, corner.y);
    bottom = std::max(bottom, corner.y);
  }
  const auto within = [](float place, int side) {
    return static_cast<int>(std::clamp(place, 0.0F, static_cast<float>(side)));
  };
  return numbers ? Box{within(std::floor(left) - 1, width), within(std::floor(top) - 1, height),
                       within(std::ceil(right) + 1, width), within(std::ceil(bottom) + 1, height)}
                 : Box{0, 0, width, height};
}

std::uint64_t KeptFrame::hashOf(const DrawnQuad& drawn) {
  static_assert(sizeof(DrawnQuad) % sizeof(std::uint64_t) == 0 &&
                    sizeof(DrawnQuad) == sizeof(drawn.texture) + sizeof(drawn.corners),
                "a quad is hashed word for word");
  std::uint64_t words[sizeof(DrawnQuad) / sizeof(std::uint64_t)];
  std::memcpy(words, &drawn, sizeof(DrawnQuad));
  std::uint64_t hash = 0x9E3779B97F4A7C15;
  for (const std::uint64_t word : words) hash = std::rotl((hash ^ word) * 0xFF51AFD7ED558CCD, 29);
  // Two values mark the slots of the table of the frame before; a quad whose hash is one of them shares another's.
  return std::max(hash ^ (hash >> 32), kTakenSlot + 1);
}

std::uint64_t* KeptFrame::beforeSlot(std::uint64_t hash) {
  const std::size_t mask = before_.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    if (before_[slot] == hash || before_[slot] == kEmptySlot) return &before_[slot];
  }
}

template <typename Joins, typename Take>
double KeptFrame::choose(Joins joins, Take take, std::vector<std::uint8_t>& chosen, int width, int height) {
  cellsAcross_ = (width + kCellSide - 1) / kCellSide;
  const auto cells = static_cast<std::size_t>(cellsAcross_) * ((height + kCellSide - 1) / kCellSide);
  if (cells_.size() < cells) cells_.resize(cells);
  for (auto& cell : cells_) cell.clear();
  passed_.clear();
  chosen.assign(now_.size(), 0);
  double covered = 0;
  for (std::size_t quad = 0; quad < now_.size(); ++quad) {
    // A quad wholly off the screen touches no pixel, and so may stand anywhere in the order.
    const Box& box = boxes_[quad];
    const bool offScreen = box.empty();
    if (joins(quad) && (offScreen || !overlapsPassed(box))) {
      take(quad);
      chosen[quad] = 1;
      covered += areaOf(now_[quad].corners);
    } else if (!offScreen) {
      pass(box);
    }
  }
  return width > 0 && height > 0 ? covered / (static_cast<double>(width) * height) : 0;
}

bool KeptFrame::overlapsPassed(const Box& box) const {
  for (int row = box.top / kCellSide; row <= (box.bottom - 1) / kCellSide; ++row) {
    for (int column = box.left / kCellSide; column <= (box.right - 1) / kCellSide; ++column) {
      for (const std::uint32_t index : cells_[static_cast<std::size_t>(row) * cellsAcross_ + column]) {
        const Box& other = passed_[index];
        if (box.left < other.right && other.left < box.right && box.top < other.bottom && other.top < box.bottom) {
          return true;
        }
      }
    }
  }
  return false;
}

void KeptFrame::pass(const Box& box) {
  const auto index = static_cast<std::uint32_t>(passed_.size());
  passed_.push_back(box);
  for (int row = box.top / kCellSide; row <= (box.bottom - 1) / kCellSide; ++row) {
    for (int column = box.left / kCellSide; column <= (box.right - 1) / kCellSide; ++column) {
      cells_[static_cast<std::size_t>(row) * cellsAcross_ + column].push_back(index);
    }
  }
}

KeptFrame::Plan KeptFrame::keep(std::span<const Batch> batches, double screens, int width, int height) {
  kept_.clear();
  for (const Batch& batch : batches) {
    for (std::size_t quad = batch.firstVertex / 4; quad < (batch.firstVertex + batch.vertexCount) / 4; ++quad) {
      if (!pictured_[quad]) continue;
      kept_.quads.push_back(now_[quad]);
      kept_.read.push_back(texelsRead(now_[quad], *batch.texture));
    }
  }
  kept_.screens = screens;
  kept_.width = width;
  kept_.height = height;
  Plan plan{Step::Keep, kept_.quads.size()};
  planBackdrop(batches, plan, width, height);
  planPart(plan, width, height);
  drawn_ = kept_;
  return plan;
}

void KeptFrame::planPart(Plan& plan, int width, int height) {
  // The picture shows the backdrop's, copied or drawn the same from black, with the quads that it held over it; or,
  // when it is drawn from black, all that it held over black.
  // Set aside, the picture kept anew is drawn into another, whose pixels are not known.
  const std::size_t first = plan.backdrop;
  if (settling_ || plan.drawsBackdrop || drawn_.quads.empty() || width != drawn_.width || height != drawn_.height ||
      drawn_.quads.size() < first ||
      !std::equal(now_.begin(), now_.begin() + static_cast<std::ptrdiff_t>(first), drawn_.quads.begin(), sameQuad)) {
    return;
  }
  const std::span<const DrawnQuad> held = std::span(drawn_.quads).subspan(first);
  const std::span<const DrawnQuad> holds = std::span(kept_.quads).subspan(first);
  const auto sortedHashes = [](std::span<const DrawnQuad> quads, std::vector<std::uint64_t>& hashes) {
    hashes.clear();
    for (const DrawnQuad& quad : quads) hashes.push_back(hashOf(quad));
    std::ranges::sort(hashes);
  };
  sortedHashes(held, heldHashes_);
  sortedHashes(holds, holdsHashes_);
  // What both hold must come in the same order, and be the same to the byte: only what came or went is drawn again.
  Box area{width, height, 0, 0};
  const auto tellApart = [&](std::span<const DrawnQuad> quads, const std::vector<std::uint64_t>& others,
                             std::vector<std::size_t>& both) {
    both.clear();
    for (std::size_t quad = 0; quad < quads.size(); ++quad) {
      if (std::ranges::binary_search(others, hashOf(quads[quad]))) {
        both.push_back(quad);
        continue;
      }
      const Box box = boxOf(quads[quad], width, height);
      if (box.empty()) continue;
      area = {std::min(area.left, box.left), std::min(area.top, box.top), std::max(area.right, box.right),
              std::max(area.bottom, box.bottom)};
    }
  };
  tellApart(held, holdsHashes_, heldBoth_);
  tellApart(holds, heldHashes_, holdsBoth_);
  if (heldBoth_.size() != holdsBoth_.size()) return;
  for (std::size_t index = 0; index < heldBoth_.size(); ++index) {
    if (!sameQuad(held[heldBoth_[index]], holds[holdsBoth_[index]])) return;
  }
  // Over black, a box of most of the screen costs the rasteriser more than clearing the whole picture and drawing it.
  const double boxScreens = area.empty() ? 0
                                         : static_cast<double>(area.right - area.left) * (area.bottom - area.top) /
                                               (static_cast<double>(width) * height);
  if (first == 0 && boxScreens > kMostInPartOverBlack) return;
  plan.inPart = true;
  if (!area.empty()) plan.redrawn = {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

void KeptFrame::holdFirst(Picture& picture, std::span<const Batch> batches, std::size_t count, double screens,
                          int width, int height) {
  picture.quads.assign(now_.begin(), now_.begin() + static_cast<std::ptrdiff_t>(count));
  collectTexelsRead(batches, picture.quads, 0, picture.read);
  picture.screens = screens;
  picture.width = width;
  picture.height = height;
}

void KeptFrame::planBackdrop(std::span<const Batch> batches, Plan& plan, int width, int height) {
  std::size_t leading = 0;
  double covered = 0;
  for (; leading < now_.size() && pictured_[leading]; ++leading) covered += areaOf(now_[leading].corners);
  const double screens = covered / (static_cast<double>(width) * height);
  const auto begin = [&](const Picture& picture) {
    const std::vector<DrawnQuad>& quads = picture.quads;
    return !quads.empty() && quads.size() <= leading && width == picture.width && height == picture.height &&
           std::equal(quads.begin(), quads.end(), now_.begin(), sameQuad);
  };
  // Whether this picture begins with the quads that the last one began with, and how many they were.
  const bool twice = begin(leading_);
  const std::size_t before = leading_.quads.size();
  const double beforeScreens = leading_.screens;
  holdFirst(leading_, batches, leading, screens, width, height);

  // The backdrop's picture serves until the quads after it that begin the picture cover half a screen more, and have
  // begun two pictures in a row: those that changed just before, as the map's dust does once it has drifted half a
  // pixel, would break a larger backdrop's picture at their next change.
  const bool holds = backdropDrawn_ && begin(backdrop_);
  // A picture set aside serves as the backdrop's while the frame begins with what it stands for, as beneath a dialog,
  // and is kept for taking back whether or not it does.
  if (aside_) {
    if (holds) plan.backdrop = backdrop_.quads.size();
    return;
  }
  if (holds && (screens < backdrop_.screens + kWorthKeepingMore || (twice && before == backdrop_.quads.size()))) {
    plan.backdrop = backdrop_.quads.size();
    return;
  }
  // A backdrop's picture costs a copy more in the frames that draw it, and it pays only in those that draw the kept
  // picture again: it is drawn once a second picture begins with the same quads, and only under others. It holds what
  // both began with where that is worth a backdrop alone, and else all that this one begins with.
  const std::size_t first = !twice ? 0 : beforeScreens >= kWorthBackdrop ? before : leading;
  const double firstScreens = first == before ? beforeScreens : screens;
  backdropDrawn_ = twice && firstScreens >= kWorthBackdrop && first < kept_.quads.size();
  if (!backdropDrawn_) {
    backdrop_.clear();
    return;
  }
  holdFirst(backdrop_, batches, first, firstScreens, width, height);
  plan = {.step = Step::Keep, .quads = plan.quads, .backdrop = first, .drawsBackdrop = true};
}

}  // namespace pelundo::platform
