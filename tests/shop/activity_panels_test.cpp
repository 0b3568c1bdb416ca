#include <gtest/gtest.h>

#include "app/constants/goods.h"
#include "app/contracts/fleet.h"
#include "app/fun_id.h"
#include "app/item_goods.h"
#include "app/rows.h"
#include "app/state/build.h"
#include "app/state/navigation.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "harness/client_test.h"
#include "harness/fake_features.h"
#include "harness/fake_window.h"
#include "protocol/131_hud.h"
#include "protocol/144_activities.h"
#include "protocol/proto_activity_type_info.h"
#include "protocol/proto_rig_make_sort_pay_game_info.h"
#include "protocol/proto_user_info.h"
#include "shop/activity/activity_rows.h"
#include "shop/activity/activity_win.h"
#include "shop/activity/customized_box.h"
#include "shop/activity/gift_boxes.h"
#include "shop/activity/level_box.h"
#include "shop/activity/month_box.h"
#include "shop/feature.h"
#include "tables/unlock_fun_config.h"
#include "texts/results/shop.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr std::string_view kSign = "ActivityWin/AnchorCenter/signBox/dayBox/day";
constexpr std::string_view kLadder =
    "ActivityWin/AnchorCenter/civilizationBox/AnchorLeft/rewardListBox/rewardListGridBox/rewardList";

struct ActivityPanelsTest : ClientTest {
  ActivityPanelsTest() : ClientTest({registerShop}) {}

  ActivityWin& openOn(int firstTab) {
    Common::autoOpenActivityType = firstTab;
    ActivityWin& window = open<ActivityWin>();
    takeSentIds();
    return window;
  }

  static recv_get_lv_info ladder(int steps, int taken = 0, bool isBuyHonor = false) {
    recv_get_lv_info reply{.pay_info = makeRef(proto_pay_info{.isbuy = isBuyHonor, .pay_game_id = 40})};
    for (int i = 0; i < steps; ++i) {
      reply.lv_list.push_back(
          makeRef(proto_lv_info{.need_exp = 100 * (i + 1),
                                .is_receive = i < taken,
                                .goods_list = {makeRef(proto_goods_info{.goods_sort_id = 4, .num = 1000})},
                                .pay_goods_list = {makeRef(proto_goods_info{.goods_sort_id = 6, .num = 10})}}));
    }
    return reply;
  }

  bool shown(int day, std::string_view mark) { return isShown(concat(kSign, day, "/", mark)); }
};

TEST(LadderScroll, TheFirstStepWithSomethingLeftDecides) {
  const auto steps = [](int count, int taken, bool isPaidTaken) {
    List<Ref<proto_lv_info>> levels;
    for (int i = 0; i < count; ++i) {
      levels.push_back(makeRef(
          proto_lv_info{.need_exp = 10 * i, .is_receive = i < taken, .is_pay_receive = isPaidTaken && i < taken}));
    }
    return levels;
  };
  EXPECT_EQ(ladderTarget(steps(10, 4, false), 1000, false), -500);
  EXPECT_EQ(ladderTarget(steps(150, 100, false), 100000, false), -11750);
  EXPECT_EQ(ladderTarget(steps(10, 10, false), 1000, false), 0) << "all taken";
  EXPECT_EQ(ladderTarget(steps(10, 4, false), 30, false), 0) << "the next step is not reached";
  EXPECT_EQ(ladderTarget(steps(10, 4, false), 1000, true), 0) << "the pass's goods of the taken steps wait";
  EXPECT_EQ(ladderTarget(steps(10, 4, true), 1000, true), -500);
}

