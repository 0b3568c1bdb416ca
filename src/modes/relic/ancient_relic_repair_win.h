#pragma once

#include "app/window.h"
#include "fleet/cards/item_rig_hero.h"

namespace pelundo {

struct recv_fast_repair_rig;
struct recv_map_ui_probe_map_info;

/// A ship of the player's relic fleet, whose hit points count up each second while it is repaired.
class ItemAncientRelicRepairList final : public ItemRigHero {
 public:
  using ItemRigHero::initData;
  /// Starts the count from the card's ship: the hit points it has regained since its repair began.
  void initData();

  float _repairSpeed = 0;  ///< Hit points regained each second.

 private:
  void repairTimer();
  void showHp();
};

/// The ships of the player's fleet on the relic's map with their repairs, and a quick repair that finishes them all
/// for metal.
class AncientRelicRepairWin final : public Window<AncientRelicRepairWin> {
 public:
  AncientRelicRepairWin() { isCreatedAtMapSizeOne = true; }

  void requestData(const ServerData& frame) override;
  /// Asks for the fleet's ships, when the HUD has the fleet.
  void initData();
  void repairBack(const recv_fast_repair_rig& reply);

  List<Handle<ItemAncientRelicRepairList>> heroItemList;
  int _needMetal = 0;

 private:
  void created() override;
  void started() override;
  void getUserInfo(const recv_map_ui_probe_map_info& reply);
  void quickRepair();
};

}  // namespace pelundo
