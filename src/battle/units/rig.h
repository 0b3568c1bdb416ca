#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/shots/hit_rig.h"
#include "battle/units/fire_point.h"
#include "battle/units/rig_head.h"

namespace pelundo {

class BattleField;
class FrameMovie;
class Label;
class RigCostHp;
class Sprite;
struct MissileFlight;
struct proto_battle_army_info;
struct proto_battle_fire_info;

/// One unit on the battle map: a captain's flagship, a ship of its fleet, a building or a tower. It decides nothing:
/// it steers to where it was sent, and shows the fire, hits, buffs and death that it is told of.
/// Each group of operations below has a source file of its own.
class Rig final : public Component {
 public:
  /// How many steps a unit counts as active after a move or a fire order.
  static constexpr int kActiveSteps = 300;

  /// Its late update reads no further than its numbers in the air and where the first of them lie.
  explicit Rig(BattleField& field) : field(field) {
    setAsksAhead();
    setReadBytes(sizeof(Component) + sizeof(BattleField*) + sizeof(shownNumbers_) + sizeof(numbersAhead_));
  }

  BattleField& field;

 private:
  /// The numbers in the air, the latest to start first, kept as they start so that a frame reads only these; one
  /// that has ended leaves at the next frame that keeps them apart. Near the top, where the late update of every
  /// unit reads it from what the phase asked for ahead.
  std::vector<Handle<RigCostHp>> shownNumbers_;
  /// Where the first numbers that the last frame kept apart lie, with their nodes and the generations of their
  /// handles, so that the next frame asks for them ahead: a number stays in the air for some two seconds, and each
  /// of these is otherwise a wait on memory in a battle of a thousand units. Only ever asked for, never read.
  struct NumberAhead {
    const void* generation = nullptr;
    const void* number = nullptr;
    const void* node = nullptr;
  };
  std::array<NumberAhead, 2> numbersAhead_{};

  // What every step reads, together after the numbers, so that moving a thousand units reads a few lines of each
  // rather than one here and one there over its whole length.
  Vec2 targetVec_{0};
  float oldSpeed_ = 0;  ///< The cruise speed, in map units a step.
  float nowSpeed_ = 0;
  float addSpeed_ = 1;
  float rotationSpeed_ = 0;
  float rotationSpeedAdd_ = 0;
  int rotationDir_ = 0;
  bool isWalk_ = false;
  bool isHoldFormation_ = true;
  bool isMoveToFormation_ = false;

 public:
  bool isHero = false;
  bool isTower = false;
  bool isStopMove = false;
  /// The steps for which it still counts as active, and whether the server has named it as dead once.
  int checkIsDeadNum = 0;
  bool checkIsDead = false;
  /// A follower's offset from its leader.
  Vec2 pxVec{0};
  // What shows it. Only the body, `movie`, is always there.
  Handle<Node> movie;
  Handle<Sprite> miniIcon;
  List<Handle<Rig>> formationArmyList;

 private:
  Handle<Node> moveLine_;
  std::optional<FireOrder> ram_;

 public:
  /// How far into the object a step reads: to the end of its order to ram, whose last bytes tell whether it has one.
  static constexpr std::size_t kStepBytes = 400;
  /// Asks memory ahead for what a step reads beyond the unit itself, whose first `kStepBytes` are loaded.
  void askAheadForStep() const;

  // Who it is
  int id = 0;
  std::int64_t armyId = 0;
  std::int64_t userId = 0;
  std::int64_t camps = 0;
  int rigId = 0;
  int rigTypeId = 0;
  int teamId = 0;        ///< The leader of its formation.
  int callTeamId = 0;    ///< The unit that called it in.
  int teamLeaderId = 0;  ///< Units that share this fall together.
  std::string rigName;
  std::string heroPic;
  bool isBuild = false;
  bool isMainRig = false;
  bool isFormationLeader = false;
  bool isCopy = false;
  bool isAuto = false;

  // How it stands
  float nowHp = 0;
  int maxHp = 0;
  float atkRange = 0;
  bool isDestroy = false;  ///< Dying or dead.
  bool isHide = false;     ///< In stealth.

  MountList fireList;
  List<Handle<Rig>> callArmyList;
  /// The unit that the player ordered it to attack.
  Handle<Rig> moveTarget;

  Handle<Sprite> rigPic;
  Handle<Sprite> star;
  Handle<Label> nameLab;
  Handle<Sprite> hpPro;
  Handle<Node> atkRangeMovie;
  Handle<RigHead> heroHead;

  // rig.cpp

  /// Takes over the record's identity, figures and place; also for a unit that exists already.
  void initData(const proto_battle_army_info& record);
  Vec2 position() const { return node().position(); }
  /// It takes the player's orders.
  bool isCommanded() const;
  /// How large its hull is drawn, where a cruiser is 1.
  float hullScale() const;
  void setShowHideShipFire(bool isShow);
  /// Rattles the hull by up to `amount` map units.
  void shake(float amount, float seconds);

  // rig_movement.cpp

