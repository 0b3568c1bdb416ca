#pragma once

#include "app/goods.h"
#include "app/view.h"

namespace pelundo {

/// One equipment slot of the ship info window.
class ItemEquipShipInfoWinList final : public View {
 public:
  /// `tableRank` is the rank of the ship's table row, and `nowRigRank` that of its record.
  void initData(const Ref<proto_goods_info>& fitted, int tableRank, int nowRigRank);
  void choose(bool isChosen) { setActive("chooseImg", isChosen); }

  int skillId = 0;
  int allLv = 0;
  /// The ship's rank is too low for it.
  bool isLock = false;
  std::string equipPic;
  std::string equipName;
  std::string equipInfo;
  List<EquipEff> nowEffVos;
  /// The same as `nowEffVos` at the last level.
  List<EquipEff> nextEffVos;
};

}  // namespace pelundo
