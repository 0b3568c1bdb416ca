/*
 * Shows the burst where a shot lands, in one of two ways chosen by the template's name. A particle
 * bomb gets a new node that destroys itself once its systems stop. A frame bomb comes from the
 * field's cache and returns there when its animation ends, so each play has to replace what the
 * last one left.
 */
#include "battle/shots/explosions.h"

#include "battle/battle_field.h"
#include "battle/units/rig.h"
#include "engine/particles.h"
#include "engine/prefetch.h"
#include "support/numbers.h"
#include "ui/sprite_animation.h"

namespace pelundo {
namespace {

constexpr int kLastFrameBomb = 100;

}  // namespace

void Bomb::onCreate() { particleSystems_ = node().componentsBelow<Particles>(); }

void Bomb::onUpdate() {
  if (!particleSystems_.any([](const Handle<Particles>& system) { return system && system->isPlaying(); })) {
    node().destroy();
  }
}

void BombFrame::onCreate() {
  movie_ = find<SpriteAnimation>("movie");
  setAsksAhead();
}

// With a negative position the burst stays at its place and follows nobody.
void BombFrame::play(Vec2 place, Handle<Rig> target, int position) {
  target_ = position >= 0 ? target : nullptr;
  targetMemory_ = {};
  if (const Rig* followed = target_.get()) {
    offset_ = followed->mountOffset(position);
    targetMemory_ = {followed, &followed->node(), &followed->movie, followed->movie.address()};
  }
  node().setPosition(place);
  if (!movie_) return;
  movie_->loop = false;
  movie_->restart();
}

void BombFrame::onUpdate() {
  // Once the target is gone the handle is empty, and the burst stays where it last was.
  if (target_) node().setPosition(target_->getFirePoint(offset_));
  if (!movie_ || !movie_->isPlaying()) recycle();
}

void BombFrame::askAhead() const {
  prefetch(movie_.address(), 1);
  for (const void* memory : targetMemory_) prefetch(memory, 1);
}

// Reads the number after the first underscore: "bomb_101_a" gives 101 and passes, "bomb_100" does
// not, and text that is no number counts as 0.
bool isParticleBomb(std::string_view name) {
  const std::size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) return false;
  const std::string_view rest = name.substr(underscore + 1);
  return tryParse<int>(rest.substr(0, rest.find('_'))).value_or(0) > kLastFrameBomb;
}

void showImpact(BattleField& field, const std::string& name, Vec2 place, const HitRig& hit) {
  if (isParticleBomb(name)) {
    if (const Handle<Node> bomb = field.addEffect(name, place)) bomb->attach<Bomb>();
  } else if (const Handle<BombFrame> frames = field.cache.addBombFrame(name)) {
    frames->play(place, hit.targetRig, hit.targetPosition);
  }
}

void leaveTrail(Node& emitter, Node& space) {
  for (const Handle<Particles>& system : emitter.componentsBelow<Particles>()) system->space = space;
}

}  // namespace pelundo
