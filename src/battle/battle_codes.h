#pragma once

#include <cstdint>
#include <string>

#include "support/list.h"

namespace pelundo {

/// The kind of an action record.
namespace ActionType {
/// An entry of a skill's target list that only the skill itself shows.
inline constexpr int None = 0;
inline constexpr int Wait = 1;
inline constexpr int Move = 2;
inline constexpr int Attack = 3;
inline constexpr int Skill = 4;
inline constexpr int Buff = 5;
}  // namespace ActionType

/// Bullets, missiles and lasers travel to their target; the other kinds hit at once.
namespace WeaponType {
inline constexpr int Direct = 0;
inline constexpr int Bullet = 1;
inline constexpr int Missile = 2;
inline constexpr int Laser = 3;
inline constexpr int DefAtk = 98;
inline constexpr int AOE = 99;
}  // namespace WeaponType

/// The camp of a player who has no side in the battle.
inline constexpr std::int64_t kNoCamp = -1;

/// One rule of the battle, with its parameters as the server wrote them.
struct BattleRule {
  int ruleId = 0;
  std::string ruleStr;
};

/// One camp and its players. In guild battles the camp's id is a guild's.
struct UserCampsVo {
  std::int64_t camps = 0;
  List<std::int64_t> userIdList;
};

}  // namespace pelundo
