/*
 * Checks the windows that open from the map: the nearby list, the reports on objects, the
 * deposit's window, bookmarks and gatherings. A test chooses the object through Common::nowMapVo,
 * mostly by way of inspect(), opens the window and answers it with a received report. It then
 * reads the labels and rows by their paths in the window, or taps a button and looks at the
 * messages sent and the battle fields in Common. Many reports hold absent entries on purpose, to
 * show that the rows around them are still filled.
 */
#include "app/constants/goods.h"
#include "app/contracts/map.h"
#include "app/contracts/modes.h"
#include "app/contracts/quests.h"
#include "app/contracts/shop.h"
#include "app/goods.h"
#include "app/names/map.h"
#include "app/names/social.h"
#include "app/names/war.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/state/battle.h"
#include "app/state/chat.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "map/windows/item_mine_rig_list.h"
#include "map/windows/near_map_win.h"
#include "map/windows/npc_info_win.h"
#include "map_test.h"
#include "platform/preferences.h"
#include "protocol/106_dispatch.h"
#include "protocol/119_promotion.h"
#include "protocol/128_map_info.h"
#include "protocol/165_bookmarks.h"
#include "protocol/176_gatherings.h"
#include "protocol/proto_user_info.h"

namespace pelundo {
namespace {

using namespace MapItemSort;
using Ids = std::vector<int64_t>;

// Carries the prompt's interface, so that a test can read from it how much money is lacking.
struct RechargeFake final : FakeWindow, IGoBuyRmbWin {
  using FakeWindow::FakeWindow;
};

struct MapWindowsTest : MapTest {
  static constexpr char kNearList[] = "NearMapWin/nearListBox/nearGridBox/nearList";
  static constexpr char kShipRow[] = "NpcInfoWin/userNearBox/userNearGridBox/userNearList/ItemNpcInfoWinUserNearList";

  void SetUp() override {
    MapTest::SetUp();
    registerFake<WinName::WarWin>();
    registerFake<WinName::ChatWin>();
    registerFake<WinName::GoBuyRmbWin, RechargeFake>();
    // Distances in the nearby list count from the player's own position, which therefore has to
    // agree with where the city stands.
    Common::userVo->my_x = toInt(kHome.x);
    Common::userVo->my_y = toInt(kHome.y);
  }

  /// So many shown coordinates east of home.
  static Record away(int64_t id, int sortId, int distance) { return object(id, sortId, Vec2(200 * distance, 0)); }

  void reopen(std::string_view window) {
    Windows::close(window);
    // An attack tested before may have left the dispatch window open. It would cover the window
    // under test and make a later check for it pass by mistake.
    Windows::close(WinName::WarWin);
    wait(0.5);
    open(window);
  }
  NpcInfoWin& inspect(const Record& record) {
    Windows::close(WinName::NpcInfoWin);
    wait(0.5);
    // The record is set between closing and opening, because the window takes its object from here
    // when it starts and closes again if there is none.
    Common::nowMapVo = record;
    reopen(WinName::NpcInfoWin);
    // The reference holds for the window just opened; the next inspect() closes it.
    return *NpcInfoWin::Instance;
  }
  Ids nearby(int tab) {
    // The tab is chosen before the window opens, since it is read at the start, and the ids come
    // back in the order of the rows.
    Common::autoOpenNearMapWinSort = tab;
    reopen(WinName::NearMapWin);
    Ids ids;
    for (const auto& row : rowsOf<ItemNearMapWinNearList>(at(kNearList))) ids.push_back(row->dataVo->id);
    return ids;
  }

