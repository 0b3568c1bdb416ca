/*
 * Checks the paths that lead to spending: whether a cost is covered, the offer to buy a missing
 * item, the product list with its prices, and the conditions on placing an order. The product
 * tests share fetchProducts, which prepares the web answer before the list is requested and then
 * runs a few frames for it to arrive. Outcomes are read from the messages sent, the tip or
 * question shown, and what the fake SDK recorded.
 */
#include "app/constants/goods.h"
#include "app/contracts/login.h"
#include "app/goods.h"
#include "app/goods_counts.h"
#include "app/state/build.h"
#include "app/state/data.h"
#include "app/state/login.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "app/store.h"
#include "harness/client_test.h"
#include "harness/fake_features.h"
#include "platform/preferences.h"
#include "protocol/119_promotion.h"
#include "protocol/131_hud.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_user_info.h"
#include "tables/pay_game_config.h"
#include "tables/user_up_config.h"
#include "texts/app/shell.h"
#include "texts/results/base.h"

namespace pelundo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Ids and prices come both as numbers and as quoted text, and both forms must be read. The third
// entry has neither product nor price, yet must not spoil the first two.
constexpr char kProducts[] = R"([{"pay_game_id": 1, "product_id": "p1", "need_rmb": "6.5"},
                                 {"pay_game_id": "2", "product_id": "p2", "need_rmb": 30}, {"pay_game_id": 3}])";

// A delTime of 0 marks an entry that does not expire.
Ref<proto_goods_info> goods(int sort, int id, int num, int delTime = 0) {
  const auto record = makeRef<proto_goods_info>();
  record->goods_sort_id = sort;
  record->goods_id = id;
  record->num = num;
  record->del_time = delTime;
  return record;
}

struct PurchasesTest : ClientTest {
  void fetchProducts() {
    answerWeb("get_product_id", kProducts);
    IncClass::getProductList();
    frames(3);
  }
};

TEST_F(PurchasesTest, CostsAreCoveredByResourcesAndByTheBagUntilAnEntryExpires) {
  Common::userVo->game_money = 10;
  // Item 6 expires at exactly the server's time and already counts as expired, which is why one
  // entry is left in the bag at the end.
  Data::userBagGoodsVos = {goods(GoodsSort::Item, 5, 2), goods(GoodsSort::Item, 6, 1, kServerTime)};
  // Holding exactly the amount asked for is enough: 10 of 10 money and 2 of 2 items.
  EXPECT_TRUE(IncClass::checkGoodsIsEnough({goods(GoodsSort::GameMoney, 0, 10), goods(GoodsSort::Item, 5, 2)}));
  EXPECT_FALSE(IncClass::checkGoodsIsEnough({goods(GoodsSort::GameMoney, 0, 10), goods(GoodsSort::Metal, 0, 1)}));
  // The bag does hold id 5, but as an Item; an entry must match in both sort and id.
  EXPECT_FALSE(IncClass::checkGoodsIsEnough({goods(GoodsSort::Material, 5, 1)}));
  // A cost that the list holds absent asks for nothing; the others still count.
  EXPECT_TRUE(IncClass::checkGoodsIsEnough({nullptr, goods(GoodsSort::GameMoney, 0, 10)}));
  EXPECT_FALSE(IncClass::checkGoodsIsEnough({nullptr, goods(GoodsSort::Metal, 0, 1)}));
  EXPECT_TRUE(IncClass::getBagGoodsInfo(GoodsSort::Item, 5));
  EXPECT_EQ(Data::userBagGoodsVos.size(), 1);
}

TEST_F(PurchasesTest, AMissingItemIsOfferedUnlessTheQuestionIsSwitchedOff) {
  const Ref<Goods> card = IncClass::getGoodsVo(GoodsSort::Item, 1);
  IncClass::checkBuyItem(*card, IncClass::buyItem, 3, "IsNoTipSample");
  EXPECT_THAT(question(), HasSubstr(Inter(text::AskBuyAndUse, card->name, card->buyPrice * 3, 3)));
  // Nothing may be sent while the question is still open; the purchase waits for the click.
  EXPECT_THAT(takeSentIds(), IsEmpty());
  at("ConfirmWin/confirmBt")->click();
  EXPECT_EQ(takeSent<send_buy_shop>()->num, 1);

  // With the stored switch at 1 the purchase goes out without a question.
  platform::preferences().setInt("IsNoTipSample", 1);
  IncClass::checkBuyItem(*card, "IsNoTipSample");
  card->goodsId = 31999;
  IncClass::checkBuyItem(*card, "IsNoTipSample");
  // Two calls were made but only one message left: the item with the changed id is turned away
  // with a tip.
  EXPECT_THAT(takeSentIds(), ElementsAre(11901));
  EXPECT_EQ(tip(), Inter(text::ItemNotAvailable));
}

