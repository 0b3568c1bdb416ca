#pragma once

#include "app/contracts/battle.h"
#include "app/contracts/shared.h"
#include "app/window.h"
#include "battle/battle_field.h"
#include "protocol/102_battle.h"

namespace pelundo {

class BattleCamera;
class InvasionPanel;
class ItemBattleHeroHead;
class PlunderBox;
struct SideColor;

/// The battle scene: it shows the battle that the server describes, and sends the player's orders. The one object
/// outlives its scene: it is hidden between battles, and `initData` starts the next.
/// Each group of operations below has a source file of its own.
class Battle final : public PlainWindow<Battle>, public IBattle, public IChatLine, public BattleField {
 public:
  using ArmyList = List<Ref<proto_battle_army_info>>;

  std::int64_t battleId = 0;
  bool isIndex = false;
  List<Handle<ItemBattleHeroHead>> myHeroHeadList;
  Handle<ItemBattleHeroHead> nowTeamHead;
  Handle<BattleCamera> camera;

  // battle.cpp

  void initData() override;
  void requestData(const ServerData& frame) override;
  void mapChange() override;
  void mapMoveTo(Vec2 point, float seconds) override;
  void battleOverGetReport(std::int64_t endedId, bool isEndedIndex) override;
  /// The units that are left all belong to one player.
  bool checkBattleIsOver() const;
  Handle<Node> unitLayer() const override { return rigLayer; }
  Handle<Node> unitOfArmy(std::int64_t armyId) const override;
  /// For story dialogue: only this unit shows its talk bubble.
  void chooseRig(int armyId) override;
  void cancelAllTalk() override;

  // hud/battle_hud.cpp

  void showChatLine(const std::string& text) override;
  void showResNums(int gameMoney, int particle, int metal) override;
  void getRewardRes(float gameMoney, float particle, float metal, Handle<Rig> target) override;
  void setIsLookViewBattle(bool isLook) override;
  void refreshAncientRelicMp(float nowMp);
  /// The head that is bound to this captain's unit; 0 finds a free one.
  Handle<ItemBattleHeroHead> headOf(int teamId) const;

  // scene/battle_commands.cpp

  /// With false it clears every selection.
  void chooseMyAllRig(bool isAll);
  void closeAutoSkill();

 private:
  /// Hides the banner of a battle watched a few seconds after the loading screen has gone.
  void hideOnceSeen();
  /// Leaves for the scene before, and stays hidden for the next battle.
  bool mayClose() override { return active(); }
  void leave() override;
  void created() override;
  void started() override;
  void onStep() override { moveRigs(); }
  void onUpdate() override;
  void resetState();
  void requestBattle();
  void loadRes(const recv_get_battle_info& reply);
  void getReinforcements(const recv_battle_ref_team_info& wave);
  void refuseBattle(int textId);
  void leaveUndescribed();
  void battleTimer();
  void askWhoIsAlive();
  void checkIsDead(const recv_ref_battle_rig& reply);
  void openReport();
  void clickCloseWin();
  void leaveIfAllowed();
  /// Empties and hides the scene.
  void clearAway();

  void bindHud();
  void resetHud();
  void resetHeads();
  void showRoomChat();
  void showWinTip();
  void showMessage(int textId, bool isShown);
  void showModePanels();

  // scene/battle_setup.cpp
  /// Leaves out the units and their guns, rules, camps, players, effects and obstacles that a description holds absent.
  static void keepPresent(proto_battle_info& info);
  void startLoad(const proto_battle_info& info);
  void loadBattleMapInfo(const proto_battle_info& info);
  void readCamps(const proto_battle_info& info);
  void loadStation(const proto_battle_info& info);
  void loadFieldEffects(const proto_battle_info& info);
  void loadRule();

  // scene/battle_spawning.cpp
  void spawnReinforcements(const ArmyList& records);
  Task getBattleInfoList(ArmyList records);
  /// False when the record has no template.
  bool spawn(proto_battle_army_info& record);
  Handle<Rig> bringIn(const std::string& templateName, const proto_battle_army_info& record);
  void giveWaitingEffect(Rig& rig, proto_battle_army_info& record);
  void takeCommand(Rig& rig, const proto_battle_army_info& record, const std::string& rigPic);
  SideColor sideColorOf(const Rig& rig) const;
  void colorForSpectator();
  void finishSpawning();
  void frameTheFight();

  // scene/battle_replay.cpp
  void getBattleVideo(const recv_get_battle_video& video);
  void startLoadVideo(const recv_get_battle_video& video);
  void videoBattleOverTimer();
  Task videoActionList(List<Ref<recv_battle_action>> messages);
  Task videoArmyAction(List<Ref<recv_battle_ref_team_info>> waves);

  void bindCommands();
  void resetCommands();
  void showOrderSwitches(const recv_get_battle_info& reply);
  void showOrderButtons(bool isShown);
  void onMapClick();
  void moveChosenTo(Vec2 point);
  void chooseMoveTarget(Rig& target);
  void sendAgainst(const List<Handle<Rig>>& captains, Rig& target);
  void sendMoveTeam(send_battle_move_x_y order);
  void moveActionBack(const recv_battle_move_x_y& reply);
  void getSkillNum(const recv_battle_skill_hit& reply);
  void changeAutoBattle();
  void changeKeepFormation();
  void changeAutoUseSkill();
  void setAutoSkill(bool isOn);
  List<Handle<Rig>> livingCaptains() const;

  Handle<Node> mapSkillLayer;
  Handle<Node> miniMap;
  Handle<Node> messageBox;
  Handle<Node> heroActBox;
  Handle<PlunderBox> plunder;
  Handle<InvasionPanel> invasion;

  /// The id that the opener gave; the server may answer with another.
  std::int64_t enteredId = 0;
  int mapAreaId = 0;
  int battleTimeSecond = 0;
  List<BattleRule> ruleList;
  List<UserCampsVo> userCampsList;
  List<Ref<proto_battle_user_info>> userInfoVos;
  /// Effects on units that are yet to be made.
  List<Ref<proto_battle_eff_info>> battleEffectList;
  bool isFirstLoad = true;
  /// The first army list has been made, all of it.
  bool isArmyMade = false;
  /// A replay has reinforcements still to come.
  bool isHaveHelpArmy = false;
  /// The next frame may ask which units are alive.
  bool isCheckBack = false;
  bool isAllOrder = false;
  /// No move order awaits its reply.
  bool isAllowSendMove = true;
};

}  // namespace pelundo
