/*
 * Draws the marks around a unit: the line and marker of its goal, the circles of a chosen unit and
 * the talk circle. Both line methods clear the old line, store new effects and stretch them once;
 * doMove then calls drawLine again as the unit moves. A flagship passes choosing and its
 * cancelling on to its followers.
 */
#include "app/prefs_name.h"
#include "battle/battle_field.h"
#include "battle/shots/laser.h"
#include "battle/units/rig.h"
#include "engine/tween.h"
#include "platform/preferences.h"

namespace pelundo {
namespace {

constexpr float kChooseFromScale = 3;
constexpr float kChooseSeconds = 0.6F;
constexpr float kTalkPanSeconds = 1.3F;

void destroy(const Handle<Node>& mark) {
  if (mark) mark->destroy();
}

void show(const Handle<Node>& mark, bool isShown) {
  if (mark) mark->setActive(isShown);
}

// Alpha and scale are reset first, so a reused circle closes in again from three times its size.
void closeIn(Node& circle) {
  circle.setActive(true);
  circle.setAlpha(0);
  circle.setScale(kChooseFromScale);
  tween::scale(circle, 1.0F, kChooseSeconds, {.ease = Ease::Out});
  tween::fade(circle, 1, kChooseSeconds);
}

}  // namespace

void Rig::showTargetLine(Rig& targetRig) {
  clearLine();
  // Set only after clearLine, which destroys the old target's marker and then empties moveTarget.
  moveTarget = targetRig;
  if (!targetRig.targetMovie_) targetRig.targetMovie_ = field.addEffect("MoveImg", targetRig.node());
  show(targetRig.targetMovie_, true);
  moveLine_ = field.addEffect("MoveLine", node());
  targetRig.beMoveLineList_.removeIf([](const Handle<Node>& line) { return !line; });
  // The target keeps the lines that lead to it, so its own clearLine destroys them too.
  targetRig.beMoveLineList_.push_back(moveLine_);
  drawLine();
}

void Rig::showPointLine(Vec2 point) {
  clearLine();
  targetMovie_ = field.addEffect("MoveImg", point);
  moveLine_ = field.addEffect("MoveLine", point);
  drawLine();
}

void Rig::drawLine() {
  if (!moveLine_ || !moveLine_->active()) return;
  if (moveTarget) {
    stretchAlong(moveLine_, moveTarget->position() - position());
  } else if (targetMovie_) {
    // This line is anchored at the point, not at the unit, so the vector runs backwards: a unit at
    // x 100 and a point at x 400 give -300.
    stretchAlong(moveLine_, position() - targetMovie_->position());
  }
}

void Rig::deleteMoveLine() {
  destroy(moveLine_);
  destroy(targetMovie_);
}

void Rig::clearLine() {
  deleteMoveLine();
  for (const Handle<Node>& line : std::exchange(beMoveLineList_, {})) destroy(line);
  if (moveTarget) destroy(moveTarget->targetMovie_);
  moveTarget = nullptr;
}

// Hides the marker but keeps moveTarget, so chooseTeam can show it again.
void Rig::cancelTarget() {
  if (moveTarget) show(moveTarget->targetMovie_, false);
}

void Rig::chooseTeam() {
  if (chooseMovie_) {
    closeIn(chooseMovie_);
  } else {
    addChooseCircle();
  }
  if (!isHero) return;
  show(moveLine_, true);
  if (moveTarget) show(moveTarget->targetMovie_, true);
  for (const Handle<Rig>& follower : formationArmyList) {
    if (follower) follower->chooseTeam();
  }
}

void Rig::addChooseCircle() {
  chooseMovie_ = field.addEffect(isHero ? "ChooseCircle" : "SmallChooseCircle", node());
  // Hull scale goes on the child, because closeIn animates the scale of the circle itself.
  chooseMovie_->get("movie")->setScale(hullScale());
  if (!isHero) return;
  if (!atkRangeMovie) {
    atkRangeMovie = field.addEffect("ItemBattleMapAtkRange", *chooseMovie_);
    // The size is a diameter: a range of 150 gives 300 by 300.
    atkRangeMovie->setSize(Vec2{2 * atkRange});
  }
  atkRangeMovie->setActive(atkRange > 0 && platform::preferences().getInt(PrefsName::IsShowRigRange, 1) == 1);
}

void Rig::cancelChoose() {
  show(chooseMovie_, false);
  if (!isHero) return;
  cancelTarget();
  for (const Handle<Rig>& follower : formationArmyList) {
    if (follower) follower->cancelChoose();
  }
}

void Rig::chooseAndTalk() {
  if (!talkMovie_) talkMovie_ = field.addEffect("BattleChatCircle", node());
  show(talkMovie_, true);
  field.mapMoveTo(position(), kTalkPanSeconds);
}

void Rig::cancelTalk() { show(talkMovie_, false); }

}  // namespace pelundo