// Today is day 3: days 1 and 2 wait to be made up, day 0 never is, and later days only show their gifts.
TEST_F(ActivityPanelsTest, TheWeekMarksTodayAndTheMissedDays) {
  openOn(0);
  recv_rec_lib_get_activity_rec_info week{.week_day = 3, .need_money = 50};
  for (int day = 0; day < 7; ++day) {
    week.rec_list.push_back(makeRef(proto_rec_info{
        .week_day = day, .goods_info = makeRef(proto_goods_info{.goods_sort_id = 6, .num = 10}), .is_rec = false}));
  }
  receive(week);
  struct Case {
    int day;
    bool regain;
    bool take;
    std::string sprite;
  };
  for (const Case& each :
       {Case{0, false, false, "Sign_Get"}, Case{1, true, false, "Sign_NoGet"}, Case{2, true, false, "Sign_NoGet"},
        Case{3, false, true, "Sign_NoGet"}, Case{4, false, false, "Sign_Get"}, Case{6, false, false, "Sign_Get"}}) {
    SCOPED_TRACE(each.day);
    EXPECT_EQ(shown(each.day, "regainBt"), each.regain);
    EXPECT_EQ(shown(each.day, "getImg"), each.take);
    EXPECT_FALSE(shown(each.day, "pickImg"));
    EXPECT_EQ(at<Sprite>(concat(kSign, each.day))->spriteName(), each.sprite);
  }
  for (const int day : {0, 5}) tap(concat(kSign, day));
  EXPECT_TRUE(takeSentIds().empty()) << "day 0 and a later day do nothing";
  tap(concat(kSign, 3));
  EXPECT_TRUE(takeSent<send_rec_lib_user_rec>());
  receive(recv_rec_lib_user_rec{});
  EXPECT_TRUE(takeSent<send_rec_lib_get_activity_rec_info>()) << "the week comes again to show the day taken";
}

// A refused claim has already marked its step: the ladder is asked for again, and only then.
TEST_F(ActivityPanelsTest, ARefusedClaimAsksForTheLadderAgain) {
  openOn(2);
  receive(ladder(5));
  receive(recv_re_lv_goods{});
  EXPECT_FALSE(takeSent<send_get_lv_info>());
  receive(recv_re_lv_goods{.result = 2066});
  EXPECT_TRUE(takeSent<send_get_lv_info>());
}

// Two ladders in quick succession: the first stops drawing, so that its rest does not follow the second's rows.
TEST_F(ActivityPanelsTest, ANewLadderStopsTheOneBeingDrawn) {
  Common::userVo->exp = 10000;
  openOn(2);
  receive(ladder(45));
  receive(ladder(30, 3, true));
  wait(1);
  EXPECT_EQ(at(kLadder)->children().size(), 30);
  auto rows = rowsOf<ItemActivityWinCivilizationBoxRewardList>(*at(kLadder));
  EXPECT_TRUE(rows[0]->dataVo->is_receive);
  EXPECT_TRUE(isShown("ActivityWin/AnchorCenter/civilizationBox/AnchorRight/btList/rewardBt"));
}

// The levels and goods that the ladder holds absent are left out: a level's cells fill with the goods that are there,
// and its claim asks for that level.
TEST_F(ActivityPanelsTest, TheLadderLeavesOutTheLevelsAndGoodsThatItHoldsAbsent) {
  Common::userVo->exp = 250;
  openOn(2);
  auto reply = ladder(2, 0, true);
  const auto level = reply.lv_list[1];
  level->goods_list = {nullptr, makeRef(proto_goods_info{.goods_sort_id = 4, .num = 700}), nullptr};
  level->pay_goods_list = {makeRef(proto_goods_info{.goods_sort_id = 6, .num = 30}), nullptr};
  reply.lv_list = {nullptr, reply.lv_list[0], nullptr, level};
  receive(reply);
  wait(1);
  auto rows = rowsOf<ItemActivityWinCivilizationBoxRewardList>(*at(kLadder));
  ASSERT_EQ(rows.size(), 2);
  const auto count = [&](std::string_view cell) { return rows[1]->get(cell)->component<ItemGoods>()->goodsVo->num; };
  EXPECT_EQ(count("itemGoods1"), 700);
  EXPECT_FALSE(rows[1]->get("itemGoods2")->active());
  EXPECT_EQ(count("itemGoods4"), 30);
  tap(*rows[1]->get("getTipsImg1"));
  EXPECT_EQ(takeSent<send_re_lv_goods>()->need_exp, 200);
}

// Claiming the pass's goods of a step takes its free goods too.
TEST_F(ActivityPanelsTest, ClaimingAStepWithThePassTakesBoth) {
  Common::userVo->exp = 250;
  openOn(2);
  receive(ladder(3, 0, true));
  wait(1);
  auto rows = rowsOf<ItemActivityWinCivilizationBoxRewardList>(*at(kLadder));
  ASSERT_TRUE(rows[1]->get("getTipsImg4")->active());
  EXPECT_FALSE(rows[2]->get("getTipsImg1")->active()) << "not reached";
  tap(*rows[1]->get("getTipsImg4"));
  EXPECT_EQ(takeSent<send_re_lv_goods>()->need_exp, 200);
  EXPECT_TRUE(rows[1]->dataVo->is_receive);
  EXPECT_TRUE(rows[1]->get("itemGoods1/getImg")->active());
  EXPECT_TRUE(rows[1]->get("itemGoods4/getImg")->active());
  EXPECT_EQ(rows[1]->get<Sprite>("")->spriteName(), "BP_Incomplete");
}

