#pragma once

#include <map>

#include "app/window.h"
#include "config/table_row.h"
#include "dispatch/war/item_war_hero_list.h"
#include "dispatch/war/order.h"
#include "protocol/106_dispatch.h"

namespace pelundo {

struct shop_config;

/// The gate to every fight and march. Its opener fills the battle context in `Common`; here the player chooses up to
/// five captains or a parked team, and the window sends one start request and closes.
class WarWin final : public Window<WarWin> {
 public:
  static constexpr int kSlots = 5;

  void refreshData() override;
  /// Redraws the choice and asks the server for its price.
  void sendNeedBattleRes();
  void refreshBattlePoint();

  /// The areas on the way, with the target's last.
  List<int> roadList;
  int fromAreaId = 0;
  int toAreaId = 0;

 private:
  void closing() override;
  using Card = Handle<ItemWarHeroList>;

  // war_win.cpp: the life cycle, the checks and the order
  void started() override;
  void onUpdate() override;
  void requestData(const ServerData& frame) override;
  void makeInfoBox();
  void listGates();
  void readyGoBattle();
  bool passesChecks();
  bool asksForFullFleet();
  void goBattle();
  void leaveFor(std::string_view window);
  List<std::int64_t> getGoBattleHeroArrStr() const;
  // The parts of the information box are optional.
  void setInfo(std::string_view name, const std::string& text);
  void showInfo(std::string_view name, bool isShown);
  void setToggle(std::string_view name, bool isOn);
  bool isToggled(std::string_view name, bool ifAbsent) const;

  // war_win_captains.cpp: the list
  void bindCaptainList();
  void getHeroList(const recv_team_hero_list& reply);
  void loadHeroList(const List<Ref<proto_hero_info>>& captains);
  void refreshHero(const recv_team_ref_team& push);
  Card rowOfShip(std::int64_t userRigId) const;
  void changeSortType(bool isBySpeed);
  void sortHero();
  void chooseShipSort(int rigTypeId);
  bool passesFilter(const ItemWarHeroList& row) const;
  void onClickHero(const Card& row);
  void offerToFinishRepair(const ItemWarHeroList& row);
  void finishRepair(const recv_team_over_repair_rig& reply);
  void sendFinishRepair(std::int64_t userRigId, int price);

  // war_win_slots.cpp: slots, presets and parked teams
  void bindSlots();
  void flyIn(const Card& row);
  void flyOut(const Card& slot);
  Handle<Node> makeFlyingCopy(const ItemWarHeroList& card, const Node& from);
  void drawSlot(const Card& slot);
  void drawSlots();
  void markRows();
  void clearSlots();
  void readyByFirePower();
  void choosePreset(int number);
  void saveTeam();
  void setTeamMode(bool isOn);
  void getOutsideTeam(const recv_get_team_list& reply);
  void addTeamRow(const Ref<proto_team_info>& team);
  void chooseTeam(const Ref<proto_team_info>& team, View& row);

  // war_win_cost.cpp: price, route and quick-march items
  void bindCostControls();
  std::int64_t firePower() const;
  bool checkIsNowArea() const;
  void showStartOrRouteHint();
  void showTarget();
  void showNoCost();
  void showBanMarks();
  void showLeaderAndRoom(int previousLeader);
  void getNeedBattleRes(const recv_team_get_battle_res& reply);
  void showCost(std::string_view name, int& shown, int cost, std::int64_t owned);
  void getQuickWarItemList();
  void useQuickItem(const Ref<Goods>& item);
  void buyItemAndUse(RowRef<shop_config> row);
  /// The booster's name on its button; the button's wording stands alone in its middle while none is chosen.
  void showBoosterName();
  void setQuickItem(const Ref<Goods>& item);

  // war_win_formation.cpp
  void bindFormationBox();
  void getFormationList(Ref<recv_get_team_formation_list> reply);
  void tapFormation(int id);
  void chooseFormation(int id);
  Ref<proto_formation_info> nowFormationVo() const;
  void showFormationInfo();
  void showFormationBonuses(const proto_formation_info& formation);
  void dropMarker(int position, Vec2 point);

  Handle<Node> infoBox;
  Handle<Node> heroList;
  bool isMapBattle = false;
  bool hasPlainBox = false;  ///< The fight involves no journey.
  int nowChooseGatePlanetId = 0;
  bool hasSentChallenge = false;

  List<Card> allHeroVos;
  List<Card> slots;
  int nowWarHeroNum = 0;
  int maxWarHeroNum = 0;
  int nowRigTypeId = 0;
  bool isSortedBySpeed = false;
  bool isPowerAscending = false;
  bool isSpeedAscending = false;
  float preRigListY = 0;
  int nowTeamNum = 0;
  /// Gems taken from the player's record ahead of the reply, by ship.
  std::map<std::int64_t, int> paidForRepair;

  bool isShowMapTeam = false;
  Ref<proto_team_info> nowTeam;
  Handle<View> nowTeamRow;

  int needParticle = 0;
  int needGameMoney = 0;
  int leaderSlot = 0;
  bool isTipChooseRoad = true;
  Ref<Goods> readyUseItem;

  Ref<recv_get_team_formation_list> formations;
  int nowFormationId = 1;
};

}  // namespace pelundo
