/*
 * Checks the discount arithmetic on its own first, then the window that shows it. showDiscount
 * turns a price and a rebate into a percentage off and, where one exists, a full price. The window
 * tests feed in an offer list as the server would and read the resulting row: its price text,
 * percentage and currency icon, or which offers got a row at all.
 */
#include <gtest/gtest.h>

#include "app/constants/goods.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "harness/client_test.h"
#include "protocol/136_mystery_shop.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_shop_info.h"
#include "protocol/proto_user_info.h"
#include "shop/feature.h"
#include "shop/special/special_shop_win.h"
#include "ui/label.h"

namespace pelundo {
namespace {

// The path ends at the row itself, so a child's name can be appended directly.
constexpr char kRow[] = "SpecialShopWin/AnchorCenter/shopListBox/shopListGridBox/shopList/ItemSpecialShopWinShopList/";

// The price is what remains after the rebate, so the full price is the price divided by one minus
// the rebate: 75 / 0.75 is 100. From a rebate of 1 upwards that divisor is zero or negative, so
// there is no full price, while the percentage still follows the rebate, up to 150 here.
TEST(ShowDiscountTest, RoundsTheShareOffAndTheFullPriceToTheNearest) {
  struct Case {
    int price;
    float rebate;
    int percentOff;
    std::optional<int> fullPrice;
  };
  for (const Case& each : {
           Case{75, 0.25F, 25, 100},
           Case{70, 0.3F, 30, 100},  // the product in single precision is 30.000002, and rounding up gave 31
           Case{85, 0.15F, 15, 100},
           Case{60, 0.4F, 40, 100},  // 60 / 0.6 in single precision is 99.99999, and cutting it gave 99
           Case{50, 1.0F, 100, std::nullopt},
           Case{50, 1.5F, 150, std::nullopt},
       }) {
    SCOPED_TRACE(each.price);
    const ShownDiscount shown = showDiscount(each.price, each.rebate);
    EXPECT_EQ(shown.percentOff, each.percentOff);
    EXPECT_EQ(shown.fullPrice, each.fullPrice);
  }
}

struct SpecialShopWinTest : ClientTest {
  SpecialShopWinTest() : ClientTest({registerShop}) {}

  // Shows a single offer. A test sets the balance of the currency it uses before calling this, as
  // the window is opened here.
  void showOffer(int priceSort, int price, float rebate) {
    open<SpecialShopWin>();
    auto offer = makeRef(proto_shop_info{.goods_info = makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 2}),
                                         .num = 1,
                                         .id = 9,
                                         .price_goods_sort = static_cast<std::int8_t>(priceSort),
                                         .price = price,
                                         .rebate = rebate,
                                         .discount = 1});
    receive(recv_get_mystery_shop_list{.shop_list = {offer}, .ref_time = 60, .ref_max_num = 3});
    frames(2);
  }
};

TEST_F(SpecialShopWinTest, ADiscountedCreditsOfferShowsItsOwnPriceAndCurrency) {
  Common::userVo->game_money = 1000;
  showOffer(GoodsSort::GameMoney, 70, 0.3F);
  // The full price, 70 / 0.7, stands in strike-through tags on the line above the price to pay.
  EXPECT_EQ(at<Label>(concat(kRow, "moneyBuyBt/costMoney"))->text(), "[s]100[/s]\n70");
  EXPECT_EQ(textAt(concat(kRow, "discountNumLab")), "-30%");
  EXPECT_TRUE(isShown(concat(kRow, "moneyBuyBt/gameMoneyIcon")));
  EXPECT_FALSE(isShown(concat(kRow, "moneyBuyBt/moneyIcon")));
}

TEST_F(SpecialShopWinTest, AGiveawayShowsNoFullPrice) {
  Common::userVo->money = 1000;
  showOffer(GoodsSort::Money, 40, 1.0F);
  // Without a full price the label holds the offer's own price alone, with no tags or second line,
  // though the percentage is still shown.
  EXPECT_EQ(at<Label>(concat(kRow, "moneyBuyBt/costMoney"))->text(), "40");
  EXPECT_EQ(textAt(concat(kRow, "discountNumLab")), "-100%");
}

// Offers that the list holds absent, or that come without their goods, are left out.
TEST_F(SpecialShopWinTest, OffersWithoutTheirRecordsAreLeftOut) {
  open<SpecialShopWin>();
  const auto goods = makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 2});
  // The first entry is null and the offer with id 8 has no goods record, so only id 9 gets a row.
  receive(recv_get_mystery_shop_list{.shop_list = {nullptr, makeRef(proto_shop_info{.id = 8}),
                                                   makeRef(proto_shop_info{.goods_info = goods, .id = 9})}});
  frames(2);
  const auto rows =
      rowsOf<ItemSpecialShopWinShopList>(at("SpecialShopWin/AnchorCenter/shopListBox/shopListGridBox/shopList"));
  // This must stop the test on a wrong count, because front() on an empty list is undefined.
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows.front()->id, 9);
}

}  // namespace
}  // namespace pelundo
