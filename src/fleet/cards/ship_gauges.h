#pragma once

#include <map>
#include <string>

#include "app/view.h"

namespace pelundo {

struct proto_army_base_info;

/// The eight bars of a ship's values, in the box that holds "atkPro", "hpPro" and the rest.
void showShipGauges(View& box, float fire, int maxHp, int speed, float hit, int range, float dodge, int pickNum,
                    float pickSpeed);
/// The bars of one of the ship's fighters.
void showCraftGauges(View& box, const proto_army_base_info& craft);

/// Finds each fitted piece its slot: the skill slot, or the next of the group of slots that its type fills.
class EquipSlotPicker {
 public:
  /// "skillBt", "equipList/equipN_M", or empty for a type that no slot takes.
  std::string pathFor(bool isSkill, int equipTypeId);

 private:
  std::map<int, int> filledByGroup;
};

}  // namespace pelundo
