#pragma once

// The ways to get a goods: those that its table row names, and the objects of the world map that drop it.

#include <string>

#include "support/list.h"

namespace pelundo {

struct Goods;

/// The codes of the `Way` columns. A code that is not named here leads nowhere.
namespace WayType {
inline constexpr int FrigateRaids = 1;
inline constexpr int DestroyerRaids = 2;
inline constexpr int CruiserRaids = 3;
inline constexpr int BattleshipRaids = 4;
inline constexpr int GiftPacks = 5;
inline constexpr int ArenaShop = 7;
inline constexpr int Expeditions = 8;
inline constexpr int SupplyBoxes = 9;
inline constexpr int MapDrop = 10;
inline constexpr int BlackMarket = 11;
inline constexpr int GuildShop = 12;
inline constexpr int BreakingDown = 13;
inline constexpr int TimedEvents = 14;
inline constexpr int GemShop = 15;
inline constexpr int VipRewards = 16;
inline constexpr int PayerPacks = 17;
inline constexpr int FirstPayment = 18;
inline constexpr int TopUp = 19;
inline constexpr int Activities = 20;
inline constexpr int Trading = 21;
inline constexpr int BuyResources = 22;
inline constexpr int Tasks = 23;
inline constexpr int DailyTasks = 24;
inline constexpr int InteriorTasks = 25;
inline constexpr int ArenaBattles = 26;
inline constexpr int InteriorRewards = 27;
inline constexpr int GuildActivity = 28;
inline constexpr int NearbyRaiders = 29;
inline constexpr int NearbyDeposits = 30;
inline constexpr int NearbyThirdTab = 31;
inline constexpr int NearbyFourthTab = 32;
inline constexpr int StarExploration = 33;
inline constexpr int TreasureHunt = 34;
inline constexpr int EventRewards = 35;
inline constexpr int SecondSupplyBox = 36;
inline constexpr int PowerGift = 37;
inline constexpr int CampShop = 38;
inline constexpr int TeamRaids = 39;
inline constexpr int TeamRaidShop = 40;
inline constexpr int Shipyard = 41;
inline constexpr int BattlePass = 42;
inline constexpr int CaptainTrials = 43;
inline constexpr int TeamRaidRewards = 44;
inline constexpr int StoryMissions = 45;
inline constexpr int Bag = 46;
inline constexpr int SpecialProduction = 48;
}  // namespace WayType

/// One row of a list of ways.
struct Way {
  std::string label;
  int type = 0;
  // Drop sources only.
  int leagueId = 0;
  int lv = 0;
};

/// The ways of the goods' own text, less the offers that are not for this player's payment history.
List<Way> listedWaysOf(const Goods& goods);

/// The map objects that drop the goods within the player's civilization, those of the weakest guild first.
List<Way> dropSourcesOf(const Goods& goods);

/// Moves the map to an object of the area in view that drops the goods, or asks the server for one.
/// With a `leagueId` of 0 any guild that drops it will do.
void seekDropSource(const Goods& goods, int leagueId);

/// Moves the map to a deposit of this resource. False when an area is loaded and has none.
bool seekDeposit(int goodsSortId);

}  // namespace pelundo
