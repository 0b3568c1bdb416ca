#pragma once

namespace pelundo {

class Node;

/// Fits a star layer's clipping view ("serverBox") to the screen between a window's bars, at the map's zoom: its
/// middle, where the window centres an area, is the middle of what the bars leave, and nothing of the layer shows
/// under a bar.
void fitStarView(Node& serverBox, float topBar, float bottomBar);

}  // namespace pelundo
