#pragma once

namespace pelundo {

class Node;

/// Escape closes the box in front of the topmost window, else the window, else a box of the scene; on Android the back
/// button offers to leave the game.
void onBackKey();
/// A box that closes, such as a window's inner dialog, shows below the node.
bool showsBox(const Node& under);

}  // namespace pelundo
