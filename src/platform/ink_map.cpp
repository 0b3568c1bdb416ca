#include "platform/ink_map.h"

#include <algorithm>
#include <cmath>

namespace pelundo::platform {
namespace {

/// How far beyond its cell a texel may be read for a pixel whose centre lies within the cell.
constexpr int kReach = 2;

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
  const auto inkedWithin = [&](int left, int top, int right, int bottom) {
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
      const Pixel* row = &pixels.at(from.x, from.y + y);
      for (int x = std::max(left, 0); x < std::min(right, width_); ++x) {
        const Pixel& texel = row[x];
        if ((texel.r | texel.g | texel.b | texel.a) != 0) return true;
      }
    }
    return false;
  };
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      inked_[static_cast<std::size_t>(row * columns_ + column)] =
          inkedWithin(column * kCell - kReach, row * kCell - kReach, (column + 1) * kCell + kReach,
                      (row + 1) * kCell + kReach)
              ? 1
              : 0;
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
