#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/node.h"
#include "support/ref.h"

namespace pelundo {

/// A weapon mount of a unit. Times are in milliseconds.
struct FirePoint {
  /// The mount's key in the unit's list, and its place on the unit's picture.
  int position = 0;
  Vec2 point{0};
  /// The muzzle flash at that place.
  Handle<Node> firePoint;
  float nowHp = 0;
  float maxHp = 0;

  int skillId = 0;
  int skillNum = 0;
  int coolTime = 0;
  int nowCoolTime = 0;

  // From the equipment row.
  int equipId = 0;
  int weaponType = 0;
  std::string effectName;
  std::string soundEffect;
  std::string bombEffect;
  std::string bombSound;
  std::string holdSound;
  std::string skillPic;
  int fireNum = 0;
  float fireSpeed = 0;
  /// The gap between shots, or how long a laser burns.
  float fireTime = 0;
  int holdTime = 0;

  /// Takes the weapon of this equipment row; an id below 1 leaves the mount empty.
  void equip(int id);
};

/// A unit's mounts by key, in the order of their keys. A unit has a handful, looked up at every shot that leaves or
/// strikes it, so they lie side by side in one block rather than one node apiece.
class MountList {
 public:
  using Entry = std::pair<int, Ref<FirePoint>>;

  /// Adds the mount under `position` unless that key is taken; says whether it did.
  bool try_emplace(int position, Ref<FirePoint> mount) {
    const auto at = lowerBound(position);
    if (at != entries_.end() && at->first == position) return false;
    entries_.emplace(at, position, std::move(mount));
    return true;
  }
  /// May be absent.
  const Ref<FirePoint>* find(int position) const {
    const auto at = lowerBound(position);
    return at != entries_.end() && at->first == position ? &at->second : nullptr;
  }
  void erase(int position) {
    const auto at = lowerBound(position);
    if (at != entries_.end() && at->first == position) entries_.erase(at);
  }
  bool empty() const { return entries_.empty(); }
  int size() const { return static_cast<int>(entries_.size()); }
  /// The highest key; the list must not be empty.
  int lastPosition() const { return entries_.back().first; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry>::const_iterator lowerBound(int position) const {
    return std::lower_bound(entries_.begin(), entries_.end(), position,
                            [](const Entry& entry, int key) { return entry.first < key; });
  }

  std::vector<Entry> entries_;
};

}  // namespace pelundo