// A refused purchase hides the add buttons; the next offer of a set not bought gives them back, with the boxes empty.
TEST_F(ActivityPanelsTest, AnOfferNotBoughtLetsTheShipsBeChosenAgain) {
  openOn(0);
  constexpr std::string_view kBox = "ActivityWin/AnchorCenter/customizedBox/anchorBox/";
  recv_get_free_rig_info offer{.last_time = 3600, .need_money = 300};
  for (int type = 1; type <= 4; ++type) {
    offer.rig_list.push_back(makeRef(proto_rig_info{
        .rig_id = 300 * type + 4, .rig_sort_id = 3 * type, .rig_type_id = static_cast<std::int8_t>(type)}));
  }
  receive(offer);
  const auto buyBt = at<Button>(concat(kBox, "AnchorBottom/buyBt"));
  for (int type = 1; type <= 4; ++type) {
    EXPECT_FALSE(buyBt->enabled()) << "before the ship of type " << type;
    tap(concat(kBox, "AnchorCenter/rigList/rigBox", type, "/addBt"));
    const auto rows = rowsOf<ItemActivityWinCustomizedRigList>(
        *at(concat(kBox, "AnchorCenter/chooseRigBox/rigListBox/rigGridBox/rigList")));
    ASSERT_EQ(rows.size(), 1);
    tap(rows[0]->node());
    tap(concat(kBox, "AnchorCenter/chooseRigBox/confirmBt"));
  }
  ASSERT_TRUE(buyBt->enabled());
  tap(concat(kBox, "AnchorBottom/buyBt"));
  tap("ConfirmWin/confirmBt");
  EXPECT_EQ(takeSent<send_buy_free_rig>()->rig_id_list, (List<int>{304, 604, 904, 1204}));
  EXPECT_FALSE(isShown(concat(kBox, "AnchorCenter/rigList/rigBox1/addBt")));
  receive(recv_buy_free_rig{.result = 2036});

  receive(offer);
  for (int type = 1; type <= 4; ++type) {
    SCOPED_TRACE(type);
    EXPECT_TRUE(isShown(concat(kBox, "AnchorCenter/rigList/rigBox", type, "/addBt")));
    EXPECT_TRUE(isShown(concat(kBox, "AnchorCenter/rigList/rigBox", type, "/noRigTips")));
  }
  EXPECT_FALSE(buyBt->enabled()) << "the set is chosen afresh";
  tap(concat(kBox, "AnchorCenter/rigList/rigBox2/addBt"));
  EXPECT_TRUE(isShown(concat(kBox, "AnchorCenter/chooseRigBox")));
}

// The chosen tab stays marked when the player's record or the list of server tabs comes again.
TEST_F(ActivityPanelsTest, TheChosenTabStaysChosenThroughARefresh) {
  ActivityWin& window = openOn(2);
  const auto tabs = [&] {
    return rowsOf<ItemActivityBt>(*at("ActivityWin/AnchorTopLeft/activityBtBox/activityBtGridBox/activityBtList"));
  };
  const auto level = tabs().find([](const auto& tab) { return tab->_activityTypeId == ActivityTab::Level; });
  ASSERT_TRUE(level);
  EXPECT_TRUE(level->isOn(""));
  window.refreshData();
  EXPECT_TRUE(level->isOn("")) << "after the player's record";

  const recv_get_activity_type_list list{
      .activity_list = {makeRef(proto_activity_type_info{
          .id = 504, .active_type_id = 22, .end_time = static_cast<int>(Common::userVo->system_time) + 3600})}};
  receive(list);
  wait(4);
  tap(tabs().back()->node());
  receive(list);
  EXPECT_TRUE(tabs().back()->isOn("")) << "after the tabs came again";
  EXPECT_FALSE(level->isOn(""));
}

