#include "ui/sprite_animation.h"

#include "engine/resources.h"
#include "engine/stage.h"
#include "support/numbers.h"
#include "ui/sprite.h"

namespace pelundo {

void SpriteAnimation::play(std::string_view name) {
  if (name == name_ && playing_) return;
  name_ = name;
  sequence_ = resources::sequence(name_);
  restart();
}

void SpriteAnimation::restart() {
  elapsed_ = 0;
  playing_ = true;
  showFrame();
}

float SpriteAnimation::rate() const { return framesPerSecond > 0 ? framesPerSecond : sequence_->framesPerSecond; }

float SpriteAnimation::seconds() const { return sequence_ ? ratio(sequence_->frames.size(), rate()) : 0; }

// A sequence that is missing still ends, so that whoever waits for it goes on.
void SpriteAnimation::onUpdate() {
  if (!playing_) return;
  elapsed_ += stage().frameSeconds();
  showFrame();
  if (loop || elapsed_ + Stage::kTimeTolerance < seconds()) return;
  playing_ = false;
  onDone();
}

void SpriteAnimation::showFrame() {
  if (!sequence_) return sprite().setPicture(nullptr);
  const auto passed = static_cast<std::size_t>(toLong((elapsed_ + Stage::kTimeTolerance) * rate()));
  const std::size_t count = sequence_->frames.size();
  sprite().setPicture(sequence_->frames[loop ? passed % count : std::min(passed, count - 1)]);
}

// A copy's handle still leads to the sprite of the node it was copied from.
Sprite& SpriteAnimation::sprite() {
  if (!sprite_ || &sprite_->node() != &node()) sprite_ = node().ensure<Sprite>();
  return *sprite_;
}

}  // namespace pelundo
