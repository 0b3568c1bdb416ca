/*
 * Turns ranks, ratios and wanted levels into mark-up codes, tints or a row of stars, with a
 * fallback for values outside the tables.
 */
#include "app/colors.h"

#include <array>

#include "tables/wanted_status_config.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr std::string_view kPlainRank = "[C4C4C4]";
constexpr int kFirstColoredRank = 2;
/// Green, blue, violet, gold and orange.
constexpr std::array<std::string_view, 5> kRankCodes{"[2CFF72]", "[5FC3F8]", "[E452FF]", "[FFD33C]", "[FF9F15]"};
/// By the id of the wanted status, from 1.
constexpr std::array kWantedColors{ColorType::NoColor, ColorType::YellowColor, ColorType::RedColor};

constexpr float kStarSize = 24;
constexpr int kTopRankOfFirstStars = 6;

}  // namespace

std::string colored(std::string_view code, std::string_view text) { return concat(code, text, "[-]"); }

std::string IncClass::rankColor(std::string_view text, int rank) {
  // Rank 2 gives index 0, green, and rank 6 gives index 4, orange. Rank 1 and ranks above 6 fall
  // outside and get the plain code.
  const int index = rank - kFirstColoredRank;
  return colored(index >= 0 && index < std::ssize(kRankCodes) ? kRankCodes[index] : kPlainRank, text);
}

std::string IncClass::getAttribRankColor(std::string_view text, float now, float max) {
  // 50 of 100 gives 0.5 * 4 = 2, violet. A full value gives 4, which the cap below lowers to 3, so
  // the best colour here is gold.
  const int quartersReached = toInt(clamp01(now / max) * 4);
  return colored(kRankCodes[std::min(quartersReached, 3)], text);
}

void IncClass::setWantedColor(Label& label, int wantedNum) {
  const auto status = wanted_status_config::findFirst(
      [&](const auto& row) { return row.MinNum <= wantedNum && wantedNum <= row.MaxNum; });
  // A number that no row covers counts as id 1, the untinted one. An id without an entry leaves
  // the label's colour as it was.
  const int id = status ? status->Id : 1;
  if (id >= 1 && id <= std::ssize(kWantedColors)) label.color = kWantedColors[id - 1];
}

void IncClass::setStarImg(Sprite& stars, int rank) {
  const bool isHighRank = rank > kTopRankOfFirstStars;
  // Rank 6 shows five stars of the first kind, and rank 7 starts again with one of the second.
  // Tiling repeats the image over the width, so the width sets the number of stars.
  const int count = std::max(rank - (isHighRank ? kTopRankOfFirstStars : 1), 0);
  stars.setActive(rank > 1);
  stars.node().setSize({kStarSize * static_cast<float>(count), kStarSize});
  stars.fit = Sprite::Fit::Tile;
  stars.setSprite(isHighRank ? "Icon_ShipRank_2" : "Icon_ShipRank_1");
}

}  // namespace pelundo
