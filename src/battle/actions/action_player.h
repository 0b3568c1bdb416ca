#pragma once

#include <deque>
#include <optional>

#include "battle/shots/hit_rig.h"
#include "engine/component.h"

namespace pelundo {

class BattleField;
struct recv_battle_action;

using Action = Ref<proto_battle_action_info>;

/// Turns the server's action records into what the player sees. Attacks go through a queue that keeps their order.
/// A record that fails costs only itself.
class ActionPlayer final : public Component {
 public:
  explicit ActionPlayer(BattleField& field) : field_(field) {}

  /// Plays the records of a live battle.
  void battleAction(const recv_battle_action& message);
  /// Plays the records of a replay, which has no use for buff records or for a skill's separate entries.
  void videoAction(const recv_battle_action& message);

  void addFireAction(Action record);
  /// Plays an attack now. False when a unit that it cannot do without is not on the map.
  bool doFireAction(const Action& record);
  void doMoveAction(const Action& record);
  void useSkill(const Action& record);
  /// Replaces the buffs of the record's target.
  void addBuff(const Action& record);

  /// Plays the record as a hit without a projectile.
  void directHit(const Action& record);
  /// The order that a record gives its sender's weapon, with the targets of its list that exist.
  FireOrder orderOf(const Action& record) const;
  /// The record's own hit on its own target.
  HitRig hitOf(const Action& record) const;

 private:
  void onEnable() override;

  Task fireAction();
  void play(const Action& record);
  void playSeparateEntries(const Action& skill);
  bool mountLooseWeapon(const Action& record);
  void fireWeapon(const Action& record);

  BattleField& field_;
  std::deque<Action> actionList_;
  int checkNum_ = 0;
};

}  // namespace pelundo
