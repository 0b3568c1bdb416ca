#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/contract.h"
#include "app/names/base.h"
#include "app/view.h"
#include "support/handle.h"
#include "ui/clear_place.h"

namespace pelundo {

namespace WinName {
inline constexpr std::string_view CityWin = "CityWin";
}  // namespace WinName

class Button;
class Node;
class ScrollView;

/// The part of a building that earlier folders see. Build derives from it.
class IBuild : public View {
 public:
  int64_t id = 0;   ///< 0: never built; negative: the slot is still locked.
  int buildId = 0;  ///< Its build_config row.
  int buildSortId = 0;
  int lv = 0;
  int needGameMoney = 0;  ///< The price of the next level; 0 when there is none.
  int64_t missionId = 0;  ///< Above 0 while an upgrade runs.
  Handle<Button> buildBt;
  Handle<Button> unlockBt;
};

/// The service that shows Common's lists of buildings to folders that do not know Build.
struct IBuilds : Contract {
  virtual std::vector<IBuild*> buildings() = 0;
  virtual std::vector<IBuild*> fortresses() = 0;
  /// Common::nowBuild, or null.
  virtual IBuild* selected() { return nullptr; }
};

/// Common::allBuildItemVos and Common::allFortressBuildItemVos; do not keep the result beyond the frame.
std::vector<IBuild*> allBuilds();
std::vector<IBuild*> allFortressBuilds();
/// The building whose buttons the base shows, or null.
IBuild* selectedBuild();
/// The names and controls on the base's ground while the base is shown with no window open over it but the HUD, when
/// the player is busy with the ground beneath the HUD too; nothing otherwise.
std::vector<InPlay> groundInPlay();

/// The selected building's details, or with `isShowUp` its next level.
struct IBuildInfoWin : Contract {
  static constexpr auto window = WinName::BuildInfoWin;
  virtual void initData(bool isShowUp) = 0;
};

/// The base.
struct ICityWin : Contract {
  static constexpr auto window = WinName::CityWin;
  virtual void initData() = 0;
  /// Forgets the selected building and hides its row of buttons.
  virtual void hideBuildButtonList() = 0;
  virtual void openBuildButtonGroup(IBuild& build) = 0;
  /// The names on the ground and the controls beside them, where they lie on the screen: what a player would not
  /// have covered by a notice over the base.
  virtual std::vector<InPlay> inPlayOnGround() const = 0;
  /// Where a glide to a place on the ground leaves the ground, with what hangs `below` the place on the screen (the fan
  /// of its buttons) in view.
  virtual Vec2 glideTarget(const Node& place, float below) const = 0;

  Handle<ScrollView> buildPanel;
  Handle<Node> movePanel;   ///< Carries the buildings.
  float newScaleSize = 1;   ///< The base's zoom.
  bool isGoMaping = false;  ///< The HUD is shrinking the base on the way to the map.
};

}  // namespace pelundo
