/*
 * Sets a node up to loop a clip stretched over its box, starting again even if it already plays.
 */
#include "ui/clip_player.h"

#include "engine/node.h"
#include "ui/sprite.h"
#include "ui/sprite_animation.h"

namespace pelundo {

void playClip(Node& player, std::string_view clip) {
  player.ensure<Sprite>()->fit = Sprite::Fit::Stretch;
  const auto animation = player.ensure<SpriteAnimation>();
  animation->loop = true;
  animation->play(clip);
  animation->restart();
}

}  // namespace pelundo
