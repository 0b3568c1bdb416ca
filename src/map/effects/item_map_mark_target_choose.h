#pragma once

#include "app/view.h"

namespace pelundo {

/// The frame that drops onto the object at the end of a dragged route.
class ItemMapMarkTargetChoose final : public View {
 public:
  /// Moves onto an object whose picture has this size. It drops in again only after it has been hidden.
  void showOn(Node& object, Vec2 pictureSize);

 private:
  void onStart() override;
  void dropIn();
};

}  // namespace pelundo
