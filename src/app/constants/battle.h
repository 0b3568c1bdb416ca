/*
 * Names the plain integers by which fights, ways of opening a battle and fleet states are told
 * apart. The groups overlap in value and are all `int`, so the compiler does not notice a constant
 * taken from the wrong one; the namespace and the `Server_` prefix are the only guide.
 */
#pragma once

namespace pelundo {

/// Two numberings of fights: the client's (`Common::battleTypeClient`; 0 lets the map target decide) and, as
/// `Server_...`, the server's. `IncClass::convertBattleType` maps the second to the first.
namespace BattleType {
// Client numbers start at 1, which leaves 0 free for the undecided case. The values 2 to 5, 16, 22
// and 24 have no name here, so the numbers cannot serve as a dense array index.
inline constexpr int Sigle = 1;
inline constexpr int Stand = 6;
inline constexpr int March = 7;
inline constexpr int Raid = 8;
inline constexpr int Trading = 9;
inline constexpr int Arena = 10;
inline constexpr int Challenge = 11;
inline constexpr int Discover = 12;
inline constexpr int Story = 13;
inline constexpr int ReplayLeague = 14;
inline constexpr int ReplayReportPVP = 15;
inline constexpr int ReplayReportGVG = 17;
inline constexpr int ArenaSet = 18;
inline constexpr int BaseBattle = 19;
inline constexpr int CityDef = 20;
inline constexpr int Invade = 21;
inline constexpr int Chess = 23;
inline constexpr int LeagueBusiness = 25;
inline constexpr int LeagueBase = 26;
inline constexpr int AttackLocation = 27;
inline constexpr int Event = 28;
inline constexpr int FortressEvent = 29;
inline constexpr int Sneak = 30;
inline constexpr int RaidTeam = 31;
inline constexpr int RaidTeamEdit = 32;
inline constexpr int AncientRelic = 33;
inline constexpr int CampKnockout = 34;
inline constexpr int CampKnockoutSupport = 35;
inline constexpr int BossCross = 36;

// The same number means different fights on the two sides: 7 is `Server_Arena` here but `March`
// for the client, whose `Arena` is 10. Convert a server value before comparing it with a client
// constant.
inline constexpr int Server_MapRes = 1;
inline constexpr int Server_MapArmy = 2;
inline constexpr int Server_MapCity = 3;
inline constexpr int Server_Raid = 4;
inline constexpr int Server_Planet = 5;
inline constexpr int Server_March = 6;
inline constexpr int Server_Arena = 7;
inline constexpr int Server_General = 8;
inline constexpr int Server_Story = 9;
inline constexpr int Server_Peak = 10;
inline constexpr int Server_Boss = 11;
inline constexpr int Server_Invade = 12;
inline constexpr int Server_Chess = 14;
inline constexpr int Server_Across = 15;
inline constexpr int Server_LeagueBase = 16;
inline constexpr int Server_NewGuide = 17;
inline constexpr int Server_RealTimeArena = 18;
inline constexpr int Server_Event = 19;
inline constexpr int Server_Fortress = 20;
inline constexpr int Server_Sneak = 21;
// The numbers jump from 21 to 100 here, so a range check over the earlier values does not cover
// the two knockout types.
inline constexpr int Server_CampKnockoutReady = 100;
inline constexpr int Server_CampKnockout = 101;
}  // namespace BattleType

/// The values of `Common::openBattleType`.
namespace OpenBattleType {
// After a reconnection only this value makes a closed battle open again.
inline constexpr int Live = 1;
inline constexpr int Replay = 2;
}  // namespace OpenBattleType

/// What a fleet is doing. Only the server changes it.
namespace ArmyState {
// Names shared with `BattleType` carry other numbers: `Stand` is 4 here and 6 there, `BaseBattle`
// 17 and 19. The values 14, 19 and 20 have no name, so code that switches on a state needs a
// default branch.
inline constexpr int Free = 0;
inline constexpr int BattleReady = 1;
inline constexpr int Battle = 2;
inline constexpr int Waiting = 3;
inline constexpr int Stand = 4;
inline constexpr int Back = 5;
inline constexpr int Mine = 6;
inline constexpr int Move = 7;
inline constexpr int AtkArmyTeam = 8;
inline constexpr int Discover = 9;
inline constexpr int Help = 10;
inline constexpr int Convoy = 11;
inline constexpr int Support = 12;
inline constexpr int Trading = 13;
inline constexpr int StandPlanet = 15;
inline constexpr int ReadyBattle = 16;
inline constexpr int BaseBattle = 17;
inline constexpr int BusinessTask = 18;
inline constexpr int LeagueRaid = 21;
inline constexpr int LeagueBaseBattle = 22;
inline constexpr int EventTask = 23;
inline constexpr int RaidRoom = 24;
inline constexpr int Building = 25;
inline constexpr int StopBattle = 26;
inline constexpr int ManorSupport = 27;
inline constexpr int ManorPatrol = 28;
inline constexpr int AncientRelics = 29;
inline constexpr int AncientRelicsSafe = 30;
}  // namespace ArmyState

}  // namespace pelundo
