#pragma once

#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/visual.h"
#include "support/random.h"

namespace pelundo {

/// What a particle emitter does. Lengths are design pixels, times seconds, and angles degrees anticlockwise.
struct ParticleEffect {
  /// Each particle draws its own value from a range.
  struct Range {
    float from = 0;
    float to = from;
  };

  std::string picture;
  Blend blend = Blend::Additive;

  /// So many at the start, and then so many a second for `duration`; with a duration of 0, until stopped.
  int burst = 0;
  float rate = 0;
  float duration = 0;
  /// The size of the ellipse around the origin in which they are born.
  Vec2 area{0};

  Range life{1};
  Range direction{0, 360};
  Range speed{0};
  Vec2 gravity{0};
  /// How quickly they slow down: 1 leaves about a third of the speed after a second.
  float drag = 0;

  /// The width at birth; the height follows the picture's shape.
  Range size{16};
  /// Multiplies the size by the end of life.
  float endScale = 1;
  Range rotation{0};
  Range spin{0};
  /// Points the picture along the motion, drawn this many times as long; 0 leaves it to `rotation` and `spin`.
  float streak = 0;

  Color startColor{};
  Color endColor{255, 255, 255, 0};
  /// The share of its life over which a particle appears.
  float fadeIn = 0;
};

/// Emits particles from its node's origin, starting whenever it is shown.
class Particles final : public Copyable<Particles, Visual> {
 public:
  static constexpr int kMaxParticles = 2000;

  Particles() : Particles(ParticleEffect{}) {}
  explicit Particles(ParticleEffect effect);

  ParticleEffect effect;
  /// Particles stay where they were left in this node's space, making a trail. Without it they move with the emitter.
  Handle<Node> space;
  /// Destroys the node once emitting has ended and the last particle has gone.
  bool destroyWhenDone = false;

  /// Starts to emit anew; particles that are alive live on.
  void play();
  void stop() { emitting_ = false; }
  /// Still emitting, or some particle is alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  int count() const { return static_cast<int>(particles_.size()); }

  void draw(DrawList& list, const DrawState& state) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
    float life;
    float size;
    float rotation;
    float spin;
  };

  void onEnable() override;
  void onUpdate() override;
  void askAhead() const override;

  void emit(float seconds);
  Particle makeParticle(const Affine& emitter);
  void move(Particle& particle, float seconds) const;
  /// From the particle's space to the emitter's.
  Affine placeOf(const Particle& particle, float size) const;
  Affine emitterToSpace() const;

  std::vector<Particle> particles_;
  Random random_{0};
  const Picture* picture_ = nullptr;
  bool emitting_ = false;
  bool burstIsDue_ = false;
  float elapsed_ = 0;
  /// The part of a particle that the rate has earned so far.
  float owed_ = 0;
};

}  // namespace pelundo
