#pragma once

#include "app/window.h"
#include "protocol/records.h"

namespace pelundo {

class MapItem;
struct recv_map_ui_probe;
struct recv_map_ui_probe_map_info;
struct recv_ref_team_rig_info;

/// The scouts' report on a map object that has no window of its own: what it carries, and its ships.
class NpcInfoWin final : public Window<NpcInfoWin> {
 public:
  void refreshData() override;
  void requestData(const ServerData& frame) override;

  // Attacks on the object as a planet or as a stargate. No control of the window leads to them.
  void atkPlanet();
  void atkGate();

 private:
  void started() override;
  void destroyed() override;

  void bindButtons();
  void chooseParts();
  std::string shownName() const;

  void showReport(const recv_map_ui_probe_map_info& report);
  void forgetVanished(const recv_map_ui_probe_map_info& report);
  void showIdentity();
  void showCargo(const recv_map_ui_probe_map_info& report);
  void showShips(const recv_map_ui_probe_map_info& report);
  void refreshShips(const recv_ref_team_rig_info& push);
  void offerPaidProbe(const recv_map_ui_probe& reply);

  void sendCheckAttack();
  void callBackArmy();
  void recall();
  void besiege(const std::function<bool()>& isWarAllowed);

  Ref<proto_map_info> dataVo;
  Handle<MapItem> openedFrom_;
};

}  // namespace pelundo
