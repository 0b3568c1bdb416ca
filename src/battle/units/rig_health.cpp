#include "app/amounts.h"
#include "app/constants/battle.h"
#include "app/prefs_name.h"
#include "app/sound_name.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "battle/battle_field.h"
#include "battle/shots/explosions.h"
#include "battle/shots/movies.h"
#include "battle/units/rig.h"
#include "battle/units/rig_cost_hp.h"
#include "engine/prefetch.h"
#include "engine/tween.h"
#include "platform/preferences.h"
#include "platform/vibration.h"
#include "support/numbers.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr int kTypeWithoutNumbers = 7;
/// These show their hit points in place of a name.
constexpr std::array kTypesWithHpLabel{10, 11, 12, 13, 14, 16, 18};
constexpr float kImmuneSeconds = 1.5F;
/// From the middle of the hull bar to the middle of a damage number that starts above it.
constexpr float kNumberAboveBar = 40;
constexpr float kEscortNumberScale = 0.75F;
/// Between two numbers of one unit, in shares of their height.
constexpr float kNumberGap = 0.1F;
/// What keeping a unit's numbers apart reads of a number's node: its first 152 bytes, from its place to its scale.
constexpr std::size_t kNumberNodeBytes = 152;
/// Between a damage number and the name of another unit, on the screen.
constexpr float kNameClearPixels = 2;
/// Between the damage numbers of two units, on the screen.
constexpr float kNumberClearPixels = 2;
constexpr float kSalvoWaitSeconds = 0.5F;
constexpr float kWarpSeconds = 0.5F;
constexpr float kShrinkSeconds = 0.85F;
constexpr float kPlainBlastSeconds = 3;

struct Blast {
  std::string_view effect;
  /// It does not remove itself.
  bool isPlain;
};
constexpr Blast kShipBlast{"Bomb_102", false};
constexpr std::array<Blast, 3> kFlagshipBlasts{{{"Bomb_101", false}, {"Bomb_106", true}, {"Bomb_107", true}}};

struct Tremor {
  float amount;
  float seconds;
};
constexpr Tremor kShipTremor{0.005F, 0.5F};
constexpr Tremor kFlagshipTremor{0.03F, 0.8F};

Blast blastOf(const Rig& rig) {
  const int kind = rig.rigId % static_cast<int>(kFlagshipBlasts.size());
  return rig.isHero && kind >= 0 ? kFlagshipBlasts[kind] : kShipBlast;
}

bool hasHp(const Handle<Rig>& rig) { return rig && rig->nowHp > 0; }

/// By value, since each death takes its unit off the lists.
void killAll(List<Handle<Rig>> units, Handle<Rig> killer) {
  for (const Handle<Rig>& unit : units) {
    if (unit) unit->readyDead(killer);
  }
}

bool areOfSeveralCamps(const List<Handle<Rig>>& units) {
  return units.any([&](const Handle<Rig>& unit) { return unit->camps != units.front()->camps; });
}

/// In a siege every unit counts, but for those of no camp that come before all others.
List<Handle<Rig>> besiegers(const List<Handle<Rig>>& units) {
  bool hasBegun = false;
  return units.filter([&](const Handle<Rig>& unit) { return unit && (hasBegun |= unit->camps != 0); });
}

}  // namespace

void Rig::changeHp(float change) {
  if (change == 0) return showImmunity();
  if (isLiveBattle() && rigTypeId != kTypeWithoutNumbers && Common::isShowEffect) {
    showHpNumber(change > 0 ? ceilToInt(change) : floorToInt(change));
  }
  nowHp = std::min(nowHp + change, static_cast<float>(maxHp));
  showHp();
}

void Rig::showImmunity() {
  if (noHitHpEff_) return;
  noHitHpEff_ = FrameMovie::show("Skill_10", *this, kImmuneSeconds);
  if (!noHitHpEff_) return;
  noHitHpEff_->node().setName(concat("NoHitHpEff_", id));
  tween::fade(noHitHpEff_->node(), 0, kImmuneSeconds);
}

