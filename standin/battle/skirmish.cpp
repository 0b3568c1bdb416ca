// The rounds of a skirmish.

#include "standin/battle/skirmish.h"

#include "app/constants/battle.h"
#include "battle/battle_codes.h"
#include "battle/skill_id.h"
#include "support/numbers.h"
#include "tables/equip_config.h"

namespace pelundo::standin {
namespace {

constexpr float kStepsPerRound = 30;
/// A fleet closes in a stretch at a time: at once when it is out of range or was sent, else every few rounds.
constexpr float kAdvance = 110;
constexpr int kAdvanceRounds = 16;
constexpr float kClosestGap = 900;
constexpr float kOrderSpacing = 330;
constexpr int kReloadRounds = 4;
constexpr float kFlagshipHitChance = 0.45F;

constexpr int kSkillRounds = 24;
constexpr float kSkillHarm = 3;
constexpr int kBuffMilliseconds = 4000;
/// Skills whose shots carry the harm, and skills that act on the caster's own fleet. Any other acts on the foe's.
const List<int> kShotSkills{SkillId::MissileSwarm, SkillId::TorpedoRun, SkillId::RapidFire, SkillId::ClusterShell,
                            SkillId::MissileStorm};
const List<int> kFleetSkills{SkillId::Afterburner, SkillId::IronWall, SkillId::Cloak, SkillId::RepairCloud};

constexpr float kPlunderPerHit = 4.5F;
/// How much harder a fleet that the winners of a fight whose end is known lose is hit, so that the few foes left bring
/// it down in about the time of another fight.
constexpr float kDoomedHarm = 6;

}  // namespace

// Ids are one-based places in units_, so the list must stay in id order and keep its dead. 0 finds
// nothing, which lets a targetId of 0 mean no order.
Ref<Skirmish::Unit> Skirmish::find(int id) const { return id >= 1 && id <= units_.size() ? units_[id - 1] : nullptr; }

List<Ref<Skirmish::Unit>> Skirmish::flagshipsOf(std::int64_t camps) const {
  return units_.filter(
      [&](const auto& unit) { return unit->isAlive() && unit->record.is_hero && unit->record.camps == camps; });
}

/// The flagship comes first.
List<Ref<Skirmish::Unit>> Skirmish::fleetOf(const Unit& flagship) const {
  const int id = flagship.record.id;
  return units_.filter(
      [&](const auto& unit) { return unit->isAlive() && (unit->record.id == id || unit->record.main_id == id); });
}

// An ordered target comes first while it lives, then foes foretold to fall, then the nearest.
// Distance across lanes counts three times: a foe 300 straight ahead is chosen over one 100 ahead
// and 200 to the side, which counts as about 608.
Ref<Skirmish::Unit> Skirmish::foeOf(const Unit& flagship) const {
  if (const auto ordered = find(flagship.targetId); ordered && ordered->isAlive()) return ordered;
  auto foes = flagshipsOf(flagship.record.camps == kAttackers ? kDefenders : kAttackers);
  const auto doomed = foes.filter([](const auto& foe) { return foe->isLost.value_or(false); });
  if (!doomed.empty()) foes = doomed;
  // A foe in its own lane counts as nearer.
  foes.sortBy([&](const auto& foe) { return glm::length((foe->place - flagship.place) * Vec2{1, 3}); });
  return foes.empty() ? nullptr : foes.front();
}

// Flagships act one after another on the same state, so one that falls early in the round no
// longer acts in it. Orders given between rounds have left their moves in actions_, and go out
// with this round's.
Ref<recv_battle_action> Skirmish::playRound() {
  for (const Ref<Unit>& flagship : units_) {
    const Ref<Unit> foe = flagship->record.is_hero && flagship->isAlive() ? foeOf(*flagship) : nullptr;
    if (!foe) continue;
    steer(*flagship, *foe);
    const bool isInRange = glm::distance(flagship->place, foe->place) <= static_cast<float>(flagship->record.atk_range);
    const bool isAutomatic = areSkillsAutomatic || flagship->record.camps == kDefenders;
    // Five times the id shifts each flagship's turn: flagship 1 is due in round 19, flagship 2 in
    // round 14, and again every 24 rounds.
    if (isInRange && isAutomatic && (round_ + 5 * flagship->record.id) % kSkillRounds == 0) {
      callSkill(flagship->record.id);
    }
    // Comes before the range test, so a skill that was called is cast even at a foe out of range.
    if (calledSkills_.remove(flagship->record.id)) castSkill(*flagship, *foe);
    if (!isInRange) continue;
    for (const auto& ship : fleetOf(*flagship)) fireAt(*ship, *foe);
  }
  video_.action_list.push_back(makeRef(recv_battle_action{std::exchange(actions_, {}), round_}));
  return video_.action_list.back();
}

void Skirmish::steer(Unit& flagship, const Unit& foe) {
  const float gap = glm::distance(flagship.place, foe.place);
  const bool isEager = flagship.targetId == foe.record.id || gap > static_cast<float>(flagship.record.atk_range);
  const bool isDue = isEager || (round_ + flagship.record.id) % kAdvanceRounds == 0;
  // The test against kClosestGap also keeps the division below from meeting zero. A holding fleet
  // starts no advance of its own until orderAgainst releases it.
  if (isDue && !flagship.goal && !flagship.isHolding && gap > kClosestGap) {
    sendTo(flagship, flagship.place + (foe.place - flagship.place) / gap * kAdvance);
  }
  if (!flagship.goal) return;
  const Vec2 way = *flagship.goal - flagship.place;
  const float reach = flagship.record.speed * kStepsPerRound;
  const bool arrives = glm::length(way) <= reach;
  // The whole fleet shifts by the flagship's step and so keeps its formation. At a speed of 2 the
  // reach is 60, so an advance of 110 takes a step of 60 and one of 50.
  for (const auto& ship : fleetOf(flagship)) ship->place += arrives ? way : glm::normalize(way) * reach;
  if (arrives) flagship.goal.reset();
}

void Skirmish::sendTo(Unit& flagship, Vec2 goal) {
  flagship.goal = goal;
  actions_.push_back(makeRef(proto_battle_action_info{.action_type = ActionType::Move,
                                                      .send_id = flagship.record.id,
                                                      .move_x = toInt(goal.x),
                                                      .move_y = toInt(goal.y)}));
}

void Skirmish::fireAt(const Unit& ship, const Unit& foe) {
  for (const auto& mount : ship.record.fire_list) {
    // The ship's id and the mount's position spread the shots over the rounds: mount 2 of ship 5
    // fires in rounds 1, 5 and 9.
    const bool isLoaded = (round_ + ship.record.id + mount->position) % kReloadRounds == 0;
    // The foe is tested for each mount, as an earlier shot may have sunk it, and fleetOf would
    // then be empty.
    if (mount->position == 0 || !isLoaded || !foe.isAlive()) continue;
    const auto targets = fleetOf(foe);
    Unit& target = *targets[random_.chance(kFlagshipHitChance) ? 0 : random_.range(0, targets.size())];
    const Action attack = strike(ship, target, ship.fire);
    attack->action_type = ActionType::Attack;
    attack->weapon_type = equip_config::GetObj(mount->equip_id)->HitType;
    attack->send_position = mount->position;
    actions_.push_back(attack);
  }
}

int Skirmish::floorOf(const Unit& target) const {
  // Gives the hit points that a blow must leave. Without a forecast a ship may sink, and one that
  // is to survive keeps 1. A side's last flagship, though doomed, also keeps 1 while the other
  // side still has a doomed one afloat, so that the fight does not end too early.
  if (!target.isLost) return 0;
  if (!*target.isLost) return 1;
  const auto isDoomed = [](const auto& flagship) { return flagship->isLost.value_or(false); };
  const bool isLast = flagshipsOf(target.record.camps).size() == 1;
  return isLast && flagshipsOf(target.record.camps == kAttackers ? kDefenders : kAttackers).any(isDoomed) ? 1 : 0;
}

bool Skirmish::isWinnersLoss(const Unit& ship) const {
  const Ref<Unit> flagship = find(ship.record.is_hero ? ship.record.id : ship.record.main_id);
  if (!flagship || !flagship->isLost.value_or(false)) return false;
  return flagshipsOf(ship.record.camps).any([](const auto& each) { return !each->isLost.value_or(true); });
}

void Skirmish::foretell(const List<bool>& attackersLost, const List<bool>& defendersLost) {
  // The lists go by the order of the living flagships, so this has to run before any falls.
  // Flagships beyond the end of a list stay without a forecast.
  for (const std::int64_t camps : {kAttackers, kDefenders}) {
    const List<bool>& lost = camps == kAttackers ? attackersLost : defendersLost;
    const auto flagships = flagshipsOf(camps);
    for (int index = 0; index < flagships.size() && index < lost.size(); ++index)
      flagships[index]->isLost = lost[index];
  }
}

/// A flagship takes its fleet down with it.
Skirmish::Action Skirmish::strike(const Unit& ship, Unit& target, float harm) {
  const float doom = isWinnersLoss(target) ? kDoomedHarm : 1;
  // A blow is worth at least 1, then is cut to what the floor allows: a ship held at 1 with 1 left
  // loses 0, which is no kill. Harm of 100 and a draw of 1.1 make 110, or 660 against a doomed
  // fleet of the winners.
  const int loss =
      std::min(target.record.now_hp - floorOf(target), std::max(1, toInt(doom * harm * random_.range(0.8F, 1.2F))));
  const bool isKill = loss == target.record.now_hp;
  if (isKill) {
    for (const auto& lost : fleetOf(target)) lost->record.now_hp = 0;
  } else {
    target.record.now_hp -= loss;
  }
  auto hit = makeRef(proto_battle_action_info{
      .target_id = target.record.id, .hit_hp = -loss, .is_kill = isKill, .send_id = ship.record.id});
  if (stage_.battle_type == BattleType::Server_MapCity && ship.record.camps == kAttackers) {
    hit->build_particle = kPlunderPerHit;
    hit->build_game_money = 2 * kPlunderPerHit;
    hit->build_metal = 3 * kPlunderPerHit;
  }
  return hit;
}

void Skirmish::castSkill(const Unit& flagship, Unit& foe) {
  const int skillId = flagship.skill().skill_id;
  const proto_battle_action_info blank{.target_id = foe.record.id, .send_id = flagship.record.id, .skill_id = skillId};
  const Action cast = makeRef(blank);
  cast->action_type = ActionType::Skill;
  actions_.push_back(cast);
  if (kShotSkills.contains(skillId))
    return cast->target_list.push_back(strike(flagship, foe, kSkillHarm * flagship.fire));

  const bool isFriendly = kFleetSkills.contains(skillId);
  for (const auto& ship : fleetOf(isFriendly ? flagship : foe)) {
    const Action entry = makeRef(blank);
    entry->target_id = ship->record.id;
    entry->hit_hp = -1;
    entry->time = kBuffMilliseconds;
    entry->eff_list = {makeRef(proto_battle_army_eff_info{.skill_id = skillId, .time = kBuffMilliseconds})};
    cast->target_list.push_back(entry);
  }
  if (isFriendly) return;
  // The effects above change no hit points; the harm comes as a separate attack. It is struck
  // last, as a kill would leave fleetOf with nobody to list.
  actions_.push_back(strike(flagship, foe, kSkillHarm * flagship.fire));
  actions_.back()->action_type = ActionType::Attack;
}

bool Skirmish::callSkill(int id) {
  const Ref<Unit> flagship = find(id);
  if (!flagship || !flagship->isAlive() || flagship->skill().skill_num < 1) return false;
  --flagship->skill().skill_num;
  calledSkills_.push_back(id);
  return true;
}

// Several fleets line up abreast of the point.
void Skirmish::orderTo(const List<int>& ids, Vec2 point) {
  auto fleets = flagshipsOf(kAttackers).filter([&](const auto& unit) { return ids.contains(unit->record.id); });
  fleets.sortBy([](const auto& unit) { return unit->place.y; });
  // Centres the line on the point: three fleets sent to y 1000 get 670, 1000 and 1330, in the
  // order in which they already lie.
  Vec2 berth = point - Vec2{0, kOrderSpacing * static_cast<float>(fleets.size() - 1) / 2};
  for (const auto& flagship : fleets) {
    flagship->isHolding = true;
    flagship->targetId = 0;
    sendTo(*flagship, berth);
    berth.y += kOrderSpacing;
  }
}

void Skirmish::orderAgainst(const List<int>& ids, int targetId) {
  for (const auto& flagship : flagshipsOf(kAttackers)) {
    if (!ids.contains(flagship->record.id)) continue;
    flagship->isHolding = false;
    // A goal already set is kept, so the fleet finishes that move first. A target of 0 hands the
    // choice back to foeOf.
    flagship->targetId = targetId;
  }
}

void Skirmish::resumeAutoBattle() {
  for (const auto& flagship : flagshipsOf(kAttackers)) orderAgainst({flagship->record.id}, 0);
}

}  // namespace pelundo::standin
