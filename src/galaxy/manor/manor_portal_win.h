#pragma once

#include <cstdint>
#include <string>

#include "app/window.h"

namespace pelundo {

struct proto_team_info;
struct recv_get_planet_team_list;

/// One of the player's fleets: its captains, power and place. Only a stationed one may be the portal's far end.
class ItemManorPortalWinShipList final : public View {
 public:
  void initData(Ref<proto_team_info> team);
  /// Marks the row as the portal's far end, or takes the mark off.
  void choose(bool isChosen);

  Ref<proto_team_info> dataVo;
  std::string areaName;

 private:
  void lookAtTeam();
};

/// Where a portal is to lead: the player picks a stationed fleet of theirs, and the portal joins the chosen spot to it.
class ManorPortalWin final : public Window<ManorPortalWin> {
 public:
  void requestData(const ServerData& frame) override;
  void chooseTeam(ItemManorPortalWinShipList& row);

  int mapResId = 0;
  /// The area of the start spot: the one shown when the building list opened, kept though the map may move on.
  int mapAreaId = 0;
  int mapX = 0;
  int mapY = 0;
  /// The seconds the portal stands.
  int destroyTimeNum = 0;
  Handle<ItemManorPortalWinShipList> nowTeam;
  /// The team of the last choice, which outlives its row when the list is asked for again.
  Ref<proto_team_info> chosenTeam;

 private:
  void created() override;
  void started() override;
  void showTeams(const recv_get_planet_team_list& reply);
  void build();
};

/// The name of an area with a spot in it, as the player reads places: "Orion Reach(51,47)".
std::string placeName(int areaId, int mapX, int mapY);

}  // namespace pelundo
