/*
 * Classifies what lies on the world map, the areas of the map and the errands of fleets, as plain
 * integers to compare with record and config fields. An object's sort, an area's sort, an area's
 * id and a fleet's mission are four separate numberings: Event is 22 as an object but 8029 as a
 * mission.
 */
#pragma once

namespace pelundo {

/// Kinds of world-map object: `proto_map_info::sort_id`. `ArmyTeam` and `StandArmy` are one fleet in two states.
namespace MapItemSort {
inline constexpr int City = 1;
inline constexpr int NPC = 2;
inline constexpr int Box = 3;
inline constexpr int Metal = 4;
inline constexpr int Particle = 5;
inline constexpr int Battle = 6;
inline constexpr int ArmyTeam = 7;
inline constexpr int Planet = 8;
inline constexpr int StandArmy = 9;
inline constexpr int StarGate = 10;
inline constexpr int Money = 11;
inline constexpr int Boss = 18;
inline constexpr int Fort = 19;
inline constexpr int SmallPlanet = 20;
inline constexpr int Sun = 21;
inline constexpr int Event = 22;
inline constexpr int ManorBuildTower = 23;
inline constexpr int Fortress = 24;
inline constexpr int FortressEvent = 25;
// The manor buildings are not one run of numbers: the tower is 23 and the others are 26 to 28,
// with Fortress and FortressEvent between them.
inline constexpr int ManorBuildMetal = 26;
inline constexpr int ManorBuildParticle = 27;
inline constexpr int ManorBuildBattery = 28;
inline constexpr int SafeFortress = 29;
inline constexpr int ManorPortal = 30;
inline constexpr int AncientRelicsSafeSpace = 31;
inline constexpr int AncientRelicsTransition = 32;
inline constexpr int AncientRelicsWarDebris = 33;
inline constexpr int AncientRelicsEnemy = 34;
inline constexpr int SafeGate = 35;
}  // namespace MapItemSort

// Planet is 8, between the fleet states 7 and 9, so the two are compared one by one; a range test
// would take planets for fleets. Any other number, 0 included, gives false.
inline bool isFleet(int sortId) { return sortId == MapItemSort::ArmyTeam || sortId == MapItemSort::StandArmy; }

/// Kinds of map area: `map_area_config::Area_Sort`.
namespace AreaSort {
// Zero is a sort in its own right, so it cannot also stand for a missing area.
inline constexpr int NewGuide = 0;
inline constexpr int Camp = 1;
inline constexpr int Fight = 2;
inline constexpr int Danger = 3;
inline constexpr int Exile = 4;
inline constexpr int Active = 5;
inline constexpr int CampManager = 6;
inline constexpr int Safe = 7;
}  // namespace AreaSort

/// Areas that have a HUD and rules of their own.
namespace MapAreaId {
// These are ids of single areas and must not be compared with an AreaSort value.
inline constexpr int AncientRelic = 10000;
inline constexpr int BossCross0 = 10001;
inline constexpr int BossCross1 = 10002;
}  // namespace MapAreaId

/// What a fleet was sent to do: `proto_map_team_info::mission_type`.
namespace MissionType {
inline constexpr int Map_Res = 3000;
inline constexpr int Exploration_Move = 3001;
inline constexpr int Exploration = 3002;
inline constexpr int Battle_AtkMapGoods = 8000;
inline constexpr int Battle_AtkHeadOff = 8001;
inline constexpr int Battle_AtkCity = 8002;
inline constexpr int Battle_AddBattle = 8003;
inline constexpr int Battle_ComeBack = 8004;
inline constexpr int Battle_FB = 8006;
inline constexpr int Battle_Walk = 8008;
inline constexpr int Battle_AtkStar = 8009;
inline constexpr int Battle_AtkGarrison = 8010;
inline constexpr int Battle_Stand = 8011;
inline constexpr int Battle_Expedition = 8012;
inline constexpr int Battle_Cargo = 8013;
inline constexpr int Battle_Arena = 8014;
inline constexpr int Battle_Famous = 8015;
inline constexpr int Battle_Chapter = 8016;
inline constexpr int Battle_Set = 8020;
inline constexpr int Battle_Battle_Fort = 8021;
inline constexpr int Battle_Boss_Home = 8022;
inline constexpr int Battle_Guild_FBSet = 8023;
inline constexpr int Battle_Atk_Stargate = 8024;
inline constexpr int Guild_Battle_Fort = 8026;
// This mission and others without Battle_ in their names, such as Back_City at 8034, lie among the
// Battle_ numbers, so a range from 8000 to 8999 does not pick out the Battle_ missions alone.
inline constexpr int Event = 8029;
inline constexpr int Atk_Event = 8030;
inline constexpr int Back_City = 8034;
inline constexpr int Battle_Garrison_Planet = 8099;
inline constexpr int Battle_Guild_FB = 8999;
inline constexpr int Build_Up = 9000;
inline constexpr int Index_fort = 9998;
inline constexpr int Esc_StarGate = 9999;
}  // namespace MissionType

}  // namespace pelundo
