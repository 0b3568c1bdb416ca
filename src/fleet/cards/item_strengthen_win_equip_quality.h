#pragma once

#include "app/equip_eff.h"
#include "app/rows.h"

namespace pelundo {

/// One attribute of a piece of equipment, at its level and at the next.
class ItemStrengthenWinEquipQuality final : public View {
 public:
  void initData(const EquipEff& now, const EquipEff& next, bool isLock);

  /// The equipment's level. Set it before `initData`.
  int equipAllLv = 0;
};

/// Replaces the rows of `list` by the lines of `now`, each paired with the line at its place in `next`. A line without
/// a partner that has a value is left out.
void showEquipQualities(RowParent list, const List<EquipEff>& now, const List<EquipEff>& next, int level, bool isLock);

}  // namespace pelundo
