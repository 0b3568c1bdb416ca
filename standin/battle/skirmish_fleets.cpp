// Who takes part in a skirmish.

#include "protocol/deep_copy.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_hero_info.h"
#include "standin/battle/skirmish.h"
#include "standin/goods.h"
#include "support/numbers.h"
#include "tables/equip_config.h"

namespace pelundo::standin {
namespace {

constexpr Vec2 kMapSize{4800, 3000};
constexpr int kTimeLimitSeconds = 180;
constexpr int kRange = 1250;
constexpr float kSpeed = 2;
constexpr float kTurnSpeed = 1.5F;

/// Where each side's fleets take their stand, from the middle of the map, and how far they fly in to get there.
/// The client looks at the attackers' first, so both wedges lie within a screen of it.
const List<Vec2> kAttackerStations{{-330, 0},     {-700, 340},  {-700, -340}, {-1060, 100},
                                   {-1100, -560}, {-1420, 420}, {-1460, -200}};
const List<Vec2> kDefenderStations{{220, 0},   {110, 370}, {110, -370},  {560, -170},
                                   {620, 520}, {980, 120}, {1000, -500}, {1040, 460}};
/// The defenders made to match the attackers take no more than these places.
constexpr int kMatchedDefenders = 5;
constexpr Vec2 kAttackersRun{90, 0};
constexpr Vec2 kDefendersRun{-480, 0};
const List<Vec2> kEscortSlots{{-70, 125}, {-70, -125}, {-240, 80}, {-240, -80}};

// Strengths are shares of a hull, so that any fleet gets a fight of about the same length.
constexpr float kAttackerFire = 0.028F;
constexpr float kDefenderFire = 0.014F;
constexpr float kEscortHull = 0.16F;
constexpr float kEscortFire = 0.4F;

constexpr int kRaider = 5101;
constexpr int kMarauder = 5201;
constexpr int kMarauders = 3;
constexpr int kDreadnought = 5301;
constexpr int kWaveRound = 26;
constexpr Vec2 kWavePlace{330, -60};
constexpr float kWaveToughness = 2;
constexpr float kOvermatchToughness = 2;

// Equipment rows: a gun, a missile rack and a laser for each side.
const List<int> kAttackerWeapons{1101, 2101, 3101};
const List<int> kDefenderWeapons{1201, 2201, 3201};
constexpr int kBowOffset = 50;
constexpr int kSkillCharges = 3;
constexpr int kSkillCoolMilliseconds = 9000;

Ref<proto_battle_fire_info> mount(int position, int equipId) {
  return makeRef(proto_battle_fire_info{.position = position, .x = kBowOffset, .equip_id = equipId});
}

/// A flagship with the skill of its class on mount 0.
proto_battle_army_info flagshipOf(const proto_rig_info& ship) {
  const auto device = ship.base_info->equip_list.find(
      [](const auto& goods) { return equip_config::GetObj(goods->goods_id)->SkillId > 0; });
  const auto skill = mount(0, device ? device->goods_id : 0);
  if (device) {
    skill->skill_id = equip_config::GetObj(device->goods_id)->SkillId;
    skill->skill_num = kSkillCharges;
    skill->cool_time = kSkillCoolMilliseconds;
  }
  return {.is_hero = true,
          .fire_list = {skill},
          .rig_id = ship.rig_id,
          .skill_equip_id = skill->equip_id,
          .rig_rank = ship.rig_rank,
          .max_hp = ship.base_info->max_hp,
          .speed = kSpeed,
          .rotation_speed = kTurnSpeed,
          .atk_range = kRange,
          .rig_type_id = ship.rig_type_id};
}

}  // namespace

Skirmish::Skirmish(proto_battle_info stage, const List<Ref<proto_hero_info>>& captains, const List<int>& defenders,
                   float defendersStrength, bool isDefenderAPlayer, const List<std::int64_t>& defenderOwners)
    : stage_(std::move(stage)),
      random_(stage_.battle_id),
      isReinforced_(defenders.empty()),
      isDefenderAPlayer_(isDefenderAPlayer) {
  stage_.width = toInt(kMapSize.x);
  stage_.height = toInt(kMapSize.y);
  stage_.end_time = kTimeLimitSeconds;
  const int fleets = std::min(captains.size(), kAttackerStations.size());
  for (int index = 0; index < fleets; ++index) {
    parHp_ += ratio(captains[index]->user_rig_info->base_info->max_hp, fleets);
  }
  // The client's view comes to rest on the last captain, so that one takes the tip.
  for (int index = 0; index < fleets; ++index) addAttacker(*captains[index], fleets - 1 - index);
  if (defenders.empty()) {
    // The defenders have fewer places than the attackers, who may come with more fleets than they can match.
    const int matched = std::min(fleets, kMatchedDefenders);
    for (int index = 0; index < matched; ++index) {
      addDefender(index < kMarauders ? kMarauder : kRaider, kDefenderStations[index] - kDefendersRun, 1);
    }
  }
  const int guards = std::min(defenders.size(), kDefenderStations.size());
  for (int index = 0; index < guards; ++index) {
    addDefender(defenders[index], kDefenderStations[index] - kDefendersRun,
                std::min(1.0F, ratio(fleets, guards)) * defendersStrength,
                index < defenderOwners.size() ? defenderOwners[index] : 0);
  }
  // A stage may hold flagships of its own, at places from the middle of the map: too many for the player.
  for (const auto& extra : std::exchange(stage_.army_list, {})) {
    addDefender(extra->rig_id, Vec2(extra->x, extra->y) - kDefendersRun, kOvermatchToughness);
  }
  for (const auto& flagship : flagshipsOf(kAttackers)) sendTo(*flagship, flagship->place + kAttackersRun);
  for (const auto& flagship : flagshipsOf(kDefenders)) sendTo(*flagship, flagship->place + kDefendersRun);
  video_.battle_info = describe();
}

void Skirmish::addAttacker(const proto_hero_info& captain, int station) {
  proto_battle_army_info flagship = flagshipOf(*captain.user_rig_info);
  flagship.camps = kAttackers;
  // A captain flies for the commander that his ship's record names, where that one is of the camp.
  const auto& commanders = stage_.camps_list.front()->user_list;
  const std::int64_t owner = captain.user_rig_info->user_id;
  const bool isOfTheCamp = commanders.any([&](const auto& user) { return user->user_id == owner; });
  flagship.user_id = isOfTheCamp ? owner : commanders.front()->user_id;
  flagship.hero_id = captain.hero_id;
  flagship.hero_rank = captain.hero_rank;
  flagship.max_hp = std::max(flagship.max_hp, toInt(parHp_));
  flagship.formation_head_id = 1;
  addFleet(std::move(flagship), kAttackerStations[station] - kAttackersRun, kAttackerFire);
}

void Skirmish::addDefender(int rigId, Vec2 place, float toughness, std::int64_t owner) {
  proto_battle_army_info flagship = flagshipOf(*makeShip(rigId));
  flagship.camps = kDefenders;
  // A side of commanders' flies for the one named, or else for the first.
  if (stage_.camps_list.size() > 1 && !stage_.camps_list[1]->user_list.empty()) {
    const auto& commanders = stage_.camps_list[1]->user_list;
    const bool isOfTheCamp = commanders.any([&](const auto& user) { return user->user_id == owner; });
    flagship.user_id = isOfTheCamp ? owner : commanders.front()->user_id;
  }
  flagship.max_hp = toInt(parHp_ * toughness * random_.range(0.5F, 0.9F));
  addFleet(std::move(flagship), place, kDefenderFire * toughness);
}

void Skirmish::addFleet(proto_battle_army_info flagship, Vec2 place, float fireShare) {
  const bool isAttacker = flagship.camps == kAttackers;
  const List<int>& weapons = isAttacker ? kAttackerWeapons : kDefenderWeapons;
  proto_battle_army_info escort = flagship;
  for (int index = 0; index < weapons.size(); ++index) flagship.fire_list.push_back(mount(index + 1, weapons[index]));
  const Unit& leader = addUnit(std::move(flagship), kMapSize / 2.0F + place, parHp_ * fireShare);

  escort.is_hero = false;
  escort.main_id = leader.record.id;
  escort.max_hp = toInt(parHp_ * kEscortHull);
  if (!isAttacker && !isDefenderAPlayer_) escort.rig_id = kRaider;
  for (int slot = 0; slot < kEscortSlots.size(); ++slot) {
    const Vec2 offset = kEscortSlots[slot] * Vec2{isAttacker ? 1 : -1, 1};
    escort.fly_px = offset.x;
    escort.fly_py = offset.y;
    escort.fire_list = {mount(0, 0), mount(1, weapons[slot % weapons.size()])};
    addUnit(escort, leader.place + offset, leader.fire * kEscortFire);
  }
}

Skirmish::Unit& Skirmish::addUnit(proto_battle_army_info record, Vec2 place, float fire) {
  record.id = record.army_id = units_.size() + 1;
  record.now_hp = record.max_hp;
  units_.push_back(makeRef(Unit{.record = std::move(record), .place = place, .fire = fire}));
  return *units_.back();
}

Ref<recv_battle_ref_team_info> Skirmish::beginRound() {
  if (++round_ != kWaveRound || !isReinforced_) return nullptr;
  const int first = units_.size();
  addDefender(kDreadnought, kWavePlace, kWaveToughness);
  auto wave = makeRef(recv_battle_ref_team_info{.atk_round = round_});
  for (const auto& unit : fleetOf(*units_[first])) wave->army_list.push_back(recordOf(*unit));
  video_.army_list.push_back(wave);
  return wave;
}

Ref<proto_battle_army_info> Skirmish::recordOf(const Unit& unit) const {
  const auto record = deepCopy(makeRef(unit.record));
  record->x = toInt(unit.place.x);
  record->y = toInt(unit.place.y);
  return record;
}

Ref<proto_battle_info> Skirmish::describe() const {
  auto info = makeRef(stage_);
  info->begin_time = toInt(round_ * kRoundSeconds);
  for (const auto& unit : units_) {
    if (unit->isAlive()) info->army_list.push_back(recordOf(*unit));
  }
  return info;
}

Ref<proto_battle_army_info> Skirmish::revive(int id) {
  const Ref<Unit> unit = find(id);
  if (!unit || unit->isAlive()) return nullptr;
  unit->record.now_hp = unit->record.max_hp;
  video_.army_list.push_back(makeRef(recv_battle_ref_team_info{{recordOf(*unit)}, round_}));
  return recordOf(*unit);
}

bool Skirmish::isOver() const {
  return isWon() || flagshipsOf(kAttackers).empty() || round_ * kRoundSeconds >= kTimeLimitSeconds - 1;
}

}  // namespace pelundo::standin