// A lock that the function table puts on one of the window's own tabs holds, though the tabs are made after the start.
TEST_F(ActivityPanelsTest, ALockOnATabIsAppliedOnceTheTabsAreMade) {
  constexpr std::string_view kSignTab =
      "AnchorTopLeft/activityBtBox/activityBtGridBox/activityBtList/ItemActivityWinSignBt";
  auto& row = editRow(unlock_fun_config::findFirst([](const auto& each) { return each.FunId == FunId::isOpenRaid; }));
  row.WinName = "ActivityWin";
  row.ControlName = kSignTab;
  row.ShowType = 1;
  for (Fun& fun : Common::funList) fun.isOpen = fun.isOpen && fun.funId != FunId::isOpenRaid;
  openOn(0);
  wait(0.2);
  EXPECT_FALSE(at(concat("ActivityWin/", kSignTab))->active());
}

// The server's tabs, a tab's offers and their goods leave out what their lists hold absent; the offers take turns in
// their top pictures among those shown.
TEST_F(ActivityPanelsTest, TabsAndOffersLeaveOutWhatTheirListsHoldAbsent) {
  openOn(0);
  const auto tab = makeRef(proto_activity_type_info{
      .id = 504, .active_type_id = 22, .end_time = static_cast<int>(Common::userVo->system_time) + 3600});
  receive(recv_get_activity_type_list{.activity_list = {nullptr, tab}});
  const auto tabs =
      rowsOf<ItemActivityBt>(*at("ActivityWin/AnchorTopLeft/activityBtBox/activityBtGridBox/activityBtList"));
  ASSERT_EQ(tabs.back()->_id, 504);
  wait(4);
  tap(tabs.back()->node());
  const auto offer = [](int id) { return makeRef(proto_activity_info{.id = id, .state = 1, .last_num = 1}); };
  const auto packed = offer(2);
  packed->goods_list = {nullptr, makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 4, .num = 100})};
  receive(recv_get_activity_list{.active_list = {nullptr, offer(1), nullptr, packed}});
  const auto rows =
      rowsOf<ItemActivityWinSellList>(*at("ActivityWin/AnchorCenter/sellBox/sellListBox/sellGridBox/sellList"));
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[1]->_id, 2);
  EXPECT_EQ(rows[1]->get<Sprite>("topImg")->spriteName(), "Sell_Img2");
  EXPECT_EQ(rows[1]->get("goodsListBox/goodsGridBox/goodsList")->childCount(), 1);
}

// A real-money pack of a server activity: a product that the store did not list is told as such and nothing is sent;
// a listed one is ordered with the activity's ids.
TEST_F(ActivityPanelsTest, ARealMoneyPackNeedsTheStoresProduct) {
  Common::IsTest = true;
  registerFake<WinName::WaitWin, WaitFake>();
  openOn(0);
  receive(recv_get_activity_type_list{
      .activity_list = {makeRef(proto_activity_type_info{
          .id = 504, .active_type_id = 22, .end_time = static_cast<int>(Common::userVo->system_time) + 3600})}});
  wait(4);
  tap(rowsOf<ItemActivityBt>(*at("ActivityWin/AnchorTopLeft/activityBtBox/activityBtGridBox/activityBtList"))
          .back()
          ->node());
  auto entry = makeRef(proto_activity_info{.id = 3, .state = 1, .last_num = 1});
  entry->pay_info = makeRef(proto_pay_info{.pay_game_id = 24});
  receive(recv_get_activity_list{.active_list = {entry}});
  takeSentIds();
  const auto row =
      rowsOf<ItemActivityWinSellList>(*at("ActivityWin/AnchorCenter/sellBox/sellListBox/sellGridBox/sellList")).front();
  Common::productIdList.clear();
  tap(row->get("buyBt"));
  EXPECT_EQ(tip(), "PayGame data error");
  EXPECT_THAT(takeSentIds(), testing::IsEmpty());

  Common::productIdList.push_back(ProductVo{.payGameId = 24, .productId = "pack24", .price = 4.99F});
  tap(row->get("buyBt"));
  const auto order = takeSent<send_pay_moeny>();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->pay_game_id, 24);
  EXPECT_EQ(order->activity_id, 504);
  EXPECT_EQ(order->activity_list_id, 3);
}

struct SpecialMakeFake : FakeOf<WindowBase>, ISpecialMakeWin {
  using FakeOf::FakeOf;
  void refRigMakeSpecialInfo() override { note("refRigMakeSpecialInfo"); }
};

