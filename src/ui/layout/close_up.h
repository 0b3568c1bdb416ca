#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"

namespace pelundo::layout {

/// A row or column whose members give their room to the others while they are hidden. It is known by its address.
struct Line {};

/// Marks a node as (a part of) one member of a line. A member is shown while any of its deciding nodes is.
class LineMember final : public Copyable<LineMember> {
 public:
  LineMember(std::shared_ptr<const Line> line, size_t index, bool decides)
      : line(std::move(line)), index(index), decides(decides) {}

  std::shared_ptr<const Line> line;
  size_t index;
  bool decides;
};

/// How a node moves and grows, within its parent, while one member of a line is hidden: the others close up, and
/// those that fill the line take the room that it leaves.
class LineFollower final : public Copyable<LineFollower> {
 public:
  LineFollower(std::shared_ptr<const Line> line, size_t index, Vec2 move, Vec2 grow)
      : line(std::move(line)), index(index), move(move), grow(grow) {}

  std::shared_ptr<const Line> line;
  size_t index;
  Vec2 move;
  Vec2 grow;
  bool applied = false;
};

/// Moves and resizes the followers of a line as its members are hidden and shown. It sits on a node above all of
/// them, and passes on differences only, so whatever the game has moved stays moved.
class CloseUp final : public Copyable<CloseUp> {
 public:
  CloseUp(std::shared_ptr<const Line> line, size_t members) : line_(std::move(line)), members_(members) {}

 private:
  void onCreate() override;
  void onLateUpdate() override;

  void gather(const Node& parent);
  std::vector<bool> hiddenMembers() const;

  std::shared_ptr<const Line> line_;
  size_t members_;
  std::vector<Handle<LineMember>> parts_;
  std::vector<Handle<LineFollower>> followers_;
};

}  // namespace pelundo::layout
