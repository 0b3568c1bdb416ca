#pragma once

#include <string>
#include <string_view>

/// Places on the map as the player reads them. A text shares a place as "<ls>[area,x,y]<le>".
namespace pelundo::IncClass {

/// The shown coordinate of a position in map units.
int showMapLocationX(float mapX);
int showMapLocationY(float mapY);

/// The area's name with shown coordinates, as "Name(x,y)".
std::string placeName(int areaId, int x, int y);

/// The "area,x,y" that the text shares; empty when it shares none.
std::string getShareLocation(std::string_view info);
/// The text with its shared place spelt out at the end; unchanged when it shares none that can be read.
std::string replaceChatLocation(const std::string& info);

}  // namespace pelundo::IncClass
