#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Places on the map as the player reads them. A text shares a place as "<ls>[area,x,y]<le>".
namespace pelundo::IncClass {

/// The shown coordinate of a position in map units.
int showMapLocationX(float mapX);
int showMapLocationY(float mapY);

/// A place as every window writes it: its name, a space and its shown coordinates, "Name (x,y)"; with a colour code,
/// the coordinates are in that colour.
std::string placeText(std::string_view name, int x, int y, std::string_view coordinateColor = {});
/// The same for a position in map units.
std::string placeTextAt(std::string_view name, float mapX, float mapY, std::string_view coordinateColor = {});
/// The area's name with shown coordinates, as "Name (x,y)".
std::string placeName(int areaId, int x, int y);

/// A place on the map, in shown coordinates.
struct MapPlace {
  int areaId = 0;
  int x = 0;
  int y = 0;
};

/// The "area,x,y" that the text shares; empty when it shares none.
std::string getShareLocation(std::string_view info);
/// The place that an "area,x,y" names; nothing unless it is just three whole numbers.
std::optional<MapPlace> readPlace(std::string_view areaXY);
/// The text with its shared place spelt out at the end; unchanged when it shares none that can be read.
std::string replaceChatLocation(const std::string& info);

}  // namespace pelundo::IncClass