// The special production window sends the player to buy one card: the month tab chooses that card's button, once.
TEST_F(ActivityPanelsTest, ThePackOfTheSpecialProductionIsChosen) {
  registerFake<WinName::SpecialMakeWin, SpecialMakeFake>();
  openWindow(WinName::SpecialMakeWin);
  frames(2);
  auto* maker = opened<ISpecialMakeWin>();
  ASSERT_TRUE(maker);
  maker->protoPayGame = makeRef(proto_rig_make_sort_pay_game_info{.pay_game_id = 42});
  ActivityWin& window = openOn(1);
  FakeCalls::takeCalls();
  recv_get_month_list cards;
  for (const int id : {10, 11, 42, 43, 44}) {
    cards.pay_list.push_back(makeRef(proto_pay_info{.goods_info = makeRef<proto_goods_info>(), .pay_game_id = id}));
  }
  receive(cards);
  MonthBox& box = *window.get("AnchorCenter/monthBox")->component<MonthBox>();
  EXPECT_EQ(box.dataVo->pay_game_id, 42);
  EXPECT_FALSE(maker->protoPayGame) << "used once";
  EXPECT_EQ(FakeCalls::takeCalls(), FakeCalls::Calls{"SpecialMakeWin.refRigMakeSpecialInfo"});

  cards.pay_list.resize(2);
  receive(cards);
  EXPECT_EQ(box.dataVo->pay_game_id, 10) << "the card shown is gone: the first button";
  EXPECT_FALSE(isShown("ActivityWin/AnchorCenter/monthBox/typeBtList/typeBt3"));
}

// The month cards and their goods leave out what their lists hold absent: the cards there take the buttons from the
// first, and the first is shown with its goods.
TEST_F(ActivityPanelsTest, MonthCardsLeaveOutWhatTheirListsHoldAbsent) {
  ActivityWin& window = openOn(1);
  auto goods = makeRef<proto_goods_info>();
  goods->goods_list = {nullptr, makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 4, .num = 100})};
  goods->right_off_goods_list = {nullptr};
  receive(recv_get_month_list{.pay_list = {nullptr, makeRef(proto_pay_info{.goods_info = goods, .pay_game_id = 11})}});
  MonthBox& box = *window.get("AnchorCenter/monthBox")->component<MonthBox>();
  ASSERT_TRUE(box.dataVo);
  EXPECT_EQ(box.dataVo->pay_game_id, 11);
  EXPECT_FALSE(isShown("ActivityWin/AnchorCenter/monthBox/typeBtList/typeBt2"));
  EXPECT_EQ(at("ActivityWin/AnchorCenter/monthBox/infoBox/goodsList")->childCount(), 1);
  EXPECT_EQ(at("ActivityWin/AnchorCenter/monthBox/infoBox/goodsNowList")->childCount(), 0);
}

// The week leaves out the days that its list holds absent, and a day or a month card that comes without its goods
// shows none.
TEST_F(ActivityPanelsTest, ADayOrACardWithoutItsGoodsShowsNone) {
  ActivityWin& window = openOn(0);
  receive(recv_rec_lib_get_activity_rec_info{
      .rec_list = {nullptr, makeRef(proto_rec_info{.week_day = 1}),
                   makeRef(proto_rec_info{.week_day = 2, .goods_info = makeRef(proto_goods_info{.goods_sort_id = 6})})},
      .week_day = 2});
  EXPECT_FALSE(shown(1, "itemGoods"));
  EXPECT_TRUE(shown(1, "regainBt"));
  EXPECT_TRUE(shown(2, "itemGoods"));

  receive(recv_get_month_list{.pay_list = {makeRef(proto_pay_info{.pay_game_id = 12})}});
  MonthBox& box = *window.get("AnchorCenter/monthBox")->component<MonthBox>();
  ASSERT_TRUE(box.dataVo);
  EXPECT_EQ(box.dataVo->pay_game_id, 12);
  EXPECT_EQ(at("ActivityWin/AnchorCenter/monthBox/infoBox/goodsList")->childCount(), 0);
  EXPECT_EQ(at("ActivityWin/AnchorCenter/monthBox/infoBox/goodsNowList")->childCount(), 0);
}

