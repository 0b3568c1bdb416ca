#pragma once

#include <string>

#include "engine/node.h"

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

}  // namespace pelundo
