/*
 * Tests the windows that explain a goods, a shortage of resources, a share and the use of
 * something from the bag, mostly by following a way, the route to a place where the goods can be
 * had. GoodsTest registers fakes for the windows that ways lead to, so a test sees which of them
 * opens without running their contents. The tests write table rows and Common directly, act
 * through IncClass, a window's Instance or a tap, and often let time pass before they look, since
 * windows take a while to open and close.
 */
#include "app/constants/goods.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/fleet.h"
#include "app/contracts/galaxy.h"
#include "app/contracts/hud.h"
#include "app/contracts/map.h"
#include "app/item_goods.h"
#include "app/names/dispatch.h"
#include "app/names/fleet.h"
#include "app/names/guild.h"
#include "app/names/hud.h"
#include "app/names/modes.h"
#include "app/names/quests.h"
#include "app/names/shop.h"
#include "app/openers.h"
#include "app/red_points.h"
#include "app/state/battle.h"
#include "app/state/data.h"
#include "app/state/login.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/web.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "engine/panel.h"
#include "hud/goods/get_res_tips_win.h"
#include "hud/goods/item_goods_win.h"
#include "hud_test.h"
#include "protocol/127_bag.h"
#include "protocol/184_share.h"
#include "protocol/proto_user_info.h"
#include "tables/guild_drop_config.h"
#include "tables/map_area_config.h"
#include "tables/map_res_config.h"
#include "tables/map_sort_config.h"
#include "texts/hud/goods.h"

namespace pelundo {
namespace {

using testing::ElementsAre;
using WinName::ActivityWin, WinName::ArenaWin, WinName::BagWin, WinName::FormationWin, WinName::HeroWin,
    WinName::LeagueWin, WinName::Map, WinName::NearMapWin, WinName::RaidWin, WinName::StrengthenWin, WinName::TaskWin,
    WinName::TradingWin;

// The names are template arguments by reference, so one call can list several WinName constants;
// the fold registers a FakeUi under each, from left to right.
template <const std::string_view&... names>
void registerUiFakes() {
  (registerFake<names, FakeUi>(), ...);
}

// The guild is written through short_guild_info, which the object must already hold once it is
// made.
Ref<proto_map_info> mapObject(int id, int sortId, int guildId) {
  const auto object = makeRef(proto_map_info{.id = id, .sort_id = sortId});
  object->short_guild_info->guild_id = guildId;
  return object;
}

struct GoodsTest : HelperTest {
  void SetUp() override {
    registerHud();
    HelperTest::SetUp();
    registerUiFakes<ActivityWin, ArenaWin, LeagueWin, StrengthenWin, TaskWin, TradingWin, FormationWin, HeroWin>();
  }

  /// The steel that raiders drop.
  static Ref<Goods> alloy() { return IncClass::getGoodsVo(GoodsSort::Material, 1); }

  // Changes the entry with this id and leaves the others as they are; an id that the list lacks
  // changes nothing. getFunList() comes last, so that it sees the list already changed.
  static void setOpen(int funId, bool isOpen) {
    for (Fun& fun : Common::funList) fun.isOpen = fun.funId == funId ? isOpen : fun.isOpen;
    IncClass::getFunList();
  }

  /// Whether the details stay open.
  bool follow(const Way& way) {
    // The details are opened afresh on each call, so one test can follow several ways in turn.
    // Half a second lets a closing window go, after which Instance is null; a way that is refused
    // leaves it set.
    IncClass::showItemInfo(alloy(), true);
    ItemGoodsWin::Instance->gotoGet(way);
    wait(0.5);
    return static_cast<bool>(ItemGoodsWin::Instance);
  }

