#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/prefetch.h"
#include "engine/resources.h"
#include "engine/stage.h"
#include "support/numbers.h"

namespace pelundo {
namespace {

/// So many of a system's particles are asked for ahead of moving them, eight lines' worth: the rest of a longer list
/// is read in order, which the processor itself reads ahead.
constexpr std::size_t kParticlesAskedAhead = 14;

/// Where a trail's space lies on screen. The trails of a battle, hundreds of them, mostly share one space, which is
/// worked out once for each drawing.
const Affine& onScreen(const Node& space) {
  static struct {
    Ticket space;
    std::uint64_t drawing = 0;
    Affine toScreen;
  } last;
  const std::uint64_t drawing = stage().drawCount();
  if (last.drawing != drawing || last.space != space.ticket()) last = {space.ticket(), drawing, space.toScreen()};
  return last.toScreen;
}

}  // namespace

void Particles::play() {
  random_ = Random(Random::shared().next());
  emitting_ = true;
  burstIsDue_ = true;
  elapsed_ = 0;
  owed_ = 0;
}

void Particles::onEnable() {
  particles_.clear();
  play();
}

Particles::Particles(ParticleEffect effect) : effect(std::move(effect)) {
  setAsksAhead();
  setReadBytes(sizeof(Particles));
}

// The particles lie in an allocation of their own, as does the node of the space they move in; moving them reads every
// one. Emitting works out the emitter's place in the world from its own node, which nothing else reads before it in the
// frame.
void Particles::askAhead() const {
  prefetchBytes(particles_.data(), std::min(particles_.size(), kParticlesAskedAhead) * sizeof(Particle));
  prefetch(space.address(), 1);
  if (emitting_) prefetchBytes(&node(), sizeof(Node));
}

void Particles::onUpdate() {
  const float seconds = stage().frameSeconds();
  for (Particle& particle : particles_) move(particle, seconds);
  std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });
  if (emitting_) emit(seconds);
  if (destroyWhenDone && !isPlaying()) node().destroy();
}

// The first particles wait for the update, so that whoever made the emitter can still place and describe it.
void Particles::emit(float seconds) {
  const bool endless = effect.duration <= 0;
  owed_ += effect.rate * (endless ? seconds : std::min(seconds, effect.duration - elapsed_));
  if (std::exchange(burstIsDue_, false)) {
    picture_ = resources::picture(effect.picture);
    owed_ += static_cast<float>(effect.burst);
  }
  elapsed_ += seconds;
  emitting_ = effect.rate > 0 && (endless || elapsed_ < effect.duration);

  const int due = emitting_ ? floorToInt(owed_) : roundToInt(owed_);
  owed_ -= static_cast<float>(due);
  if (due <= 0) return;
  const Affine emitter = emitterToSpace();
  for (int i = 0; i < due && count() < kMaxParticles; ++i) particles_.push_back(makeParticle(emitter));
}

Particles::Particle Particles::makeParticle(const Affine& emitter) {
  const auto pick = [this](ParticleEffect::Range range) {
    return range.from + (range.to - range.from) * random_.range(0.0F, 1.0F);
  };
  const auto pickVector = [&](ParticleEffect::Range degrees, float length) {
    return directionOf(pick(degrees)) * length;
  };
  return {.position = emitter.apply(pickVector({0, 360}, std::sqrt(pick({0, 1}))) * effect.area / 2.0F),
          .velocity = emitter.applyToVector(pickVector(effect.direction, pick(effect.speed))),
          .age = 0,
          .life = pick(effect.life),
          .size = pick(effect.size) * glm::length(emitter.x),
          .rotation = pick(effect.rotation) + angleOf(emitter.x),
          .spin = pick(effect.spin)};
}

void Particles::move(Particle& particle, float seconds) const {
  particle.age += seconds;
  particle.velocity = (particle.velocity + effect.gravity * seconds) / (1 + effect.drag * seconds);
  particle.position += particle.velocity * seconds;
  particle.rotation += particle.spin * seconds;
}

Affine Particles::emitterToSpace() const { return space ? space->toWorld().inverse() * node().toWorld() : Affine{}; }

// A streak lies along its flight, which needs no angle: the direction is the axis.
Affine Particles::placeOf(const Particle& particle, float size) const {
  if (effect.streak <= 0) return Affine::from(particle.position, particle.rotation, Vec2{size});
  const float speed = glm::length(particle.velocity);
  const Vec2 axis = speed > 0 ? particle.velocity / speed : Vec2{1, 0};
  return {axis * size, Vec2{-axis.y, axis.x} * size, particle.position};
}

void Particles::draw(DrawList& list, const DrawState& state) {
  if (!picture_) return;
  const Affine& spaceToScreen = space ? onScreen(*space) : state.toScreen;
  const Rect box = Rect::around({0, 0}, {effect.streak > 0 ? effect.streak : 1, picture_->size.y / picture_->size.x});
  for (const Particle& particle : particles_) {
    const float progress = clamp01(particle.age / particle.life);
    const float size = particle.size * std::lerp(1.0F, effect.endScale, progress);
    const float appeared = progress < effect.fadeIn ? progress / effect.fadeIn : 1;
    list.picture({spaceToScreen * placeOf(particle, size), state.alpha * appeared, state.clip}, *picture_, box,
                 {Color::mix(effect.startColor, effect.endColor, progress) * color, effect.blend});
  }
}

}  // namespace pelundo
