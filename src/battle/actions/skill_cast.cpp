/*
 * Plays one skill record. The constructor picks the entries that belong to the skill and looks up
 * their units, any of which may be absent, as may the caster; play then chooses a routine by skill
 * id. Some routines fire the units' weapons with orders made from ActionPlayer's hits, others show
 * effects and change the units directly. When a unit needed for a shot is absent, the weapon
 * routines fall back on direct hits or on landKills, so that the server's result is not lost with
 * the picture.
 */
#include "battle/actions/skill_cast.h"

#include "app/sound_name.h"
#include "app/state/player.h"
#include "battle/battle_field.h"
#include "battle/shots/explosions.h"
#include "battle/shots/movies.h"
#include "battle/skill_id.h"
#include "battle/units/rig.h"
#include "engine/tween.h"
#include "protocol/proto_battle_action_info.h"

namespace pelundo {
namespace {

constexpr std::string_view kSkill8Sound = "sound_skill_8";
constexpr float kFlareSeconds = 1;
constexpr float kCloakSeconds = 3;
constexpr float kTractorSeconds = 3.8F;
constexpr float kWaveScale = 5;
constexpr float kWaveSeconds = 1.3F;
constexpr float kGrowSeconds = 1.8F;
constexpr float kRelayBeamSeconds = 1;
constexpr float kRelayGlowSeconds = 2;
constexpr float kRelaySpeed = 16;

float secondsOf(int milliseconds) { return static_cast<float>(milliseconds) / 1000; }

/// An effect on a unit that grows to `scale` while it fades away.
void swell(std::string_view name, Rig& rig, float scale, float seconds) {
  const Handle<FrameMovie> effect = FrameMovie::show(name, rig, seconds);
  if (!effect) return;
  tween::scale(effect->node(), scale, kGrowSeconds, {.ease = Ease::Out});
  tween::fade(effect->node(), 0, seconds);
}

/// The mount from which a chain leaps on; the unit is given one if it lacks the weapon.
int chainMount(Rig& hub, const Action& entry) {
  for (const auto& [position, mount] : hub.fireList) {
    if (mount->equipId == entry->send_equip_id) return position;
  }
  // One past the last mount, and at least 1: after 3 comes 4.
  const int position = std::max(hub.fireList.lastPosition() + 1, 1);
  FirePoint mount{.position = position, .skillId = entry->skill_id};
  mount.equip(entry->send_equip_id);
  mount.effectName = "ItemSkillEff028_1";
  hub.addMount(std::move(mount));
  return position;
}

// Only a unit with a heroHead has a count to show; the sound plays for any receiver.
void handOverCharges(Rig& receiver, int count) {
  if (receiver.heroHead) {
    receiver.heroHead->initSkillNum(count);
    receiver.heroHead->playAddSkillNum();
  }
  receiver.field.playSound(SoundName::GetItemSound);
}

}  // namespace

// The caster is looked up through record_, as the parameter has been moved from by then. This
// needs record_ to be declared before caster_ in the class.
SkillCast::SkillCast(BattleField& field, Action record)
    : field_(field), actions_(field.actions), record_(std::move(record)), caster_(field.selectRig(record_->send_id)) {
  for (const Action& entry : record_->target_list) {
    const bool isOwnArea = entry->send_id == record_->send_id && entry->weapon_type == WeaponType::AOE;
    // Entries without an action of their own belong to the skill, and so does the caster's own
    // area damage. The rest are left to ActionPlayer::playSeparateEntries; taken here as well,
    // they would strike twice.
    if (entry->action_type == ActionType::None || isOwnArea) {
      // Kept even when the unit is not found, since the fallbacks still need the record; present()
      // gives those with a unit.
      entries_.push_back({entry, field.selectRig(entry->target_id)});
    }
  }
}

void SkillCast::play() {
  // Tested ahead of the skill id: such a record only lands its hits, whatever skill it names.
  if (record_->weapon_type == WeaponType::DefAtk) {
    for (const Entry& entry : entries_) actions_.hitOf(entry.record).land();
    return;
  }
  // An id without a case shows nothing. For Ram, Dash and IonField, this covers only the cast;
  // attack records with these ids get their special treatment in playSkillAttack.
  switch (record_->skill_id) {
    case SkillId::MissileSwarm:
    case SkillId::TorpedoRun: return missileSalvo();
    case SkillId::RapidFire:
    case SkillId::Broadside:
    case SkillId::FlakScreen:
    case SkillId::PiercingRound: return bullets();
    case SkillId::HoldTheLine: return holdFormation();
    case SkillId::Stasis: flareUp("Skill_6"); return buffUnits();
    case SkillId::Afterburner: flareUp("Skill_7"); return reloadUnitBuffs();
    case SkillId::ClusterShell: return clusterMissile();
    case SkillId::IronWall:
    case SkillId::Overload:
    case SkillId::Jamming:
    case SkillId::Evasion:
    case SkillId::Momentum:
    case SkillId::PassiveEvasion: return buffUnits();
    case SkillId::SilentRunning: return silentRunning();
    case SkillId::Cloak:
    case SkillId::PassiveCloak: return cloak();
    case SkillId::TractorBeam: return tractorBeam();
    case SkillId::RepairCloud: return repair();
    case SkillId::Ram: return releaseRams();
    case SkillId::ShockWave: return shockWave();
    case SkillId::Lance: return lance();
    case SkillId::MissileStorm: return missileStorm();
    case SkillId::GravityWell: return buffByMapEffects();
    case SkillId::ChainLaser: return chainLaser();
    case SkillId::IonField: return placeMapEffects();
    case SkillId::HuntersMark:
    case SkillId::Dash: return reloadUnitBuffs();
    case SkillId::Relay: return relay();
    case SkillId::Recharge: return recharge();
  }
}

// Weapons

void SkillCast::missileSalvo() {
  // Each entry is a salvo of its own, with the entry's target_list as its further targets.
  for (const auto& [entry, unit] : entries_) {
    if (!caster_ || !unit) {
      actions_.hitOf(entry).land();
      // directHit(entry) would not do here: it gives the further targets the entry's values,
      // whereas each of these records has its own.
      hitDirectly(entry->target_list);
      continue;
    }
    FireOrder order = casterOrder(entry);
    for (const Action& further : entry->target_list) order.targetList.push_back(buffingHit(further));
    caster_->skillFireManyMissile(std::move(order));
  }
}

void SkillCast::bullets() {
  for (const auto& [entry, unit] : entries_) {
    const Handle<Rig> sender = field_.selectRig(entry->send_id);
    if (caster_ && sender && unit) {
      // The shot leaves from the entry's sender, who need not be the caster; still, the caster has
      // to be on the map too.
      sender->fireBullet({entry->send_position, actions_.hitOf(entry), {}, entry->is_need_miss});
    } else {
      actions_.directHit(entry);
    }
  }
}

// Merges all entries into a single missile. If the skill's target is 7 and the entries aim at 5, 7
// and 9, it flies at 7 and carries the hits on 5 and 9.
void SkillCast::clusterMissile() {
  FireOrder order;
  HitList further;
  for (const auto& [entry, unit] : entries_) {
    if (!caster_ || !unit) {
      actions_.directHit(entry);
    } else if (entry->target_id == record_->target_id) {
      order = casterOrder(entry);
    } else {
      further.push_back(buffingHit(entry));
    }
  }
  // Put in only after the loop, because the entry of the main target replaces the whole order and
  // would wipe out hits added before it.
  order.targetList = std::move(further);
  // Without the main target there is nothing to fly at, and only the kills are landed.
  if (!order.hit.targetRig || !caster_) return order.landKills(caster_);
  caster_->fireMissile(std::move(order));
}

void SkillCast::missileStorm() {
  for (const Entry& entry : present()) {
    FireOrder order = casterOrder(entry.record);
    // A hit of 0 would show the target as immune.
    if (order.hit.hitHp == 0) order.hit.hitHp = 1;
    order.hit.effList = entry.record->eff_list;
    caster_ ? caster_->fireMissile(std::move(order)) : order.landKills(nullptr);
  }
}

// The skill's target is the hub. With 4 as the hub and 5 and 6 as the others, the entry's sender
// fires at 4, and then 4 fires at 5 and at 6.
void SkillCast::chainLaser() {
  const Handle<Rig> hub = field_.selectRig(record_->target_id);
  // The chain cannot leap on without its hub, so every entry of the record lands directly.
  if (!hub) return hitDirectly(record_->target_list);
  HitList leaps;
  // The hub is struck by the first beam, so it is no target of the leaps.
  for (const auto& [entry, unit] : present()) {
    if (unit != hub) leaps.push_back(makeRef(actions_.hitOf(entry)));
  }
  for (const auto& [entry, unit] : entries_) {
    if (!unit) continue;
    const HitRig hit = actions_.hitOf(entry);
    const Handle<Rig> sender = entry->target_id == record_->target_id ? field_.selectRig(entry->send_id) : hub;
    if (!sender) {
      actions_.directHit(entry);
    } else if (unit == hub) {
      sender->fireLaser({entry->send_position, hit, {makeRef(hit)}});
    } else {
      // The hub may not carry this weapon, so chainMount finds or adds a mount for it. Each leap's
      // order holds the list of all leaps.
      sender->fireLaser({chainMount(hub, entry), hit, leaps});
    }
  }
}

// Beams

void SkillCast::tractorBeam() {
  // The code below takes the first entry for the caught unit, so there has to be one.
  if (entries_.empty()) return;
  if (!caster_) return landKills();
  field_.playSound(SoundName::Skill_6);
  if (const Handle<Rig> caught = entries_.front().unit; caught && caught->isHero) {
    LaserMovie::show("ItemSkillEff014", caster_, caught, kTractorSeconds, LaserMovie::Grip::Drag);
  }
  // Starts at 1, as entry 0 is the caught unit.
  for (int index = 1; index < entries_.size(); ++index) {
    // Makes fireWeapon choose a missile, whatever type the server sent. The change is made in the
    // shared record.
    entries_[index].record->weapon_type = WeaponType::Missile;
    actions_.doFireAction(entries_[index].record);
  }
}

void SkillCast::lance() {
  field_.playSound("SpecialSkills_002");
  if (!caster_) return;
  caster_->stopMove(true);
  // Shows the glow for the given milliseconds and ties it to its partners: that of a held unit to
  // the caster, the caster's own to all held units.
  const auto glow = [](Rig& rig, int milliseconds, List<Handle<Rig>> partners) {
    const Handle<FrameMovie> effect = FrameMovie::show("ItemSkillEff024_3", rig, secondsOf(milliseconds));
    if (effect) effect->dependOn(std::move(partners));
  };
  List<Handle<Rig>> held;
  for (const auto& [entry, unit] : present()) {
    held.push_back(unit);
    LaserMovie::show("ItemSkillEff024_2", caster_, unit, secondsOf(entry->time), LaserMovie::Grip::Hold);
    glow(unit, entry->time, {caster_});
  }
  // A held unit proves that entries_ is not empty, so front() can be read; its time counts even if
  // its own unit is absent.
  if (!held.empty()) glow(caster_, entries_.front().record->time, held);
}

void SkillCast::relay() {
  if (!caster_) return landKills();
  // The first entry without an action that names this skill tells who gives charges to whom; later
  // ones of that kind are ignored.
  Action handOver;
  for (const auto& [entry, unit] : entries_) {
    if (entry->action_type != ActionType::None) {
      actions_.hitOf(entry).land();
    } else if (!handOver && entry->skill_id == record_->skill_id) {
      handOver = entry;
    }
  }
  const Handle<Rig> giver = handOver ? field_.selectRig(handOver->send_id) : nullptr;
  if (!caster_ || !giver) return;
  // The beam joins the caster to the giver; the flash below then travels from the giver to the
  // receiver.
  LaserMovie::show("ItemSkillEffect032_2", caster_, giver, kRelayBeamSeconds, LaserMovie::Grip::None);
  swell("ItemSkillEffect032", giver, 1, kRelayGlowSeconds);

  const Handle<Node> flash = field_.addEffect("ItemSkillEffect032_1", giver->position());
  if (!flash) return;
  leaveTrail(flash, field_.effectLayer);
  // The count is captured by value, because the flash arrives after this call has ended and
  // handOver is gone.
  const auto arrive = [count = handOver->hit_num](Rig& receiver) { handOverCharges(receiver, count); };
  flash->attach<FlashMove>(field_.selectRig(handOver->target_id), kRelaySpeed, Callback<Rig&>::unowned(arrive));
}

// Buffs and fields

void SkillCast::shockWave() {
  field_.playSound(SoundName::Skill_10);
  if (caster_) swell("Skill_22", caster_, kWaveScale, kWaveSeconds);
  for (const auto& [entry, unit] : present()) {
    unit->changeHp(static_cast<float>(entry->hit_hp));
    unit->addBuff(entry->eff_list);
  }
}

void SkillCast::repair() {
  field_.playSound(kSkill8Sound);
  for (const auto& [entry, unit] : present()) {
    // An attack entry changes the hit points by its hit_hp; the others bring buffs.
    if (entry->action_type == ActionType::Attack) {
      unit->changeHp(static_cast<float>(entry->hit_hp));
    } else {
      unit->addBuff(entry->eff_list);
    }
  }
}

void SkillCast::releaseRams() {
  field_.playSound(kSkill8Sound);
  if (!caster_) return;
  // Lets the caster out of its formation; the ramming itself comes with attack records.
  caster_->holdFormation(false);
  for (const Entry& entry : present()) FrameMovie::show("ItemSkillEff019", entry.unit);
}

void SkillCast::silentRunning() {
  field_.playSound(SoundName::Skill_13);
  holdFormation();
  buffUnits();
}

void SkillCast::cloak() {
  field_.playSound(SoundName::Skill_13);
  buffUnits();
  for (const Entry& entry : present()) {
    // This is the vanishing itself, so stealth must not hide it.
    const Handle<FrameMovie> effect = FrameMovie::show("Skill_13", entry.unit, kCloakSeconds);
    if (effect) effect->showInStealth();
  }
}

// Turns each map effect into a buff on the unit that the effect names. The entry's own unit plays
// no part, so entries without one count too.
void SkillCast::buffByMapEffects() {
  for (const Entry& entry : entries_) {
    for (const Ref<proto_battle_eff_info>& effect : entry.record->battle_eff_list) {
      if (const Handle<Rig> unit = field_.selectRig(effect->target_id)) unit->addBuff({buffOf(*effect)});
    }
  }
}

// Unlike buffByMapEffects, puts the effects on the field itself and needs no unit.
void SkillCast::placeMapEffects() {
  for (const Entry& entry : entries_) {
    for (const Ref<proto_battle_eff_info>& effect : entry.record->battle_eff_list) field_.addMapEffect(*effect);
  }
}

void SkillCast::recharge() {
  const Handle<Rig> target = field_.selectRig(record_->target_id);
  // The charges are set only on a unit of this player that has a heroHead.
  if (target && target->userId == Common::userId && target->heroHead) target->heroHead->initSkillNum(record_->hit_num);
}

// Steps that several skills share

void SkillCast::holdFormation() {
  // The record's is_team decides whether the formation is held or released.
  if (caster_) caster_->holdFormation(record_->is_team);
}

void SkillCast::flareUp(std::string_view effect) {
  field_.playSound(SoundName::Skill_6);
  if (caster_) FrameMovie::show(effect, caster_, kFlareSeconds);
}

void SkillCast::buffUnits() {
  // Adds to the buffs a unit has, whereas reloadUnitBuffs replaces them.
  for (const auto& [entry, unit] : present()) unit->addBuff(entry->eff_list);
}

void SkillCast::reloadUnitBuffs() {
  // ActionPlayer::addBuff looks up the target itself and passes over an absent one, so the entries
  // need no filter.
  for (const Entry& entry : entries_) actions_.addBuff(entry.record);
}

// A caster that has gone shows nothing, but whom the server killed must not live on.
void SkillCast::landKills() {
  for (const Entry& entry : entries_) actions_.orderOf(entry.record).landKills(nullptr);
}

void SkillCast::hitDirectly(const List<Action>& records) {
  for (const Action& record : records) actions_.directHit(record);
}

Ref<HitRig> SkillCast::buffingHit(const Action& record) const {
  const Ref<HitRig> hit = makeRef(actions_.hitOf(record));
  // Gives the hit the entry's effects to carry to its target.
  hit->effList = record->eff_list;
  return hit;
}

FireOrder SkillCast::casterOrder(const Action& entry) const {
  // All shots leave from the mount named by the skill's record, not by the entry. targetList stays
  // empty for the caller to fill, and the entry's is_need_miss is not passed on.
  return {.sendPosition = record_->send_position, .hit = actions_.hitOf(entry), .isBeHit = entry->is_be_hit};
}

List<SkillCast::Entry> SkillCast::present() const {
  return entries_.filter([](const Entry& entry) { return static_cast<bool>(entry.unit); });
}

}  // namespace pelundo
