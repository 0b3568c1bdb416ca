#pragma once

#include "engine/component.h"

namespace pelundo {

class Grid;
class Label;

/// Keeps the push rows in the one column that the HUD has room for, beside the base's nameplates. While more rows stand
/// than the column holds, the newest show and the older wait, hidden, behind a counter in the column's top cell; a tap
/// on the counter turns to the older ones, and a row that comes turns back to the newest. The repair button keeps its
/// place and takes a cell while it shows.
class PushStack final : public Component {
 public:
  PushStack(Handle<Node> repair, Handle<Node> counter) : repair_(std::move(repair)), counter_(std::move(counter)) {}

  /// Shows the next rows, older ones first, and the newest again after the oldest.
  void turn() { ++page_; }
  /// Moves a standing row that a push renews to the newest place and turns to the newest, so that it shows.
  void bringForward(Node& row);

 private:
  void onUpdate() override;

  Handle<Node> repair_;
  Handle<Node> counter_;
  int page_ = 0;
  std::size_t rowsSeen_ = 0;
};

}  // namespace pelundo
