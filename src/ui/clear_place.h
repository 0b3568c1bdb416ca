#pragma once

#include <span>
#include <vector>

#include "support/geometry.h"

namespace pelundo {

class Node;
class Stage;

/// A box on the screen that a notice had better leave free, and how much covering it costs for each pixel.
struct InPlay {
  Rect box;
  float weight;
};
/// The weight of another notice, which one notice never covers where it can help it.
inline constexpr float kNoticeWeight = 64;
/// The weight of a picture or a plate that takes no taps, the lightest that is in play.
inline constexpr float kPictureWeight = 1;
/// The weight of a control that the player may be about to tap.
inline constexpr float kControlWeight = 4;
/// What weighs this or more is read: text, the bar that shows a figure, another notice.
inline constexpr float kReadWeight = 8;

/// What the player may be reading or about to tap: the text, the headings above all, and the pictures, plates and
/// controls, of the uppermost window that shows any, outside `besides` (the notices that look for a place). What lies
/// behind a shade that takes the whole screen's taps is out of play, and so is what is fading and what drifts over
/// others on purpose, as another notice or a name on the map.
std::vector<InPlay> inPlay(Stage& stage, std::span<const Node* const> besides);
inline std::vector<InPlay> inPlay(Stage& stage, const Node& besides) {
  const Node* const only[] = {&besides};
  return inPlay(stage, only);
}

/// What a box at a place costs: the pixels of what is in play beneath it that weighs `lightest` or more, each by its
/// weight.
float coverOf(const Rect& place, std::span<const InPlay> inPlay, float lightest = 0);
/// The same, of what is read alone.
float readCoverOf(const Rect& place, std::span<const InPlay> inPlay);

/// Of the places offered for a box, the first that covers nothing in play; where each covers some, the one that covers
/// the least. `places` are the box at each place, in the order of preference, and must not be empty.
std::size_t clearestPlace(std::span<const Rect> places, std::span<const InPlay> inPlay);
/// Of the places offered, those that cover the least of what is read, and of them the one that covers the least in all:
/// however many pictures and controls it hides, a place that leaves a text or a figure's bar free is worth more.
std::size_t clearestToRead(std::span<const Rect> places, std::span<const InPlay> inPlay);

/// The move, of at most `most` pixels on each axis, that makes the box's sides meet those of the pictures in play that
/// it lies across, where one lies a sliver inside or outside it: a notice over a card covers its edge or keeps to it,
/// and leaves no strip of it beside itself. A move that would cover more of anything else, or leave `bounds`, is not
/// made. The upright move is judged by `bottom`, the part of the box that stands whatever may fit above it.
Vec2 nudgeToEdges(const Rect& box, const Rect& bottom, std::span<const InPlay> inPlay, float most, const Rect& bounds);

}  // namespace pelundo
