#pragma once

#include <cstddef>
#include <vector>

#include "engine/draw_list.h"
#include "engine/visual.h"

namespace pelundo {

/// Many plain pictures that one component draws, each just as a stretched picture on a child node of its own would
/// be: placed in the node's space, faded with it, and in the order in which they were added, which a hidden one keeps.
/// A battle keeps thousands of shots in flight, and a node for each would cost every frame a walk over them.
class PictureBatch final : public Visual {
 public:
  struct Item {
    /// Where it lies in the node's space, as a child's `toParent` would.
    Affine place{};
    const Picture* picture = nullptr;
    /// Its box in its own space, over which the picture is stretched.
    Rect box{};
    Paint paint{};
    float alpha = 1;
    bool isShown = true;
  };

  /// Gives the new item's index, which it keeps.
  std::size_t add(const Item& item);
  Item& item(std::size_t index) { return items_.at(index); }
  std::size_t size() const { return items_.size(); }

  void draw(DrawList& list, const DrawState& state) override;

 private:
  std::vector<Item> items_;
};

}  // namespace pelundo
