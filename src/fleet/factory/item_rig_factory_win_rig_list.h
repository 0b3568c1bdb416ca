#pragma once

#include <string>

#include "app/rows.h"
#include "protocol/proto_make_rig_info.h"
#include "protocol/proto_rig_info.h"

namespace pelundo {

/// One ship that the factory can build: its picture, its blueprints, whether the factory is high enough for it, and a
/// red point when the player can pay for one now.
class ItemRigFactoryWinRigList final : public BaseItem {
 public:
  /// Takes the ship's values from its list record. A ship without a craft record is given an empty one.
  void setRecord(Ref<proto_make_rig_info> record);
  /// Draws the row and works out the lock and the red point from what the player holds now. `buildLv` is the
  /// factory's level, or below 0 when none is known: then nothing is locked.
  void initData(int buildLv);
  void choose(bool isChosen);

  Ref<proto_make_rig_info> _brVo;
  Ref<proto_rig_info> dataVo;
  int _rigId = 0;
  int _rigSortId = 0;
  int _rigTypeId = 0;
  std::string _rigName;
  std::string _rigBigPic;
  int _buildLv = 0;
  int _makeGameMoney = 0;
  int _makeMetal = 0;
  List<Ref<proto_drop_goods_info>> _matList;
  int _nowNum = 0;
  bool _isLock = false;
  bool _isAllowMake = false;
};

}  // namespace pelundo
