/*
 * Drives one captain's head in the HUD: choosing the team, firing its skill, and repairing or
 * reviving it. `initData` fills `state` from the unit and the record, and the other methods change
 * that state and redraw the parts that depend on it. Skills are asked of the server, by a tap or
 * by the automatic timer, and `takeSkillReply` settles the charges and the cooldown. `clearData`
 * stops the timers and empties the head for reuse; a team id of 0 marks it as empty.
 */
#include "battle/hud/item_battle_hero_head.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/dialogs.h"
#include "app/prefs_name.h"
#include "app/skill_info.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "battle/battle.h"
#include "battle/hud/battle_settings.h"
#include "battle/units/rig.h"
#include "engine/tween.h"
#include "protocol/156_invasion.h"
#include "support/numbers.h"
#include "tables/equip_config.h"
#include "tables/skill_config.h"
#include "texts/battle/scene.h"
#include "ui/button.h"

namespace pelundo {
namespace {

constexpr int kSkillMount = 0;
// Given to `initSkillNum` in place of a count, it ends the cooldown and leaves the charges alone.
constexpr int kKeepCharges = -1;
// Both the timer's interval and the amount taken off at each tick, so the two must stay equal for
// the cooldown to keep real time.
constexpr int kCoolStepMilliseconds = 25;
constexpr float kDoubleClickSeconds = 0.3F;
constexpr float kPanSeconds = 0.3F;
constexpr float kChargeFadeSeconds = 2;

constexpr std::string_view kCoolTimer = "skillCoolTimer";
constexpr std::string_view kAutoTimer = "useSkillAuto";
constexpr std::string_view kReliveTimer = "reliveTimer";
constexpr std::string_view kDoubleClickTimer = "doubleClickTimer";

}  // namespace

void ItemBattleHeroHead::onCreate() {
  onTap("rigImg", [this] { chooseHero(); });
  // The portrait passes its tap on to the unit's picture, but only while the captain has hit
  // points.
  onClick("headBg/heroImg", [this] {
    if (state.nowHp > 0) get("rigImg")->click();
  });
  onClick("skillBt", [this] { useSkill(); });
  for (const auto button : {"repairBt", "timeBt"}) onTap(button, [this] { repairRig(); });
  for (const auto button : {"rigImg", "skillBt"}) onPress(button, [this](bool isDown) { showSkillTipBox(isDown); });
}

void ItemBattleHeroHead::clearData() {
  cancelTimers();
  state = {};
  teamId = 0;
  rig = nullptr;
  for (const auto part :
       {"repairBt", "timeBt", "chooseImg", "shipRankImg", "skillBt/lockImg", "addLab", "skillTipBox"}) {
    setActive(part, false);
  }
  setText("skillBt/skillNum", "x0");
  setFill("skillBt/coolImg", 1);
  setActive(false);
}

// The captain must have a mount 0, since the result of `findMount` is used without a check.
void ItemBattleHeroHead::initData(Rig& captain, const proto_battle_army_info& record, const std::string& rigPic) {
  const FirePoint& mount = *captain.findMount(kSkillMount);
  captain.heroHead = this;
  teamId = captain.id;
  // Replaces the whole state, so fields not named here go back to their defaults. The price of
  // revival is carried over from the old state, because it reaches the head apart from this
  // record.
  state = {.hasPortrait = !captain.heroPic.empty(),
           .isFormationLeader = captain.isFormationLeader,
           .maxHp = captain.maxHp,
           .skillId = mount.skillId,
           .skillNum = mount.skillNum,
           .coolTime = mount.coolTime,
           .nowCoolTime = mount.nowCoolTime,
           .reliveNeedMoney = state.reliveNeedMoney};

  setActive(true);
  setSprite("rigImg", rigPic);
  setSprite("headBg/heroImg", captain.heroPic);
  IncClass::setStarImg(get<Sprite>("shipRankImg"), record.rig_rank);
  setActive("teamLeaderTips", state.isFormationLeader);
  // Sets `nowHp`, which the next lines and `showRepairState` read, so it must come before them.
  changeHp(captain.nowHp);
  isEnabled(state.nowHp > 0);
  setActive("timeBt", false);
  showRepairState();
  // Outside a live battle the head stops here, with no skill shown and no automatic firing.
  if (!isLiveBattle()) return;
  showSkill(mount.skillPic, record.skill_equip_id);
  if (isTimerPending(kAutoTimer)) return;
  // The preference is read at every tick, so switching automatic skills on or off takes effect
  // within about a second.
  every(kAutoTimer, 0, 1, [this] {
    if (BattleSettings::isAutoSkill()) useSkillAuto();
  });
}

void ItemBattleHeroHead::changeHp(float hp) {
  state.nowHp = toInt(hp);
  setFill("hpPro", ratio(state.nowHp, state.maxHp));
}

void ItemBattleHeroHead::isEnabled(bool isEnabled) {
  get<Button>("rigImg")->setEnabled(isEnabled);
  get<Sprite>("headBg/heroImg")->grey = !isEnabled;
}

// Choosing

void ItemBattleHeroHead::chooseHero() {
  if (!state.hasPortrait) return;
  battle.chooseMyAllRig(false);
  battle.nowTeamHead = this;
  setActive("chooseImg", true);
  rig = battle.selectRig(teamId);
  if (rig) rig->chooseTeam();

  // The timer does nothing when it ends; while it is pending it marks a first tap. Another within
  // 0.3 seconds finds it and moves the map to the unit.
  if (!isTimerPending(kDoubleClickTimer)) {
    after(kDoubleClickTimer, kDoubleClickSeconds, [] {});
  } else if (rig) {
    battle.mapMoveTo(rig->position(), kPanSeconds);
  }
}

void ItemBattleHeroHead::cancelChoose() {
  setActive("chooseImg", false);
  if (rig) rig->cancelChoose();
  rig = nullptr;
}

// The skill

void ItemBattleHeroHead::showSkill(std::string skillPic, int skillEquipId) {
  if (state.skillId < 1) {
    skillPic = equip_config::GetObj(skillEquipId)->SkillPic;
    setFill("skillBt/coolImg", 1);
  } else {
    initSkillNum(state.skillNum);
  }
  setSprite("skillBt", skillPic);
  setActive("skillBt/lockImg", state.skillId == 0);
}

// A count replaces the charges and leaves the cooldown as it is. With none left the overlay is
// full; otherwise the cooldown timer is started unless it already runs.
void ItemBattleHeroHead::initSkillNum(int num) {
  if (num == kKeepCharges) {
    state.nowCoolTime = 0;
  } else {
    state.skillNum = num;
  }
  setText("skillBt/skillNum", IncClass::showCount(state.skillNum));
  if (state.skillNum < 1) return setFill("skillBt/coolImg", 1);
  if (!isTimerPending(kCoolTimer)) every(kCoolTimer, 0, kCoolStepMilliseconds / 1000.0F, [this] { skillCoolTimer(); });
}

// The overlay shows the share of the cooldown still to go: 1000 milliseconds take 40 ticks of 25,
// about one second.
void ItemBattleHeroHead::skillCoolTimer() {
  if (state.skillNum < 1) return setFill("skillBt/coolImg", 1);
  setFill("skillBt/coolImg", ratio(state.nowCoolTime, state.coolTime));
  if (state.nowCoolTime > 0) state.nowCoolTime -= kCoolStepMilliseconds;
}

// Stops both timers and puts the cooldown back to its full length. `initSkillNum` can start the
// cooldown timer again, but the automatic one starts only in `initData`.
void ItemBattleHeroHead::hideSkill() {
  cancelTimer(kCoolTimer);
  cancelTimer(kAutoTimer);
  setFill("skillBt/coolImg", 1);
  state.nowCoolTime = state.coolTime;
}

void ItemBattleHeroHead::playAddSkillNum() {
  const Handle<Node> gain = get("addLab");
  // Its motion starts again with each showing.
  gain->setActive(false);
  gain->setActive(true);
  gain->setAlpha(1);
  tween::fade(gain, 0, kChargeFadeSeconds);
}

// While the skill is merely cooling down the tap is ignored without a message; a missing skill or
// a lack of charges is told.
void ItemBattleHeroHead::useSkill() {
  if (!isSkillReady()) {
    if (state.skillId == 0) return IncClass::tipTextWin(text::CaptainHasNoSkill);
    if (state.skillNum < 1) IncClass::tipTextWin(text::NoSkillCharges);
    return;
  }
  if (!rig) chooseHero();
  // The cooldown starts before the server answers; a refusal sets it back to zero in
  // `takeSkillReply`.
  state.nowCoolTime = state.coolTime;
  if (!rig) return;
  sendSkill(false);
  battle.closeAutoSkill();
}

void ItemBattleHeroHead::useSkillAuto() {
  // `isAllowAutoReady` is true while an automatic request waits for its answer, so the one-second
  // timer does not send it again. It is set only if the skill is ready, since the left side is
  // tested first.
  if (isSkillReady() && !std::exchange(state.isAllowAutoReady, true)) sendSkill(true);
}

void ItemBattleHeroHead::restartAutoSkill() {
  state.isAllowAutoReady = false;
  useSkillAuto();
}

void ItemBattleHeroHead::sendSkill(bool isAuto) {
  Net::send(
      send_battle_skill_hit{.is_index = battle.isIndex, .battle_id = battle.battleId, .id = teamId, .is_auto = isAuto});
}

// A result other than 0 is a refusal: the cooldown is dropped and the reason shown. Otherwise an
// `add_num` of 0 starts the cooldown, and a positive one plays the gain and leaves the cooldown
// alone. With `add_num` 2 and `skill_num` 5 the head shows 5, since `skill_num` is the new total
// and not a difference.
void ItemBattleHeroHead::takeSkillReply(const proto_battle_fire_skill_num& charges, int result) {
  state.isAllowAutoReady = false;
  if (result != 0) {
    state.nowCoolTime = 0;
    return IncClass::tipResult(result);
  }
  if (charges.add_num == 0) state.nowCoolTime = state.coolTime;
  if (charges.add_num > 0) playAddSkillNum();
  initSkillNum(charges.skill_num);
}

void ItemBattleHeroHead::showSkillTipBox(bool isShown) {
  if (state.skillId < 1) return;
  setActive("skillTipBox", isShown);
  const auto skill = skill_config::GetObj(state.skillId);
  // The name of the first device that carries the skill is preferred to the skill's own.
  const auto device = equip_config::findFirst([&](const auto& row) { return row.SkillId == state.skillId; });
  setText("skillTipBox/skillNameLab", device ? device->EquipName() : skill->Name());
  setText("skillTipBox/skillTipLab", describeSkill(*skill));
}

// Repair and revival

void ItemBattleHeroHead::setRepairMetalNum(int metal) {
  state.repairNeedMetalNum = metal;
  showRepairState();
}

void ItemBattleHeroHead::setReliveTime(int seconds) {
  state.reliveLastTime = seconds;
  showRepairState();
  // A running countdown needs no second timer, as it reads the new time at its next tick.
  if (seconds > 0 && !isTimerPending(kReliveTimer)) every(kReliveTimer, 0, 1, [this] { reliveTimer(); });
}

// While revival is awaited neither button shows. After that, no metal owed shows the skill; 50
// owed at 0 hit points shows the repair; 50 owed with hit points left shows neither.
void ItemBattleHeroHead::showRepairState() {
  const bool isWaiting = state.reliveLastTime > 0;
  setActive("skillBt", !isWaiting && state.repairNeedMetalNum < 1);
  setActive("repairBt", !isWaiting && state.repairNeedMetalNum > 0 && state.nowHp < 1);
}

// From 2 the ticks show 1 and 0, and the third hides the time, brings back the skill or repair
// button and ends the timer. The time is then -1, which counts as not waiting.
void ItemBattleHeroHead::reliveTimer() {
  const bool isWaiting = state.reliveLastTime-- > 0;
  setActive("timeBt", isWaiting && state.nowHp < 1);
  if (isWaiting) return setText("timeBt/timeLab", Inter(text::RevivesIn, IncClass::secondToTime(state.reliveLastTime)));
  showRepairState();
  cancelTimer(kReliveTimer);
}

// While the captain waits to revive, money is offered; afterwards it is metal. The request is
// built at the tap, so confirming later sends the kind and amount of that moment. Each kind has
// its own preference for skipping the question.
void ItemBattleHeroHead::repairRig() {
  const bool isMoney = state.reliveLastTime > 0;
  const send_battle_revive request{
      .battle_id = battle.battleId, .my_id = teamId, .is_money = isMoney, .need_met = state.repairNeedMetalNum};
  IncClass::confirmUnlessSkipped(
      isMoney ? Inter(text::ConfirmRevive, state.reliveNeedMoney) : Inter(text::ConfirmBattleRepair, request.need_met),
      {this, [request] { Net::send(request); }},
      PrefsName::ofPlayer(isMoney ? PrefsName::IsNoTipInvadeRepairUseMoney : PrefsName::IsNoTipInvadeRepairUseMetal));
}

}  // namespace pelundo
