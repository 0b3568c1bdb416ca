#pragma once

#include "battle/actions/action_player.h"

namespace pelundo {

/// One skill record being shown. The server has decided the outcome; the skill's id chooses how it looks.
class SkillCast {
 public:
  SkillCast(BattleField& field, Action record);

  void play();

 private:
  /// An entry of the record's target list that the skill itself shows, and its unit, which may have gone.
  struct Entry {
    Action record;
    Handle<Rig> unit;
  };

  void missileSalvo();
  void bullets();
  void clusterMissile();
  void missileStorm();
  void chainLaser();
  void tractorBeam();
  void lance();
  void relay();
  void shockWave();
  void repair();
  void releaseRams();
  void silentRunning();
  void cloak();
  void buffByMapEffects();
  void placeMapEffects();
  void recharge();

  void holdFormation();
  void flareUp(std::string_view effect);
  void buffUnits();
  void reloadUnitBuffs();
  void landKills();
  void hitDirectly(const List<Action>& records);
  Ref<HitRig> buffingHit(const Action& record) const;
  FireOrder casterOrder(const Action& entry) const;
  List<Entry> present() const;

  BattleField& field_;
  ActionPlayer& actions_;
  Action record_;
  Handle<Rig> caster_;
  List<Entry> entries_;
};

}  // namespace pelundo
