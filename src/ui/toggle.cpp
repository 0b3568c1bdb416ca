/*
 * Keeps a switch's state, picture and mark in step: clicks and code alike end in setOn, which
 * returns at once when nothing changes.
 */
#include "ui/toggle.h"

#include "engine/gesture.h"
#include "ui/sprite.h"

namespace pelundo {

void Toggle::setOn(bool on) {
  if (std::exchange(on_, on) == on) return;
  show();
  // Siblings are called with false, so they skip this loop. Their onChange runs before this
  // toggle's own.
  if (on && exclusive && node().parent()) {
    for (const Handle<Node>& sibling : node().parent()->children()) {
      const Handle<Toggle> other = sibling->component<Toggle>();
      if (other && other.get() != this && other->exclusive) other->setOn(false);
    }
  }
  onChange(on);
}

void Toggle::onCreate() {
  node().setHittable(true);
  show();
}

bool Toggle::onGesture(const Gesture& gesture) {
  if (gesture.kind == Gesture::Kind::Click) setOn(exclusive || !on_);
  return false;
}

void Toggle::show() {
  if (const Handle<Node> mark = find("mark")) mark->setActive(on_);
  const std::string& picture = on_ ? onSprite : offSprite;
  if (!picture.empty()) node().componentsBelow<Sprite>()[0]->setSprite(picture);
}

}  // namespace pelundo
