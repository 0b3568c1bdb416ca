#include <gtest/gtest.h>

#include "app/constants/goods.h"
#include "app/rows.h"
#include "app/state/data.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "config/texts.h"
#include "harness/client_test.h"
#include "protocol/109_lottery.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_shop_info.h"
#include "protocol/proto_user_info.h"
#include "shop/activity/activity_win.h"
#include "shop/activity/box_win.h"
#include "shop/feature.h"
#include "tables/item_config.h"
#include "texts/shop/box_win.h"
#include "ui/input.h"

namespace pelundo {
namespace {

TEST(ScoreShopCount, OnlyDigitsFromOneTo32767) {
  struct Case {
    std::string_view typed;
    std::optional<int> count;
  };
  for (const Case& each :
       {Case{"1", 1}, Case{"32767", 32767}, Case{"007", 7}, Case{"0", std::nullopt}, Case{"-5", std::nullopt},
        Case{"x", std::nullopt}, Case{"3x", std::nullopt}, Case{"32768", std::nullopt}, Case{"65537", std::nullopt},
        Case{"", std::nullopt}, Case{" 4", std::nullopt}, Case{"123456", std::nullopt}}) {
    EXPECT_EQ(scoreShopCount(each.typed), each.count) << "\"" << each.typed << "\"";
  }
}

struct BoxWinTest : ClientTest {
  BoxWinTest() : ClientTest({registerShop}) {}

  static constexpr std::string_view kBuyBox = "ActivityWin/AnchorCenter/supplyBox/BoxWin/cardShopBox/buyInfoBox";

  void openShopWith(int price) {
    Common::autoOpenActivityType = 3;
    open<ActivityWin>();
    const auto goods = makeRef(proto_goods_info{.goods_id = 17, .goods_sort_id = 2, .num = 1});
    receive(recv_get_score_goos_list{
        .shop_list = {makeRef(proto_shop_info{.goods_info = goods, .id = 4, .price = price})}});
    const auto rows = rowsOf<ItemCardShopList>(
        *at("ActivityWin/AnchorCenter/supplyBox/BoxWin/cardShopBox/cardShopListBox/cardShopGridBox/cardShopList"));
    ASSERT_EQ(rows.size(), 1);
    tap(*rows[0]->get("buyBt"));
    takeSentIds();
  }

  void buy(std::string_view typed) {
    at<Input>(concat(kBuyBox, "/inputNum"))->setText(typed);
    tap(concat(kBuyBox, "/buyBt"));
  }

  inline static const std::string kCardBox = "ActivityWin/AnchorCenter/supplyBox/BoxWin/cardBox";

