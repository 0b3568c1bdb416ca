// The goals that tasks and other windows leave: a chain of pointers from the type tab to the row, and then to the
// button or slot inside the ship's box.

#include "app/hints.h"
#include "app/state/navigation.h"
#include "app/tips.h"
#include "fleet/strengthen/strengthen_win.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_magic_info.h"
#include "texts/fleet/strengthen.h"

namespace pelundo {
namespace {

// A goal with this value accepts a ship of any type, provided that its skill can be raised.
constexpr int kSkillGoalAnyShip = 99;
// The level that a module is expected to reach for each rank of its ship, used here only to find
// modules that lag.
constexpr int kEquipLvPerRank = 5;

using Row = ItemRigStrengthenList;

// True for a module that is open at the ship's rank but below its level for it. At rank 3 that
// level is 15: level 14 is behind, level 15 is not, and a module that opens at rank 4 doesn't
// count.
bool isBehind(const proto_goods_info& entry, const Row& row) {
  return entry.rig_rank <= row._rank && entry.lv < row._rank * kEquipLvPerRank;
}

const List<Ref<proto_goods_info>>& equipmentOf(const Row& row) { return row.dataVo->base_info->equip_list; }

}  // namespace

// Turns the goals left in Common into the window's own _tip fields and clears most of them, so
// that each is followed once. The skill goal is kept, because guideShipBox and showSkillBox still
// need it. The blocks run in this order since the first one feeds the second.
void StrengthenWin::applyGuides() {
  if (Common::autoOpenSkillUpRigType > 0) {
    const int goal = Common::autoOpenSkillUpRigType;
    const auto picked = rigItemVos.find([&](const auto& row) {
      return goal == kSkillGoalAnyShip ? row->_isAllowSkillUp : row->_rigTypeId == goal && row->_isAllowUp;
    });
    if (picked) {
      // Handing the type on lets the next block point at the tab as if the type itself had been
      // asked for.
      Common::autoOpenStrengthenRigType = picked->_rigTypeId;
      _tipRigItemId = picked->_id;
    }
  }
  if (Common::autoOpenStrengthenRigType > 0) {
    const int type = Common::autoOpenStrengthenRigType;
    const auto tab = find(concat("AnchorTopLeft/rigSortBt", type));
    if (tab && type != 1) IncClass::buttonTip(*tab);
    if (Common::autoOpenCoreId > 0) {
      const auto carrier = rigItemVos.find([](const auto& row) {
        return row->dataVo->magic_info && row->dataVo->magic_info->magic_id == Common::autoOpenCoreId;
      });
      // A ship that carries the wanted core replaces the one picked for the skill goal.
      if (carrier) _tipRigItemId = carrier->_id;
    }
    Common::autoOpenCoreId = 0;
    Common::autoOpenStrengthenRigType = 0;
  }
  if (Common::autoOpenEquipTypeId > 0) {
    // The equipment goal comes before a ship already picked, as autoTipClickTypeBt chooses its own
    // ship and overwrites _tipRigItemId.
    _tipEquipTypeId = std::exchange(Common::autoOpenEquipTypeId, 0);
    autoTipClickTypeBt();
  } else if (_tipRigItemId > 0) {
    autoTipClickRigItem();
  }
  if (Common::autoOpenUpRigTypeId > 0) {
    _tipUpRigType = std::exchange(Common::autoOpenUpRigTypeId, 0);
    autoTipClickTypeBt();
  }
}

/// Picks the ship that the goal is best served by.
void StrengthenWin::autoTipClickTypeBt() {
  // With no ship type wanted, the search is for a ship that carries the wanted equipment;
  // otherwise it is for the ship to promote.
  Handle<Row> picked;
  if (_tipUpRigType < 1) {
    const auto carries = [this](const Row& row, bool isBehindOnly) {
      return equipmentOf(row).any([&](const auto& entry) {
        return entry->equip_type_id == _tipEquipTypeId && (!isBehindOnly || isBehind(*entry, row));
      });
    };
    // A ship whose module lags behind its rank is preferred, as there is something to raise on it.
    // Failing that, any ship with such a module will do.
    picked = rigItemVos.find([&](const auto& row) { return carries(*row, true); });
    if (!picked) picked = rigItemVos.find([&](const auto& row) { return carries(*row, false); });
    if (!picked) return IncClass::tipTextWin(text::NoShipForEquipment);
  } else {
    const auto candidates = [this](bool isReady) {
      return rigItemVos.filter([&](const auto& row) {
        return row->_rigTypeId == _tipUpRigType && row->_isAllowUp == isReady && row->_rank < Common::autoOpenUpRigRank;
      });
    };
    // Ships ready for promotion come first, and among them the highest below the wanted rank. With
    // a goal of rank 5 and ready ships at 2, 4 and 5, the one at 4 is picked.
    auto ready = candidates(true);
    ready.sortByDescending([](const auto& row) { return row->_rank; });
    if (!ready.empty()) {
      picked = ready.front();
    } else {
      auto others = candidates(false);
      // Pairs compare by rank first, so the summed equipment level only decides between ships of
      // equal rank.
      others.sortByDescending([](const auto& row) { return std::pair(row->_rank, row->dataVo->equip_sum_lv); });
      if (others.empty()) return;
      picked = others.front();
    }
  }
  // For other types than 1 only the tab is pointed at here; the id stays set until
  // autoTipClickRigItem has found the row.
  _tipRigItemId = picked->_id;
  if (picked->_rigTypeId == 1) return autoTipClickRigItem();
  if (const auto tab = find(concat("AnchorTopLeft/rigSortBt", picked->_rigTypeId))) IncClass::buttonTip(*tab);
}

/// Points at the row, and chooses the slot that the box will point at.
void StrengthenWin::autoTipClickRigItem() {
  const auto row = rigItemVos.find([this](const auto& each) { return each->_id == _tipRigItemId; });
  // The id is kept when no row matches, so a later call can still find the ship.
  if (!row) return;
  IncClass::buttonTip(row->node());
  _tipRigItemId = 0;
  const auto& equipment = equipmentOf(*row);
  // A lagging module of the wanted type is preferred, then any lagging one. Entries without a
  // position are left out because autoTipEquip finds the slot by its position.
  auto target = equipment.find([&](const auto& entry) {
    return entry->position > 0 && entry->equip_type_id == _tipEquipTypeId && isBehind(*entry, *row);
  });
  if (!target)
    target = equipment.find([&](const auto& entry) { return entry->position > 0 && isBehind(*entry, *row); });
  if (target) _tipEquipPosition = target->position;
}

// Once all modules are raised, the pointer goes to the promotion button, unless that box is
// already open. Otherwise a module is opened, but only when the player has just chosen the ship: a
// redraw after a push passes false.
void StrengthenWin::guideShipBox(Row& row, bool isAutoChooseItem) {
  if (_tipUpRigType > 0 || _tipEquipPosition > 0) {
    if (row._isAllEquipUp && !upgradeBox->node().active()) {
      IncClass::buttonTip(*shipBox->get("upgradeBt"));
    } else if (!row._isAllEquipUp && isAutoChooseItem) {
      if (_tipEquipPosition == 0) {
        // A promotion goal brings no position of its own, so the first lagging module is taken. If
        // none lags, autoTipEquip gets 0 and chooses by itself.
        const auto target =
            equipmentOf(row).find([&](const auto& entry) { return entry->position > 0 && isBehind(*entry, row); });
        if (target) _tipEquipPosition = target->position;
      }
      autoTipEquip();
    }
  }
  if (Common::autoOpenSkillUpRigType > 0) IncClass::buttonTip(*shipBox->get("skillBt/equipBt"));
}

}  // namespace pelundo
