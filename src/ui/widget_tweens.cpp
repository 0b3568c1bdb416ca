/*
 * Animates a sprite's fill and a label's number by handing the tween runner a closure from
 * progress to value.
 */
#include "ui/widget_tweens.h"

#include <cmath>

#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {

void tween::fill(Sprite& sprite, float to, float seconds, TweenOptions options) {
  // The start is read now; the handle is tested at each step, as the sprite may go first.
  const auto apply = [target = Handle(sprite), from = sprite.fill(), to = clamp01(to)](float progress) {
    if (target) target->setFill(std::lerp(from, to, progress));
  };
  run(sprite.node(), TweenKind::Fill, seconds, apply, std::move(options));
}

void tween::count(Label& label, std::int64_t from, std::int64_t to, float seconds,
                  std::function<std::string(std::int64_t)> wording, TweenOptions options) {
  const auto apply = [target = Handle(label), from, to, wording = std::move(wording)](float progress) {
    // The end is used as it is, since floating point rounds very large whole numbers.
    const std::int64_t number = progress == 1 ? to : roundToLong(std::lerp(from, to, progress));
    if (target) target->setText(wording ? wording(number) : toText(number));
  };
  apply(0);
  run(label.node(), TweenKind::Count, seconds, apply, std::move(options));
}

}  // namespace pelundo
