/*
 * Fills a grid with name and value lines for one planet building. The old rows are destroyed
 * first, then each line becomes a row that writes its two labels.
 */
#include "galaxy/manor/building_attributes.h"

#include "app/amounts.h"
#include "app/attributes.h"
#include "app/constants/map.h"
#include "config/texts.h"
#include "engine/node.h"
#include "protocol/proto_planet_build_info.h"
#include "protocol/proto_rig_base_info.h"
#include "support/numbers.h"
#include "support/strings.h"
#include "texts/app/attributes.h"
#include "texts/galaxy/manor_buildings.h"

namespace pelundo {

void ItemManorBuildWinAttrList::initData(const std::string& name, const std::string& value) {
  setText("attrLab", name);
  setText("attrNumLab", value);
}

void drawBuildAttributes(RowParent grid, const proto_planet_build_info& building, int mapSortId) {
  // Cleared before the check for base values, so a building without them leaves an empty grid, not
  // the lines of the building drawn before.
  grid.node().destroyChildren();
  if (!building.base_info) return;
  const proto_rig_base_info& base = *building.base_info;
  const auto line = [&grid](const std::string& name, const std::string& value) {
    addRow<ItemManorBuildWinAttrList>(grid, name, value);
  };
  for (const EquipEff& effect : IncClass::getEquipInfoByEquipList(base.equip_list)) {
    line(effect.eff_name, effect.eff_str);
  }
  // Both kinds of mine share the gathering lines. Any sort other than these mines and the tower
  // ends with its equipment.
  if (mapSortId == MapItemSort::ManorBuildMetal || mapSortId == MapItemSort::ManorBuildParticle) {
    line(Inter(text::AttributeMiningRate), IncClass::showPerSecond(IncClass::showDecimal(base.pick_speed, 1)));
    line(Inter(text::AttributeCargo), IncClass::showGrouped(base.pick_num));
  } else if (mapSortId == MapItemSort::ManorBuildTower) {
    line(Inter(text::AttributeGuardRange), toText(base.range));
    line(Inter(text::AttributeTowerGrade), toText(building.create_rank));
  }
}

}  // namespace pelundo