  void doMove();
  void moveTo(Vec2 point);
  void stopMove(bool isClearLine);
  void holdFormation(bool isHold);
  void face(Vec2 point);
  /// Flies into the order's target, deals the hits there and dies.
  void ram(FireOrder order);

  // rig_marks.cpp

  /// Replace the line of the player's last order.
  void showTargetLine(Rig& targetRig);
  void showPointLine(Vec2 point);
  void deleteMoveLine();
  void clearLine();
  void cancelTarget();
  void chooseTeam();
  void cancelChoose();
  void chooseAndTalk();
  void cancelTalk();

  // rig_health.cpp

  void changeHp(float change);
  /// Starts its death, which waits for its salvos. Only the first call counts.
  void readyDead(Handle<Rig> killer = nullptr);
  void autoDismiss(int milliseconds);

  // rig_buffs.cpp

  void addBuff(const BuffList& effList);
  /// As `addBuff`, after taking away the pictures of the earlier buffs.
  void reloadBuffs(const BuffList& effList);
  /// Takes away the glow that announces a dash.
  void endDashGlow();

  // rig_weapons.cpp

  /// A slot that is taken keeps its mount. Slot 0 is there afterwards in any case.
  void addMounts(const List<Ref<proto_battle_fire_info>>& records);
  void addMount(FirePoint mount);
  /// May be absent.
  Ref<FirePoint> findMount(int position) const;
  /// Where the mount is on the hull; the centre for one that the unit lacks. Shots look it up once, and then follow it
  /// with `getFirePoint`.
  Vec2 mountOffset(int position) const;
  Vec2 getFirePoint(Vec2 offset) const { return node().toParent().apply(movie->toParent().apply(offset)); }
  void fireBullet(FireOrder order);
  void fireMissile(FireOrder order);
  void skillFireManyMissile(FireOrder order);
  void fireLaser(FireOrder order);
  void fireBeBullet(int sendPosition, MissileFlight flight);

 private:
  class FireWait;

  void onCreate() override;
  void onStart() override;
  void askAhead() const override;
  void onLateUpdate() override;
  /// Damage numbers rise clear of the names of the units around: one that would touch a name goes up over it.
  void keepNumbersClearOfNames();
  /// And clear of the numbers of the units whose late update came before in this frame: one that would touch such a
  /// number goes up over it, so that two units hit side by side show two numbers that read apart.
  void keepNumbersClearOfOtherUnits();
  void showLivery();
  void showOnMiniMap();

  void rotationZero();
  void onMove();
  Vec2 steer(Vec2 way);
  void coast();
  void endRam();
  void walkEnd();
  void formationMove();

  void drawLine();
  void addChooseCircle();

  void showImmunity();
  void showHpNumber(int amount);
  void showHp();
  Task rigDead(Handle<Rig> killer);
  void explode();
  void takeFleetAlong(Handle<Rig> killer);
  void checkIsBattleOver(Handle<Rig> killer);
  void dismissTimer();
  void removeFromField();

  void applyBuff(const proto_battle_army_eff_info& buff);
  void showBuff(const proto_battle_army_eff_info& buff);
  void showBuffMovie(const proto_battle_army_eff_info& buff);
  Handle<Node> ensureBuffPicture(Node& parent, std::string_view name);
  void showAura(std::string_view name);
  void changeStacks(int change);
  void speedTimer();
  void hideArmy(float seconds);
  void hideArmyTimer();
  void checkHideArmy();
  void showBadges(bool isShow);

  Ref<FirePoint> beginOrder(const FireOrder& order);
  void showAsDirectHit(const FireOrder& order);
  void flash(FirePoint& mount);
  void playWeaponSound(const std::string& name);
  Task charge(Ref<FirePoint> mount, bool isAlwaysHeard);
  Task bulletSalvo(Ref<FirePoint> mount, FireOrder order);
  Task missileVolley(Ref<FirePoint> mount, FireOrder order);
  Task laserShot(Ref<FirePoint> mount, FireOrder order);
  Task defensiveSalvo(Ref<FirePoint> mount, MissileFlight flight);

  Handle<Node> holdMovie_;
  Handle<Node> shipFire_;
  Handle<Node> hpBg_;

  Handle<Node> chooseMovie_;
  Handle<Node> talkMovie_;
  Handle<Node> targetMovie_;
  List<Handle<Node>> beMoveLineList_;

  List<Handle<RigCostHp>> rigCostHpList_;
  /// The last number that took damage and the last that took repair. Hits add up in one number until it starts to
  /// fade, and a new number starts only when none can add, so at most one of each sign can add at any time: the one
  /// here while it still can, which spares reading every number a unit ever showed at every hit.
  Handle<RigCostHp> addingDamage_;
  Handle<RigCostHp> addingRepair_;
  Handle<FrameMovie> noHitHpEff_;

  List<Handle<Node>> allBuffList_;
  BuffList speedBuffList_;
  int skill26EffNum_ = 0;
  bool isBeCheckHide_ = false;

  Handle<Rig> target_;
  int fireWaitNum_ = 0;
};

}  // namespace pelundo
