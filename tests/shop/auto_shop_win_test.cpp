#include <gtest/gtest.h>

#include "app/item_goods.h"
#include "app/main.h"
#include "app/names/shop.h"
#include "app/state/player.h"
#include "harness/client_test.h"
#include "protocol/109_lottery.h"
#include "protocol/proto_user_info.h"
#include "shop/feature.h"
#include "shop/lottery/auto_shop_win.h"

namespace pelundo {
namespace {

Ref<proto_goods_info> credits(int id, int num = 0) {
  auto goods = makeRef(proto_goods_info{.goods_sort_id = 4, .num = num});
  goods->id = id;
  return goods;
}

struct AutoShopWinTest : ClientTest {
  AutoShopWinTest() : ClientTest({registerShop}) {}

  AutoShopWin& openWithPrizes(int count) {
    Common::userVo->card_game_money = 100;
    Common::userVo->game_money = 1000;
    Common::userVo->card_game_ref_time = static_cast<int>(Common::userVo->system_time) + 3600;
    AutoShopWin& window = open<AutoShopWin>();
    recv_lottery_get_prize_list list;
    for (int id = 1; id <= count; ++id) {
      list.goods_list.push_back(credits(id, 1000 * id));
    }
    tap("AutoShopWin/AnchorCenter/gotoBt");
    EXPECT_FALSE(takeSent<send_lottery_prize_game_money>()) << "no draw before the prizes are known";
    receive(list);
    return window;
  }

  bool isLit(int slot) {
    return isShown(concat("AutoShopWin/AnchorCenter/autoGoodsBox/autoGoods", slot, "/chooseImg"));
  }
};

// After a first round of 36 steps the light stands on slot 12; slot 3 then comes up at steps 2 and 14 of the second
// round, and 2 is too early to stop.
TEST_F(AutoShopWinTest, TheLightStopsOnThePrizeInItsSecondRound) {
  AutoShopWin& window = openWithPrizes(12);
  tap("AutoShopWin/AnchorCenter/gotoBt");
  ASSERT_TRUE(takeSent<send_lottery_prize_game_money>());
  tap("AutoShopWin/AnchorCenter/gotoBt");
  EXPECT_FALSE(takeSent<send_lottery_prize_game_money>()) << "one draw at a time";
  receive(recv_lottery_prize_game_money{.goods_list = {credits(3)}});
  wait(36 * 0.05 - 0.02);
  EXPECT_EQ(window._movieNum, 36);
  EXPECT_TRUE(isLit(12));
  wait(10);
  EXPECT_FALSE(window._isMovieing);
  EXPECT_EQ(window._movieNum, 51);
  EXPECT_TRUE(isLit(3));
  EXPECT_FALSE(isLit(2));
}

// A window closed while the light runs still shows the prize; a prize on no slot is shown at once.
TEST_F(AutoShopWinTest, ThePrizeIsShownWhateverHappens) {
  openWithPrizes(5);
  tap("AutoShopWin/AnchorCenter/gotoBt");
  receive(recv_lottery_prize_game_money{.goods_list = {credits(9, 7)}});
  ASSERT_FALSE(Main::Instance->getGoodsMovieList.empty());
  EXPECT_EQ(Main::Instance->getGoodsMovieList.back()->num, 7);
  Main::Instance->getGoodsMovieList.clear();

  tap("AutoShopWin/AnchorCenter/gotoBt");
  receive(recv_lottery_prize_game_money{.goods_list = {credits(2)}});
  wait(0.5);
  Windows::close(WinName::AutoShopWin);
  ASSERT_FALSE(Main::Instance->getGoodsMovieList.empty());
  EXPECT_EQ(Main::Instance->getGoodsMovieList.back()->num, 2000);
}

// Prizes that the lists hold absent are left out: the two there take the first two slots, a draw finds its prize by
// its id, and a draw of nothing but absent goods ends as an empty one does, ready for the next.
TEST_F(AutoShopWinTest, PrizesThatTheListsHoldAbsentAreLeftOut) {
  AutoShopWin& window = openWithPrizes(0);
  receive(recv_lottery_get_prize_list{.goods_list = {nullptr, credits(1, 1000), nullptr, credits(2, 2000)}});
  const auto goodsIn = [this](int slot) {
    return at<ItemGoods>(concat("AutoShopWin/AnchorCenter/autoGoodsBox/autoGoods", slot, "/itemGoods"));
  };
  EXPECT_EQ(goodsIn(2)->id, 2);
  EXPECT_FALSE(isShown(concat("AutoShopWin/AnchorCenter/autoGoodsBox/autoGoods3/itemGoods")));

  tap("AutoShopWin/AnchorCenter/gotoBt");
  ASSERT_TRUE(takeSent<send_lottery_prize_game_money>());
  receive(recv_lottery_prize_game_money{.goods_list = {nullptr}});
  EXPECT_FALSE(window._isMovieing);
  tap("AutoShopWin/AnchorCenter/gotoBt");
  ASSERT_TRUE(takeSent<send_lottery_prize_game_money>());
  receive(recv_lottery_prize_game_money{.goods_list = {nullptr, credits(2)}});
  wait(10);
  EXPECT_FALSE(window._isMovieing);
  EXPECT_TRUE(isLit(2));
}

}  // namespace
}  // namespace pelundo
