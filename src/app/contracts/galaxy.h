#pragma once

#include <string_view>

#include "app/contract.h"
#include "support/list.h"

namespace pelundo {

namespace WinName {
inline constexpr std::string_view CivilizationMapWin = "CivilizationMapWin";
inline constexpr std::string_view CivilizationTravelWin = "CivilizationTravelWin";
inline constexpr std::string_view ManorBuildWin = "ManorBuildWin";
inline constexpr std::string_view TradingWin = "TradingWin";
}  // namespace WinName

/// A window that shows stars: CivilizationMapWin and ChooseRoadWin.
struct IStarChart : Contract {
  /// Scales every star's picture to Common::mapSize.
  virtual void setStarSizes() = 0;
};

class Node;

struct ICivilizationMapWin : Contract {
  static constexpr auto window = WinName::CivilizationMapWin;
  /// Redraws the count of transfer items and the marks on the stars.
  virtual void refreshData(int showType) = 0;
  /// Makes the pressed star the chosen one, and puts the choice mark on it.
  virtual void chooseStellar(Node& star, int areaId) = 0;
};

struct ITradingWin : Contract {
  static constexpr auto window = WinName::TradingWin;
  /// The areas of a trading run's route, from the start.
  List<int> roadList;
};

struct ICivilizationTravelWin : Contract {
  static constexpr auto window = WinName::CivilizationTravelWin;
  /// Asks how far the shown area has been explored.
  virtual void initData() = 0;
};

struct IManorBuildWin : Contract {
  static constexpr auto window = WinName::ManorBuildWin;
  /// 1 places a building at the spot below; 2 is the overview that the planet window opens.
  int type = 1;
  // Where the building is to stand, in map units.
  int mapX = 0;
  int mapY = 0;
};

}  // namespace pelundo