// Without special production open no pack waits there: a card of any id, 0 among them, is shown as the first.
TEST_F(ActivityPanelsTest, ACardOfAnyIdIsShownWhenNoPackWaits) {
  ActivityWin& window = openOn(1);
  receive(recv_get_month_list{.pay_list = {makeRef(proto_pay_info{.pay_game_id = 0})}});
  MonthBox& box = *window.get("AnchorCenter/monthBox")->component<MonthBox>();
  ASSERT_TRUE(box.dataVo);
  EXPECT_EQ(box.dataVo->pay_game_id, 0);
}

// One-time gifts and their goods that the lists hold absent are left out.
TEST_F(ActivityPanelsTest, OnceGiftsLeaveOutWhatTheirListsHoldAbsent) {
  ActivityWin& window = openOn(0);
  const auto gift =
      makeRef(proto_shop_once_info{.goods_list = {nullptr, makeRef(proto_goods_info{.goods_sort_id = 6})}});
  window.get("AnchorCenter/onceBox")
      ->component<OnceBox>()
      ->draw(recv_get_shop_once_list{.shop_once_list = {nullptr, gift}});
  EXPECT_EQ(window.get("AnchorCenter/onceBox")->component<OnceBox>()->allOnceGiftVos.size(), 1);
}

// On day 3 each once gift says where it stands: one of a later day when it opens, a bought one that it is bought, an
// open one its price, and one whose time to buy it ran out that it is locked, where its row showed nothing at all.
TEST_F(ActivityPanelsTest, EachOnceGiftShowsWhereItStands) {
  ActivityWin& window = openOn(0);
  const auto gift = [](int id, int day, bool isBought, int secondsLeft) {
    return makeRef(proto_shop_once_info{.goods_list = {makeRef(proto_goods_info{.goods_sort_id = 6, .num = 5})},
                                        .id = id,
                                        .isbuy = isBought,
                                        .last_time = secondsLeft,
                                        .reg_day_num = day,
                                        .old_price = 900,
                                        .now_price = 300});
  };
  OnceBox& box = *window.get("AnchorCenter/onceBox")->component<OnceBox>();
  box.draw(recv_get_shop_once_list{.shop_once_list = {gift(1, 5, false, 7200), gift(2, 1, true, 7200),
                                                      gift(3, 2, false, 7200), gift(4, 1, false, 0)},
                                   .reg_day_num = 3});
  struct Case {
    int id;
    std::string tag;
    bool isForSale;
  };
  for (const Case& each :
       {Case{1, "Opens on day 5", false}, Case{2, "Purchased", false}, Case{3, "", true}, Case{4, "Locked", false}}) {
    const auto row = box.allOnceGiftVos.find([&](const auto& one) { return one->dataVo->id == each.id; });
    ASSERT_TRUE(row) << each.id;
    const Node& node = row->node();
    EXPECT_EQ(node.get("lockTipsLab")->active(), !each.tag.empty()) << each.id;
    if (!each.tag.empty()) {
      EXPECT_EQ(node.get("lockTipsLab")->component<Label>()->text(), each.tag) << each.id;
    }
    EXPECT_EQ(node.get("moneyBuyBt")->active(), each.isForSale) << each.id;
  }
}

// The area's gift leaves out the goods that its list holds absent; the next list shows each of its goods again.
TEST_F(ActivityPanelsTest, TheAreaGiftLeavesOutTheGoodsThatItsListHoldsAbsent) {
  openOn(0);
  const auto goods = [](int num) { return makeRef(proto_goods_info{.goods_sort_id = 4, .num = num}); };
  const auto shown = [this] {
    return rowsOf<ItemGoods>(*at("ActivityWin/AnchorCenter/areaTipBox/AnchorBottom/giftListBox/giftCutBox/giftList"));
  };
  receive(recv_get_new_gift_info{.goods_list = {nullptr, goods(1500), nullptr}});
  ASSERT_EQ(shown().size(), 1U);
  EXPECT_EQ(shown()[0]->goodsVo->num, 1500);

  receive(recv_get_new_gift_info{.goods_list = {goods(10), goods(20)}});
  ASSERT_EQ(shown().size(), 2U);
  EXPECT_EQ(shown()[1]->goodsVo->num, 20);
}