// The report counts are running totals. Level 3 is stored silently, 4 brings the first report, the
// repeat and the fall to 2 add none, and the jump from 2 to 6 adds one, not four.
TEST_F(PurchasesTest, TheFirstLevelIsStoredAndEachRiseReportedOnce) {
  const auto& sdk = SdkFake::provided();
  for (const auto& [level, reports] : {std::pair{3, 0}, {3, 0}, {4, 1}, {4, 1}, {2, 1}, {6, 2}}) {
    // The level is not set directly but follows from the fire power, so the power is taken from
    // the table row of the wanted level.
    Common::userVo->fire_power =
        user_up_config::findFirst([level = level](auto& row) { return row.Lv == level; })->Power;
    IncClass::onRoleUpLv();
    EXPECT_EQ(sdk.levelReports, reports) << "at level " << level;
  }
}

TEST_F(PurchasesTest, APartlyReadProductListIsKeptAndPricedByTheStoreOrTheTable) {
  const auto& sdk = SdkFake::provided();
  fetchProducts();
  EXPECT_EQ(sdk.pricesAsked, "p1,p2");
  callFromHost("setPrice", "p1|€0,99");
  // A price for a product that is not in the list is ignored.
  callFromHost("setPrice", "unknown|1");
  EXPECT_EQ(IncClass::getPrice(1), "€0,99");
  // The store gave no price for p2, so the text is looked up from the table's amount, offset by
  // 100000.
  EXPECT_EQ(IncClass::getPrice("p2"), Inter(100000 + pay_game_config::GetObj(2)->NeedRMB));
  EXPECT_EQ(IncClass::getPrice(3), "");
}

TEST_F(PurchasesTest, AnUnreadableProductListIsFetchedAgainEverMoreSlowly) {
  IncClass::getProductList();
  wait(10);
  // Without a readable answer the pause doubles, 1, 2 and then 4 seconds; the next one of 8 would
  // fall at 15 seconds, beyond the 10 waited here.
  EXPECT_EQ(webRequests("get_product_id").size(), 4U) << "at 0, 1, 3 and 7 seconds";
  answerWeb("get_product_id", "null");
  wait(60);
  // The answer "null" ends the retries: one more request goes out and then none for the rest of
  // the minute.
  EXPECT_EQ(webRequests("get_product_id").size(), 5U);
}

TEST_F(PurchasesTest, AnOrderNeedsAStoreAProductAndTheAgeRulesConsent) {
  struct SmallPurchasesOnly : IAgeRules {
    // Lets product 1 through at 6.5 and refuses product 2 at 30.
    bool checkPayIsAllow(float price) override { return price < 10; }
    void refreshUserCodeTime() override {}
  };
  provide<IAgeRules>(std::make_unique<SmallPurchasesOnly>());
  registerFake<WinName::WaitWin, WaitFake>();
  fetchProducts();

  // Product 1 is valid and allowed by the age rules, so only the missing store can stop this
  // order; IsTest then lifts that condition.
  IncClass::gotoPay(1, 0);
  EXPECT_EQ(tip(), Inter(text::NotInThisVersion));
  Common::IsTest = true;
  IncClass::gotoPay(3, 0);
  EXPECT_EQ(tip(), "No pay data");
  IncClass::gotoPay(2, 0);
  // Covers all three attempts so far: no store, no product data, and a price that the age rules
  // refuse.
  EXPECT_THAT(takeSentIds(), IsEmpty());

  IncClass::gotoPay(1, 44);
  EXPECT_EQ(takeSent<send_pay_moeny>()->tool_id, 44);
  EXPECT_EQ(Common::payPrice, 6.5F);
  EXPECT_TRUE(Windows::isOpen(WinName::WaitWin));
}

TEST_F(PurchasesTest, OnlyWebAddressesReachTheBrowserAndBracesAreNoFormat) {
  // The braces would be taken for a placeholder if the address were used as a format string; it
  // must reach the browser unchanged.
  Common::UpdateDownloadUrl = "https://store/app?id={x}";
  IncClass::gotoDownload();
  callFromHost("gotoUrl", "file:///etc/passwd");
  EXPECT_THAT(openedUrls, ElementsAre(Common::UpdateDownloadUrl));
}

}  // namespace
}  // namespace pelundo
