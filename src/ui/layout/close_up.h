#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"

namespace pelundo::layout {

/// A row or column whose members move together when some of them are hidden.
struct Line {
  /// The way the line runs, in the nodes' space.
  Vec2 direction{0};
  /// 0 closes towards the start, 1 towards the end.
  float justify = 0;
  /// The room that each member takes, with its gap.
  std::vector<float> lengths;
};

/// Marks a node as (a part of) one member of a line. A member is shown while any of its deciding nodes is.
class LineMember final : public Copyable<LineMember> {
 public:
  LineMember(std::shared_ptr<const Line> line, size_t index, bool decides)
      : line(std::move(line)), index(index), decides(decides) {}

  std::shared_ptr<const Line> line;
  size_t index;
  bool decides;
  float shift = 0;
};

/// Closes the gaps that hidden members leave in a line. It sits on a node above all of them.
class CloseUp final : public Copyable<CloseUp> {
 public:
  explicit CloseUp(std::shared_ptr<const Line> line) : line_(std::move(line)) {}

 private:
  void onCreate() override;
  void onLateUpdate() override;

  void gather(const Node& parent);
  std::vector<float> freedLengths() const;

  std::shared_ptr<const Line> line_;
  std::vector<Handle<LineMember>> members_;
};

}  // namespace pelundo::layout
