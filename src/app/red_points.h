#pragma once

namespace pelundo {

class Node;

namespace IncClass {

/// Switches the red points of all open windows by the server's counts, and the bag's by the gifts in it.
void refreshRedPoint();
/// Fills the resource bar "topResBox" under `box`, as far as the window has one.
void refreshRes(Node& box);

}  // namespace IncClass

/// Items of this ItemSort wait to be opened, and so carry a red point.
bool isGiftSort(int itemSortId);
bool hasUnopenedGift();

}  // namespace pelundo
