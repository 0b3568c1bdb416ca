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

struct Place {
  int areaId = 0;
  int x = 0;
  int y = 0;
};

std::optional<Place> parsePlace(std::string_view text) {
  const auto fields = split(text, ',');
  if (fields.size() != 3) return Place{};
  const auto areaId = tryParse<int>(fields[0]);
  const auto x = tryParse<int>(fields[1]);
  const auto y = tryParse<int>(fields[2]);
  if (!areaId || !x || !y) return std::nullopt;
  return Place{*areaId, *x, *y};
}

}  // namespace

int showMapLocationX(float mapX) { return ceilToInt(mapX / Common::MapGridWidth); }

int showMapLocationY(float mapY) { return ceilToInt(mapY / Common::MapGridHeight); }

std::string placeName(int areaId, int x, int y) {
  return concat(map_area_config::GetObj(areaId)->Name(), "(", x, ",", y, ")");
}

std::string getShareLocation(std::string_view info) {
  constexpr std::string_view kBefore = "<ls>[";
  const auto start = info.find(kBefore);
  if (start == info.npos) return "";
  info.remove_prefix(start + kBefore.size());
  const auto length = info.find("]<le>");
  return length == info.npos ? "" : std::string(info.substr(0, length));
}

std::string replaceChatLocation(const std::string& info) {
  const auto open = info.find(kOpen);
  const auto close = info.find(kClose);
  if (close == info.npos || close < open) return info;
  const auto place = parsePlace(getShareLocation(info));
  if (!place) return info;

  const std::string words = info.substr(0, open) + info.substr(close);
  return replaceAll(replaceAll(words, kOpen, ""), kClose, "") +
         colored(kPlaceColor, placeName(place->areaId, place->x, place->y));
}

}  // namespace pelundo::IncClass
