#pragma once

#include <array>

#include "battle/shots/cache.h"

namespace pelundo {

class Particles;
class Rig;
class SpriteAnimation;
struct HitRig;

/// An explosion of particles, which removes itself when the last of them has gone.
class Bomb final : public Component {
 private:
  void onCreate() override;
  void onUpdate() override;

  List<Handle<Particles>> particleSystems_;
};

/// A pooled explosion that plays the frames of its child "movie" once.
class BombFrame final : public Pooled {
 public:
  using Pooled::Pooled;

  /// It stays on the target's mount while there is one, and else at `place`.
  void play(Vec2 place, Handle<Rig> target = nullptr, int position = 0);

 private:
  void onCreate() override;
  void onUpdate() override;
  /// Its frames, and the target with what following its mount reads.
  void askAhead() const override;

  Handle<SpriteAnimation> movie_;
  Handle<Rig> target_;
  Vec2 offset_{0};
  /// Where the target, its node and its body lie, and its field that leads to the body: only asked for ahead.
  std::array<const void*, 4> targetMemory_{};
};

/// Whether an impact's name, a word and a number as in "Bomb_101", stands for an explosion of particles.
bool isParticleBomb(std::string_view name);

/// The explosion in which a shot ends.
void showImpact(BattleField& field, const std::string& name, Vec2 place, const HitRig& hit);

/// Makes the particles below `emitter` stay behind in `space` as it moves.
void leaveTrail(Node& emitter, Node& space);

}  // namespace pelundo
