/*
 * Restarts the node's frame animation or layout motion as the node jumps to full opacity and is
 * made active, then fades it out.
 */
#include "fleet/special_make/tweener_control.h"

#include "engine/tween.h"
#include "ui/motion.h"
#include "ui/sprite_animation.h"

namespace pelundo {

void TweenerControl::play() {
  Node& effect = node();
  tween::fade(effect, 1, 0);
  effect.setActive(true);
  if (const auto animation = effect.component<SpriteAnimation>()) animation->restart();
  if (const auto motion = effect.component<Motion>()) motion->restart();
  tween::fade(effect, 0, time);
}

}  // namespace pelundo