void Rig::showHpNumber(int amount) {
  Handle<RigCostHp>& adding = amount < 0 ? addingDamage_ : addingRepair_;
  Handle<RigCostHp> number = adding && adding->canAdd(amount) ? adding : nullptr;
  if (!number) number = rigCostHpList_.find([&](const Handle<RigCostHp>& each) { return each->canAdd(amount); });
  if (!number) number = rigCostHpList_.find([](const Handle<RigCostHp>& each) { return each->isIdle(); });
  if (!number) {
    number = field.addEffect("RigCostHp", node())->attach<RigCostHp>(camps == field.userCamps);
    // The number starts just above the hull bar, so that it rises clear of the unit's own bar and name.
    if (hpBg_) number->placeText({0, hpBg_->position().y + kNumberAboveBar - RigCostHp::kFrom.y});
    // An escort's numbers are smaller, so that those of its flagship stand out in a crowd.
    if (!isHero) number->node().setScale(kEscortNumberScale);
    rigCostHpList_.push_back(number);
  }
  // An idle number starts afresh, later than all others.
  if (number->isIdle()) {
    std::erase(shownNumbers_, number);
    shownNumbers_.insert(shownNumbers_.begin(), number);
  }
  number->initData(amount);
  adding = number;
}

void Rig::askAhead() const {
  for (const NumberAhead& ahead : numbersAhead_) {
    prefetch(ahead.generation, 1);
    prefetchBytes(ahead.number, sizeof(RigCostHp));
    prefetchBytes(ahead.node, kNumberNodeBytes);
  }
}

void Rig::onLateUpdate() {
  numbersAhead_ = {};
  if (shownNumbers_.empty()) return;
  // A lone number has nothing of its own unit to keep apart from, nor any name: only other units' numbers.
  if (shownNumbers_.size() == 1 && field.shownNames().empty()) return keepNumbersClearOfOtherUnits();
  std::erase_if(shownNumbers_, [](const Handle<RigCostHp>& each) { return !each || each->isIdle(); });
  if (shownNumbers_.empty()) return;
  // The numbers of one unit read apart: an older one that a newer one rises into goes up ahead of it.
  float lowest = shownNumbers_.front()->height();
  for (const Handle<RigCostHp>& each : shownNumbers_) {
    float height = each->height();
    if (height < lowest) {
      each->liftTo(lowest);
      height = each->height();
    }
    lowest = height + each->lineHeight() * (1 + kNumberGap);
  }
  keepNumbersClearOfNames();
  keepNumbersClearOfOtherUnits();
  for (std::size_t index = 0; index < std::min(shownNumbers_.size(), numbersAhead_.size()); ++index) {
    const Handle<RigCostHp>& number = shownNumbers_[index];
    numbersAhead_[index] = {&handle_slots::generations[number.ticket().slot], number.address(), &number->node()};
  }
}

void Rig::keepNumbersClearOfNames() {
  // The names come lowest first, so a number lifted over one meets the next above it in turn.
  const std::vector<BattleField::NamePlate>& names = field.shownNames();
  if (names.empty()) return;
  // Most numbers stand clear of every name: a bound worked out from the unit's view tells them, where the exact box
  // reads the text's node, its ancestors and its label, objects that nothing else read in this frame.
  const Affine unitToScreen = node().toScreen();
  for (const Handle<RigCostHp>& each : shownNumbers_) {
    const std::optional<Rect> bound = each->boundOnScreen(node(), unitToScreen);
    if (bound && !field.nameMeets(*bound, kNameClearPixels, this)) continue;
    Rect box = each->screenBox();
    // A number rises straight up the screen, so it meets none but the names near it; should it move sideways, it
    // looks through all those after the one that moved it.
    const Rect start = box;
    const auto clearOf = [&](const BattleField::NamePlate& name) {
      const Rect clear = name.box.grown(kNameClearPixels);
      if (name.rig == this || !box.overlaps(clear)) return true;
      each->liftOnScreen(box.max.y - clear.min.y);
      box = each->screenBox();
      return box.min.x == start.min.x && box.max.x == start.max.x;
    };
    for (const std::uint32_t place : field.namesNear(box, kNameClearPixels)) {
      if (clearOf(names[place])) continue;
      for (std::size_t after = place + 1; after < names.size(); ++after) clearOf(names[after]);
      break;
    }
  }
}

void Rig::keepNumbersClearOfOtherUnits() {
  std::vector<BattleField::NamePlate>& placed = field.numbersPlaced();
  for (const Handle<RigCostHp>& each : shownNumbers_) {
    if (!each || each->isIdle()) continue;
    Rect box = each->screenBox();
    // Each lift goes over one number before it, and may bring this one onto another above: as many rounds as there
    // are numbers before it bring it clear of them all.
    for (std::size_t round = 0; round <= placed.size(); ++round) {
      const auto met = std::ranges::find_if(placed, [&](const BattleField::NamePlate& other) {
        return other.rig != this && box.overlaps(other.box.grown(kNumberClearPixels));
      });
      if (met == placed.end()) break;
      each->liftOnScreen(box.max.y - (met->box.min.y - kNumberClearPixels));
      box = each->screenBox();
    }
    placed.push_back({this, box});
  }
}

