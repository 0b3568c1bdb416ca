#include "battle/shots/hit_rig.h"

#include "battle/battle_field.h"
#include "battle/units/rig.h"
#include "protocol/proto_battle_action_info.h"
#include "support/numbers.h"

namespace pelundo {

HitRig HitRig::of(const proto_battle_action_info& record, Handle<Rig> target) {
  return {.targetRig = target,
          .targetPosition = record.target_position,
          .hitHp = static_cast<float>(record.hit_hp),
          .loot = {record.build_game_money, record.build_particle, record.build_metal},
          .isKill = record.is_kill};
}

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

}  // namespace pelundo
