#pragma once

#include "app/equip_eff.h"
#include "app/view.h"
#include "support/list.h"

namespace pelundo {

/// One equipment slot of the ship being strengthened, or its skill slot. The window fills the fields from the
/// ship's record, then calls `initData`.
class ItemEquipStrengthenList final : public View {
 public:
  /// Draws the slot and works out whether it can be raised now. `shipRank` is the rank of the ship that carries it.
  void initData(int shipRank, int maxStrengthenLv);
  void choose(bool isChosen) { setActive("chooseImg", isChosen); }

  int _position = 0;
  int _allLv = 0;
  /// The level within its band of five.
  int _minLv = 0;
  int _equipTypeId = 0;
  /// From the slot's name, "equipN_M".
  int _equipTypeNum = 0;
  int _equipIndex = 0;
  std::string _equipSortName;
  int _goodsSortId = 0;
  int _goodsId = 0;
  int _rank = 0;
  int _needRigRank = 0;
  int _skillId = 0;
  std::string _equipPic, _equipName, _equipInfo;
  int _upMetal = 0;
  int _matGoodsId = 0;
  int _matNeedNum = 0;
  int _matNowNum = 0;
  List<EquipEff> _nowEffVos;
  /// The same lines as `_nowEffVos` at the last level.
  List<EquipEff> _nextEffVos;
  bool _isLock = false;
  bool _isAllowStrengthen = false;
  /// At the level that the ship's rank allows.
  bool _isNowMax = false;

  bool isSkill() const { return _skillId >= 1; }

 private:
  void initEquip(int shipRank, int maxStrengthenLv);
  void initSkill(int shipRank);
};

/// Whether the family of the equipment row `equipId` goes on past level `lv`: the level that the ship reports, which
/// need not be the row's own.
bool hasNextEquipLevel(int equipId, int lv);

}  // namespace pelundo
