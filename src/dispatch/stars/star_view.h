#pragma once

#include "support/handle.h"
#include "support/list.h"

namespace pelundo {

class ItemStellar;
class Node;

/// Fits a star layer's clipping view ("serverBox") to the screen between a window's bars, at the map's zoom: its
/// middle, where the window centres an area, is the middle of what the bars leave, and nothing of the layer shows
/// under a bar.
void fitStarView(Node& serverBox, float topBar, float bottomBar);

/// Keeps what the player sees of a star layer readable wherever the map is dragged: the middle of the view stays
/// among the areas, so that a drag never leaves it empty, and the name of every area that shows in the view slides
/// along its edge, so that neither a bar nor the screen's side cuts it.
void keepStarsInView(Node& movePanel, const Node& stellarBox, const Node& serverBox,
                     const List<Handle<ItemStellar>>& stellars);

}  // namespace pelundo
