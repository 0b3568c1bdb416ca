/*
 * Works out one look from the button's state and hands it to the widgets on its node and below.
 * Gestures and setters change the state, then showLook picks the look and spreads it when it is
 * new or the button is disabled.
 */
#include "ui/button.h"

#include "engine/gesture.h"

namespace pelundo {
namespace {

/// Buttons inside a button keep their own looks.
void spreadLook(const Node& node, Look look) {
  for (const Handle<Component>& component : node.components()) {
    if (auto* widget = dynamic_cast<Widget*>(component.get())) widget->look = look;
  }
  // Where the node has a plate, that alone answers the pointer.
  const Look below = look != Look::Disabled && node.component<Widget>() ? Look::Normal : look;
  // A disabled look goes on down, whereas hover and pressed stop at the first node with a widget.
  for (const Handle<Node>& child : node.children()) {
    if (!child->component<Button>()) spreadLook(*child, below);
  }
}

}  // namespace

Handle<Sprite> Button::sprite() const {
  if (const Handle<Sprite> own = find<Sprite>()) return own;
  const auto below = node().componentsBelow<Sprite>();
  return below.empty() ? get<Sprite>() : below[0];
}

void Button::setEnabled(bool enabled) {
  if (enabled == this->enabled()) return;
  Component::setEnabled(enabled);
  showLook();
}

void Button::setGreyed(bool greyed) {
  if (std::exchange(greyed_, greyed) != greyed) showLook();
}

void Button::onDisable() {
  // Forgotten here so that the button does not come back looking hovered or pressed.
  hovered_ = pressed_ = false;
  showLook();
}

bool Button::onGesture(const Gesture& gesture) {
  if (gesture.target.get() != &node()) return false;
  switch (gesture.kind) {
    case Gesture::Kind::Enter: hovered_ = true; break;
    case Gesture::Kind::Leave: hovered_ = false; break;
    case Gesture::Kind::Press: pressed_ = true; break;
    case Gesture::Kind::Release:
    case Gesture::Kind::DragStart: pressed_ = false; break;
    case Gesture::Kind::Click:
      if (!sound.empty()) playSound(sound);
      break;
    default: break;
  }
  showLook();
  return false;
}

void Button::showLook() {
  // The order decides: a greyed button that is pressed shows Disabled, a hovered one that is
  // pressed shows Pressed.
  const Look look = !enabled() || greyed_ ? Look::Disabled
                    : pressed_            ? Look::Pressed
                    : hovered_            ? Look::Hover
                                          : Look::Normal;
  // A button may have been disabled before it was given its caption.
  if (std::exchange(shown_, look) == look && enabled()) return;
  // Greyed is left out, so a greyed button still responds.
  node().responsive = enabled();
  spreadLook(node(), look);
}

}  // namespace pelundo
