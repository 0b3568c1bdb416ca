#pragma once

#include "app/contracts/dispatch.h"
#include "app/window.h"

namespace pelundo {

class ItemBattleListWinBattleList;
struct proto_mission_info;
struct recv_get_area_world_camp_fort_list;
struct recv_get_mass_list;
struct recv_get_mission_list;
struct recv_ref_mission_list;

/// The panel that slides in from the right: the fleets that are out, the guild's rallies and the area's fortresses.
/// Common::autoOpenBattleListType is the tab that it shows.
class BattleListWin final : public PlainWindow<BattleListWin>, public IBattleListWin {
 public:
  bool showsGatherings() const override;
  void refreshData() override;
  void requestData(const ServerData& frame) override;

  /// The power and hulls of one fleet's ships.
  void showRigList(const proto_mission_info& mission);
  void hideRigList();

 private:
  void closing() override;
  using FleetRow = Handle<ItemBattleListWinBattleList>;

  void created() override;
  void started() override;

  void openTab(int tab);
  void slideOut();

  void showMissions(const recv_get_mission_list& reply);
  void updateMissions(const recv_ref_mission_list& reply);
  void showCount(int nowNum, int maxNum);
  FleetRow findRow(std::int64_t missionId) const;
  FleetRow showMission(const Ref<proto_mission_info>& mission);
  void showGatherings(const recv_get_mass_list& reply);
  void showFortresses(const recv_get_area_world_camp_fort_list& reply);

  void fitShipInfoBox();

  Handle<Node> moveBox;
  Handle<Node> battleList;
  Handle<Node> gatherList;
  Handle<Node> shipInfoBox;
  float shipInfoBoxHeight = 0;  ///< The height of the ships' box in the layout, with the most ships.
  Vec2 shipInfoBoxPivot{0.5F};
  float shipListHeight = 0;  ///< The height of the ships' list in the layout: the most that the ships are given.
};

}  // namespace pelundo
