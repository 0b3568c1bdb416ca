/*
 * Checks the camp window with its shop, wages, guild, planet and bounty boxes against hand-made
 * server replies. openWith sets the player's camp, opens the window and answers its first request;
 * openShop does the same for the shop box, and the tests fill the other boxes by tapping a button
 * and receiving a reply. Results are read from widgets by path, from window.nowShopVo and from the
 * messages sent. Taking a sent message removes it from the record, so requests left untaken would
 * show up in later checks.
 */
#include "campwar/world_camp_win.h"
#include "app/amounts.h"
#include "app/colors.h"
#include "app/common.h"
#include "app/names/campwar.h"
#include "app/windows.h"
#include "campwar/feature.h"
#include "config/texts.h"
#include "harness/client_test.h"
#include "protocol/181_world_camps.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_planet_info.h"
#include "protocol/proto_shop_info.h"
#include "protocol/proto_short_user_info.h"
#include "protocol/proto_user_guild_info.h"
#include "protocol/proto_world_camp_info.h"
#include "protocol/proto_world_camp_shop_info.h"
#include "protocol/proto_world_camp_user_info.h"
#include "protocol/proto_world_user_wages_info.h"
#include "texts/base/science.h"
#include "texts/guild/league_shop.h"
#include "ui/button.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr std::string_view kShopRows = "WorldCampWin/shopBox/shopListBox/shopGridBox/shopList";

Ref<proto_world_camp_info> camp(int id, int fame) {
  return makeRef(proto_world_camp_info{.world_camp_id = static_cast<std::int8_t>(id), .good_num = fame});
}

// num is the stock on offer, while the num inside goods_info is fixed at 1. fame goes into
// timer_num, which the window reads as the fame needed to buy: 5000 there locks the row when the
// player's camp has 4280.
Ref<proto_shop_info> goods(int id, int price, int num = 3, int fame = 0) {
  return makeRef(proto_shop_info{.goods_info = makeRef(proto_goods_info{.goods_id = 8, .goods_sort_id = 2, .num = 1}),
                                 .num = num,
                                 .id = id,
                                 .price = price,
                                 .timer_num = fame});
}

Ref<proto_world_camp_shop_info> shop(int campId, int money, List<Ref<proto_shop_info>> list = {}) {
  return makeRef(proto_world_camp_shop_info{
      .world_camp_id = static_cast<std::int8_t>(campId), .money = money, .shop_list = std::move(list)});
}

struct WorldCampWinTest : ClientTest {
  WorldCampWinTest() : ClientTest({registerCampWar}) {}

  // The player's camp has to be set before the window opens. The list need not contain that camp;
  // leaving it out is a case of its own.
  WorldCampWin& openWith(int myCamp, List<Ref<proto_world_camp_info>> camps) {
    Common::userVo->world_camp_id = static_cast<std::int8_t>(myCamp);
    auto& window = open<WorldCampWin>();
    EXPECT_TRUE(takeSent<send_get_world_camp_info_list>());
    receive(recv_get_world_camp_info_list{.world_camp_list = std::move(camps)});
    return window;
  }

  // Works on a shop that is already open too, since showShopBox asks for the list each time. The
  // default refresh of 3600 seconds keeps the timed request out of tests that do not wait for it.
  void openShop(WorldCampWin& window, List<Ref<proto_world_camp_shop_info>> shops, int refresh = 3600) {
    window.showShopBox();
    EXPECT_TRUE(takeSent<send_world_camp_shop_list>());
    receive(recv_world_camp_shop_list{.world_shop_list = std::move(shops), .last_time = refresh});
  }

  /// A widget of the list's row of this number, counted from 1.
  Handle<Node> inRow(std::string_view list, int index, std::string_view path) const {
    // Rows count from 1 and children from 0, so index 0 is not valid; the row must exist.
    return at(list)->children()[index - 1]->get(path);
  }
  Handle<Node> shopRow(int index, std::string_view path) const { return inRow(kShopRows, index, path); }

  // Taking the ids empties the record of messages, not just of shop requests, so a second call
  // counts only what was sent since, and a takeSent after it finds nothing older.
  int shopRequests() {
    int count = 0;
    for (const auto id : takeSentIds()) count += id == send_world_camp_shop_list::kId;
    return count;
  }
};

