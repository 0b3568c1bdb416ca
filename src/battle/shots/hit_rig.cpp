/*
 * Builds hits from the server's records and plays them out on their units. `of` makes a hit,
 * `share` may cut it into parts, and `land` applies it to the target. The fire order's methods do
 * this for the main hit first and then for the further targets. A target that no longer exists is
 * passed over.
 */
#include "battle/shots/hit_rig.h"

#include "battle/battle_field.h"
#include "battle/units/rig.h"
#include "protocol/proto_battle_action_info.h"
#include "support/numbers.h"

namespace pelundo {

Ref<proto_battle_army_eff_info> buffOf(const proto_battle_eff_info& effect) {
  return makeRef(proto_battle_army_eff_info{effect.skill_id, effect.num, effect.speed_pro, effect.scope, effect.time});
}

HitRig HitRig::of(const proto_battle_action_info& record, Handle<Rig> target) {
  return {.targetRig = target,
          .targetPosition = record.target_position,
          .hitHp = static_cast<float>(record.hit_hp),
          .loot = {record.build_game_money, record.build_particle, record.build_metal},
          .isKill = record.is_kill};
}

// Neither the death nor the buffs go into a part, so a kill has to be shown separately, as
// `landKills` does. A hit of -100 in 4 parts gives -25 each.
HitRig HitRig::share(int count) const {
  return {.targetRig = targetRig,
          .targetPosition = targetPosition,
          .hitHp = ratio(hitHp, count),
          .loot = {ratio(loot.gameMoney, count), ratio(loot.particle, count), ratio(loot.metal, count)}};
}

void HitRig::land(Handle<Rig> killer) const {
  if (!targetRig) return;
  targetRig->changeHp(hitHp);
  targetRig->field.getRewardRes(loot.gameMoney, loot.particle, loot.metal, targetRig);
  // A unit that dies gets no buffs, even if the hit carries some.
  if (isKill) {
    targetRig->readyDead(killer);
  } else if (!effList.empty()) {
    targetRig->addBuff(effList);
  }
}

void FireOrder::landFurtherHits(Handle<Rig> killer) const {
  for (const Ref<HitRig>& further : targetList) further->land(killer);
}

void FireOrder::landAll(Handle<Rig> killer) const {
  hit.land(killer);
  landFurtherHits(killer);
}

void FireOrder::landKills(Handle<Rig> killer) const {
  const auto finishOff = [&](const HitRig& each) {
    if (each.isKill && each.targetRig) each.targetRig->readyDead(killer);
  };
  finishOff(hit);
  for (const Ref<HitRig>& further : targetList) finishOff(*further);
}

}  // namespace pelundo
