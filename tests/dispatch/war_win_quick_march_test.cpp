/*
 * Drives the booster picker of the war window by taps and reads the choice back in two places: the
 * label on the quick-march button and the item_id of the cost request or march order that goes
 * out. Each test first chooses captain 1, so that the messages have a line-up to carry. An item_id
 * of 0 stands for no booster.
 */
#include "war_win_fixture.h"

#include "app/constants/goods.h"
#include "app/state/data.h"
#include "protocol/119_promotion.h"
#include "protocol/proto_goods_info.h"

namespace pelundo {
namespace {

TEST_F(WarWinTest, ADeclinedOrFailedPurchaseLeavesNoQuickMarchItem) {
  openWar();
  choose({1});
  // Stops at the question whether to buy, so that the test itself gives the answer.
  const auto pick = [&] {
    tap(infoPart("quickWarBt"));
    tap("WarWin/quickWarBox/goodsBox1/useBt");
  };
  pick();
  answer(false);
  // A refusal leaves the picker open, so it has to be closed before the order can be launched.
  EXPECT_TRUE(isShown("WarWin/quickWarBox"));
  tap("WarWin/quickWarBox/closeBt");
  EXPECT_EQ(textAt(infoPart("quickWarBt/itemNameLab")), "");
  auto order = launch();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->item_id, 0);
}

TEST_F(WarWinTest, APurchaseChoosesTheItemAndTooFewGemsClearTheChoice) {
  openWar();
  choose({1});
  const auto pick = [&](int box) {
    tap(infoPart("quickWarBt"));
    tap(concat("WarWin/quickWarBox/goodsBox", box, "/useBt"));
    answer(true);
  };
  Common::userVo->money = 100000;
  takeSentIds();
  // With no booster chosen, the button's wording stands in its middle, as its neighbours' do.
  EXPECT_NEAR(offCentre(infoPart("quickWarBt")), 0, 2);
  pick(1);
  EXPECT_TRUE(takeSent<send_buy_shop>());
  EXPECT_EQ(textAt(infoPart("quickWarBt/itemNameLab")), "Booster Fuel");
  EXPECT_TRUE(isShown(infoPart("quickWarBt/itemNameLab")));
  // Choosing a booster asks for the march's cost again, now with the item in the request.
  EXPECT_EQ(takeSent<send_team_get_battle_res>()->team_atk->item_id, 50);

  // The booster from the first purchase is still chosen here, so the empty label below shows that
  // a failed purchase takes away the earlier choice too.
  Common::userVo->money = 0;
  pick(2);
  EXPECT_FALSE(takeSent<send_buy_shop>());
  EXPECT_TRUE(Windows::isOpen(WinName::GoBuyRmbWin));
  EXPECT_EQ(textAt(infoPart("quickWarBt/itemNameLab")), "");
  EXPECT_NEAR(offCentre(infoPart("quickWarBt")), 0, 2);
  Windows::close(WinName::GoBuyRmbWin);
  tap("WarWin/quickWarBox/closeBt");
  EXPECT_EQ(launch()->item_id, 0);
}

TEST_F(WarWinTest, AnItemInTheBagIsTakenAtOnceAndCanBeTakenOffAgain) {
  Data::userBagGoodsVos.push_back(
      makeRef(proto_goods_info{.goods_id = 52, .goods_sort_id = GoodsSort::Item, .num = 1}));
  openWar();
  choose({1});
  takeSentIds();
  tap(infoPart("quickWarBt"));
  EXPECT_EQ(textAt("WarWin/quickWarBox/goodsBox3/nameLab"), "Rift Fuel");
  tap("WarWin/quickWarBox/goodsBox3/useBt");
  // One piece in the bag is enough to skip the purchase question.
  EXPECT_FALSE(Windows::isOpen(WinName::ConfirmWin));
  EXPECT_FALSE(isShown("WarWin/quickWarBox"));
  EXPECT_EQ(textAt(infoPart("quickWarBt/itemNameLab")), "Rift Fuel");
  EXPECT_EQ(takeSent<send_team_get_battle_res>()->team_atk->item_id, 52);

  tap(infoPart("quickWarBt"));
  // The chosen item's box offers cancelBt in place of useBt.
  EXPECT_FALSE(isShown("WarWin/quickWarBox/goodsBox3/useBt"));
  tap("WarWin/quickWarBox/goodsBox3/cancelBt");
  EXPECT_EQ(textAt(infoPart("quickWarBt/itemNameLab")), "");
  EXPECT_EQ(takeSent<send_team_get_battle_res>()->team_atk->item_id, 0);
}

}  // namespace
}  // namespace pelundo
