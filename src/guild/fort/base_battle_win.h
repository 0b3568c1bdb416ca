#pragma once

#include "app/contracts/dispatch.h"
#include "app/window.h"
#include "guild/fort/fort_map.h"
#include "guild/fort/fort_zoom.h"
#include "protocol/152_fortress_battle.h"
#include "protocol/174_fortress_power.h"

namespace pelundo {

/// The fortress battle event of the cross-server index: a map of numbered positions joined by front lines, on which the
/// guilds of several servers fight for the positions while the event runs. It shows who holds each position, which
/// ones the player's guild may attack, the countdowns, the fire power that the player may still send, and the honour
/// ranks; and it leads to the dispatch window, the running battles, the battle arrays box and the repair dock. Every
/// request goes to the index server.
class BaseBattleWin final : public Window<BaseBattleWin, FortMap>, public IBaseBattleWin {
 public:
  static constexpr float kPowerPollSeconds = 5;

  void refreshData() override;
  void requestData(const ServerData& frame) override;
  void showEnemyBox(FortPosition& row) override;
  void openWarWin() override;
  void gotoTip() override;

  recv_get_battle_fort_list infoVo;
  recv_get_battle_fort_power powerVo;
  int usedPower = 0;
  int nowMyGameMoney = 0;
  float scaleNum = 1;
  FortZoom zoom;

 private:
  void created() override;
  void started() override;
  void closing() override;
  void destroyed() override;
  void clickCloseWin() override;
  void onUpdate() override;

  void requestList() override;
  void sendMembers(const FortPosition& row) override;
  int battleType() const override;
  bool isMine(const FortPosition& row) const override;
  std::string_view litLine() const override { return "Route_1"; }
  std::string_view darkLine() const override { return "Route_0"; }
  void showGuildMoney() override;

  void getBaseInfo(const recv_get_battle_fort_list& reply);
  void getMemberList(const recv_battle_fort_lib_get_user_list& reply);
  void refreshBaseInfo(const recv_battle_fort_lib_ref_battle_fort_info& push);
  void fireCool(const recv_get_battle_fort_power& reply);
  void buyFirePower();
  void loadLine();
  void showRanks(bool isUsers);
  void applyZoom();

  Handle<Node> dragBox;
  Handle<Node> movePanel;
  Handle<Node> lineBox;
  Handle<Node> positionBox;
  Handle<Node> bigBg;
};

}  // namespace pelundo
