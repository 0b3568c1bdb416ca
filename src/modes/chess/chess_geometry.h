#pragma once

#include <cstdint>

namespace pelundo::chess {

/// The board is 20 points wide; rows grow upwards.
inline constexpr int kBoardWidth = 20;

constexpr int columnOf(int position) { return position % kBoardWidth; }
constexpr int rowOf(int position) { return position / kBoardWidth; }

/// Right and left stay within the row; up and down cross rows.
constexpr bool isNeighbour(int from, int to) {
  if (to == from + 1) return (from + 1) % kBoardWidth > 0;
  if (to == from - 1) return from % kBoardWidth > 0;
  return to == from + kBoardWidth || to == from - kBoardWidth;
}

/// Where a score step lies along a bar `width` long, when the highest step needs `most`. A board whose steps need
/// nothing puts them at the start.
constexpr int stepOffset(int needScore, float width, int most) {
  if (most <= 0) return 0;
  return static_cast<int>(static_cast<std::int64_t>(needScore) * static_cast<std::int64_t>(width) / most);
}

/// How much of the bar the score fills; nothing while no step needs a score.
constexpr float scoreFill(int score, int most) { return most <= 0 ? 0.0F : static_cast<float>(score) / most; }

}  // namespace pelundo::chess