  static Ref<proto_rig_info> ship() {
    // A damaged ship with 300 of 900 hit points, whose repair takes three kits and 100 metal. The
    // tests below count on these figures.
    return makeRef(proto_rig_info{.rig_id = 103,
                                  .base_info = makeRef(proto_rig_base_info{.max_hp = 900}),
                                  .now_hp = 300,
                                  .user_rig_id = 7,
                                  .repair_info = makeRef(proto_rig_repair_info{.need_num = 3, .need_metal = 100})});
  }
};

TEST_F(MapWindowsTest, TheNearbyListKeepsToItsRangeItsLimitsAndItsOrder) {
  // 249 and 250 lie on the two sides of the range's limit: the first is listed, the second is not.
  Records objects{away(1, NPC, 249), away(2, NPC, 250), away(3, NPC, 5), away(4, NPC, 1)};
  // Object 4 is the nearest of them, yet it stays out of the list because of this row number.
  objects.back()->res_id = 112;
  // The deposits are added from the farthest to the nearest, so the rising order in the list has
  // to come from sorting.
  for (int index = 7; index > 0; --index) {
    objects.append({away(10 + index, Metal, index), away(20 + index, Money, 10 + index)});
  }
  // The two tasks arrive in a list of their own and stand before the other objects, although
  // object 3 is nearer than both.
  enter(objects, {away(-1, NPC, 10), away(-2, NPC, 30)});

  EXPECT_EQ(nearby(1), (Ids{-2, -1, 3, 1}));
  // The metal deposits stop at six, so 17, the farthest of the seven, is missing, while the seven
  // money deposits all stay.
  EXPECT_EQ(nearby(2), (Ids{11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26, 27}));
  // Tab 0 lists nothing but still shows its choice of types, without the tip about missing
  // targets. The stored tab is back at 1 afterwards.
  EXPECT_EQ(nearby(0), Ids{});
  EXPECT_TRUE(isShown("NearMapWin/nearTypeListBox/nearTypeGridBox/nearTypeList/nearSortBt6/chooseImg"));
  EXPECT_FALSE(isShown("NearMapWin/noTargetTipsLab"));
  EXPECT_EQ(Common::autoOpenNearMapWinSort, 1);
}

TEST_F(MapWindowsTest, TheNearbyListFollowsPushes) {
  enter({away(1, NPC, 3), away(2, NPC, 4)});
  // Called to open the window on this tab; the push and the removal then have to reach a list that
  // is already on show.
  nearby(1);
  push({away(1, NPC, 8)});
  hide(2, NPC);
  EXPECT_EQ(textAt(concat(kNearList, "/ItemNearList2_1/useTime")), "Distance 8");
  EXPECT_EQ(at(kNearList)->childCount(), 1);
}

TEST_F(MapWindowsTest, AnAttackNamesItsTargetAsTheWindowDid) {
  // x is 10401, just past 52 * 200 = 10400, so the shown coordinate is 53.
  const Record fleet = of(owned(object(1, StandArmy, {401, 0}), kRival), 100502, 3);
  fleet->res_id = 0;
  fleet->team_info->short_user_name =
      makeRef(proto_short_user_name{.is_no_key = true, .stored_user_name = "Kael", .stored_user_nickname = "Kael"});
  inspect(fleet);
  // The report has goods but no fleets, and they appear as booty and not as resources.
  receive(recv_map_ui_probe_map_info{.goods_list = {makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 2})}});
  EXPECT_TRUE(isShown("NpcInfoWin/monsterBox"));
  EXPECT_FALSE(isShown("NpcInfoWin/resourceBox"));
  tap("NpcInfoWin/atkBt");
  wait(0.5);
  EXPECT_TRUE(Windows::isOpen(WinName::WarWin));
  EXPECT_EQ(std::tie(Common::battleTUserName, Common::battleTUserId, Common::battleTWorldCamp, Common::battleMapX),
            std::make_tuple("Kael", kRival, 3, 53));

  // The deposit has no owner. The empty name expected below shows that the name of the target
  // before it does not linger in the shared battle fields.
  Common::nowMapVo = object(2, Metal);
  reopen(WinName::ResourceCollectionWin);
  tap("ResourceCollectionWin/collectBt");
  wait(0.5);
  EXPECT_TRUE(Windows::isOpen(WinName::WarWin));
  EXPECT_EQ(std::tie(Common::battleTUserName, Common::battleMapId, Common::battleMapSortId),
            std::make_tuple("", 2, Metal));
}

