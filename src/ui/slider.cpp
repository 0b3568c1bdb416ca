/*
 * Pointer input and callers both end in `setValue`, which clamps, snaps, redraws through `show`
 * and only then notifies, so a listener finds the slider already up to date.
 */
#include "ui/slider.h"

#include <cmath>

#include "engine/gesture.h"
#include "support/numbers.h"
#include "ui/sprite.h"

namespace pelundo {

void Slider::setValue(float value) {
  value = clamp01(value);
  // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
  if (steps > 1) value = std::round(value * (steps - 1)) / (steps - 1);
  if (std::exchange(value_, value) == value) return;
  show();
  // A change made from within `onChange` is stored and drawn, but does not run it again.
  if (std::exchange(notifying_, true)) return;
  onChange();
  notifying_ = false;
}

void Slider::onCreate() {
  if (const Handle<Node> thumb = find("thumb")) {
    node().setHittable(true);
    thumb->setHittable(true);
  }
  show();
}

bool Slider::onGesture(const Gesture& gesture) {
  const bool moves = gesture.kind == Gesture::Kind::Press || gesture.isDrag();
  if (!moves || !node().responsive || !find("thumb")) return false;
  const Rect track = node().box();
  setValue(ratio(node().fromScreen(gesture.position).x - track.min.x, track.width()));
  return true;
}

void Slider::show() {
  if (const Handle<Sprite> bar = find<Sprite>(find("fill") ? "fill" : "")) bar->setFill(value_);
  if (const Handle<Node> thumb = find("thumb")) thumb->setX(node().box().min.x + node().size().x * value_);
}

}  // namespace pelundo
