/*
 * Pairs two attribute lists by index and fills one row per pair, giving each row its level before
 * its data because the row's visibility test reads it.
 */
#include "fleet/cards/item_strengthen_win_equip_quality.h"

#include "app/rows.h"

namespace pelundo {

void ItemStrengthenWinEquipQuality::initData(const EquipEff& now, const EquipEff& next, bool isLock) {
  setText("qualityNameLab", now.eff_name.empty() ? next.eff_name : now.eff_name);
  setText("qualityNumNow", now.eff_str);
  setText("qualityNumNext", next.eff_str);
  // Level 0, a lock, or a value that stays the same hides the next number.
  setActive("qualityNumNext", equipAllLv >= 1 && now.eff_num != next.eff_num && !isLock);
}

void showEquipQualities(RowParent list, const List<EquipEff>& now, const List<EquipEff>& next, int level, bool isLock) {
  IncClass::DisUiGrid(list);
  for (int index = 0; index < std::min(now.size(), next.size()); ++index) {
    if (next[index].eff_num == 0) continue;
    const auto row = addRow<ItemStrengthenWinEquipQuality>(list);
    row->equipAllLv = level;
    row->initData(now[index], next[index], isLock);
  }
}

}  // namespace pelundo
