/*
 * Draws one slot of a ship, a skill or a piece of equipment, and lights its red point when it can
 * be raised now. `initData` picks the branch by the skill id after hiding the maximum tip, which
 * the equipment branch alone puts back. For equipment the next level must exist in the table,
 * which `hasNextEquipLevel` asks of one index shared by all slots; a skill is held to fixed caps
 * instead.
 */
#include "fleet/strengthen/item_equip_strengthen_list.h"

#include <unordered_map>

#include "app/state/player.h"
#include "protocol/proto_user_info.h"
#include "tables/equip_config.h"

namespace pelundo {
namespace {

constexpr int kEquipLvPerRank = 5;
constexpr int kSkillLvPerRank = 2;
constexpr int kTopSkillLv = 18;

/// The equipment table by family and level, made again whenever the table has been read again: every slot of every
/// redraw asks it for the next level.
class EquipLevels {
 public:
  bool has(int parentId, int lv) {
    const auto rows = equip_config::GetList();
    if (rows.empty()) return false;
    if (!(rows[0] == builtFrom)) rebuild(rows);
    return index.contains(keyOf(parentId, lv));
  }

 private:
  // The unsigned cast keeps a negative level from spreading its sign bits over the family in the
  // upper half.
  static std::int64_t keyOf(int parentId, int lv) {
    return (std::int64_t{parentId} << 32) | static_cast<std::uint32_t>(lv);
  }

  void rebuild(const RowList<equip_config>& rows) {
    index.clear();
    for (const auto& row : rows) index.emplace(keyOf(row->ParentEquipId, row->Lv), row->Id);
    builtFrom = rows[0];
  }

  /// The first row of the reading that the index was made from.
  RowRef<equip_config> builtFrom;
  std::unordered_map<std::int64_t, int> index;
};

}  // namespace

bool hasNextEquipLevel(int equipId, int lv) {
  static EquipLevels levels;
  const auto row = equip_config::find(equipId);
  return row && levels.has(row->ParentEquipId, lv + 1);
}

void ItemEquipStrengthenList::initData(int shipRank, int maxStrengthenLv) {
  if (const auto tips = find("tipsMax")) tips->setActive(false);
  if (isSkill()) return initSkill(shipRank);
  initEquip(shipRank, maxStrengthenLv);
}

void ItemEquipStrengthenList::initEquip(int shipRank, int maxStrengthenLv) {
  setSprite("iconImg", _equipPic);
  setSprite("typeImg", concat("Info_Icon_EquipType_", _equipTypeId));
  setActive("typeImg", _isLock);
  setActive("iconImg", !_isLock);
  // Multiples of five read as 5, not 0: levels 0, 4, 5, 6 and 10 give 0, 4, 5, 1 and 5.
  _minLv = _allLv % kEquipLvPerRank == 0 && _allLv >= 1 ? kEquipLvPerRank : _allLv % kEquipLvPerRank;
  _isNowMax = _allLv >= shipRank * kEquipLvPerRank;
  setActive("tipsMax", _isNowMax);
  _isAllowStrengthen = hasNextEquipLevel(_goodsId, _allLv) && _matNowNum >= _matNeedNum &&
                       Common::userVo->metal >= _upMetal && !_isNowMax && !_isLock && _allLv < maxStrengthenLv;
  setActive("redPoint", _isAllowStrengthen);
}

void ItemEquipStrengthenList::initSkill(int shipRank) {
  setSprite("iconImg", _equipPic);
  setActive("lockImg", _allLv == 0);
  // At rank 4 a skill stops at level 8; 18 is the top at any rank.
  setActive("redPoint", _matNowNum >= _matNeedNum && _allLv != kTopSkillLv && Common::userVo->metal >= _upMetal &&
                            _allLv < shipRank * kSkillLvPerRank);
}

}  // namespace pelundo
