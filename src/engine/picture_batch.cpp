#include "engine/picture_batch.h"

#include "engine/draw_order.h"
#include "engine/picture.h"

namespace pelundo {

std::size_t PictureBatch::add(const Item& item) {
  items_.push_back(item);
  return items_.size() - 1;
}

// The same tests that the walk over the tree makes of a node, so that an item draws exactly where, and whenever, a
// node of its own would.
void PictureBatch::draw(DrawList& list, const DrawState& state) {
  DrawState placed = state;
  for (const Item& item : items_) {
    if (!item.isShown || !item.picture) continue;
    placed.alpha = state.alpha * item.alpha;
    if (placed.alpha < kInvisibleAlpha) continue;
    placed.toScreen = state.toScreen * item.place;
    if (isCutAway(item.box, placed) || item.box.empty()) continue;
    list.picturePart(placed, *item.picture, item.box, kWholePicture, item.paint);
  }
}

}  // namespace pelundo
