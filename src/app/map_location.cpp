/*
 * Writes map positions as the text a player reads, and turns a place shared in a chat text back
 * into such words. Positions in map units become grid coordinates first, and the functions that
 * write a name with coordinates end in placeText. In the other direction, replaceChatLocation cuts
 * the shared part out of the text, has it parsed and appends the coloured place.
 */
#include "app/map_location.h"

#include <optional>

#include "app/colors.h"
#include "app/state/limits.h"
#include "support/strings.h"
#include "tables/map_area_config.h"

namespace pelundo::IncClass {
namespace {

constexpr std::string_view kOpen = "<ls>";
constexpr std::string_view kClose = "<le>";
constexpr std::string_view kPlaceColor = "[FFD33C]";

/// A text of other than three parts names area 0 at 0,0, which the area table words as its first row.
std::optional<MapPlace> sharedPlace(std::string_view areaXY) {
  // Three parts that are not all whole numbers still give nothing, so the caller leaves such a
  // text as it is.
  return split(areaXY, ',').size() == 3 ? readPlace(areaXY) : MapPlace{};
}

}  // namespace

// Rounding up numbers the cells from 1: 0.2 and 1.0 grid widths both give 1, while 1.1 gives 2.
// Exactly 0 stays 0.
int showMapLocationX(float mapX) { return ceilToInt(mapX / Common::MapGridWidth); }

int showMapLocationY(float mapY) { return ceilToInt(mapY / Common::MapGridHeight); }

std::string placeText(std::string_view name, int x, int y, std::string_view coordinateColor) {
  const std::string coordinates = concat("(", x, ",", y, ")");
  return concat(name, " ", coordinateColor.empty() ? coordinates : colored(coordinateColor, coordinates));
}

std::string placeTextAt(std::string_view name, float mapX, float mapY, std::string_view coordinateColor) {
  return placeText(name, showMapLocationX(mapX), showMapLocationY(mapY), coordinateColor);
}

std::string placeName(int areaId, int x, int y) { return placeText(map_area_config::GetObj(areaId)->Name(), x, y); }

std::string getShareLocation(std::string_view info) {
  constexpr std::string_view kBefore = "<ls>[";
  const auto start = info.find(kBefore);
  if (start == info.npos) return "";
  info.remove_prefix(start + kBefore.size());
  const auto length = info.find("]<le>");
  return length == info.npos ? "" : std::string(info.substr(0, length));
}

std::optional<MapPlace> readPlace(std::string_view areaXY) {
  const auto fields = split(areaXY, ',');
  if (fields.size() != 3) return std::nullopt;
  const auto areaId = tryParse<int>(fields[0]);
  const auto x = tryParse<int>(fields[1]);
  const auto y = tryParse<int>(fields[2]);
  if (!areaId || !x || !y) return std::nullopt;
  return MapPlace{*areaId, *x, *y};
}

std::string replaceChatLocation(const std::string& info) {
  const auto open = info.find(kOpen);
  const auto close = info.find(kClose);
  // A missing opening tag also ends here, because npos is larger than the position of a closing
  // tag.
  if (close == info.npos || close < open) return info;
  const auto place = sharedPlace(getShareLocation(info));
  if (!place) return info;

  // With "Hi <ls>[3,20,30]<le>" this leaves "Hi <le>"; the next step strips the tag, and the place
  // follows "Hi ".
  const std::string words = info.substr(0, open) + info.substr(close);
  return replaceAll(replaceAll(words, kOpen, ""), kClose, "") +
         colored(kPlaceColor, placeName(place->areaId, place->x, place->y));
}

}  // namespace pelundo::IncClass