// The fame label moves along a bar of 700 for a fame of 10000, truncated; the standing's line breaks are kept.
TEST_F(WorldCampWinTest, TheFameLabelStandsWhereTheFameLiesOnTheBar) {
  struct Case {
    int fame;
    float x;
  };
  // x is fame * 700 / 10000: 15 gives 1.05 and stands at 1, 14 gives 0.98 and stands at 0, 4280
  // gives 299.6 and stands at 299. A negative fame is not held at the start of the bar, so -500
  // lands at -35.
  for (const auto [fame, x] : {Case{10000, 700}, Case{15, 1}, Case{14, 0}, Case{4280, 299}, Case{-500, -35}}) {
    SCOPED_TRACE(fame);
    auto& window = openWith(1, {camp(1, fame), camp(2, 0)});
    window.clickChooseCamp("infoBt");
    EXPECT_EQ(textAt("WorldCampWin/campInfoBox/fameBarImg/numLab"), IncClass::showGrouped(fame));
    EXPECT_EQ(at("WorldCampWin/campInfoBox/fameBarImg/numLab")->position().x, x);
    window.closeWin();
    wait(1);
  }
  auto& window = openWith(1, {camp(1, 2000)});
  window.clickChooseCamp("infoBt");
  EXPECT_EQ(textAt("WorldCampWin/campInfoBox/farmInfoLab"), "Its fortresses welcome you.\nIts shop offers you more.");
}

// Camps that the list holds absent are left out: the player's own after them still heads the window.
TEST_F(WorldCampWinTest, CampsThatTheListHoldsAbsentAreLeftOut) {
  auto own = camp(1, 3000);
  own->planet_num = 4;
  openWith(1, {nullptr, own, nullptr});
  EXPECT_EQ(textAt("WorldCampWin/campInfoBox1/manorNumLab"), "4");
}

// A camp that the server left out of its lists shows dashes, and the rest is drawn.
TEST_F(WorldCampWinTest, ACampMissingFromTheListsShowsDashes) {
  auto& window = openWith(1, {camp(2, 3000)});
  EXPECT_EQ(textAt("WorldCampWin/campInfoBox1/leaderLab"), "-");
  EXPECT_EQ(textAt("WorldCampWin/campInfoBox1/manorNumLab"), "0");
  // Camp 3 is not in the list either; its name still shows because it does not come from the
  // server's record.
  window.clickChooseCamp("chooseBt3");
  EXPECT_TRUE(isShown("WorldCampWin/campInfoBox"));
  EXPECT_EQ(textAt("WorldCampWin/campInfoBox/fameBarImg/numLab"), "-");
  EXPECT_EQ(textAt("WorldCampWin/campInfoBox/campLogoImg/campNameLab"), "Solar Dominion");

  // The only shop sent is for camp 2 while the player is in camp 1, so there is no balance to show
  // and nothing on sale.
  openShop(window, {shop(2, 40)});
  EXPECT_EQ(textAt("WorldCampWin/shopBox/campMoneyNumLab"), "-");
  EXPECT_TRUE(isShown("WorldCampWin/shopBox/noTipsBox"));
}

TEST_F(WorldCampWinTest, GuildsGoByRankAndALordlessPlanetSaysSo) {
  auto& window = openWith(1, {camp(1, 100)});
  (void)window;
  tap("WorldCampWin/memberBt");
  EXPECT_TRUE(takeSent<send_get_world_camp_guild_list>());
  List<Ref<proto_user_guild_info>> guilds;
  // Sent out of order and with lv equal to rank, so that the level in a row tells which guild was
  // sorted there. The ranks lie on both sides of a limit: 3 still gets an image, 4 gets a number.
  for (const int rank : {4, 3, 1}) guilds.push_back(makeRef(proto_user_guild_info{.lv = rank, .rank = rank}));
  receive(recv_get_world_camp_guild_list{.guild_list = guilds});
  const std::string_view rows = "WorldCampWin/memberBox/memberListBox/memberGridBox/memberList";
  EXPECT_EQ(inRow(rows, 1, "leagueLv")->get<Label>()->text(), "Lv.1");
  EXPECT_EQ(inRow(rows, 2, "leagueRankImg")->get<Sprite>()->spriteName(), "Rank3");
  EXPECT_FALSE(inRow(rows, 2, "leagueRank")->activeInTree());
  EXPECT_EQ(inRow(rows, 3, "leagueRank")->get<Label>()->text(), "4");
  EXPECT_FALSE(inRow(rows, 3, "leagueRankImg")->activeInTree());
  tap("WorldCampWin/memberBox/closeBt");

  tap("WorldCampWin/manorBt");
  EXPECT_TRUE(takeSent<send_get_camp_planet_list>());
  receive(recv_get_camp_planet_list{.planet_list = {makeRef(proto_planet_info{.id = 201, .user_id = 0})}});
  EXPECT_EQ(textAt("WorldCampWin/manorBox/areaListBox/areaListGridBox/areaList/ItemWorldCampWinManorBoxAreaList/"
                   "leaderLab"),
            Inter(text::NoEffectYet));
}