// The daily pack leaves out the packs and goods that its lists hold absent, and shows the first pack there.
TEST_F(ActivityPanelsTest, TheDailyPackLeavesOutWhatItsListsHoldAbsent) {
  ActivityWin& window = openOn(0);
  auto goods = makeRef<proto_goods_info>();
  goods->goods_list = {nullptr};
  window.get("AnchorCenter/dailyGiftBox")
      ->component<DailyGiftBox>()
      ->draw(recv_get_user_day_gift{
          .day_gift_list = {nullptr, makeRef(proto_pay_info{.goods_info = goods, .isbuy = true, .pay_game_id = 41})}});
  EXPECT_FALSE(at<Button>("ActivityWin/AnchorCenter/dailyGiftBox/payBt")->enabled());

  // A pack without its goods record shows no goods, and the next pack shows its own.
  constexpr char kGameMoney[] = "ActivityWin/AnchorCenter/dailyGiftBox/itemGoods1";
  DailyGiftBox& box = *window.get("AnchorCenter/dailyGiftBox")->component<DailyGiftBox>();
  box.draw(
      recv_get_user_day_gift{.day_gift_list = {makeRef(proto_pay_info{.goods_info = nullptr, .pay_game_id = 42})}});
  EXPECT_TRUE(at<Button>("ActivityWin/AnchorCenter/dailyGiftBox/payBt")->enabled());
  EXPECT_FALSE(at(kGameMoney)->active());
  auto bags = makeRef<proto_goods_info>();
  bags->goods_list = {makeRef(proto_goods_info{
      .goods_id = 1001, .goods_sort_id = GoodsSort::Item, .num = 3, .sort_id = ItemSort::GameMoneyBag})};
  box.draw(recv_get_user_day_gift{.day_gift_list = {makeRef(proto_pay_info{.goods_info = bags, .pay_game_id = 42})}});
  ASSERT_TRUE(at(kGameMoney)->active());
  EXPECT_EQ(at(kGameMoney)->component<ItemGoods>()->goodsVo->num, 3);
}

// The answer to a pick names no card: it marks the card that was picked, though the player has chosen another since,
// and a refusal marks none. With two picks unanswered the answers come in the order of the picks.
TEST_F(ActivityPanelsTest, APickedCardIsTheOneMarkedReceived) {
  constexpr std::string_view kBox = "ActivityWin/AnchorCenter/monthBox/";
  const std::string pick = concat(kBox, "infoBox/pickBt");
  ActivityWin& window = openOn(1);
  recv_get_month_list cards;
  for (const int id : {10, 11, 12}) {
    cards.pay_list.push_back(
        makeRef(proto_pay_info{.goods_info = makeRef<proto_goods_info>(), .pay_game_id = id, .loss_day_num = 5}));
  }
  receive(cards);
  MonthBox& box = *window.get("AnchorCenter/monthBox")->component<MonthBox>();

  tap(pick);
  EXPECT_EQ(takeSent<send_receive_month_goods>()->shop_id, 10);
  tap(concat(kBox, "typeBtList/typeBt2"));
  receive(recv_receive_month_goods{});
  EXPECT_EQ(box.dataVo->pay_game_id, 11);
  EXPECT_FALSE(box.dataVo->is_receive);
  EXPECT_TRUE(at<Button>(pick)->enabled());
  tap(concat(kBox, "typeBtList/typeBt1"));
  EXPECT_TRUE(box.dataVo->is_receive);
  EXPECT_FALSE(at<Button>(pick)->enabled());

  tap(concat(kBox, "typeBtList/typeBt2"));
  tap(pick);
  EXPECT_EQ(takeSent<send_receive_month_goods>()->shop_id, 11);
  receive(recv_receive_month_goods{.result = text::MonthCardClaimed});
  EXPECT_FALSE(box.dataVo->is_receive) << "refused";
  EXPECT_TRUE(at<Button>(pick)->enabled());

  tap(pick);
  EXPECT_EQ(takeSent<send_receive_month_goods>()->shop_id, 11);
  tap(concat(kBox, "typeBtList/typeBt3"));
  tap(pick);
  EXPECT_EQ(takeSent<send_receive_month_goods>()->shop_id, 12);
  receive(recv_receive_month_goods{});
  EXPECT_FALSE(box.dataVo->is_receive) << "the first answer is that of the first pick";
  receive(recv_receive_month_goods{});
  EXPECT_TRUE(box.dataVo->is_receive);
  EXPECT_FALSE(at<Button>(pick)->enabled());
  tap(concat(kBox, "typeBtList/typeBt2"));
  EXPECT_TRUE(box.dataVo->is_receive);
}

}  // namespace
}  // namespace pelundo
