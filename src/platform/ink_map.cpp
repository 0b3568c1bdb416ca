#include "platform/ink_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace pelundo::platform {
namespace {

/// How far beyond its cell a texel may be read for a pixel whose centre lies within the cell.
constexpr int kReach = 2;

/// The bytes of a texel.
constexpr int kBytes = static_cast<int>(sizeof(Pixel));

/// Whether any of `count` bytes is not zero: a texel is clear when all four of its channels are.
bool anyInk(const std::uint8_t* bytes, int count) {
  // A whole row of a cell, read as words.
  if (count == InkMap::kCell * kBytes) {
    std::array<std::uint64_t, InkMap::kCell * kBytes / sizeof(std::uint64_t)> words;
    std::memcpy(words.data(), bytes, sizeof(words));
    std::uint64_t any = 0;
    for (const std::uint64_t word : words) any |= word;
    return any != 0;
  }
  std::uint8_t any = 0;
  for (int at = 0; at < count; ++at) any |= bytes[at];
  return any != 0;
}

/// A run of the target's columns, or rows, whose pixel centres lie over one column, or row, of cells.
struct Span {
  int from = 0, to = 0;
  int cell = 0;
};

/// The spans of the pixels from `first` up to `last` whose centres lie between `at0` and `at1`, where the texture
/// coordinate runs from `coordinate0` to `coordinate1`, over `texels` texels in cells of `InkMap::kCell`.
std::vector<Span> spansOf(int first, int last, double at0, double at1, double coordinate0, double coordinate1,
                          int texels) {
  std::vector<Span> spans;
  for (int pixel = first; pixel < last; ++pixel) {
    const double along = (pixel + 0.5 - at0) / (at1 - at0);
    const double texel = std::floor((coordinate0 + along * (coordinate1 - coordinate0)) * texels);
    // Texels beyond the edge read those of the edge.
    const int cell = std::clamp(static_cast<int>(std::clamp(texel, -1.0, static_cast<double>(texels))), 0, texels - 1) /
                     InkMap::kCell;
    if (!spans.empty() && spans.back().cell == cell) {
      spans.back().to = pixel + 1;
    } else {
      spans.push_back({pixel, pixel + 1, cell});
    }
  }
  return spans;
}

}  // namespace

InkMap::InkMap(const Image& pixels, const PixelRect& from)
    : width_(from.width),
      height_(from.height),
      columns_((from.width + kCell - 1) / kCell),
      rows_((from.height + kCell - 1) / kCell),
      inked_(static_cast<std::size_t>(columns_) * rows_, 0) {
  // One pass over the texels, a cell's width of a row at a time, for most of a star field is clear. A texel inks its
  // own cell and, within two texels of an edge of it, the cell beyond that edge. Texels that could ink only cells inked
  // already, as nearly all of an opaque picture's, are not read.
  static_assert(kReach < kCell);
  const auto at = [&](int column, int row) -> std::uint8_t& {
    return inked_[static_cast<std::size_t>(row * columns_ + column)];
  };
  std::vector<std::uint8_t> across(static_cast<std::size_t>(columns_)), wanted(across.size());
  for (int y = 0; y < height_; ++y) {
    const int cellRow = y / kCell, within = y % kCell;
    const bool up = within < kReach && cellRow > 0, down = within >= kCell - kReach && cellRow + 1 < rows_;
    const std::uint8_t* own = &at(0, cellRow);
    const std::uint8_t* above = up ? &at(0, cellRow - 1) : own;
    const std::uint8_t* below = down ? &at(0, cellRow + 1) : own;
    std::uint8_t wantsAny = 0;
    for (std::size_t column = 0; column < wanted.size(); ++column) {
      wanted[column] = (own[column] & above[column] & below[column]) ^ 1;
      wantsAny |= wanted[column];
    }
    if (wantsAny == 0) continue;
    const auto* row = reinterpret_cast<const std::uint8_t*>(&pixels.at(from.x, from.y + y));
    std::ranges::fill(across, 0);
    for (int column = 0; column < columns_; ++column) {
      const int left = column * kCell, width = std::min(kCell, width_ - left);
      const std::uint8_t* cell = row + left * kBytes;
      if (wanted[static_cast<std::size_t>(column)] != 0) {
        if (!anyInk(cell, width * kBytes)) continue;
        across[static_cast<std::size_t>(column)] = 1;
      }
      if (column > 0 && wanted[static_cast<std::size_t>(column - 1)] != 0 &&
          anyInk(cell, std::min(kReach, width) * kBytes)) {
        across[static_cast<std::size_t>(column - 1)] = 1;
      }
      if (column + 1 < columns_ && wanted[static_cast<std::size_t>(column + 1)] != 0 &&
          anyInk(cell + (kCell - kReach) * kBytes, kReach * kBytes)) {
        across[static_cast<std::size_t>(column + 1)] = 1;
      }
    }
    for (int column = 0; column < columns_; ++column) {
      if (across[static_cast<std::size_t>(column)] == 0) continue;
      at(column, cellRow) = 1;
      if (up) at(column, cellRow - 1) = 1;
      if (down) at(column, cellRow + 1) = 1;
    }
  }
}

