#pragma once

#include <string_view>

namespace pelundo {

class Node;

/// Plays the named clip (a sequence of pictures) in the sprite of `player`, stretched over its box, from its first
/// frame and round again. An unknown clip shows nothing.
void playClip(Node& player, std::string_view clip);

}  // namespace pelundo
