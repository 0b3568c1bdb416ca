/*
 * Turns a list of timed buff records into changes on one unit. Each record first changes motion or
 * visibility, and then, if effects are switched on, gets a picture, while those that alter speed
 * are also copied for a ticking countdown. Named timers undo the lasting changes, so a renewed
 * buff can find or cancel the timer of the one before. Pictures are kept in one list, so that a
 * full reload can clear them before the new list is applied.
 */
#include "app/amounts.h"
#include "app/prefs_name.h"
#include "app/sound_name.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "battle/battle_field.h"
#include "battle/shots/movies.h"
#include "battle/skill_id.h"
#include "battle/units/rig.h"
#include "engine/tween.h"
#include "platform/preferences.h"
#include "protocol/present.h"
#include "protocol/proto_battle_army_eff_info.h"
#include "ui/label.h"

namespace pelundo {
namespace {

/// A buff that is shown by an effect on its unit for as long as it lasts.
struct BuffLook {
  int skillId;
  std::string_view effect;
  std::string_view sound = {};
};

// The lookup takes the first entry for a skill, so a second entry for the same one would not be
// reached. A skill without an entry shows nothing here.
constexpr BuffLook kBuffLooks[] = {
    {SkillId::Stasis, "ItemSkillEff006"},
    {SkillId::Afterburner, "ItemSkillEff007"},
    {SkillId::BoughtBoost, "ItemSkillEff007"},
    {SkillId::IronWall, "Skill_10"},
    {SkillId::Overload, "Skill_11", SoundName::Skill_11},
    {SkillId::Jamming, "ItemSkillEff015"},
    {SkillId::Evasion, "ItemSkillEff016", SoundName::Skill_6},
    {SkillId::PassiveEvasion, "ItemSkillEff016", SoundName::Skill_6},
    {SkillId::RepairCloud, "ItemSkillEff018"},
    {SkillId::Ram, "ItemSkillEff019"},
    {SkillId::ShockWave, "ItemSkillEff022"},
    {SkillId::Lance, "ItemSkillEff024_3"},
    {SkillId::GravityWell, "Skill_27", SoundName::Skill_27},
    {SkillId::HuntersMark, "ItemSkillEff031"},
};

constexpr std::string_view kStackPicture = "ItemSkillEff026";
constexpr std::string_view kDashGlow = "ItemSkillEffect033_1";
/// An aura's picture has this radius, and is drawn a tenth beyond the unit's range.
constexpr float kAuraRadius = 512;
constexpr float kAuraMargin = 1.1F;

constexpr std::string_view kHoldTimer = "restoreMoveTimer";
constexpr std::string_view kSpeedTimer = "speedTimer";
constexpr std::string_view kStackTimer = "skill26EffTimer";
constexpr std::string_view kStealthTimer = "hideArmyTimer";
constexpr std::string_view kScanTimer = "checkHideArmy";

// Must match the one-second period that `addBuff` gives the speed timer, since each tick takes
// this much off every buff's remaining time.
constexpr int kSpeedTickMilliseconds = 1000;
/// Above this speed multiplier a unit turns on the spot.
constexpr float kJumpSpeed = 30;
constexpr float kJumpTurn = 40;

constexpr float kGhostAlpha = 0.45F;
constexpr float kCloakSeconds = 1.5F;
constexpr float kUncloakSeconds = 1;
constexpr float kScanSeconds = 0.5F;

float secondsOf(const proto_battle_army_eff_info& buff) { return static_cast<float>(buff.time) / 1000; }

}  // namespace

void Rig::reloadBuffs(const BuffList& effList) {
  for (const Handle<Node>& picture : std::exchange(allBuffList_, {})) {
    if (picture) picture->destroy();
  }
  addBuff(effList);
}

void Rig::addBuff(const BuffList& effList) {
  if (effList.any([](const auto& buff) { return buff && buff->skill_id == SkillId::Momentum; })) {
    skill26EffNum_ = 0;
    cancelTimer(kStackTimer);
  }
  // Drops the handles of pictures that have ended by themselves, so that the list does not grow
  // with every buff.
  allBuffList_.removeIf([](const Handle<Node>& picture) { return !picture; });
  // The new list replaces the earlier speed buffs rather than adding to them.
  speedBuffList_.clear();
  // Buffs that the list holds absent are left out.
  for (const Ref<proto_battle_army_eff_info>& buff : present(effList)) {
    guard("a buff", [&] {
      // A copy, since its time is counted down and one record may serve several units.
      if (buff->speed_pro != 0) speedBuffList_.push_back(makeRef(*buff));
      applyBuff(*buff);
      if (Common::isShowEffect) showBuff(*buff);
    });
  }
  // A timer that is already running picks up the new list at its next tick. If that list is empty,
  // the same tick sets the speed back to normal and stops the timer, so nothing needs doing here.
  if (!speedBuffList_.empty() && !isTimerPending(kSpeedTimer)) every(kSpeedTimer, 0, 1, [this] { speedTimer(); });
}

// What a buff does to the unit's motion and visibility, which no display setting may change.
void Rig::applyBuff(const proto_battle_army_eff_info& buff) {
  switch (buff.skill_id) {
    case SkillId::Stasis:
      isStopMove = true;
      // Without this, the timer of an earlier stasis could release the unit before the new one is
      // over.
      cancelTimer(kHoldTimer);
      return after(kHoldTimer, secondsOf(buff), [this] { isStopMove = false; });
    case SkillId::SilentRunning:
    case SkillId::Cloak:
    case SkillId::HiddenMine: return hideArmy(secondsOf(buff));
    case SkillId::Scanner:
      if (!isTimerPending(kScanTimer)) every(kScanTimer, 0, kScanSeconds, [this] { checkHideArmy(); });
  }
}

void Rig::showBuff(const proto_battle_army_eff_info& buff) {
  switch (buff.skill_id) {
    case SkillId::MissileStorm: {
      const Handle<Node> picture = ensureBuffPicture(node(), "ItemSkillEff025");
      if (buff.time > 0) picture->destroyAfter(secondsOf(buff));
      return;
    }
    case SkillId::Momentum:
      // The picture must be there first, since `changeStacks` writes the count into it. `addBuff`
      // has set the count to zero, so a list with three such records ends at 3.
      ensureBuffPicture(node(), kStackPicture);
      changeStacks(1);
      if (buff.time > 0) after(kStackTimer, secondsOf(buff), [this] { changeStacks(-1); });
      return;
    case SkillId::Dash: return ensureBuffPicture(movie, kDashGlow)->setActive(true);
    case SkillId::Aura: return showAura("ItemSkillEff2224");
    case SkillId::Scanner: return showAura("ItemSkillEff2225");
    default: return showBuffMovie(buff);
  }
}

void Rig::showBuffMovie(const proto_battle_army_eff_info& buff) {
  const auto look = std::ranges::find(kBuffLooks, buff.skill_id, &BuffLook::skillId);
  if (look == std::end(kBuffLooks)) return;
  // Ramming gets no time limit, so its effect is not ended by the record's time.
  const auto seconds = buff.skill_id == SkillId::Ram ? std::nullopt : std::optional(secondsOf(buff));
  const Handle<FrameMovie> effect = FrameMovie::show(look->effect, *this, seconds);
  if (!effect) return;
  if (buff.skill_id == SkillId::Lance) effect->dependOn({this});
  allBuffList_.push_back(effect->node());
  field.playSound(look->sound);
}

Handle<Node> Rig::ensureBuffPicture(Node& parent, std::string_view name) {
  // Found by name, so a repeated buff reuses its picture and does not list it twice.
  if (const Handle<Node> existing = parent.find(name)) return existing;
  allBuffList_.push_back(field.addEffect(name, parent));
  return allBuffList_.back();
}

void Rig::showAura(std::string_view name) {
  // Both kinds of aura share this one handle, so the first shown keeps its place while it exists.
  if (atkRangeMovie) return;
  atkRangeMovie = ensureBuffPicture(node(), name);
  // With a range of 640 the scale is 640 * 1.1 / 512 = 1.375. It is set once and does not follow
  // later changes of the range.
  atkRangeMovie->setScale(atkRange * kAuraMargin / kAuraRadius);
}

void Rig::changeStacks(int change) {
  skill26EffNum_ += change;
  const Handle<Node> picture = find(kStackPicture);
  if (!picture) return;
  picture->get<Label>("numLab")->setText(IncClass::showCount(skill26EffNum_));
  if (skill26EffNum_ == 0) picture->destroy();
}

void Rig::endDashGlow() {
  if (const Handle<Node> glow = movie->find(kDashGlow)) glow->destroy();
}

// The multiplier is rebuilt from 1 at every tick, so buffs add up and an ended one leaves no
// trace. A buff of 3000 ms with `speed_pro` 2 gives 3 on the first two ticks, with 2000 and then
// 1000 ms left, and is dropped on the third.
void Rig::speedTimer() {
  speedBuffList_.removeIf([](const auto& buff) { return buff->time <= kSpeedTickMilliseconds; });
  addSpeed_ = 1;
  for (const Ref<proto_battle_army_eff_info>& buff : speedBuffList_) {
    buff->time -= kSpeedTickMilliseconds;
    addSpeed_ += buff->speed_pro;
  }
  rotationSpeedAdd_ = addSpeed_ > kJumpSpeed ? kJumpTurn : 0;
  if (speedBuffList_.empty()) cancelTimer(kSpeedTimer);
}

// The viewer's own camp sees a ghost that keeps its name, while others see the body fade out
// entirely. A further stealth buff starts the time afresh.
void Rig::hideArmy(float seconds) {
  if (!rigPic) return;
  isHide = true;
  const bool isFriend = camps == field.userCamps;
  tween::fade(movie, isFriend ? kGhostAlpha : 0, kCloakSeconds);
  showBadges(isFriend);
  if (nameLab && !isFriend) nameLab->setActive(false);
  cancelTimer(kStealthTimer);
  after(kStealthTimer, seconds, [this] { hideArmyTimer(); });
}

void Rig::hideArmyTimer() {
  isHide = false;
  // Forgets the last scan, so that the next stealth starts as undetected.
  isBeCheckHide_ = false;
  tween::fade(movie, 1, kUncloakSeconds);
  showBadges(true);
  if (nameLab) nameLab->setActive(platform::preferences().getInt(PrefsName::IsShowRigName, 1) == 1);
}

void Rig::checkHideArmy() {
  for (const Handle<Rig>& other : field.allRigList) {
    if (!other || other.get() == this || !other->isHide || other->camps == camps) continue;
    const bool isInRange = glm::distance(position(), other->position()) <= atkRange;
    // The flag on the other unit holds the last result, so a fade starts only when it enters or
    // leaves range, not at every scan.
    if (isInRange == std::exchange(other->isBeCheckHide_, isInRange)) continue;
    // Out of range, units of the viewer's camp and the viewer's own units return to the ghost, not
    // to nothing, as they were visible to the viewer all along.
    const bool isSeen = isInRange || other->camps == field.userCamps || other->userId == Common::userId;
    tween::fade(other->movie, isSeen ? kGhostAlpha : 0, kScanSeconds);
  }
}

}  // namespace pelundo
