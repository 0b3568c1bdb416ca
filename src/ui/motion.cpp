/*
 * Plays a script of key values on a node. Each update advances a clock, turns it into eased
 * progress over one pass, and sets the node from the key lists. Position and rotation change by
 * the difference from the last frame, so what other code has moved stays moved, while scale and
 * alpha are overwritten.
 */
#include "ui/motion.h"

#include <algorithm>
#include <cmath>

#include "engine/stage.h"

namespace pelundo {
namespace {

float valueAt(const std::vector<float>& keys, float progress, float otherwise) {
  if (keys.size() < 2) return keys.empty() ? otherwise : keys.front();
  const float place = progress * static_cast<float>(keys.size() - 1);
  // Keys 0, 10, 30 at progress 0.75 give place 1.5, halfway from 10 to 30, so 20. Only the index
  // is clamped, so an ease that overshoots carries on past the end keys.
  const auto before = std::min(static_cast<size_t>(std::max(place, 0.0F)), keys.size() - 2);
  return std::lerp(keys[before], keys[before + 1], place - static_cast<float>(before));
}

/// The least and the most of a list of offsets, 0 for none.
Vec2 spanOf(const std::vector<float>& keys) {
  if (keys.empty()) return Vec2{0};
  const auto [least, most] = std::ranges::minmax(keys);
  return {least, most};
}

}  // namespace

Rect Motion::travel() const {
  const Vec2 x = spanOf(script_->x);
  const Vec2 y = spanOf(script_->y);
  return {{x[0], y[0]}, {x[1], y[1]}};
}

// The offset and turn already applied are kept, because show must take them off before it adds the
// first ones.
void Motion::restart() {
  elapsed_ = 0;
  ended_ = false;
  show();
}

void Motion::onUpdate() {
  if (ended_) return;
  elapsed_ += stage().frameSeconds();
  show();
  ended_ = script_->repeat == Repeat::Once && elapsed_ >= script_->delay + script_->seconds;
  if (ended_ && script_->end == End::Hide) node().setActive(false);
  if (ended_ && script_->end == End::Destroy) node().destroy();
}

float Motion::progress() const {
  // The first pose holds during the delay. After 1.75 passes, Loop gives 0.75, BackAndForth 0.25
  // and Once 1.
  const double passes = std::max(0.0, elapsed_ - script_->delay) / script_->seconds;
  if (script_->repeat == Repeat::Loop) return static_cast<float>(std::fmod(passes, 1));
  if (script_->repeat == Repeat::BackAndForth) return static_cast<float>(1 - std::abs(std::fmod(passes, 2) - 1));
  return static_cast<float>(std::min(passes, 1.0));
}

void Motion::show() {
  const Script& script = *script_;
  const float at = tween::eased(script.ease, progress());
  const Vec2 offset{valueAt(script.x, at, 0), valueAt(script.y, at, 0)};
  const float turn = valueAt(script.rotation, at, 0);
  Node& moved = node();
  // If the offset goes from 5 to 8, the node moves by 3.
  moved.setPosition(moved.position() + (offset - std::exchange(offset_, offset)));
  moved.setRotation(moved.rotation() + (turn - std::exchange(turn_, turn)));
  moved.setScale({valueAt(script.scaleX, at, moved.scale().x), valueAt(script.scaleY, at, moved.scale().y)});
  moved.setAlpha(valueAt(script.alpha, at, moved.alpha()));
}

}  // namespace pelundo
