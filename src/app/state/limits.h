#pragma once

/// Fixed numbers that several features share.
namespace pelundo::Common {

inline constexpr int MaxNameLen = 21;
inline constexpr int NpcLeagueId = 99999;  ///< The guild of computer opponents.
inline constexpr int ChangeNumTime = 30;
inline constexpr int TeamNum = 4;
inline constexpr int SupportGameMoney = 2000;
inline constexpr int FrameSpeedAddNum = 60;
inline constexpr int newGuideLv = 6;
inline constexpr int newGuideExp = 1000;
inline constexpr float VedioTime = 0.5f;
inline constexpr float showLabSize = 2;

// Map units in one shown coordinate.
inline constexpr int MapGridWidth = 200;
inline constexpr int MapGridHeight = 200;

inline constexpr int MaxStarRank = 9;
inline constexpr int MaxStrengthenLv = 5;
inline constexpr int MaxStrengthenSkillLv = 18;

// The values at which the attribute bars of a ship and of its squadrons are full.
inline constexpr int MaxAtk = 2000;
inline constexpr int MaxHp = 30000;
inline constexpr int MaxRange = 1500;
inline constexpr float MaxSpeed = 1000;
inline constexpr float MaxDodge = 2.5f;
inline constexpr float MaxHit = 4;
inline constexpr float MaxPickSpeed = 10;
inline constexpr float MaxPickNum = 15000;
inline constexpr int MaxArmyNum = 50;
inline constexpr int MaxArmyAtk = 150;
inline constexpr int MaxArmyHp = 1500;
inline constexpr int MaxArmyRange = 800;
inline constexpr float MaxArmySpeed = 500;
inline constexpr float MaxArmyDodge = 2;
inline constexpr float MaxArmyHit = 2;

}  // namespace pelundo::Common
