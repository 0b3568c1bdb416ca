#pragma once

#include <optional>

#include "protocol/102_battle.h"
#include "protocol/proto_rig_info.h"
#include "support/geometry.h"
#include "support/random.h"

namespace pelundo::standin {

/// A small seeded battle between two sides: fleets close in, fire, use skills, obey orders and die. It keeps all that
/// happens, which is the battle's replay.
class Skirmish {
 public:
  static constexpr double kRoundSeconds = 0.5;
  static constexpr std::int64_t kAttackers = 1;
  static constexpr std::int64_t kDefenders = 2;

  /// One ship in the fight. An escort names its flagship by `main_id`.
  struct Unit {
    proto_battle_army_info record;
    Vec2 place{0};
    std::optional<Vec2> goal;
    /// The harm of one shot.
    float fire = 0;
    int targetId = 0;
    /// It stays where it was sent.
    bool isHolding = false;
    /// For a flagship of a fight whose end is known: whether it is lost. Unset where the end is not known.
    std::optional<bool> isLost;

    bool isAlive() const { return record.now_hp > 0; }
    proto_battle_fire_info& skill() const { return *record.fire_list.front(); }
  };

  /// `stage` gives the battle's id, kind and scenery. The captains, each with its ship, attack for the first camp's
  /// commander that the ship's record names, or else for its first user. The defenders are made to match them, and are
  /// reinforced later, unless `defenders` names the classes of their flagships: then those stand, as strong together as
  /// a matching side times `defendersStrength`, and alone. Raiders escort the defenders' flagships, unless they are
  /// another player's, who escort their own. Each named flagship flies for the second camp's commander that
  /// `defenderOwners` gives at its place, or else for that camp's first.
  Skirmish(proto_battle_info stage, const List<Ref<proto_hero_info>>& captains, const List<int>& defenders = {},
           float defendersStrength = 1, bool isDefenderAPlayer = false, const List<std::int64_t>& defenderOwners = {});

  /// The battle as it stands now.
  Ref<proto_battle_info> describe() const;
  const recv_get_battle_video& video() const { return video_; }
  const List<Ref<Unit>>& units() const { return units_; }
  /// Absent for an unknown id.
  Ref<Unit> find(int id) const;
  bool isOver() const;
  bool isWon() const { return flagshipsOf(kDefenders).empty(); }
  int round() const { return round_; }

  /// Begins the next round with the reinforcements that it brings, if any.
  Ref<recv_battle_ref_team_info> beginRound();
  Ref<recv_battle_action> playRound();

  void orderTo(const List<int>& ids, Vec2 point);
  void orderAgainst(const List<int>& ids, int targetId);
  void resumeAutoBattle();
  /// Spends a charge of the flagship's skill, which goes off in the next round. False when it has none.
  bool callSkill(int id);
  /// Brings a lost flagship back, and gives its record.
  Ref<proto_battle_army_info> revive(int id);
  /// Whether the attackers use their skills unasked, as the defenders do.
  bool areSkillsAutomatic = true;
  /// Plays a fight whose end is known: of each camp's flagships, in the order they were given, those marked are lost
  /// and the others come through. The flagships go for the foes that are to be lost, and a camp's last holds out
  /// until those are.
  void foretell(const List<bool>& attackersLost, const List<bool>& defendersLost);

 private:
  using Action = Ref<proto_battle_action_info>;

  Unit& addUnit(proto_battle_army_info record, Vec2 place, float fire);
  void addFleet(proto_battle_army_info flagship, Vec2 place, float fireShare);
  void addAttacker(const proto_hero_info& captain, int station);
  void addDefender(int rigId, Vec2 place, float toughness, std::int64_t owner = 0);
  List<Ref<Unit>> flagshipsOf(std::int64_t camps) const;
  List<Ref<Unit>> fleetOf(const Unit& flagship) const;
  Ref<proto_battle_army_info> recordOf(const Unit& unit) const;

  Ref<Unit> foeOf(const Unit& flagship) const;
  /// The hit points that a strike leaves the target at the least.
  int floorOf(const Unit& target) const;
  /// The ship is of a fleet that is to be lost on a side that is to come through.
  bool isWinnersLoss(const Unit& ship) const;
  void steer(Unit& flagship, const Unit& foe);
  void sendTo(Unit& flagship, Vec2 goal);
  void fireAt(const Unit& ship, const Unit& foe);
  Action strike(const Unit& ship, Unit& target, float harm);
  void castSkill(const Unit& flagship, Unit& foe);

  proto_battle_info stage_;
  Random random_;
  List<Ref<Unit>> units_;
  /// The mean hull of the attacking flagships, by which the defenders are measured.
  float parHp_ = 0;
  bool isReinforced_ = true;
  bool isDefenderAPlayer_ = false;
  int round_ = 0;
  List<int> calledSkills_;
  /// What has happened since the last round was given out.
  List<Action> actions_;
  recv_get_battle_video video_;
};

}  // namespace pelundo::standin
