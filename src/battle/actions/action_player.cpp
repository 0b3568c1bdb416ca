/*
 * Plays the battle records that the server sends. Both entry points drop absent entries first,
 * then play sorts the records by type: moves and skills act at once, attacks wait in actionList_.
 * The coroutine fireAction takes attacks from the front and gives them to doFireAction, which asks
 * playSkillAttack before it lets the sender's weapon fire. An attack that cannot be played yet
 * holds up all those behind it. The skill code builds its hits with hitOf and orderOf from here
 * too.
 */
#include "battle/actions/action_player.h"

#include "app/state/data.h"
#include "battle/actions/skill_attacks.h"
#include "battle/actions/skill_cast.h"
#include "battle/battle_field.h"
#include "battle/units/rig.h"
#include "protocol/102_battle.h"
#include "protocol/present.h"

namespace pelundo {
namespace {

// Turns the queue takes before it pauses: a backlog of 120 attacks that all succeed goes in runs
// of 50, 50 and 20.
constexpr int kRecordsPerTick = 50;
/// How often, in the whole battle, the queue waits for a unit that is not on the map yet.
constexpr int kRetries = 5;
constexpr float kRetrySeconds = 0.5F;
/// Where a weapon fires from that the unit does not carry.
constexpr int kLooseMount = 99;

bool hitsAtOnce(int weaponType) {
  return weaponType == WeaponType::Direct || weaponType == WeaponType::DefAtk || weaponType == WeaponType::AOE;
}

/// The records that are there, and in each only the entries that are there, down to the targets of targets.
List<Action> presentRecords(const List<Action>& records) {
  List<Action> found = present(records);
  for (const Action& record : found) {
    // The lists are replaced in the record itself, so everyone who shares it sees the shortened
    // ones. The recursion ends at an empty target_list.
    record->eff_list = present(record->eff_list);
    record->battle_eff_list = present(record->battle_eff_list);
    record->target_list = presentRecords(record->target_list);
  }
  return found;
}

/// An entry of a skill's target list that is an action of its own.
bool isSeparate(const Action& entry, const Action& skill) {
  // SkillCast leaves out the entries that are actions of another sender or not of type AOE. They
  // all pass this test, so none of them is lost.
  return entry->send_id != skill->send_id ||
         (entry->action_type > ActionType::None && entry->weapon_type != WeaponType::AOE);
}

}  // namespace

void ActionPlayer::onEnable() { launch(fireAction()); }

void ActionPlayer::battleAction(const recv_battle_action& message) {
  for (const Action& record : presentRecords(message.action_list)) {
    guard("a battle action", [&] {
      // play has no case for buffs, so they are dealt with here, for live battles alone.
      if (record->action_type == ActionType::Buff) addBuff(record);
      if (record->action_type == ActionType::Skill) playSeparateEntries(record);
      play(record);
    });
  }
}

void ActionPlayer::videoAction(const recv_battle_action& message) {
  for (const Action& record : presentRecords(message.action_list)) guard("a replayed action", [&] { play(record); });
}

void ActionPlayer::play(const Action& record) {
  switch (record->action_type) {
    case ActionType::Move: return doMoveAction(record);
    case ActionType::Attack: return addFireAction(record);
    case ActionType::Skill: return useSkill(record);
  }
}

void ActionPlayer::playSeparateEntries(const Action& skill) {
  for (const Action& entry : skill->target_list.filter([&](const Action& each) { return isSeparate(each, skill); })) {
    // These bypass the queue: they are played now, and one that lacks a unit is not tried again.
    if (entry->action_type == ActionType::Attack) doFireAction(entry);
    if (entry->action_type == ActionType::Skill) useSkill(entry);
  }
}

void ActionPlayer::doMoveAction(const Action& record) {
  if (const Handle<Rig> sender = field_.selectRig(record->send_id)) sender->moveTo({record->move_x, record->move_y});
}

void ActionPlayer::useSkill(const Action& record) { SkillCast(field_, record).play(); }

void ActionPlayer::addBuff(const Action& record) {
  if (const Handle<Rig> target = field_.selectRig(record->target_id)) target->reloadBuffs(record->eff_list);
}

void ActionPlayer::addFireAction(Action record) { actionList_.push_back(std::move(record)); }

Task ActionPlayer::fireAction() {
  for (;;) {
    for (int pass = 0; pass < kRecordsPerTick && !actionList_.empty(); ++pass) {
      // Stays true if the attack throws, so a broken record is dropped instead of being tried
      // again.
      bool isDone = true;
      guard("an attack", [&] { isDone = doFireAction(actionList_.front()); });
      // checkNum_ is not set back after a success. One attack can use up all 5 waits, 2.5 seconds
      // in total; from then on, an attack that fails is dropped at its first try.
      if (isDone || checkNum_ >= kRetries) {
        actionList_.pop_front();
      } else {
        ++checkNum_;
        // The record stays at the front meanwhile, which keeps the order of the attacks.
        co_await waitSeconds(kRetrySeconds);
      }
    }
    // Also reached with an empty queue; without this pause the endless loop would never give up
    // control.
    co_await waitSeconds(Data::waitFixTime);
  }
}

bool ActionPlayer::doFireAction(const Action& record) {
  // A value means that the skill has dealt with the record, played or not. No value leaves it to
  // the weapon.
  if (const std::optional<bool> isPlayed = playSkillAttack(field_, record)) return *isPlayed;
  // Must precede fireWeapon, because it may change the send_position from which orderOf takes the
  // mount.
  if (!mountLooseWeapon(record)) return false;
  fireWeapon(record);
  return true;
}

bool ActionPlayer::mountLooseWeapon(const Action& record) {
  // No equipment named: the record's own send_position stands.
  if (record->send_equip_id < 1) return true;
  record->send_position = kLooseMount;
  const Handle<Rig> sender = field_.selectRig(record->send_id);
  if (!sender) return false;
  if (!sender->findMount(kLooseMount)) {
    FirePoint mount{.position = kLooseMount};
    mount.equip(record->send_equip_id);
    sender->addMount(std::move(mount));
  }
  return true;
}

void ActionPlayer::fireWeapon(const Action& record) {
  const Handle<Rig> sender = field_.selectRig(record->send_id);
  // A projectile needs both ends. Without them the hit lands directly, so that the record still
  // has its result.
  if (!sender || !field_.selectRig(record->target_id) || hitsAtOnce(record->weapon_type)) return directHit(record);
  FireOrder order = orderOf(record);
  switch (record->weapon_type) {
    case WeaponType::Bullet: return sender->fireBullet(std::move(order));
    case WeaponType::Laser: return sender->fireLaser(std::move(order));
    // Only a missile is given the record's own effects to carry; weapon types without a case fire
    // nothing.
    case WeaponType::Missile: order.hit.effList = record->eff_list; return sender->fireMissile(std::move(order));
  }
}

// The entries take the values of the record, not their own.
void ActionPlayer::directHit(const Action& record) {
  hitOf(record).land();
  for (const Action& entry : record->target_list) HitRig::of(*record, field_.selectRig(entry->target_id)).land();
}

HitRig ActionPlayer::hitOf(const Action& record) const {
  return HitRig::of(*record, field_.selectRig(record->target_id));
}

FireOrder ActionPlayer::orderOf(const Action& record) const {
  FireOrder order{.sendPosition = record->send_position,
                  .hit = hitOf(record),
                  .isNeedMiss = record->is_need_miss,
                  .isBeHit = record->is_be_hit};
  for (const Action& entry : record->target_list) {
    // Each further hit has its entry's own values here, unlike in directHit, and an entry whose
    // unit is not on the map is left out.
    if (HitRig further = hitOf(entry); further.targetRig) order.targetList.push_back(makeRef(std::move(further)));
  }
  return order;
}

}  // namespace pelundo
