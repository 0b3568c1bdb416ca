#pragma once

namespace pelundo {

class Node;

namespace IncClass {

/// Draws the eye to a control with a frame that shrinks onto it and passes a tap on to it. The frame goes after some
/// seconds, and gives way to the tutorial. A control that already has one gets no second.
void buttonTip(Node& target);
/// Forgets which button of a building was to be hinted.
void setFalseAllTip();

}  // namespace IncClass
}  // namespace pelundo