TEST_F(WorldCampWinTest, PlanetsThatTheListHoldsAbsentAreLeftOut) {
  openWith(1, {camp(1, 100)});
  tap("WorldCampWin/manorBt");
  receive(recv_get_camp_planet_list{.planet_list = {nullptr, makeRef(proto_planet_info{.id = 201, .glory = 30})}});
  EXPECT_EQ(at("WorldCampWin/manorBox/areaListBox/areaListGridBox/areaList")->childCount(), 1);
  EXPECT_EQ(textAt("WorldCampWin/manorBox/areaListBox/areaListGridBox/areaList/ItemWorldCampWinManorBoxAreaList/"
                   "gloryLab"),
            Inter(text::PlanetGlory, 30));
}

TEST_F(WorldCampWinTest, ShopsAndOffersThatTheListsHoldAbsentAreLeftOut) {
  auto& window = openWith(1, {camp(1, 4280)});
  // An offer whose goods are absent cannot be drawn, so it counts as absent: of the three entries
  // only the one priced 400 gets a row.
  auto bare = goods(2, 500);
  bare->goods_info = nullptr;
  openShop(window, {nullptr, shop(1, 1000, {nullptr, bare, goods(1, 400)})});
  EXPECT_EQ(at("WorldCampWin/shopBox/shopListBox/shopGridBox/shopList")->childCount(), 1);
  EXPECT_EQ(shopRow(1, "buyBt/priceNumLab")->get<Label>()->text(), "400");
  EXPECT_EQ(textAt("WorldCampWin/shopBox/campMoneyNumLab"), "1,000");
  // A shop of only an offer without its goods says that nothing is on sale.
  openShop(window, {shop(1, 1000, {bare})});
  EXPECT_EQ(at("WorldCampWin/shopBox/shopListBox/shopGridBox/shopList")->childCount(), 0);
  EXPECT_TRUE(isShown("WorldCampWin/shopBox/noTipsBox"));
}

TEST_F(WorldCampWinTest, ShopRowsAreLockedBelowTheirFameAndSoldOutAtNone) {
  auto& window = openWith(1, {camp(1, 4280)});
  // One offer for each outcome with 1000 money and a fame of 4280: the first can be bought, the
  // second needs a fame of 5000, the third has no stock, the fourth costs 1200. The second and
  // third cost 400, so their state cannot come from the price.
  openShop(window, {shop(1, 1000, {goods(1, 400, 3, 0), goods(2, 400, 3, 5000), goods(3, 400, 0), goods(4, 1200)})});
  EXPECT_FALSE(shopRow(1, "lockLab")->activeInTree());
  EXPECT_TRUE(shopRow(1, "buyBt")->get<Button>()->enabled());
  EXPECT_EQ(shopRow(2, "lockLab")->get<Label>()->text(), "Needs Honoured standing");
  EXPECT_FALSE(shopRow(2, "buyBt")->get<Button>()->enabled());
  EXPECT_FALSE(shopRow(3, "buyBt")->activeInTree());
  EXPECT_TRUE(shopRow(3, "tipsLab")->activeInTree());
  EXPECT_EQ(shopRow(4, "buyBt/priceNumLab")->get<Label>()->color, ColorType::RedColor);
  EXPECT_FALSE(shopRow(4, "buyBt")->get<Button>()->enabled());

  tap(*shopRow(1, "buyBt"));
  const auto sent = takeSent<send_buy_world_shop>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->id, 1);
  EXPECT_EQ(sent->num, 1);
  EXPECT_EQ(sent->world_camp_id, 1);
}

