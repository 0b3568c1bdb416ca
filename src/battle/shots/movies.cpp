/*
 * Keeps effects attached to units that move: a picture pinned to one unit, a beam stretched
 * between two, and a spark that flies to one. They hold handles, so a unit may vanish at any
 * moment; the picture and the beam then destroy their nodes, while the spark still fades out. The
 * beam also acts on its target, which it can stop and pull.
 */
#include "battle/shots/movies.h"

#include "battle/battle_field.h"
#include "battle/shots/laser.h"
#include "battle/steering.h"
#include "battle/units/rig.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "support/numbers.h"

namespace pelundo {
namespace {

/// A beam outlasts its effect by this long.
constexpr float kBeamAfterglow = 0.2F;
constexpr float kBeamRattle = 2;
/// A dragging beam closes this share of the gap, but not the last stretch of it.
constexpr float kDragShare = 0.5F;
constexpr int kNearestDrag = 100;
constexpr float kFlashFadeSeconds = 1;

}  // namespace

Handle<FrameMovie> FrameMovie::show(std::string_view name, Rig& target, std::optional<float> seconds) {
  const Handle<Node> effect = target.field.addEffect(name, target.position());
  if (!effect) return nullptr;
  if (seconds) effect->destroyAfter(*seconds);
  return effect->attach<FrameMovie>(target);
}

void FrameMovie::onCreate() {
  movie_ = find("movie");
  if (!movie_) return;
  movie_->setScale(movie_->scale() * target_->hullScale());
  movie_->setActive(!target_->isHide);
}

void FrameMovie::onUpdate() {
  const auto fightsOn = [](const Handle<Rig>& unit) { return unit && unit->nowHp > 0; };
  // The list counts only once `dependOn` has set it; units that no longer exist count as beaten.
  if (!target_ || (bindTargetVos_ && !bindTargetVos_->any(fightsOn))) return node().destroy();
  node().setPosition(target_->position());
  if (movie_) movie_->setActive(!(hidesInStealth_ && target_->isHide));
}

// The drag speed is set once, from the distance at the start: 600 units and 3 seconds give 300 /
// 3, or 100 a second.
LaserMovie::LaserMovie(Rig& from, Rig& to, float seconds, Grip grip)
    : sendHero_(from),
      target_(to),
      grip_(grip),
      speed_(ratio(glm::distance(from.position(), to.position()) * kDragShare, seconds)) {}

void LaserMovie::show(std::string_view name, Rig& from, Rig& to, float seconds, Grip grip) {
  const Handle<Node> beam = from.field.addEffect(name, from.node());
  if (!beam) return;
  beam->attach<LaserMovie>(from, to, seconds, grip);
  beam->destroyAfter(seconds + kBeamAfterglow);
  to.shake(kBeamRattle, seconds);
}

void LaserMovie::onCreate() {
  movie_ = get(grip_ == Grip::None ? "movie" : "effImg");
  // Lays the beam out at once instead of leaving it as the template has it until the next update.
  onUpdate();
}

void LaserMovie::onUpdate() {
  if (!sendHero_ || !target_ || !movie_) return node().destroy();
  const Vec2 from = sendHero_->position();
  // Repeated at each update, so that a move begun since the last one does not carry the unit off.
  if (grip_ != Grip::None) target_->stopMove(false);
  if (grip_ == Grip::Drag && toInt(glm::distance(from, target_->position())) > kNearestDrag) {
    target_->node().setPosition(moveTowards(target_->position(), from, speed_ * stage().frameSeconds()));
  }
  stretchAlong(movie_, target_->position() - from);
}

FlashMove::FlashMove(Handle<Rig> target, float speed, Callback<Rig&> onArrival)
    : target_(target), speed_(speed), onArrival_(std::move(onArrival)) {}

void FlashMove::onStep() {
  if (!target_) return walkEnd();
  node().setPosition(moveTowards(node().position(), target_->position(), speed_));
  // Here the speed is a distance per step: at 10, the spark has arrived once the squared distance
  // is below 110, about 10.5 units.
  if (hasArrived(node().position(), target_->position(), speed_)) walkEnd();
}

void FlashMove::walkEnd() {
  // No further step may run during the fade, or `onArrival_` would be called again.
  setEnabled(false);
  if (target_) onArrival_(*target_);
  tween::fade(node(), 0, kFlashFadeSeconds);
  node().destroyAfter(kFlashFadeSeconds);
}

}  // namespace pelundo
