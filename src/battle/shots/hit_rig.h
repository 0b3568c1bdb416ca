#pragma once

#include "support/handle.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

class Rig;
struct proto_battle_action_info;
struct proto_battle_army_eff_info;
struct proto_battle_eff_info;

using BuffList = List<Ref<proto_battle_army_eff_info>>;

/// The buff that a battle effect puts on its unit.
Ref<proto_battle_army_eff_info> buffOf(const proto_battle_eff_info& effect);

/// The resources that a hit takes from its target.
struct Loot {
  float gameMoney = 0;
  float particle = 0;
  float metal = 0;
};

/// What the server decided for one target of a shot.
struct HitRig {
  Handle<Rig> targetRig;
  int targetPosition = 0;
  /// Below 0 for damage.
  float hitHp = 0;
  Loot loot;
  bool isKill = false;
  BuffList effList;

  // What lasers have dealt of it so far.
  float hitHpNow = 0;
  Loot lootNow;

  /// The record's hit, without its buffs, on `target`.
  static HitRig of(const proto_battle_action_info& record, Handle<Rig> target);
  /// One of `count` equal parts, which does not kill.
  HitRig share(int count) const;
  /// Shows the hit, if its target still exists: hit points, loot, and then the death or the buffs.
  void land(Handle<Rig> killer = nullptr) const;
};

using HitList = List<Ref<HitRig>>;

/// One use of a weapon.
struct FireOrder {
  int sendPosition = 0;
  HitRig hit;
  /// The further targets.
  HitList targetList;
  /// Every bullet goes wide.
  bool isNeedMiss = false;
  /// The target shoots the missile down.
  bool isBeHit = false;

  void landFurtherHits(Handle<Rig> killer) const;
  void landAll(Handle<Rig> killer) const;
  /// Shows only the deaths, for an order whose hits are not shown in full: whom the server killed must not live on.
  void landKills(Handle<Rig> killer) const;
};

}  // namespace pelundo
