/*
 * Declares a window that keeps one ship's record and draws it in two panes, with detail boxes
 * filled on tap from the record or from the chosen slot.
 */
#pragma once

#include "app/contracts/fleet.h"
#include "app/window.h"

namespace pelundo {

class ItemEquipShipInfoWinList;
struct proto_goods_info;
struct proto_rig_base_info;

/// All about one ship, read-only. Show it with IncClass::showShipInfoWin.
class ShipInfoWin final : public Window<ShipInfoWin>, public IShipInfoWin {
 public:
  void showRigInfo(Ref<proto_rig_info> rig) override;

  // Set by showRigInfo and shared with the caller, not copied; the tap handlers dereference it.
  Ref<proto_rig_info> rigDataVo;
  Ref<Goods> rigGoodsVo;

 private:
  using Slot = ItemEquipShipInfoWinList;

  void created() override;
  void started() override;

  void showIdentity();
  void showBaseValues(const proto_rig_base_info& values);
  void showSpecialValues();
  void showPassiveSkills();
  void showPositionSkill();
  void loadEquip(const List<Ref<proto_goods_info>>& fittings);

  View& showOnly(std::string_view boxName);
  void showEquipBox(Slot& slot);
  void showSkillBox(Slot& slot);
  void showUavInfoBox();
  void showVideoBox();
  void openCoreDeviceWin();

  // Both panes are attached in created, so showRigInfo can only run after that.
  Handle<View> shipBox;
  Handle<View> infoBox;
  // The slot whose details were opened last; empty until the first tap.
  Handle<Slot> nowEquipItem;
};

}  // namespace pelundo
