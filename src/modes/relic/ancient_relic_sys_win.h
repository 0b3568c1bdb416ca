#pragma once

#include "app/contracts/modes.h"
#include "app/contracts/shared.h"
#include "app/window.h"
#include "config/table_row.h"
#include "tables/map_area_block_config.h"

namespace pelundo {

struct recv_out_ancient_map;

/// The HUD of the ancient relic, in the place of the ordinary one while the map shows the relic's area: the event's
/// score, energy, attacks and clock; where the player's fleet is and what it is doing; the danger and income of the
/// block under the view; the ways into the relic's side windows, whose replies it hands on to them.
class AncientRelicSysWin final : public Window<AncientRelicSysWin>, public IAncientRelicSysWin, public IChatLine {
 public:
  AncientRelicSysWin() { isCreatedAtMapSizeOne = true; }

  static constexpr float kNearDistance = 3.5F;
  static constexpr float kJumpDistance = 3000;

  void requestData(const ServerData& frame) override;
  /// The event's labels and the resource bar, then a tick.
  void refreshData() override;
  void gotoMyTeamLocation() override;
  /// The last line of the chat, its players' words already escaped.
  void showChatLine(const std::string& text) override;

  /// The once-a-second work: energy, the next attack, the event's end, the hired fleet, skills, the fleet's state,
  /// the repair mark.
  void timer();
  /// The energy now, counted on from the server's last figure, at most the most.
  float nowMp() const;
  void giveUpGame();
  void exitGame(bool isClicked);

  int nowLookMapX = 0;
  int nowLookMapY = 0;
  float nowMyTeamX = 0;
  float nowMyTeamY = 0;
  float preMyTeamX = 0;
  float preMyTeamY = 0;
  RowRef<map_area_block_config> nowLookMapAreaBlockConfigVo;
  RowRef<map_area_block_config> nowTeamMapAreaBlockConfigVo;
  int _myTeamMaxRank = 0;
  int _speedTime = 0;
  int _shieldTime = 0;
  float _teamBuffNum = 0;

 private:
  void started() override;
  void onUpdate() override;

  void bindButtons();
  // Numbers.
  void showEnergy(int now);
  void showNextAttack(int now);
  void showEventEnd(int now);
  void showHiredFleet();
  void showSkillTimes(int now);
  void showRepairMark(int now);
  // The fleet.
  void followFleet();
  void pointToFleet();
  void showViewBlock();
  void updateMaxRank();
  void showFleetState();
  void gotoMyTeamLocationTimer();
  void goBattle();
  void exitGameMap(const recv_out_ancient_map& reply);
};

}  // namespace pelundo
