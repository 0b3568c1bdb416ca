#pragma once

#include <vector>

#include "engine/component.h"

namespace pelundo {

class Grid;
class Label;

/// Keeps the push rows in the one column that the HUD has room for, beside the base's nameplates. The column fills from
/// its foot, and a row that comes shows at its top, beneath the repair button, so that the rows shown keep their cells
/// and a tap aimed at one never meets another. While more rows stand than the column holds, some wait, hidden, behind a
/// counter in the column's top cell, and a tap on the counter turns to the older ones; where the column is full, the
/// newest of those shown before goes behind the counter to make room for one that comes.
class PushStack final : public Component {
 public:
  PushStack(Handle<Node> repair, Handle<Node> counter) : repair_(std::move(repair)), counter_(std::move(counter)) {}

  /// Puts a row that comes at the column's top.
  void admit(Node& row);
  /// Shows the rows older than those shown, and the newest again after the oldest.
  void turn();
  /// Brings a hidden row that a push renews to the newest place, so that it shows; a shown one stays where it is.
  void bringForward(Node& row);

 private:
  void onUpdate() override;
  std::vector<Node*> rows() const;
  /// How many rows the column shows, with the counter's cell taken while some wait.
  int cellsFor(int count) const;

  Handle<Node> repair_;
  Handle<Node> counter_;
  /// The rows shown, and every row seen so far, so that those that come are told apart.
  std::vector<Handle<Node>> shown_;
  std::vector<Handle<Node>> seen_;
};

}  // namespace pelundo
