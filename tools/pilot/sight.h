#pragma once

// What the pilot sees of the stage: which nodes a path names, what they say, and where they can be tapped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace pelundo::pilot {

enum class Among {
  Shown,   ///< Active and not transparent.
  Active,  ///< Transparent ones too.
  All,
};

/// The nodes that a path names, in tree order; where it names some in full, only those. See docs/testing.md.
std::vector<Node*> findNodes(std::string_view path, Among among = Among::Shown);
/// Why the path names nothing that is shown, and what is there instead.
std::string explainAbsence(std::string_view path);

/// The texts shown on and below a node, without mark-up.
std::vector<std::string> textsOf(const Node& node);
bool holdsText(const Node& node, std::string_view text);

/// One line for each shown node from this one down, with its place, text, picture and what it answers to.
std::string describeTree(Node& node);
/// The node's path, from its window on.
std::string nameOf(const Node& node);
/// The names of the windows shown, back to front.
std::vector<std::string> shownWindows();
/// The entries joined by commas, and shortened if they are many.
std::string listOf(const std::vector<std::string>& entries);

/// The part of the screen that a node takes.
Rect placeOf(Node& node);
/// The part of its box that is drawn: what the panels that clip it, such as a scroll view's, leave of it.
Rect seenBoxOf(const Node& node);

/// A pixel at which a press reaches a node, or else what is in the way.
struct Aim {
  std::optional<Vec2> pixel;
  std::string obstacle;
};
Aim aimAt(Node& node);
/// The middle of a node that takes no press itself, such as a mark drawn on a ground, where a press reaches what lies
/// beneath it in its own window; a cover of another window is in the way.
Aim aimThrough(Node& node);

}  // namespace pelundo::pilot
