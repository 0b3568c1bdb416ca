#pragma once

#include <cstdint>
#include <string>

#include "app/window.h"
#include "support/list.h"

namespace pelundo {

struct Goods;
struct proto_rig_info;
struct recv_auto_repair;
struct recv_etie_repair_rig_line;
struct recv_get_repair_rig_list;
struct recv_over_repair_rig;

/// One damaged ship in the dock. Its hull rises a little every second while a bay mends it.
class ItemRepairList final : public View {
 public:
  /// Takes the ship's repair values from its record, as a new list brings them.
  void takeValues(const Ref<proto_rig_info>& ship);
  /// Draws the ship from the values taken.
  void initData();
  /// The buttons for a ship that waits, with automatic repair on or off.
  void showBt(bool isAuto);

  std::int64_t _id = 0;
  float _nowHp = 0;
  int _rigNeedTime = 0;
  int _rigTime = 0;
  int _needRepairItemNum = 0;
  int _needMetal = 0;
  float _repairSpeed = 0;
  bool _isRepair = false;
  Ref<proto_rig_info> dataVo;

 private:
  void onCreate() override;
  void onStart() override;
  void tick();
  void startRepair();
  void showItemCost();

  Ref<Goods> rigGoodsVo;
  std::string _heroPic;
  int _rigRank = 0;
};

/// The repair dock: every damaged ship, the bays that mend them, and the ways to finish a repair at once.
class RepairWin final : public Window<RepairWin> {
 public:
  void refreshData() override;
  void requestData(const ServerData& frame) override;

  /// Free bays over all bays, and every row drawn again.
  void showRepairNum();
  /// Puts the rows in repair on top, and lays the list out again.
  void reposition();

  int _nowRepairNum = 0;
  int _maxRepairNum = 0;
  bool _isAutoRepair = false;

 private:
  void created() override;
  void started() override;
  void closing() override;

  void showList(const recv_get_repair_rig_list& reply);
  void finished(const recv_over_repair_rig& reply);
  void switched(const recv_auto_repair& reply);
  void bayAdded(const recv_etie_repair_rig_line& reply);
  void payToFinish(std::int64_t shipId, int needMoney);
  void removeRow(std::int64_t shipId, bool withSound);
  void showTimes(int nowTimes, int maxTimes);
  void countDownFreeTimes();
  Handle<ItemRepairList> rowOf(std::int64_t shipId) const;

  List<Handle<ItemRepairList>> repairVos;
  int _needItemNum = 0;
  int _freeTimeNum = 0;
};

}  // namespace pelundo
