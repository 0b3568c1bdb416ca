#pragma once

#include "app/window.h"

namespace pelundo {

class ItemRigHero;
struct proto_hire_team_info;
struct proto_rig_info;
struct recv_ancient_ref_sort_recruit_team;
struct recv_get_hire_team_list;

/// The fleet hired for the relic. Without one it offers a fleet of each rank for gems; with one it shows its ships and
/// offers to raise its rank for the difference in price, to draw new ships of the same rank for credits, and to
/// switch its repairs by itself on or off.
class AncientRelicShipsWin final : public Window<AncientRelicShipsWin> {
 public:
  AncientRelicShipsWin() { isCreatedAtMapSizeOne = true; }

  void getTeamInfo(const recv_get_hire_team_list& reply);
  void refreshTeamList(const recv_ancient_ref_sort_recruit_team& reply);
  /// Shows the first five ships of the hired fleet and the prices of what can be done with it.
  void initTeam(const List<Ref<proto_rig_info>>& ships);

  List<Handle<ItemRigHero>> rigItemList;
  List<Ref<proto_hire_team_info>> teamRankVos;
  int _nowRank = 0;
  int _nowRefreshNeedGameMoney = 0;
  int _nowUpRankNeedMoney = 0;
  int _nowRepairNeedMetal = 0;

 private:
  void created() override;
  void started() override;
  void showOffer(int box, const proto_hire_team_info& offer);
  void buyRig(int box);
  void upTeamRank();
  void refreshTeam();
  void repairTeam();
};

}  // namespace pelundo
