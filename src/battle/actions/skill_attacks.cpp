/*
 * Plays the attacks that strike in a way of their own, before ActionPlayer lets a weapon fire.
 * playSkillAttack looks up both units and answers true for played, false for a needed unit that is
 * not there, and nothing when the weapon is still to fire. The attack queue may try again after a
 * false, so a case that answers false must not have done anything yet.
 */
#include "battle/actions/skill_attacks.h"

#include "app/sound_name.h"
#include "battle/battle_field.h"
#include "battle/shots/movies.h"
#include "battle/skill_id.h"
#include "battle/units/rig.h"
#include "engine/tween.h"
#include "protocol/proto_battle_action_info.h"
#include "support/log.h"

namespace pelundo {
namespace {

constexpr float kIonRattle = 4;
constexpr float kIonRattleSeconds = 1;
constexpr float kDashOvershoot = 200;
constexpr float kDashSeconds = 1;
constexpr float kSlashDelay = 0.2F;
constexpr float kSlashSeconds = 0.3F;
constexpr float kShockSeconds = 1.5F;

// Undoes what dashThrough set; until it runs, isStopMove stays on.
void initItemPosi(Rig& rig) {
  rig.isStopMove = false;
  rig.endDashGlow();
}

void dashThrough(Rig& rig, Vec2 point) {
  const Vec2 from = rig.position();
  // The dash ends beyond its target: from (0, 0) through (300, 0) it goes on to (500, 0).
  const Vec2 to = point + directionOf(angleOf(point - from)) * kDashOvershoot;
  rig.isStopMove = true;
  rig.face(point);
  const auto glide = [&rig, from, to](float progress) {
    // Starts fast and slows down: halfway through the time the weight of `from` is 0.5 to the
    // fourth, 0.0625, so some 94% of the way is done.
    rig.node().setPosition(glm::mix(to, from, std::pow(1 - progress, 4.0F)));
  };
  tween::run(rig.node(), TweenKind::Move, kDashSeconds, glide, {.onDone = {&rig, [&rig] { initItemPosi(rig); }}});
}

// The record is taken by value, so that the coroutine still holds it after the wait.
Task effectSkill33(Rig& target, Action record) {
  co_await waitSeconds(kSlashDelay);
  target.field.playSound(SoundName::Skill_33);
  target.changeHp(static_cast<float>(record->hit_hp));
  FrameMovie::show("ItemSkillEffect033_2", target, kSlashSeconds);
  if (record->is_kill) target.readyDead();
}

void shock(Rig& target, const Action& record) {
  target.field.playSound(SoundName::Skill_10);
  target.changeHp(static_cast<float>(record->hit_hp));
  FrameMovie::show("ItemSkillEff022", target, kShockSeconds);
}

// The blast is complete whoever is left to take it, so it is never tried again.
void blowMine(BattleField& field, const Action& record) {
  const FireOrder blast = field.actions->orderOf(record);
  if (const Handle<Rig> mine = field.selectRig(record->send_id)) {
    mine->readyDead();
  } else {
    logInfo("Mine {} is not on the map", record->send_id);
  }
  blast.landAll(nullptr);
}

}  // namespace

std::optional<bool> playSkillAttack(BattleField& field, const Action& record) {
  const Handle<Rig> sender = field.selectRig(record->send_id);
  const Handle<Rig> target = field.selectRig(record->target_id);
  const bool hasTarget{target};
  switch (record->skill_id) {
    case SkillId::Ram:
      if (sender && target) sender->ram(field.actions->orderOf(record));
      return sender && target;
    case SkillId::IonField:
      // The shake is an extra: with no value returned, the weapon fires as well, target or not.
      if (target) target->shake(kIonRattle, kIonRattleSeconds);
      return std::nullopt;
    case SkillId::Mine:
    case SkillId::HiddenMine: blowMine(field, record); return true;
    case SkillId::Dash:
      // A missing sender costs only the glide; the target is struck all the same, and its absence
      // alone makes the attack fail.
      if (sender && target) dashThrough(sender, target->position());
      if (target) target->launch(effectSkill33(target, record));
      return hasTarget;
    case SkillId::PassiveBoost:
      // The record's time is in milliseconds: 1500 shows the effect for 1.5 seconds.
      if (target) FrameMovie::show("ItemSkillEff007", target, static_cast<float>(record->time) / 1000);
      return hasTarget;
    case SkillId::PassiveShock:
      if (target) shock(target, record);
      return hasTarget;
    default: return std::nullopt;
  }
}

}  // namespace pelundo
