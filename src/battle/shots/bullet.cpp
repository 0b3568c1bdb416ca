#include "battle/shots/bullet.h"

#include <cmath>

#include "app/state/screen.h"
#include "battle/battle_field.h"
#include "battle/shots/explosions.h"
#include "battle/steering.h"
#include "engine/picture.h"
#include "engine/prefetch.h"
#include "support/random.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr int kMissSteps = 50;

/// How far a shot strays from the line to its target, in radians.
float spread(bool isMiss) {
  Random& random = Random::shared();
  if (!isMiss) return random.range(-0.02F, 0.02F);
  const float side = random.chance(0.5F) ? 1 : -1;
  return side * random.range(0.08F, 0.2F);
}

}  // namespace

// Whatever else the node or its sprite holds would draw otherwise than a stretched picture does.
std::shared_ptr<const BulletLook> BulletLook::of(const Node& root) {
  const Handle<Sprite> sprite = root.component<Sprite>();
  if (!sprite || root.childCount() > 0 || root.components().size() > 1 || root.depth != 0 || !root.active() ||
      !sprite->enabled() || !sprite->picture() || sprite->picture()->hasBorder() ||
      sprite->fit != Sprite::Fit::Stretch || sprite->flipX || sprite->flipY || sprite->fill() < 1 ||
      sprite->look != Look::Normal) {
    return nullptr;
  }
  return std::make_shared<const BulletLook>(
      BulletLook{.item = {.place = root.toParent(),
                          .picture = sprite->picture(),
                          .box = root.box(),
                          .paint = {sprite->color, sprite->additive ? Blend::Additive : Blend::Normal, sprite->grey},
                          .alpha = root.alpha()},
                 .scale = root.scale()});
}

Bullet::Bullet(BattleField& field, PictureBatch& batch, const BulletLook& look)
    : Projectile(field), batch_(&batch), item_(batch.add(look.item)), scale_(look.scale) {
  setAsksAhead();
}

// A bullet that is its picture alone turns as a whole; one made from a missile's template turns its "movie".
void Bullet::onCreate() {
  if (batch_) return;
  movie_ = find("movie");
  if (!movie_) movie_ = &node();
}

Vec2 Bullet::position() const { return place().origin; }

const Affine& Bullet::place() const { return batch_ ? picture()->place : node().toParent(); }

// As a node is placed and turned: what is not a number leaves it as it was.
void Bullet::placeAt(Vec2 position) {
  if (!batch_) return node().setPosition(position);
  PictureBatch::Item* item = picture();
  pictureMemory_ = item;
  if (isFinite(position)) item->place.origin = position;
}

// A step reads and turns its picture, which lies in the batch among the thousands of others in flight.
void Bullet::askAhead() const {
  if (pictureMemory_) {
    prefetch(pictureMemory_, 1);
    prefetch(&pictureMemory_->place.origin, 1);
  }
  Projectile::askAhead();
}

void Bullet::show(bool isShown) {
  if (!batch_) return Projectile::show(isShown);
  picture()->isShown = isShown;
  setEnabled(isShown);
}

// The batch goes with the effect layer; until then an idle picture stays hidden in its place.
void Bullet::discard() {
  if (!batch_) return Projectile::discard();
  detach();
}

void Bullet::moveTo(Rig& from, Ref<FirePoint> weapon, FireOrder given, bool isMiss) {
  load(from, std::move(weapon), std::move(given));
  targetMissile_.reset();
  isMiss_ = isMiss;
  maxTime_ = 0;
  aim();
}

void Bullet::moveToMissile(Rig& from, Ref<FirePoint> weapon, MissileFlight missile, bool isKill) {
  load(from, std::move(weapon), {.hit = {.isKill = isKill}});
  targetMissile_ = missile;
  isMiss_ = false;
  targetVec = missile.missile->node().position();
  dirSpeed();
}

void Bullet::aim() {
  if (targetMissile_ && *targetMissile_) {
    targetVec = targetMissile_->missile->node().position();
  } else if (order.hit.targetRig) {
    trackTarget();
  } else {
    return;
  }
  dirSpeed();
}

// A bullet that tracks aims again at every step, so its heading is turned as a vector, never through an angle.
void Bullet::dirSpeed() {
  const Vec2 way = targetVec - position();
  distance_ = glm::dot(way, way);
  const Vec2 straight = distance_ > 0 ? way / std::sqrt(distance_) : Vec2{1, 0};
  const Vec2 heading = turnedSlightly(straight, spread(isMiss_));
  if (movie_) {
    movie_->setHeading(heading);
  } else if (batch_ && isFinite(heading)) {
    picture()->place.setHeading(heading, scale_);
  }
  velocity_ = heading * mount->fireSpeed;
}

void Bullet::onStep() {
  ++maxTime_;
  if (!isMiss_) aim();
  placeAt(position() + velocity_);
  const float before = std::exchange(distance_, squaredDistance(position(), targetVec));
  const bool fliesOn = isMiss_ ? maxTime_ <= kMissSteps : before > distance_ + mount->fireSpeed;
  if (fliesOn) return;
  recycle();
  targetMissile_ ? endAtMissile() : walkEnd();
}

void Bullet::walkEnd() {
  const FireOrder ended = std::move(order);
  if (isMiss_) return ended.landFurtherHits(sendHero);
  if (Common::isShowEffect || isParticleBomb(mount->bombEffect)) {
    showImpact(field, mount->bombEffect, targetVec, ended.hit);
  }
  if (Common::isShowEffect) field.playSound(mount->bombSound);
  ended.landAll(sendHero);
}

void Bullet::endAtMissile() {
  showImpact(field, mount->bombEffect, targetVec, {});
  field.playSound(mount->bombSound);
  if (order.hit.isKill && *targetMissile_) targetMissile_->missile->walkEnd();
}

}  // namespace pelundo
