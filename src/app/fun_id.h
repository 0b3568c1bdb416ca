/*
 * Names the ids by which code picks one function of the game, to compare with the funId of the
 * entries in the player's function list.
 */
#pragma once

/// The functions of the game that open step by step; rows of unlock_fun_config name them by these ids.
namespace pelundo::FunId {

// Despite their names these are ids, not flags: used as a condition, each one is true. An event
// record uses 0 for no function, so that value must stay free. The numbers also stand in the
// config table, so one cannot be changed here alone.
inline constexpr int isOpenRaid = 2;
inline constexpr int isOpenTrading = 3;
inline constexpr int isOpenScience = 4;
inline constexpr int isOpenArena = 5;
inline constexpr int isOpenRigFactory = 6;
inline constexpr int isOpenGate = 7;
inline constexpr int isOpenInterior = 8;
inline constexpr int isOpenMarch = 9;
inline constexpr int isOpenMap = 10;
inline constexpr int isOpenChallenge = 11;
inline constexpr int isOpenBattleScience = 12;
inline constexpr int isOpenLeagueBattle = 13;
inline constexpr int isOpenBaseBattle = 14;
inline constexpr int isOpenBuyRes = 15;
inline constexpr int isOpenMedal = 16;
inline constexpr int isOpenFormation = 17;
inline constexpr int isOpenLeagueRaid = 18;
// The ids are no unbroken run: 19, 21 and 22 have no name here, so code must not count from one
// constant to another.
inline constexpr int isOpenMineBattle = 20;
inline constexpr int isOpenLeagueTask = 23;
inline constexpr int isOpenActivity = 24;
inline constexpr int isOpenSale = 25;
inline constexpr int isOpenPushGiftPay = 26;
inline constexpr int isOpenFirstPay = 27;
inline constexpr int isOpenDestroyRig = 32;
inline constexpr int isOpenSocial = 33;
inline constexpr int isOpenMessage = 34;
inline constexpr int isOpenBattleReportList = 35;
inline constexpr int isOpenLocation = 36;
inline constexpr int isOpenRepair = 37;
inline constexpr int isOpenTask = 38;
inline constexpr int isOpenLeague = 39;
inline constexpr int isOpenBag = 40;
inline constexpr int isOpenCard = 41;
inline constexpr int isOpenRig = 42;
inline constexpr int isOpenHero = 43;
inline constexpr int isOpenBattleList = 45;
inline constexpr int isOpenActivtyCenter = 46;
inline constexpr int isOpenWeekSign = 47;
inline constexpr int isOpenVipExp = 48;
inline constexpr int isOpenFireHero = 50;
inline constexpr int isOpenStarExplore = 51;
inline constexpr int isOpenWorldMap = 52;
inline constexpr int isOpenBindAccout = 53;
// After 53 the numbers jump to 102, so they make poor indexes for an array.
inline constexpr int isOpenLanguage = 102;
inline constexpr int isOpenMessagePush = 103;
inline constexpr int isOpenRank = 104;
inline constexpr int isOpenGiftCode = 105;
inline constexpr int isOpenWorldTask = 106;
inline constexpr int isOpenOnceGift = 119;
inline constexpr int isOpenDailyGift = 120;
inline constexpr int isOpenWorldCamp = 121;
inline constexpr int isOpenModule = 122;
inline constexpr int isOpenWormholeBattle = 123;
inline constexpr int isOpenJoinGroup = 126;
inline constexpr int isOpenRealTimeArena = 127;
inline constexpr int isOpenShop = 128;
inline constexpr int isOpenRaidTeam = 129;
inline constexpr int isOpenPolicy = 130;
inline constexpr int isOpenManorSupport = 131;
inline constexpr int isOpenManorPatrol = 132;
inline constexpr int isOpenHistory = 133;
// A new constant needs a number that no other has. These are plain ints, so two names with one
// number compile without an error, and both would then follow the same entry.
inline constexpr int isOpenCustomBuy = 134;

}  // namespace pelundo::FunId