// After a purchase the rows follow the money it left: goods the player can no longer afford turn red and go dark.
TEST_F(WorldCampWinTest, APurchaseRecoloursTheRowsByTheMoneyLeft) {
  auto& window = openWith(1, {camp(1, 4280)});
  openShop(window, {shop(1, 1850, {goods(101, 400), goods(103, 1500, 2), goods(107, 300)})});
  EXPECT_TRUE(shopRow(1, "buyBt")->get<Button>()->enabled());
  // 1850 less 1500 leaves 350. That is below the 400 of the first row and above the 300 of the
  // third, so one purchase changes one row and leaves the other, though the reply names only offer
  // 103.
  receive(recv_buy_world_shop{.world_camp_id = 1, .money = 350, .shop_info = goods(103, 1500, 1)});
  EXPECT_EQ(textAt("WorldCampWin/shopBox/campMoneyNumLab"), "350");
  EXPECT_EQ(window.nowShopVo->shop_list[1]->num, 1);
  EXPECT_EQ(shopRow(2, "buyNumLab")->get<Label>()->text(), "In stock: 1");
  EXPECT_FALSE(shopRow(1, "buyBt")->get<Button>()->enabled());
  EXPECT_EQ(shopRow(1, "buyBt/priceNumLab")->get<Label>()->color, ColorType::RedColor);
  EXPECT_TRUE(shopRow(3, "buyBt")->get<Button>()->enabled());
  EXPECT_EQ(shopRow(3, "buyBt/priceNumLab")->get<Label>()->color, ColorType::NoColor);
}

// What a field holds is sent as a whole number from 0 to that camp's money; anything else counts as 0.
TEST_F(WorldCampWinTest, TheExchangeSendsWholeAmountsWithinEachCampsMoney) {
  struct Case {
    const char* typed[3];
    std::int32_t sent[3];
  };
  // The three columns belong to camps 1 to 3, which hold 1850, 480 and 120. So 500 comes down to
  // 120, and 99999999999, too big for 32 bits, comes down to 480 and does not wrap. Spaces around
  // a number are allowed, but 12abc counts as 0 and not as 12.
  const Case cases[] = {
      {{"-5", "abc", "500"}, {0, 0, 120}},
      {{"40", "", " 7 "}, {40, 0, 7}},
      {{"12abc", "99999999999", "0"}, {0, 480, 0}},
  };
  auto& window = openWith(4, {camp(4, 2000)});
  openShop(window, {shop(1, 1850), shop(2, 480), shop(3, 120), shop(4, 900)});
  window.clickChooseShop("campShopBt4");
  EXPECT_TRUE(isShown("WorldCampWin/shopBox/campMoneyNumLab/showChangeBt"));
  for (const auto& each : cases) {
    SCOPED_TRACE(each.typed[0]);
    tap("WorldCampWin/shopBox/campMoneyNumLab/showChangeBt");
    // Each opening puts 1 back in the field, so what an earlier row typed does not carry over.
    EXPECT_EQ(at<Input>("WorldCampWin/shopBox/changeBox/inputLab1")->text(), "1");
    EXPECT_EQ(textAt("WorldCampWin/shopBox/changeBox/inputLab3/campMoneyNumLab"), "120");
    for (int field = 0; field < 3; ++field) {
      at<Input>(concat("WorldCampWin/shopBox/changeBox/inputLab", field + 1))->setText(each.typed[field]);
    }
    tap("WorldCampWin/shopBox/changeBox/changeBt");
    const auto sent = takeSent<send_exchange_camp_money>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->camp_money_1, each.sent[0]);
    EXPECT_EQ(sent->camp_money_2, each.sent[1]);
    EXPECT_EQ(sent->camp_money_3, each.sent[2]);
    EXPECT_FALSE(isShown("WorldCampWin/shopBox/changeBox"));
  }
  // openShop took the one list request, so this shows that exchanging does not ask for the list
  // again.
  EXPECT_FALSE(takeSent<send_world_camp_shop_list>());
}

// The countdown asks again when it runs out; the list it brings updates a closed shop without showing it.
TEST_F(WorldCampWinTest, TheTimedRefreshLeavesAClosedShopClosed) {
  auto& window = openWith(1, {camp(1, 100)});
  openShop(window, {shop(1, 300, {goods(1, 100)})}, 2);
  EXPECT_TRUE(isShown("WorldCampWin/shopBox"));
  tap("WorldCampWin/shopBox/closeBt");
  EXPECT_FALSE(isShown("WorldCampWin/shopBox"));
  // Longer than the 2 seconds of the countdown, yet exactly one request is expected: without an
  // answer the window does not ask again in the time left.
  wait(3.5);
  EXPECT_EQ(shopRequests(), 1);
  receive(recv_world_camp_shop_list{.world_shop_list = {shop(1, 250, {goods(1, 100)})}, .last_time = 60});
  EXPECT_FALSE(isShown("WorldCampWin/shopBox"));
  EXPECT_EQ(window.nowShopVo->money, 250);

  // Opening the shop by hand sends its own request, and it is the answer to this one that shows
  // the box.
  tap("WorldCampWin/shopBt");
  EXPECT_EQ(shopRequests(), 1);
  receive(recv_world_camp_shop_list{.world_shop_list = {shop(1, 250)}, .last_time = 60});
  EXPECT_TRUE(isShown("WorldCampWin/shopBox"));
}