  /// Draws ten with ten cards in the bag, to a reply that holds two prizes there; the cards are dealt to their places.
  List<Handle<ItemBoxWinMiniBox>> drawTwoOfTen() {
    Common::autoOpenActivityType = 3;
    const auto card = item_config::findFirst([](const auto& row) { return row.Item_Sort_Id == ItemSort::Card; });
    if (!card) {
      ADD_FAILURE() << "no card in the item table";
      return {};
    }
    Data::userBagGoodsVos.push_back(
        makeRef(proto_goods_info{.goods_id = card->Id, .goods_sort_id = GoodsSort::Item, .num = 10}));
    open<ActivityWin>();
    tap("ActivityWin/AnchorCenter/supplyBox/BoxWin/anchorBox/AnchorBottom/tenBt");
    const auto prize = [] { return makeRef(proto_goods_info{.goods_id = 17, .goods_sort_id = 2, .num = 1}); };
    receive(recv_lottery_prize{.goods_list = {nullptr, prize(), nullptr, prize()}, .state = 2});
    wait(1);
    return rowsOf<ItemBoxWinMiniBox>(*at(kCardBox));
  }
};

// A cost beyond 32 bits is still a cost: the score is short of it, and nothing is sent.
TEST_F(BoxWinTest, TheCostOfALargeCountIsCountedInFull) {
  openShopWith(100000);
  Common::userVo->score = 2000000000;
  buy("32767");
  EXPECT_FALSE(takeSent<send_convert_goods>());
  EXPECT_EQ(tip(), Inter(text::NotEnoughScore));
  buy("20000");
  EXPECT_EQ(takeSent<send_convert_goods>()->num, 20000);
}

TEST_F(BoxWinTest, ACountThatIsNoCountSendsNothing) {
  openShopWith(10);
  Common::userVo->score = 1000;
  // The field itself keeps to digits, so a typed "-5" reads 5; what is left that is no count sends nothing.
  for (const std::string_view typed : {"x", "0", "40000", "99999"}) {
    buy(typed);
    EXPECT_FALSE(takeSent<send_convert_goods>()) << typed;
    EXPECT_EQ(at<Input>(concat(kBuyBox, "/inputNum"))->text(), "1") << "starts again from one";
  }
}

// Entries that the score shop's list holds absent, or that hold no goods, are left out; the one there is bought by its
// own id.
TEST_F(BoxWinTest, TheScoreShopLeavesOutAbsentEntriesAndEntriesWithoutGoods) {
  Common::autoOpenActivityType = 3;
  open<ActivityWin>();
  const auto entry = [](int id) {
    return makeRef(proto_shop_info{
        .goods_info = makeRef(proto_goods_info{.goods_id = 17, .goods_sort_id = 2, .num = 1}), .id = id, .price = 10});
  };
  const auto list = [this] {
    return rowsOf<ItemCardShopList>(
        *at("ActivityWin/AnchorCenter/supplyBox/BoxWin/cardShopBox/cardShopListBox/cardShopGridBox/cardShopList"));
  };
  receive(recv_get_score_goos_list{.shop_list = {nullptr, makeRef(proto_shop_info{.id = 3}), entry(4), nullptr}});
  ASSERT_EQ(list().size(), 1);
  Common::userVo->score = 1000;
  tap(*list()[0]->get("buyBt"));
  buy("2");
  EXPECT_EQ(takeSent<send_convert_goods>()->id, 4);

  // A sound list after it lists every entry.
  receive(recv_get_score_goos_list{.shop_list = {entry(4), entry(5)}});
  EXPECT_EQ(list().size(), 2);
}

// Prizes that a draw holds absent are left out: two there are dealt as two cards, and one there as one card, turned at
// once.
TEST_F(BoxWinTest, ADrawLeavesOutThePrizesThatItHoldsAbsent) {
  Common::autoOpenActivityType = 3;
  open<ActivityWin>();
  const auto prize = [] { return makeRef(proto_goods_info{.goods_id = 17, .goods_sort_id = 2, .num = 1}); };
  const auto cards = [this] {
    return rowsOf<ItemBoxWinMiniBox>(*at("ActivityWin/AnchorCenter/supplyBox/BoxWin/cardBox"));
  };
  receive(recv_lottery_prize{.goods_list = {nullptr, prize(), nullptr, prize()}, .state = 2});
  EXPECT_EQ(cards().size(), 2);
  receive(recv_lottery_prize{.goods_list = {nullptr, prize()}, .state = 2});
  ASSERT_EQ(cards().size(), 1);
  EXPECT_TRUE(cards()[0]->isOpened);

  // A sound draw after them deals every prize.
  receive(recv_lottery_prize{.goods_list = {prize(), prize(), prize()}, .state = 2});
  EXPECT_EQ(cards().size(), 3);
}

// A draw of ten whose reply holds two prizes there ends once the player has turned both, as a full draw does once its
// tenth is turned: the pick and again buttons show and open all goes.
TEST_F(BoxWinTest, AShortDrawEndsOnceEveryCardDealtIsTurned) {
  const auto cards = drawTwoOfTen();
  ASSERT_EQ(cards.size(), 2);
  tap(cards[0]->node());
  EXPECT_FALSE(isShown(kCardBox + "/pickCardBt"));
  tap(cards[1]->node());
  EXPECT_TRUE(isShown(kCardBox + "/pickCardBt"));
  EXPECT_FALSE(isShown(kCardBox + "/openAllBt"));
}

// Under the cards, turning them all and then the pair that follows stand in the middle, each in its turn, where the
// turning stood at the left of the pair's place.
TEST_F(BoxWinTest, TheButtonsUnderTheCardsStandInTheMiddle) {
  const auto cards = drawTwoOfTen();
  ASSERT_EQ(cards.size(), 2);
  const float middle = at(kCardBox)->screenBox().centre().x;
  EXPECT_NEAR(at(kCardBox + "/openAllBt")->screenBox().centre().x, middle, 1);
  for (const auto& card : cards) tap(card->node());
  const float pair =
      (at(kCardBox + "/pickCardBt")->screenBox().min.x + at(kCardBox + "/againBt")->screenBox().max.x) / 2;
  EXPECT_NEAR(pair, middle, 1);
}

}  // namespace
}  // namespace pelundo