void Rig::showHp() {
  if (isHero && hpPro) hpPro->setFill(ratio(nowHp, maxHp));
  if (isHero && heroHead) heroHead->changeHp(nowHp);
  if (nameLab && std::ranges::count(kTypesWithHpLabel, rigTypeId) > 0) {
    nameLab->setActive(true);
    nameLab->setText(IncClass::showGroupedOf(toInt(nowHp), maxHp));
  }
}

void Rig::readyDead(Handle<Rig> killer) {
  if (!std::exchange(isDestroy, true)) launch(rigDead(killer));
}

Task Rig::rigDead(Handle<Rig> killer) {
  while (fireWaitNum_ > 0) co_await waitSeconds(kSalvoWaitSeconds);
  if (Common::isShowEffect) guard("an explosion", [this] { explode(); });
  if (ram_) ram_->landKills(nullptr);
  clearLine();
  cancelChoose();
  if (isHero) {
    takeFleetAlong(killer);
  } else if (teamLeaderId > 0) {
    killAll(field.selectRigListByTeamId(teamLeaderId), killer);
  }
  removeFromField();
  node().destroy();
  checkIsBattleOver(killer);
}

void Rig::explode() {
  const Blast blast = blastOf(*this);
  const Handle<Node> effect = field.addEffect(blast.effect, position());
  if (!effect) return;
  effect->setScale(hullScale());
  if (blast.isPlain) {
    effect->destroyAfter(kPlainBlastSeconds);
  } else {
    effect->attach<Bomb>();
  }
  field.playSound("sound_bomb_100");

  const platform::Preferences& preferences = platform::preferences();
  if (isHero && userId == Common::userId && preferences.getInt(PrefsName::IsPhoneShock) == 1) platform::vibrate();
  const Tremor tremor = isHero ? kFlagshipTremor : kShipTremor;
  if (preferences.getInt(PrefsName::IsUiShock, 1) == 1) field.shakeScreen(tremor.amount, tremor.seconds);
}

void Rig::takeFleetAlong(Handle<Rig> killer) {
  if (heroHead) {
    nowHp = 0;
    heroHead->changeHp(0);
    heroHead->isEnabled(false);
    heroHead->hideSkill();
    heroHead->stopTasks();
  }
  killAll(std::exchange(formationArmyList, {}), killer);
  killAll(std::exchange(callArmyList, {}), killer);
  if (killer && killer->moveTarget.get() == this) killer->clearLine();
}

void Rig::checkIsBattleOver(Handle<Rig> killer) {
  const bool isSiege = field.battleType == BattleType::Server_Planet || field.battleType == BattleType::Server_Peak;
  const List<Handle<Rig>> standing = isSiege ? besiegers(field.allRigList) : field.allRigList.filter(hasHp);
  if (!isSiege && isMainRig) {
    killAll(standing.filter([this](const Handle<Rig>& unit) { return unit->camps == camps && !unit->isBuild; }),
            killer);
  } else if (areOfSeveralCamps(standing)) {
    if (!field.myRigList.any(hasHp)) field.setIsLookViewBattle(true);
    return;
  }
  // A live battle is ended by the server.
  if (isReplay()) field.battleOverGetReport(0, false);
}

void Rig::autoDismiss(int milliseconds) {
  after(static_cast<float>(milliseconds) / 1000, [this] { dismissTimer(); });
}

// Like a death, it waits for the unit's salvos, whose last shot may carry a kill.
void Rig::dismissTimer() {
  if (fireWaitNum_ > 0) return after(kSalvoWaitSeconds, [this] { dismissTimer(); });
  if (ram_) ram_->landKills(nullptr);
  stopMove(true);
  if (const Handle<Node> warp = field.addEffect("Eff_Send1", node())) warp->destroyAfter(kWarpSeconds);
  if (Common::isShowEffect) field.playSound(SoundName::Disappear);
  setShowHideShipFire(false);
  removeFromField();
  tween::scale(node(), 0.0F, kShrinkSeconds, {.ease = Ease::Out});
  node().destroyAfter(kShrinkSeconds);
  stopTasks();
}

void Rig::removeFromField() {
  field.unlist(*this);
  if (miniIcon) miniIcon->node().destroy();
}

}  // namespace pelundo
