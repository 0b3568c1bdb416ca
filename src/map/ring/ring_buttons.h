#pragma once

#include <array>
#include <string_view>

namespace pelundo {

class MapItem;

/// What the action ring offers. The flags are named like the buttons.
struct RingButtons {
  /// The faces of the attack button.
  static constexpr std::array<std::string_view, 8> kAttackIcons{"atkCity",  "atkTeam",    "pickMine", "standTeam",
                                                                "callBack", "joinBattle", "discover", "sendTeam"};

  bool positionBt = false;
  bool locationBt = false;
  bool lookArmyBt = false;
  bool lookBattleBt = false;
  bool flyBt = false;
  bool moveBt = false;
  bool eventBt = false;
  bool fortressEventBt = false;
  bool gotoBt = false;
  bool attackArmyBt = false;
  bool stopBt = false;
  bool buildBt = false;
  bool destroyBt = false;
  bool chantBt = false;

  std::string_view attackIcon;
  /// The move button stops the city, in place of moving it.
  bool stopsCity = false;
};

RingButtons buttonsForObject(const MapItem& item);
RingButtons buttonsForSpot(bool isCityRelocating);

/// The player's own fleet is doing something from which it can be called back.
bool isRecallable(const MapItem& item);

}  // namespace pelundo
