/*
 * Gives names to the numbers that identify goods, items, materials, resources and the reasons for
 * gaining or losing them. The lists are separate numberings that overlap, so a number can be read
 * only with its list: 7 is Hero as a goods sort, Repair as an item sort and Science as a resource.
 * They are plain integers grouped by namespace, not enum classes, so they compare directly with
 * integer fields, but a constant from the wrong list compiles without complaint.
 */
#pragma once

#include <cstdint>

namespace pelundo {

/// What a goods reference names; a goods id means something only together with its sort.
namespace GoodsSort {
// The goods sorts are std::int8_t, which the common standard libraries define as a character type:
// writing Equip to a stream gives the character with code 1, not the digit. Convert to int before
// printing or building text.
inline constexpr std::int8_t Equip = 1;
inline constexpr std::int8_t Item = 2;
inline constexpr std::int8_t Material = 3;
inline constexpr std::int8_t GameMoney = 4;
inline constexpr std::int8_t Exp = 5;
inline constexpr std::int8_t Money = 6;
inline constexpr std::int8_t Hero = 7;
inline constexpr std::int8_t Metal = 8;
inline constexpr std::int8_t Particle = 9;
inline constexpr std::int8_t Science = 10;
inline constexpr std::int8_t Rig = 11;
inline constexpr std::int8_t ArenaMoney = 12;
// 13 is skipped, as are other numbers further on, so neither a loop from the first sort to the
// last nor an array sized by the count of names fits these values.
inline constexpr std::int8_t TradeGoods = 14;
inline constexpr std::int8_t LeagueGameMoney = 15;
inline constexpr std::int8_t Score = 16;
inline constexpr std::int8_t LeagueHonor = 18;
inline constexpr std::int8_t VipExp = 19;
inline constexpr std::int8_t Eff = 20;
inline constexpr std::int8_t LeagueGiftIngegral = 26;
inline constexpr std::int8_t EquipExp = 29;
inline constexpr std::int8_t BattleScience = 30;
inline constexpr std::int8_t HeroNum = 33;
inline constexpr std::int8_t CampMoney1 = 34;
inline constexpr std::int8_t CampMoney2 = 35;
inline constexpr std::int8_t CampMoney3 = 36;
inline constexpr std::int8_t Fame = 37;
inline constexpr std::int8_t FortressBuild = 38;
inline constexpr std::int8_t Wanted = 39;
inline constexpr std::int8_t RaidMoney = 41;
inline constexpr std::int8_t ArenaScore = 51;
inline constexpr std::int8_t BattlePassExp = 52;
}  // namespace GoodsSort

/// Goods ids that the code names. 503 and 504 appear twice: once as materials, once as effects.
namespace GoodsIdEum {
inline constexpr int Card = 1;
inline constexpr int Detect = 9;
inline constexpr int Repair = 13;
inline constexpr int RandomMoveCity = 14;
inline constexpr int BuildRepair1 = 15;
inline constexpr int BuildRepair2 = 16;
inline constexpr int BuildRepair3 = 17;
inline constexpr int LeagueMoveCity = 18;
inline constexpr int EtherGiftKey = 19;
inline constexpr int EtherGift = 20;
inline constexpr int ManorExp = 25;
inline constexpr int AddRepair = 62;
inline constexpr int ChangeUserName = 91;
inline constexpr int ChangeLeagueName = 92;
inline constexpr int BuildSpeedUp1 = 200;
inline constexpr int BuildSpeedUp2 = 201;
inline constexpr int BuildSpeedUp3 = 202;
inline constexpr int CallBackQuick = 206;
inline constexpr int SupportItem = 207;
// The four fragments run from 239 to 242 and Treasure follows directly at 243, so a range test for
// fragments must stop at 242.
inline constexpr int TreasureFragmentsA = 239;
inline constexpr int TreasureFragmentsB = 240;
inline constexpr int TreasureFragmentsC = 241;
inline constexpr int TreasureFragmentsD = 242;
inline constexpr int Treasure = 243;
inline constexpr int WashRigWeapon = 503;
inline constexpr int WashRigArmo = 504;
inline constexpr int WashRigOther = 505;
// Equal to WashRigWeapon, so the sort has to be checked along with the id: a material with id 503
// also passes a test against BuffRes alone. A switch cannot use both names as case labels, since
// duplicate values do not compile.
inline constexpr int BuffRes = 503;
inline constexpr int BuffRepair = 504;
inline constexpr int FreeGather = 507;
inline constexpr int WashCore = 513;
inline constexpr int ScienceUpCommon = 600;
}  // namespace GoodsIdEum

/// Kinds of item: `item_config::Item_Sort_Id`, and the `sort_id` of an item in the bag.
namespace ItemSort {
inline constexpr int Card = 1;
inline constexpr int Shield = 2;
inline constexpr int Gift = 3;
inline constexpr int ExpBook = 4;
inline constexpr int FlyCity = 5;
// Detect is 6 as an item sort but 9 as an id in GoodsIdEum, while Card is 1 in both, which can
// hide a mix-up of the two.
inline constexpr int Detect = 6;
inline constexpr int Repair = 7;
inline constexpr int ParticleBag = 9;
inline constexpr int GameMoneyBag = 10;
inline constexpr int MetalBag = 11;
inline constexpr int AddRepair = 12;
inline constexpr int HeroGift = 13;
inline constexpr int AddMoveSpeed = 14;
inline constexpr int ChangeName = 16;
inline constexpr int AddBuildSpeed = 17;
inline constexpr int GiftLimit = 18;
inline constexpr int GiftRandom = 19;
inline constexpr int HeroWash = 21;
inline constexpr int BuildRepair = 22;
inline constexpr int ChooseGift = 23;
inline constexpr int LeagueTogether = 24;
inline constexpr int CallBackQuick = 32;
inline constexpr int LeagueGift = 34;
inline constexpr int TreasureFragment = 35;
inline constexpr int Treasure = 36;
inline constexpr int EtherGift = 37;
inline constexpr int EtherGiftKey = 38;
}  // namespace ItemSort

/// Kinds of material: `material_config::MaterialSortId`, and the `sort_id` of a material in the bag.
namespace MaterialSort {
inline constexpr int RigStrengthen = 1;
inline constexpr int RigPaper = 2;
inline constexpr int RigSkill = 3;
inline constexpr int RigRank = 4;
inline constexpr int Core = 5;
inline constexpr int CoreUp = 6;
inline constexpr int Science = 7;
inline constexpr int Formation = 8;
inline constexpr int ActiveGift = 9;
}  // namespace MaterialSort

/// Kinds of resource; a numbering of its own, not that of `GoodsSort`.
namespace ResSort {
// Money is 1 here but 6 in GoodsSort, and Metal is 4 here, which GoodsSort reads as GameMoney.
// Going from one numbering to the other therefore takes an explicit mapping, and Card has no goods
// sort of that name to map to.
inline constexpr int Money = 1;
inline constexpr int GameMoney = 2;
inline constexpr int Exp = 3;
inline constexpr int Metal = 4;
inline constexpr int Particle = 5;
inline constexpr int Card = 6;
inline constexpr int Science = 7;
}  // namespace ResSort

/// Why goods were gained or lost: the `log_type` of goods records and record changes.
namespace GetItemWayType {
inline constexpr int None = 0;
inline constexpr int Battle = 1;
inline constexpr int Activity_Rec_Day = 2;
inline constexpr int Activity_7Day = 3;
inline constexpr int Activity_Online = 4;
inline constexpr int Card = 5;
inline constexpr int Goods_Sell = 6;
inline constexpr int UseItem = 7;
inline constexpr int Activity_Pay = 8;
inline constexpr int BuyGoods = 9;
inline constexpr int ReceiveActive = 10;
inline constexpr int ReceiveMailGoods = 11;
inline constexpr int BuildRes = 13;
inline constexpr int Decompose = 14;
inline constexpr int Make = 15;
inline constexpr int Repair = 16;
inline constexpr int Gm = 17;
inline constexpr int HeroUI = 18;
inline constexpr int Task = 19;
inline constexpr int ShopMystery = 20;
inline constexpr int VipDay = 24;
inline constexpr int BarRefresh = 29;
inline constexpr int AutoShop = 73;
inline constexpr int guild_buy_shop = 88;
// 138 is beyond the 127 that std::int8_t can hold, so a reason must not be narrowed to the type
// that GoodsSort uses.
inline constexpr int GetFreeEtherKey = 138;
}  // namespace GetItemWayType

}  // namespace pelundo