  // Replaces the whole contents of the bag before it opens, so the goods under test is the only
  // one in it.
  void openBagWith(int sort, int id, int count) {
    Data::userBagGoodsVos = {
        makeRef(proto_goods_info{.user_bag_id = 1, .goods_id = id, .goods_sort_id = sort, .num = count})};
    open(BagWin);
  }
};

TEST_F(GoodsTest, WaysFollowThePaymentHistoryAndSkipBrokenEntries) {
  // The entry 7 has no second number and the text ends in a bar, and neither yields a way. Of the
  // others, 13 is listed in both cases, 18 only while is_frist_pay is unset, and 17 and 19 only
  // once it is set.
  const auto types = [] {
    std::vector<int> found;
    for (const Way& way : listedWaysOf({.way = "90013,13|7|90019,17|90019,18|90019,19|"})) found.push_back(way.type);
    return found;
  };
  EXPECT_THAT(types(), ElementsAre(13, 18));
  Common::userVo->is_frist_pay = true;
  EXPECT_THAT(types(), ElementsAre(13, 17, 19));
}

// The sources of guild 1 come before that of guild 2 although the row names the guilds as 2,4,1,
// so the order is not that of the text. The entry 1101 contains the digits of 101 and must not be
// taken for it. Level 0 puts 103 below MinLv 1 and so out of the range.
TEST_F(GoodsTest, DropSourcesGoByGuildRankLevelAndWholeIds) {
  auto& drop = editRow(guild_drop_config::GetObj(1));
  drop.GuildIdArr = "2,4,1";
  drop.MinLv = 1;
  drop.MaxLv = 4;
  editRow(map_res_config::GetObj(103)).Lv = 0;
  auto& area = editRow(map_area_config::GetObj(1));
  // The area and the player get the same civilization level, so the area fits the player whatever
  // the tables hold.
  area.Civilization_Lv = Common::civilizationLv = 9;
  area.AreaRes = "1101,102,103,104,105,201";

  std::vector<std::pair<int, int>> found;
  for (const Way& way : dropSourcesOf(*alloy())) found.emplace_back(way.leagueId, way.lv);
  EXPECT_THAT(found, ElementsAre(std::pair(1, 2), std::pair(1, 1), std::pair(2, 4)));
}

TEST_F(GoodsTest, ADropSourceIsSoughtInViewAndThenAskedFor) {
  openFake<MapFake>(Map);
  // Object 7 has the right guild but is a deposit, so the way must move to 8. Guild 2 has nothing
  // in the list, and only then is the server asked for a place.
  Common::mapDataVo = makeRef(recv_map_ui_get_city_list{.map_area_id = kHomeAreaId});
  Common::mapDataVo->map_list = {mapObject(7, map_sort_config_lib::Metal, 1),
                                 mapObject(8, map_sort_config_lib::Foe, 1)};
  // Drops the calls made so far, so that the move found below comes from the way.
  takeCalls();

  EXPECT_FALSE(follow({.type = WayType::MapDrop, .leagueId = 1}));
  EXPECT_THAT(takeCalls(), testing::Contains(testing::StartsWith("Map.moveToTarget 8")));
  EXPECT_FALSE(takeSent<send_get_goods_x_y>());
  follow({.type = WayType::MapDrop, .leagueId = 2});
  EXPECT_EQ(takeSent<send_get_goods_x_y>()->guild_id, 2);
}

TEST_F(GoodsTest, AWayReplacesTheOpenWindowsUnlessItIsLockedOrAlreadyThere) {
  open(StrengthenWin);
  setOpen(FunId::isOpenArena, false);
  EXPECT_TRUE(follow({.type = WayType::ArenaShop}));
  // BreakingDown leads to StrengthenWin, which is already open: the details go and that window
  // stays. The locked arena before it left the details open instead.
  EXPECT_FALSE(follow({.type = WayType::BreakingDown}));
  EXPECT_TRUE(Windows::isOpen(StrengthenWin));

  setOpen(FunId::isOpenArena, true);
  EXPECT_FALSE(follow({.type = WayType::ArenaShop}));
  EXPECT_TRUE(Windows::isOpen(ArenaWin) && !Windows::isOpen(StrengthenWin));
  EXPECT_EQ(Common::autoOpenArenaType, 1);
}

TEST_F(GoodsTest, AWayIntoTheWindowThatItWasTappedInOpensThatAgain) {
  // The way leads to the very window that lies under the details, so closing the open windows must
  // not leave it shut. Only the first entry names std::pair: it fixes the element type from which
  // the second, a bare braced list, is built.
  for (const auto& [type, window] : {std::pair(WayType::Tasks, TaskWin), {WayType::SupplyBoxes, ActivityWin}}) {
    open(window);
    follow({.type = type});
    EXPECT_TRUE(Windows::isOpen(window)) << window;
  }
}

TEST_F(GoodsTest, AWayThatNeedsAnotherSceneStaysPending) {
  // The faked HUD only records goMap() and goCity(). No scene change follows, so autoOpenWin still
  // holds the window that waits for the scene when the test looks at it.
  openFake<HudFake>(WinName::SysWin);
  setOpen(FunId::isOpenMap, false);
  EXPECT_TRUE(follow({.type = WayType::NearbyDeposits}));
  EXPECT_EQ(Common::autoOpenWin, "");

  setOpen(FunId::isOpenMap, true);
  // The calls are compared exactly at the end, so whatever was recorded before the first open way
  // is dropped here.
  takeCalls();
  follow({.type = WayType::NearbyDeposits});
  EXPECT_EQ(Common::autoOpenWin, NearMapWin);
  EXPECT_EQ(Common::autoOpenNearMapWinSort, 2);
  // A second way takes the place of the pending one: autoOpenWin goes from NearMapWin to RaidWin.
  follow({.type = WayType::CruiserRaids});
  EXPECT_EQ(Common::autoOpenWin, RaidWin);
  EXPECT_EQ(Common::raidIndex, 3);
  EXPECT_EQ(takeCalls(), (Calls{"SysWin.goMap", "SysWin.goCity"}));
}

TEST_F(GoodsTest, ACaptainWithoutARecordShowsOnlyTheShipType) {
  const auto captain = IncClass::getGoodsVo(GoodsSort::Hero, 1);
  IncClass::showItemInfo(captain, false);
  // The text is compared as a whole, so one more line beside the ship type would fail the test.
  EXPECT_EQ(textAt("ItemGoodsWin/goodsGridList/goodsInfoBox/infoListBox/infoGridBox/goodsInfo"), captain->rigTypeName);
}

// The time that a goods has left counts down while its details stay open, and its clock and text go when it expires.
TEST_F(GoodsTest, TheTimeLeftOfAGoodsCountsDownUntilItExpires) {
  const int now = Common::userVo->system_time;
  // delTime is a point on the game clock and not a duration. At 3 s past now the label starts at
  // 00:00:03, reads 00:00:02 after one second, and after two more nothing is left.
  IncClass::showItemInfo(makeRef(Goods{.goodsSortId = GoodsSort::Item, .delTime = now + 3, .name = "Shield"}), false);
  const std::string box = "ItemGoodsWin/goodsGridList/goodsInfoBox/";
  EXPECT_EQ(textAt(box + "timeLab"), Inter(text::ExpiresIn, "00:00:03"));
  EXPECT_TRUE(isShown(box + "timeImg"));
  // The game clock goes on by itself.
  wait(1);
  EXPECT_EQ(textAt(box + "timeLab"), Inter(text::ExpiresIn, "00:00:02"));
  wait(2);
  EXPECT_FALSE(isShown(box + "timeLab"));
  EXPECT_FALSE(isShown(box + "timeImg"));
}

TEST_F(GoodsTest, TheResourceTipGreysALockedWayUntilItOpens) {
  // The second row of this tip leads to TradingWin. It is looked up again for each tap, so no
  // handle is kept across the refresh in between.
  const auto trading = [this] { return at("GetResTipsWin/wayListBox/wayCutBox/wayList")->child(1); };
  setOpen(FunId::isOpenTrading, false);
  IncClass::tipNotEnoughGameMoney(true);
  wait(0.5);
  tap(*trading());
  EXPECT_EQ(tip(), Inter(text::WayStillLocked));

  setOpen(FunId::isOpenTrading, true);
  // The tip stays open while the function unlocks, so the refresh and the frames after it must
  // bring its row up to date before the second tap.
  IncClass::refreshRedPoint();
  frames();
  tap(*trading());
  wait(0.5);
  EXPECT_TRUE(Windows::isOpen(TradingWin) && !Windows::isOpen(WinName::GetResTipsWin));
}

TEST_F(GoodsTest, TheResourceTipStaysWhenTheAreaHasNoSuchDeposit) {
  openFake<MapFake>(Map);
  Common::mapDataVo = makeRef(recv_map_ui_get_city_list{.map_area_id = kHomeAreaId});
  // The only deposit in view is metal, so the same way fails for particles and succeeds for metal.
  // isClosing() is read with no wait after gotoGet(), while Instance still exists.
  Common::mapDataVo->map_list = {mapObject(7, map_sort_config_lib::Metal, 0)};
  IncClass::tipNotEnoughParticle(true);
  GetResTipsWin::Instance->gotoGet(WayType::NearbyDeposits);
  EXPECT_FALSE(GetResTipsWin::Instance->isClosing());

  IncClass::tipNotEnoughMetal(true);
  GetResTipsWin::Instance->gotoGet(WayType::NearbyDeposits);
  EXPECT_TRUE(GetResTipsWin::Instance->isClosing());
  EXPECT_THAT(takeCalls(), testing::Contains(testing::StartsWith("Map.moveToTarget 7")));
}

TEST_F(GoodsTest, TheResourceTipOpensTheBagOverTheWindowThatRanShort) {
  constexpr int kPopupLayer = 300;
  // HeroWin is raised to a depth of its own, so the test can tell that the bag took its depth
  // over. At a lower one the bag would open behind the window that ran short.
  open(HeroWin).get<Panel>()->depth = kPopupLayer;
  IncClass::tipNotEnoughMetal(true);
  GetResTipsWin::Instance->gotoGet(WayType::Bag);
  wait(0.5);
  EXPECT_TRUE(Windows::isOpen(HeroWin));
  EXPECT_EQ(at<Panel>(BagWin)->depth, kPopupLayer);
}

TEST_F(GoodsTest, AShareHandsThePlayersOwnPageToTheHost) {
  // Only records what it is asked to share. provide() takes ownership of it, so the test reads the
  // strings back through service(), and the cast there holds because the service is this Host.
  struct Host final : IPlatformAccount {
    void login() override {}
    void loginOut() override {}
    void loginGameCenter() override {}
    void joinQQGroup() override {}
    void evaluateApp() override {}
    void shareUrl(const std::string& type, const std::string& url, const std::string& info) override {
      shared = {type, url, info};
    }
    Calls shared;
  };
  provide<IPlatformAccount>(std::make_unique<Host>());
  // The {0} is filled in when the button is tapped, here with the player's 1001.
  Common::ShareUrl = {"https://example.org/?player={0}"};
  Common::shareInfo = "Join me";
  open(WinName::ShareWin);
  tap("ShareWin/AnchorBottomRight/shareBt2");
  EXPECT_THAT(static_cast<Host*>(service<IPlatformAccount>())->shared,
              ElementsAre("2", "https://example.org/?player=1001", "Join me"));
}

// Gifts and goods that the share reply's lists hold absent are left out: the first gift there takes the first box.
TEST_F(GoodsTest, TheShareGiftsLeaveOutWhatTheirListsHoldAbsent) {
  const auto reward = makeRef(proto_goods_info{.goods_id = 2, .goods_sort_id = GoodsSort::Item, .num = 1});
  open(WinName::ShareWin);
  receive(recv_get_share_info{
      .share_list = {nullptr, makeRef(proto_share_info{.need_num = 5, .goods_list = {nullptr, reward}})},
      .now_num = 2});
  EXPECT_EQ(textAt("ShareWin/AnchorCenter/giftBox1/needNumLab"), "5");
  EXPECT_EQ(textAt("ShareWin/AnchorCenter/giftBox1/nameLab"), IncClass::getGoodsVo(reward)->name);
}

TEST_F(GoodsTest, ASingleUseLeadsToWhereTheGoodsIsSpent) {
  constexpr auto kUse = "BagWin/goodsInfoBox/AnchorBottomRight/onceUseBt";
  constexpr int kManual = 5, kTeleporter = 8;
  // Each item goes with the window that must be open after the tap. The last two must leave the
  // player in the bag, as the world map has been closed above.
  const std::pair<int, std::string_view> cases[] = {
      {GoodsIdEum::Card, ActivityWin}, {kManual, HeroWin}, {kTeleporter, BagWin}, {GoodsIdEum::LeagueMoveCity, BagWin}};
  setOpen(FunId::isOpenWorldMap, false);
  for (const auto& [itemId, window] : cases) {
    openBagWith(GoodsSort::Item, itemId, 2);
    tap(kUse);
    wait(0.5);
    EXPECT_TRUE(Windows::isOpen(window)) << itemId;
    EXPECT_EQ(Windows::isOpen(BagWin), window == BagWin) << itemId;
    // Whatever opens, the tap itself must not use up the goods.
    EXPECT_FALSE(takeSent<send_use_goods>()) << itemId;
    // Closed again so that the next round opens the bag anew with its own item.
    Windows::close(window);
    wait(0.5);
  }
}

// The ways box is as tall as its rows, up to the height of its layout, and keeps the layout's margins: its rows start
// below its heading and its plate ends a margin below them. It grows again for a goods with more ways, and shrinks
// back.
TEST_F(GoodsTest, TheWaysBoxIsAsTallAsItsRows) {
  const std::string box = "ItemGoodsWin/goodsGridList/getWaysBox";
  // The corners of a screen box may come in either vertical order, so both helpers compare the two
  // instead of relying on min and max. The smaller y counts as the top.
  const auto top = [](const Node& node) { return std::min(node.screenBox().min.y, node.screenBox().max.y); };
  const auto bottom = [](const Node& node) { return std::max(node.screenBox().min.y, node.screenBox().max.y); };
  const std::string two = "90013,13|90019,18|";
  struct Case {
    std::string way;
    float height;
  };
  // Two rows make 144: 64 down to the first row, 56 for the rows and 24 below them. Ten rows need
  // at least 64 + 280 + 24 = 368, which the layout cuts to 332.
  for (const Case& shown : {Case{two, 144}, Case{two + two + two + two + two, 332}, Case{two, 144}}) {
    IncClass::showItemInfo(makeRef(Goods{.goodsSortId = GoodsSort::Item, .name = "Speed-up", .way = shown.way}), true);
    ItemGoodsWin::Instance->showGetWayBox();
    frames(2);
    const Node& plate = *at(box);
    const Node& rows = *at(box + "/getWaysListBox/getWaysGridBox/getWaysList");
    EXPECT_EQ(plate.size().y, shown.height) << shown.way;
    EXPECT_EQ(top(*rows.child(0)) - top(plate), 64) << shown.way;
    // At the full height the rows run on past the plate, so the margin below the last one holds
    // only for a shorter box.
    if (shown.height < 332) {
      EXPECT_EQ(bottom(plate) - bottom(*rows.child(rows.childCount() - 1)), 24) << shown.way;
    }
  }
}

}  // namespace
}  // namespace pelundo
