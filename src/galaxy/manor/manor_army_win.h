#pragma once

#include "app/rows.h"
#include "app/window.h"
#include "protocol/164_manors.h"
#include "protocol/proto_rig_info.h"

namespace pelundo {

class ItemRigHero;
class ItemManorArmyWinArmyList;

/// The planet's own army, in teams of five: repairs, upgrades, patrols and support, paid in planet funds. The planet
/// window asks for it, opens it and hands it every reply and push that concern it.
class ManorArmyWin final : public Window<ManorArmyWin> {
 public:
  void refreshData() override;

  /// Draws the army of a 16413 reply, forgetting whatever the window showed before.
  void initData(const recv_get_planet_army& reply);
  void setAtuoRepairBack();
  /// Redraws the upgrade rows; the given ship's row plays the rank-up effect.
  void refreshRigUp(ItemRigHero* icon);
  /// The army push: each ship's card and team take its new record.
  void takeArmyPush(const List<Ref<proto_rig_info>>& ships);
  /// The server refused the repair that was started last: the ship is no longer shown as under repair.
  void repairRefused();

  void showRepairBox(ItemManorArmyWinArmyList& team);
  void showUpgradeBox(ItemManorArmyWinArmyList& team);
  void showPatrolBox(ItemManorArmyWinArmyList& team);
  /// Marks the ship as under repair at once, keeping what it was in case the server refuses.
  void startRepair(const Ref<proto_rig_info>& ship);
  /// Closes this window and the planet window.
  void closeBoth();

  int planetId = 0;
  int manorMoney = 0;
  Handle<ItemManorArmyWinArmyList> nowChooseTeamItem;
  List<Handle<ItemManorArmyWinArmyList>> allTeamItemVos;
  List<Handle<ItemRigHero>> allRigItemVos;

 private:
  void created() override;
  void started() override;

  std::int64_t repairingId = 0;
  Ref<proto_rig_repair_info> repairBefore;
};

/// One team of five.
class ItemManorArmyWinArmyList final : public View {
 public:
  static constexpr int kShips = 5;

  void initData(const List<Ref<proto_rig_info>>& ships);

  List<Ref<proto_rig_info>> rigVos;
  List<Handle<ItemRigHero>> rigItemVos;
  List<std::int64_t> userRigIdList;
  Ref<proto_rig_planet_info> infoVo;
  bool isRepair = false;
  bool isFree = false;

 private:
  bool isBusy() const;
  void bind();
  bool isBound = false;
};

/// A ship of the chosen team in the repair box.
class ItemManorArmyWinRepairList final : public View {
 public:
  void initData(Ref<proto_rig_info> ship);
  Ref<proto_rig_info> dataVo;
  float _repairSpeed = 0;
  float _nowHp = 0;

 private:
  void tick();
  void repair();
};

/// A ship of the chosen team in the upgrade box, beside its next rank.
class ItemManorArmyWinUpgradeList final : public View {
 public:
  void initData(Ref<proto_rig_info> ship);
  Ref<proto_rig_info> dataVo;

 private:
  void upgrade();
};

/// One direction in which a team may patrol.
class ItemManorArmyWinPatrolList final : public View {
 public:
  void initData(ItemManorArmyWinArmyList& team);
  int dir = 0;
  int teamNum = 0;
  Handle<ItemManorArmyWinArmyList> mainItem;
};

/// The ships in a direction, counted in whole teams.
int patrolTeams(const List<Ref<proto_rig_info>>& ships, int direction);
/// Hit points restored per second, and those shown, of a ship under repair.
float repairSpeed(const proto_rig_info& ship);
float repairedHp(const proto_rig_info& ship);

}  // namespace pelundo