// A shop that is always due asks at most once a second, however fast its answers come.
TEST_F(WorldCampWinTest, AShopDueAtOnceAsksAtMostOnceASecond) {
  auto& window = openWith(1, {camp(1, 100)});
  openShop(window, {shop(1, 300)}, 0);
  int requests = 0;
  for (int frame = 0; frame < 300; ++frame) {
    frames();
    // Answering in the same frame with 0 seconds left makes the shop due again at once, so only
    // the window's own limit holds the requests back.
    if (const int now = shopRequests()) {
      requests += now;
      receive(recv_world_camp_shop_list{.world_shop_list = {shop(1, 300)}, .last_time = 0});
    }
  }
  // Five seconds of frames at 60 a second.
  EXPECT_GE(requests, 4);
  EXPECT_LE(requests, 5);
}

TEST_F(WorldCampWinTest, TheWagesFillThePlayersOwnLineAndThePool) {
  auto own = camp(1, 100);
  // Entries with the same goods_sort_id are added up: 1000 and 200 of kind 4 make the 1,200 in the
  // pool. These come with the camp list, whereas the 150 of kind 8 comes with the wages reply and
  // is the player's own share.
  own->goods_list = {makeRef(proto_goods_info{.goods_sort_id = 4, .num = 1000}),
                     makeRef(proto_goods_info{.goods_sort_id = 4, .num = 200}),
                     makeRef(proto_goods_info{.goods_sort_id = 9, .num = 30})};
  auto& window = openWith(1, {own});
  (void)window;
  tap("WorldCampWin/wagesBt");
  EXPECT_FALSE(isShown("WorldCampWin/wagesBox/myWagesBox/getBt"));
  EXPECT_TRUE(takeSent<send_get_world_user_list>());
  const auto member = [](std::int64_t id, float pro, int honor) {
    return makeRef(proto_world_user_wages_info{
        .user_info = makeRef(proto_short_user_info{.user_id = id}), .pro = pro, .camp_honor = honor});
  };
  // The player's own line is found by user_id, so one entry has to carry Common::userId.
  receive(recv_get_world_user_list{.user_list = {member(Common::userId, 12.5F, 3200), member(77, 0, 0)},
                                   .goods_list = {makeRef(proto_goods_info{.goods_sort_id = 8, .num = 150})}});
  EXPECT_EQ(textAt("WorldCampWin/wagesBox/memberBox/myInfoBox/proportionLab"), "12.50%");
  EXPECT_EQ(textAt("WorldCampWin/wagesBox/memberBox/myInfoBox/honerLab"), "3,200");
  EXPECT_TRUE(isShown("WorldCampWin/wagesBox/tipsLab"));
  EXPECT_EQ(textAt("WorldCampWin/wagesBox/allWagesBox/gameMoneyNumLab"), "1,200");
  EXPECT_EQ(textAt("WorldCampWin/wagesBox/allWagesBox/particleNumLab"), "30");
  EXPECT_EQ(textAt("WorldCampWin/wagesBox/myWagesBox/metalNumLab"), "150");
  EXPECT_TRUE(isShown("WorldCampWin/wagesBox/myWagesBox/getBt"));

  tap("WorldCampWin/wagesBox/myWagesBox/getBt");
  EXPECT_TRUE(takeSent<send_receive_world_camp_wage>());
  // The button goes as soon as the request is sent, so a second tap cannot claim twice while the
  // reply is under way.
  EXPECT_FALSE(isShown("WorldCampWin/wagesBox/myWagesBox/getBt"));
  receive(recv_receive_world_camp_wage{.result = 0});
  EXPECT_TRUE(isShown("WorldCampWin/wagesBox/myWagesBox/getTips"));
}

