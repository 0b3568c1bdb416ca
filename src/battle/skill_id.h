/*
 * Names the numbers by which battle code tells skills apart.
 */
#pragma once

/// The skills that have a look of their own in battle, named for what they show.
namespace pelundo::SkillId {

// The numbers have gaps, such as 9, 17 and 23, so a value between two named ones need not have a
// name, and a loop over the range would meet unnamed ids.
inline constexpr int MissileSwarm = 1;
inline constexpr int TorpedoRun = 2;
inline constexpr int RapidFire = 3;
inline constexpr int Broadside = 4;
inline constexpr int HoldTheLine = 5;
inline constexpr int Stasis = 6;
inline constexpr int Afterburner = 7;
inline constexpr int ClusterShell = 8;
inline constexpr int IronWall = 10;
inline constexpr int Overload = 11;
inline constexpr int SilentRunning = 12;
inline constexpr int Cloak = 13;
inline constexpr int TractorBeam = 14;
inline constexpr int Jamming = 15;
inline constexpr int Evasion = 16;
inline constexpr int RepairCloud = 18;
inline constexpr int Ram = 19;
inline constexpr int FlakScreen = 20;
inline constexpr int PiercingRound = 21;
inline constexpr int ShockWave = 22;
inline constexpr int Lance = 24;
inline constexpr int MissileStorm = 25;
inline constexpr int Momentum = 26;
inline constexpr int GravityWell = 27;
inline constexpr int ChainLaser = 28;
inline constexpr int IonField = 29;
inline constexpr int Mine = 30;
inline constexpr int HuntersMark = 31;
inline constexpr int Relay = 32;
inline constexpr int Dash = 33;

// Passive skills, which the server sets off.
inline constexpr int PassiveBoost = 2030;
// The ids of this group start at 2030, well above 33, the highest of the first group, so the two
// cannot clash.
inline constexpr int Recharge = 2102;
inline constexpr int PassiveShock = 2110;
// This is a different id from `Evasion`, 16, just as `PassiveCloak` differs from `Cloak`; a test
// for one does not match the other.
inline constexpr int PassiveEvasion = 2117;
inline constexpr int PassiveCloak = 2120;
inline constexpr int HiddenMine = 2223;
inline constexpr int Aura = 2224;
inline constexpr int Scanner = 2225;
inline constexpr int BoughtBoost = 3003;

}  // namespace pelundo::SkillId