TEST_F(MapWindowsTest, ARepairIsBoughtOnlyWhenEveryKitCanBePaidFor) {
  // The ship needs three kits, so the price is that of three.
  const int price = 3 * IncClass::getGoodsVo(GoodsSort::Item, GoodsIdEum::Repair)->buyPrice;
  // Exactly the metal that the repair takes, so money alone decides the outcome.
  Common::userVo->metal = 100;
  inspect(owned(object(1, StandArmy)));
  receive(recv_map_ui_probe_map_info{
      .user_list = {makeRef(proto_index_fort_team_info{.hero_list = {ship()}, .user_id = kUserId})}, .id = 1});
  const auto repairWith = [&](int gems) {
    // Emptied before the tap, so the ids returned belong to this attempt, in the order they were
    // sent.
    takeSentIds();
    Common::userVo->money = gems;
    tap(concat(kShipRow, "/repairBt"));
    confirm();
    return takeSentIds();
  };

  // With one gem too few nothing goes out, not even an order for the kits that could be paid for,
  // and the prompt asks for the single gem missing.
  EXPECT_TRUE(repairWith(price - 1).empty());
  EXPECT_EQ(opened<IGoBuyRmbWin>()->needBuyMoney, 1);
  Windows::close(WinName::GoBuyRmbWin);  // the prompt covers the window, as a player would close it
  // The kits have to be bought before the repair that uses them is asked for.
  EXPECT_EQ(repairWith(price), (std::vector{send_buy_shop::kId, send_team_repair::kId}));
}

// Fleets and ships that a report holds absent are left out, and a ship sent without its values shows none.
TEST_F(MapWindowsTest, AReportLeavesOutTheFleetsAndShipsItHoldsAbsent) {
  inspect(owned(object(1, StandArmy)));
  auto bare = ship();
  // The hit points the ship has are still known, but their maximum is absent and is written as 0.
  bare->base_info = nullptr;
  receive(recv_map_ui_probe_map_info{
      .user_list = {nullptr, makeRef(proto_index_fort_team_info{.hero_list = {nullptr, bare, nullptr}})}, .id = 1});
  // One row for two fleets and three ships in the report: the absent ones get no empty rows.
  EXPECT_EQ(at("NpcInfoWin/userNearBox/userNearGridBox/userNearList")->childCount(), 1);
  EXPECT_EQ(textAt(concat(kShipRow, "/hpNum")), "300/0");
}