// Entries that a list leaves absent are left out; the rest still show and count.
TEST_F(WorldCampWinTest, ListsLeaveOutWhatTheyHoldAbsent) {
  auto& window = openWith(1, {camp(1, 100)});
  (void)window;
  tap("WorldCampWin/memberBt");
  receive(recv_get_world_camp_guild_list{.guild_list = {nullptr, makeRef(proto_user_guild_info{.lv = 2, .rank = 5})}});
  const std::string_view guilds = "WorldCampWin/memberBox/memberListBox/memberGridBox/memberList";
  EXPECT_EQ(at(guilds)->childCount(), 1);
  EXPECT_EQ(inRow(guilds, 1, "leagueRank")->get<Label>()->text(), "5");
  tap("WorldCampWin/memberBox/closeBt");

  tap("WorldCampWin/wagesBt");
  // The absent entries come first in both lists, so the real ones are found only if the window
  // goes on past them.
  receive(recv_get_world_user_list{
      .user_list = {nullptr,
                    makeRef(proto_world_user_wages_info{
                        .user_info = makeRef(proto_short_user_info{.user_id = 77}), .pro = 60, .camp_honor = 1300})},
      .goods_list = {nullptr, makeRef(proto_goods_info{.goods_sort_id = 8, .num = 150})}});
  const std::string_view members = "WorldCampWin/wagesBox/memberBox/memberListBox/memberListGridBox/memberList";
  EXPECT_EQ(at(members)->childCount(), 1);
  EXPECT_EQ(inRow(members, 1, "proportionLab")->get<Label>()->text(), "60.00%");
  EXPECT_EQ(textAt("WorldCampWin/wagesBox/myWagesBox/metalNumLab"), "150");
  EXPECT_TRUE(isShown("WorldCampWin/wagesBox/myWagesBox/getBt"));
}

// Bounty entries that the list holds absent, or that name no player, are left out.
TEST_F(WorldCampWinTest, TheBountyListLeavesOutWhatItHoldsAbsent) {
  auto& window = openWith(1, {camp(1, 100)});
  (void)window;
  tap("WorldCampWin/wantedBt");
  // The second entry is present but has no player record, so both are dropped and the list counts
  // as empty.
  receive(
      recv_get_world_camp_user_reward{.user_list = {nullptr, makeRef(proto_world_camp_user_info{.world_camp_id = 1})}});
  EXPECT_EQ(at("WorldCampWin/wantedListBox/AnchorCenter/wantedListBox/wantedListGridBox/wantedList")->childCount(), 0);
  EXPECT_TRUE(isShown("WorldCampWin/wantedListBox/AnchorCenter/noTipsBox"));
}

TEST_F(WorldCampWinTest, WithoutACampThePlanetsWagesAndLeadersWarOnlyTip) {
  auto& window = openWith(0, {camp(0, 0)});
  (void)window;
  EXPECT_TRUE(isShown("WorldCampWin/campInfoBox2"));
  EXPECT_EQ(at<Sprite>("WorldCampWin/manorBt")->spriteName(), "Function_2_0");
  for (const auto button : {"manorBt", "wagesBt", "leaderWarBt"}) {
    tap(concat("WorldCampWin/", button));
    EXPECT_THAT(tip(), testing::HasSubstr("Join a camp first."));
  }
  // openWith already took the request made on opening, so an empty record means that none of the
  // three taps reached the server.
  EXPECT_TRUE(takeSentIds().empty());
}

// A way to get goods that sells in the camp shop opens the window on the shop, once.
TEST_F(WorldCampWinTest, TheWayToTheShopOpensItAtOnce) {
  // Has to be set before the window opens, which reads it and puts it back to 0 so that the next
  // opening does not go to the shop again.
  Common::autoOpenWorldCampType = 1;
  auto& window = openWith(2, {camp(2, 100)});
  EXPECT_EQ(Common::autoOpenWorldCampType, 0);
  EXPECT_TRUE(takeSent<send_world_camp_shop_list>());
  receive(recv_world_camp_shop_list{.world_shop_list = {shop(2, 480, {goods(1, 100)})}, .last_time = 60});
  EXPECT_TRUE(isShown("WorldCampWin/shopBox"));
  EXPECT_EQ(window.nowShopBt, "campShopBt2");
  EXPECT_EQ(textAt("WorldCampWin/shopBox/campMoneyNumLab"), "480");
}

}  // namespace
}  // namespace pelundo
