#pragma once

#include "app/goods.h"
#include "app/view.h"
#include "config/table_row.h"
#include "protocol/proto_rig_info.h"

namespace pelundo {

struct magic_config;

/// One ship of the shipyard's list: its record turned into what every box of the window shows, and whether it can
/// rank up or have something strengthened now.
class ItemRigStrengthenList final : public View {
 public:
  /// Takes the record's values. Nested records that it lacks are made empty inside it.
  void setRecord(Ref<proto_rig_info> record);
  /// Redraws the row and works the flags out again, from what the player holds now; `maxStrengthenLv` is the highest
  /// level that equipment reaches.
  void initData(int maxStrengthenLv);

  std::int64_t _id = 0;
  int _rank = 0;
  int _rigTypeId = 0;
  std::string _rigName, _rigInfo, _rigBigPic;
  std::string _specialName1, _specialName2, _specialName3;
  float _specialNum1 = 0, _specialNum2 = 0, _specialNum3 = 0;
  float _specialNumNext1 = 0, _specialNumNext2 = 0, _specialNumNext3 = 0;
  float _atk = 0, _atkNext = 0;
  int _speed = 0, _speedNext = 0;
  float _hit = 0, _hitNext = 0;
  float _dodge = 0, _dodgeNext = 0;
  int _range = 0, _rangeNext = 0;
  int _maxHp = 0, _maxHpNext = 0;
  int _armyNum = 0, _armyNumNext = 0;
  int _pickNum = 0, _pickNumNext = 0;
  float _pickSpeed = 0, _pickSpeedNext = 0;
  int _armyHp = 0;
  float _armyAtk = 0, _armyHit = 0, _armyDodge = 0, _armyRange = 0;
  int _nowHp = 0;
  int _upGameMoney = 0;
  List<Ref<proto_drop_goods_info>> _matList;
  List<Ref<proto_goods_info>> _equipList;
  /// What unlocks at the next rank; the ship box fills it.
  List<Ref<proto_goods_info>> _equipListNext;
  List<Ref<proto_goods_info>> _getGoodsList;
  List<Ref<proto_goods_info>> _getRecastingGoodsList;
  int _getRecastingMoney = 0;
  std::string _heroPic;
  int _heroRank = 0;
  Ref<proto_rig_info> dataVo;
  RowRef<magic_config> magicConfigVo;

  bool _isAllowUp = true;
  /// Every unlocked piece of equipment is at the level that the rank asks.
  bool _isAllEquipUp = true;
  bool _isUpMatAllow = false;
  bool _isAllowStrengthen = true;
  bool _isAllowSkillUp = true;

 private:
  void showCaptain();
  void workOutRankUp();
  void workOutStrengthen(int maxStrengthenLv);
};

}  // namespace pelundo