// A ship's hit points, the metal of its repair, the fleet's cargo, what a deposit holds and a scout report's fire power
// are written with their thousands apart, in the deposit's own window and in the scout report alike, where the report
// wrote «29373» and a deposit's «48000» beside the grouped hit points.
TEST_F(MapWindowsTest, TheMapsFiguresKeepTheirThousandsApart) {
  Common::nowMapVo = object(2, Metal);
  reopen(WinName::ResourceCollectionWin);
  receive(recv_map_ui_probe_map_info{.now_num = 48'000});
  EXPECT_EQ(textAt("ResourceCollectionWin/numBox/numLab"), "48,000");
  // inspect() closes the report and the dispatch window but not this one, so it is closed here.
  Windows::close(WinName::ResourceCollectionWin);

  // Enough for the 8,900 metal of the repair.
  Common::userVo->metal = 100'000;
  inspect(owned(object(1, StandArmy)));
  auto large = ship();
  large->now_hp = 12'500;
  large->base_info->max_hp = 21'400;
  large->repair_info->need_metal = 8'900;
  receive(recv_map_ui_probe_map_info{
      .user_list = {makeRef(proto_index_fort_team_info{.hero_list = {large}, .user_id = kUserId})},
      .goods_list = {makeRef(proto_goods_info{.goods_sort_id = GoodsSort::Metal, .num = 24'000})},
      .id = 1});
  EXPECT_EQ(textAt(concat(kShipRow, "/hpNum")), "12,500/21,400");
  EXPECT_EQ(textAt(concat(kShipRow, "/costMetal")), "8,900");
  EXPECT_EQ(textAt("NpcInfoWin/resourceBox/metal"), "24,000");

  inspect(object(3, Metal));
  receive(recv_map_ui_probe_map_info{.fire_power = 29'373, .now_num = 48'000, .id = 3});
  EXPECT_EQ(textAt("NpcInfoWin/battlePoint"), "29,373");
  EXPECT_EQ(textAt("NpcInfoWin/mineBox/goodsNum"), "48,000");
}

// A ship refresh passes over the ships that it holds absent and still fills the row of the ship after them.
TEST_F(MapWindowsTest, AShipRefreshPassesOverTheShipsItHoldsAbsent) {
  inspect(owned(object(1, StandArmy)));
  // The first report builds the ship's row, and its text is checked so that the change further
  // down can only come from the refresh.
  receive(
      recv_map_ui_probe_map_info{.user_list = {makeRef(proto_index_fort_team_info{.hero_list = {ship()}})}, .id = 1});
  EXPECT_EQ(textAt(concat(kShipRow, "/hpNum")), "300/900");
  // A second ship() has the same ids as the first, so the refresh speaks of the ship already on
  // show.
  auto mended = ship();
  mended->now_hp = 650;
  receive(recv_ref_team_rig_info{.hero_list = {nullptr, mended, nullptr}});
  EXPECT_EQ(textAt(concat(kShipRow, "/hpNum")), "650/900");
}

// Goods that a report holds absent are left out: the booty after them still shows, and counts as booty.
TEST_F(MapWindowsTest, AReportLeavesOutTheGoodsItHoldsAbsent) {
  // A rival's fleet, since it is for such a target that the goods of a report are shown as booty.
  inspect(of(owned(object(1, StandArmy, {401, 0}), kRival), 100502, 3));
  receive(recv_map_ui_probe_map_info{
      .goods_list = {nullptr, makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 2}), nullptr}});
  EXPECT_TRUE(isShown("NpcInfoWin/monsterBox"));
  EXPECT_EQ(at("NpcInfoWin/monsterBox/monsterBootyListBox/monsterBootyGridBox/monsterBootyList")->childCount(), 1);
}

// The window closes at its start when the object that it was opened for has gone, and a report that comes while it
// closes changes nothing; opened for an object, it shows the report.
TEST_F(MapWindowsTest, AReportForAWindowWithoutItsObjectChangesNothing) {
  Windows::close(WinName::NpcInfoWin);
  wait(0.5);
  // Both ways to the chosen object are cleared, so the window finds none when it starts.
  Common::nowMapItem = nullptr;
  Common::nowMapVo = nullptr;
  openWindow(WinName::NpcInfoWin);
  // The frames let the window start and begin to close, so the report reaches it in between.
  frames(2);
  const recv_map_ui_probe_map_info report{.fire_power = 4200, .now_num = 3};
  receive(report);
  wait(0.5);
  EXPECT_FALSE(Windows::isOpen(WinName::NpcInfoWin));

  // The same report for a window that has its object fills the label, which shows that the report
  // itself was good and that the missing object made the difference.
  inspect(owned(object(1, StandArmy)));
  receive(report);
  EXPECT_EQ(textAt("NpcInfoWin/battlePoint"), "4,200");
}

TEST_F(MapWindowsTest, AmongTheBossesARecallLeadsToTheNearestSafeGate) {
  // With this preference set the recall asks no question, so the tap alone is enough and no
  // confirm() follows.
  platform::preferences().setInt(PrefsName::ofPlayer(PrefsName::IsNoTipCallBackArmy), 1);
  Common::mapAreaId = MapAreaId::BossCross0;
  openFake<BossHudFake>(WinName::BossCrossSysWin);
  // The fleet is at 8 and the gates at 1 and 12, so the gate at 12 is nearer, 4 against 7.
  // Measured from home, the other gate would win.
  enter({owned(away(1, StandArmy, 8)), away(2, SafeGate, 1), away(3, SafeGate, 12)});
  inspect(item(1)->dataVo);
  tap("NpcInfoWin/callBackBt");
  // A plain recall is not sent here; the fleet gets an order to go to gate 3 instead.
  EXPECT_FALSE(takeSent<send_re_call>());
  EXPECT_EQ(takeSent<send_team_atk_map_goods>()->atk_info->one2, 3);
}

TEST_F(MapWindowsTest, ASiegeNeedsAForeignTargetOutsideSafeAreasOrAnAttackUnderWay) {
  constexpr int kSafeGate = 3;
  constexpr int kOpenGate = 6;
  registerFake<WinName::TalkWin, TalkFake>();
  const Record joined = object(kSafeGate, StarGate);
  // The mission marks an attack already under way, which makes the gate open to a siege that the
  // same gate without it refuses.
  joined->mission_id = 9;
  // The case with the mission stands last, because the check after the loop reads the mission id
  // that its dispatch left behind.
  const std::pair<Record, bool> cases[] = {{object(201, Planet), true},
                                           {of(object(201, Planet), kMyGuild), false},
                                           {object(kOpenGate, StarGate), true},
                                           {object(kSafeGate, StarGate), false},
                                           {joined, true}};
  for (const auto& [target, isDispatched] : cases) {
    // Closes the dispatch window of the case before, so that its being open speaks for this target
    // alone.
    NpcInfoWin& window = inspect(target);
    target->sort_id == Planet ? window.atkPlanet() : window.atkGate();
    wait(0.5);
    EXPECT_EQ(Windows::isOpen(WinName::WarWin), isDispatched) << target->id;
  }
  EXPECT_EQ(Common::missionId, 9);
}

TEST_F(MapWindowsTest, ASharedBookmarkNamesItsOwnArea) {
  open(WinName::PositionListWin);
  // Area 5 is not the area on show, so the shared text has to take it from the bookmark. The
  // position is already in shown coordinates and goes out unchanged.
  receive(recv_get_record_posi_list{{makeRef(proto_record_posi_info{.x = 12, .y = 7, .map_area_id = 5, .icon = 1})}});
  tap("PositionListWin/positionBox/positionListBox/positionGridPanel/positionList/ItemPositionListWinPositionList/"
      "shareBt");
  wait(0.5);
  EXPECT_EQ(Common::chatInfo, "<ls>[5,12,7]<le>");
  EXPECT_TRUE(Windows::isOpen(WinName::ChatWin));
  EXPECT_FALSE(Windows::isOpen(WinName::PositionListWin));
}

// Bookmarks that a list holds absent are left out, and an add answered without its bookmark adds and edits none.
TEST_F(MapWindowsTest, BookmarksThatRepliesHoldAbsentAreLeftOut) {
  constexpr char kList[] = "PositionListWin/positionBox/positionListBox/positionGridPanel/positionList";
  const auto bookmark = [](int x) {
    return makeRef(proto_record_posi_info{.x = x, .y = 7, .map_area_id = 5, .icon = 1});
  };
  open(WinName::PositionListWin);
  receive(recv_get_record_posi_list{{nullptr, bookmark(12)}});
  EXPECT_EQ(at(kList)->childCount(), 1);
  // One bookmark is left after the absent one is dropped, so the tip for an empty list stays
  // hidden.
  EXPECT_FALSE(isShown("PositionListWin/positionBox/noPositionTipsLab"));

  // The answer has no bookmark in it: the list stays at one row and the box for editing does not
  // open.
  receive(recv_edit_record_posi{});
  EXPECT_EQ(at(kList)->childCount(), 1);
  EXPECT_FALSE(isShown("PositionListWin/editPositionBox"));

  // An answer that does bring its bookmark adds a row and opens the box on it.
  receive(recv_edit_record_posi{.record_posi_info = bookmark(13)});
  EXPECT_EQ(at(kList)->childCount(), 2);
  EXPECT_EQ(textAt("PositionListWin/editPositionBox/positionNumLab"), "13,7");
}

// Guilds, fleets and captains that the gathering's lists hold absent are left out of its rows and their fire power.
TEST_F(MapWindowsTest, AGatheringLeavesOutWhatItsListsHoldAbsent) {
  const auto captain = makeRef(proto_hero_info{.hero_id = 1, .user_rig_info = makeRef(proto_rig_info{.power = 700})});
  // The player's own guild, whose id is the one that the mission below names, so the fleet falls
  // under this guild's row.
  const auto guild = makeRef(proto_guild_atk_info{.short_guild_info = Common::userVo->short_guild_info.ref()});
  open(WinName::GatherInfoWin);
  receive(recv_get_mass_mission_list{
      .guild_list = {nullptr, guild},
      .mission_list = {nullptr,
                       makeRef(proto_mission_info{.user_guild_id = kMyGuild, .hero_list = {nullptr, captain}})}});
  frames(2);
  EXPECT_EQ(at("GatherInfoWin/leagueArrayListBox/leagueArrayGridBox/leagueArrayList")->childCount(), 1);
  // The sum is the power of the one captain present; the absent one adds nothing.
  EXPECT_EQ(
      textAt("GatherInfoWin/leagueArrayListBox/leagueArrayGridBox/leagueArrayList/ItemGatherInfoWinLeagueArrayList/"
             "memberArrayListBox/memberArrayGridBox/memberArrayList/ItemMemberArrayList/powerLab"),
      "700");
}

TEST_F(MapWindowsTest, ADefendersRowShowsItsShip) {
  const auto captain = makeRef(proto_hero_info{.hero_id = 1, .user_rig_info = ship()});
  // The row is put straight under the main node and filled from the captain's record, without the
  // window that would hold it.
  addRow<ItemMineRigList>(Main::Instance->node(), captain);
  EXPECT_EQ(textAt("ItemMineRigList/hpPro/hpNum"), "300/900");
  EXPECT_FALSE(isShown("ItemMineRigList/armyNum"));
}

}  // namespace
}  // namespace pelundo
