#pragma once

#include "battle/units/rig_head.h"

namespace pelundo {

class Battle;
class Rig;
struct proto_battle_army_info;
struct proto_battle_fire_skill_num;

/// One of the player's captains in the HUD: its hull, its skill and, in an invasion, its way back into the fight.
/// It is filled while hidden too, so it reaches its widgets by path.
class ItemBattleHeroHead final : public RigHead {
 public:
  explicit ItemBattleHeroHead(Battle& battle) : battle(battle) {}

  /// The id of its captain's unit; 0 while the head is empty.
  int teamId = 0;
  /// That unit, while this head is the chosen one.
  Handle<Rig> rig;

  void clearData();
  void initData(Rig& captain, const proto_battle_army_info& record, const std::string& rigPic);
  void changeHp(float hp) override;
  void isEnabled(bool isEnabled) override;
  bool leadsFormation() const { return state.isFormationLeader && state.nowHp > 0; }

  void chooseHero();
  void cancelChoose();

  /// -1 keeps the charges, and ends the cool-down.
  void initSkillNum(int num) override;
  void playAddSkillNum() override;
  void hideSkill() override;
  void takeSkillReply(const proto_battle_fire_skill_num& charges, int result);
  /// Asks for the skill if it is ready, even while an earlier request is unanswered.
  void restartAutoSkill();

  void setRepairMetalNum(int metal);
  void setReliveMoney(int money) { state.reliveNeedMoney = money; }
  void setReliveTime(int seconds);

 private:
  struct State {
    bool hasPortrait = false;
    bool isFormationLeader = false;
    int nowHp = 0;
    int maxHp = 0;
    int skillId = 0;
    int skillNum = 0;
    // Milliseconds.
    int coolTime = 0;
    int nowCoolTime = 0;
    /// An automatic use awaits its reply.
    bool isAllowAutoReady = false;
    int reliveNeedMoney = 0;
    int repairNeedMetalNum = 0;
    int reliveLastTime = 0;
  };

  void onCreate() override;
  void showSkill(std::string skillPic, int skillEquipId);
  bool isSkillReady() const { return state.nowCoolTime < 1 && state.skillNum > 0 && state.nowHp > 0; }
  void skillCoolTimer();
  void useSkill();
  void useSkillAuto();
  void sendSkill(bool isAuto);
  void showSkillTipBox(bool isShown);
  void showRepairState();
  void reliveTimer();
  void repairRig();

  Battle& battle;
  State state;
};

}  // namespace pelundo