std::optional<std::vector<PixelRect>> InkMap::areas(const Vertex* corners, const PixelRect& clip) const {
  const auto [left, right] = std::ranges::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [top, bottom] = std::ranges::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  if (!(left < right && top < bottom) || double{right - left} * (bottom - top) < kWorthCutting) return std::nullopt;
  // A rectangle along the axes, each of its texture coordinates following one of them.
  float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  int seen = 0;
  for (int corner = 0; corner < 4; ++corner) {
    const Vertex& at = corners[corner];
    if ((at.x != left && at.x != right) || (at.y != top && at.y != bottom)) return std::nullopt;
    seen |= 1 << ((at.x == right ? 1 : 0) + (at.y == bottom ? 2 : 0));
    for (int other = 0; other < corner; ++other) {
      if (corners[other].x == at.x && corners[other].u != at.u) return std::nullopt;
      if (corners[other].y == at.y && corners[other].v != at.v) return std::nullopt;
    }
    (at.x == left ? u0 : u1) = at.u;
    (at.y == top ? v0 : v1) = at.v;
  }
  if (seen != 0b1111 || u0 == u1 || v0 == v1) return std::nullopt;

  const int firstX = std::max(static_cast<int>(std::floor(left)), clip.x);
  const int lastX = std::min(static_cast<int>(std::ceil(right)), clip.x + clip.width);
  const int firstY = std::max(static_cast<int>(std::floor(top)), clip.y);
  const int lastY = std::min(static_cast<int>(std::ceil(bottom)), clip.y + clip.height);
  std::vector<PixelRect> areas;
  if (firstX >= lastX || firstY >= lastY) return areas;
  const std::vector<Span> columns = spansOf(firstX, lastX, left, right, u0, u1, width_);
  const std::vector<Span> rows = spansOf(firstY, lastY, top, bottom, v0, v1, height_);

  // Rows of cells, taken a band at a time, give runs of columns inked in any of them, a gap too narrow to pay for a
  // call of its own closed; a run as wide as one in the band above and just beneath it joins it.
  std::vector<std::size_t> above, here;
  std::vector<std::uint8_t> any(columns.size());
  double covered = 0;
  for (std::size_t first = 0; first < rows.size();) {
    std::size_t last = first + 1;
    while (last < rows.size() && rows[last].cell / kBand == rows[first].cell / kBand) ++last;
    for (std::size_t column = 0; column < columns.size(); ++column) {
      any[column] = 0;
      for (std::size_t row = first; row < last && any[column] == 0; ++row) {
        any[column] = inked(columns[column].cell, rows[row].cell) ? 1 : 0;
      }
    }
    const int top = rows[first].from, height = rows[last - 1].to - rows[first].from;
    here.clear();
    std::size_t next = 0;
    for (std::size_t start = 0; start < columns.size();) {
      if (!any[start]) {
        ++start;
        continue;
      }
      std::size_t end = start + 1;
      for (std::size_t look = end; look < columns.size() && look <= end + kGap; ++look) {
        if (any[look]) end = look + 1;
      }
      const int from = columns[start].from;
      const int to = columns[end - 1].to;
      while (next < above.size() && areas[above[next]].x < from) ++next;
      if (next < above.size() && areas[above[next]].x == from && areas[above[next]].width == to - from) {
        areas[above[next]].height += height;
        here.push_back(above[next]);
      } else {
        here.push_back(areas.size());
        areas.push_back({from, top, to - from, height});
        if (areas.size() > kMostAreas) return std::nullopt;
      }
      covered += static_cast<double>(to - from) * height;
      start = end;
    }
    std::swap(above, here);
    first = last;
  }
  if (covered > kMostCovered * (lastX - firstX) * (lastY - firstY)) return std::nullopt;
  return areas;
}

}  // namespace pelundo::platform
