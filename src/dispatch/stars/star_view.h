#pragma once

#include <string>
#include <string_view>

#include "support/handle.h"
#include "support/list.h"

namespace pelundo {

class ItemStellar;
class Node;
class PinchZoom;

/// The parts of a star layer, as its template names them, from the layer down to the list of the areas' markers.
struct StarLayer {
  Handle<Node> layer;
  Handle<Node> stellarBox;
  /// The clipping view.
  Handle<Node> serverBox;
  /// The ground beneath the areas, which a drag pans.
  Handle<Node> clickBox;
  /// What pans: the markers' list, and the lanes between them.
  Handle<Node> movePanel;
  Handle<Node> serverListBox;
};

/// Makes the star layer of a template under the main object, named `name` and drawn just below a window at `depth`,
/// so that the map zooms while the window's buttons do not; a drag on its ground pans it both ways, without bounds.
StarLayer starLayerFrom(const std::string& templateName, std::string_view name, int depth);

/// Follows the wheel and the fingers in a frame of a star layer: the zoom stays within `least` and `most` once no
/// pinch holds it, and the ground takes no taps while one does.
void followStarZoom(PinchZoom& zoom, float least, float most, Node* clickBox);

/// Fits a star layer's clipping view ("serverBox") to the screen between a window's bars, at the map's zoom: its
/// middle, where the window centres an area, is the middle of what the bars leave, and nothing of the layer shows
/// under a bar.
void fitStarView(Node& serverBox, float topBar, float bottomBar);

/// Sizes a star layer to the map's zoom: each area's marker, the ground that a drag pans, and the clipping view
/// between a window's bars. What the layer's panel holds beside the markers each window scales itself.
void sizeStarLayer(const StarLayer& stars, const List<Handle<ItemStellar>>& stellars, float topBar, float bottomBar);

/// Keeps what the player sees of a star layer readable wherever the map is dragged: the middle of the view stays
/// among the areas, so that a drag never leaves it empty, and the name of every area that shows in the view slides
/// along its edge, so that neither a bar nor the screen's side cuts it.
void keepStarsInView(Node& movePanel, const Node& stellarBox, const Node& serverBox,
                     const List<Handle<ItemStellar>>& stellars);

}  // namespace pelundo
