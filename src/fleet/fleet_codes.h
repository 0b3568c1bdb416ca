#pragma once

namespace pelundo {

/// Where a captain is. Only a free one can board, change or leave a ship, or be fired.
namespace HeroState {
inline constexpr int Free = 0;
inline constexpr int Out = 1;
inline constexpr int BusinessTask = 6;
inline constexpr int Sneak = 7;
inline constexpr int AcorssRaidTeam = 8;
inline constexpr int AncientRelic = 9;
}  // namespace HeroState

/// The rows of `equip_type_config`.
namespace EquipType {
inline constexpr int Weapon = 1;
inline constexpr int Armor = 2;
inline constexpr int Propeller = 3;
inline constexpr int Army = 4;
}  // namespace EquipType

/// What stands in for a ship's picture.
namespace RigPicture {
inline constexpr char Unknown[] = "Rig_0";
inline constexpr char None[] = "Rig_999";
}  // namespace RigPicture

}  // namespace pelundo
