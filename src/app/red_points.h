#pragma once

namespace pelundo {

class Node;

namespace IncClass {

/// Switches the red points of all open windows by the server's counts, and the bag's by the gifts in it.
void refreshRedPoint();
/// Fills the resource bar "topResBox" under `box`, as far as the window has one.
void refreshRes(Node& box);
/// Draws again what the open windows say the player's stock affords: the strengthening, the shipyard's ship and the
/// building's next level. For a window that changed the stock, as it closes.
void refreshStockWindows();

}  // namespace IncClass

/// Items of this ItemSort wait to be opened, and so carry a red point.
bool isGiftSort(int itemSortId);
bool hasUnopenedGift();

}  // namespace pelundo
