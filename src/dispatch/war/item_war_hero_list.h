#pragma once

#include "fleet/cards/item_rig_hero.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_rig_info.h"

namespace pelundo {

/// A captain's card in the dispatch window: a row of the list, or a slot. A slot shares the record of the row that it
/// was filled from, so the two never disagree on whether the ship can go.
class ItemWarHeroList final : public ItemRigHero {
 public:
  /// Gives a record the ship parts that the server left out.
  static void complete(proto_hero_info& captain);

  void show(const Ref<proto_hero_info>& captain, const std::string& lockReason);
  void redraw();
  void setChosen(bool isChosen);
  void finishRepair();

  proto_rig_info& ship() const { return *dataVo->user_rig_info; }
  bool hasShip() const { return dataVo->user_rig_id >= 1; }
  bool isFree() const { return dataVo->state == 0; }
  bool isRepairing() const;
  bool isRepairFree() const;
  bool canGo() const { return hasShip() && isFree() && !isRepairing() && !ship().is_kill; }
  bool isLock() const { return !lockTipsStr.empty(); }

  std::string lockTipsStr;
  bool isReady = false;  ///< The card is a slot.
  /// Of a slot: its captain's row. It is absent while the slot is empty.
  Handle<ItemWarHeroList> fromHero;

 private:
  void repairTimer();
  void drawRepair();
  void drawLock();

  bool isChosen_ = false;
};

}  // namespace pelundo
