/*
 * Checks the window that sells resources for gems by playing the server's part. The fixture opens
 * the window, takes the list request that opening sends, and answers it with entries built here.
 * The tests then read labels, bars and buttons by their node paths, and tap buy buttons to see
 * which requests go out and how the window takes each reply. The player's gem balance is shared
 * state, so openWith sets it before every opening.
 */
#include <gtest/gtest.h>

#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/openers.h"
#include "app/state/player.h"
#include "engine/tween.h"
#include "harness/client_test.h"
#include "protocol/151_buy_resources.h"
#include "protocol/proto_user_info.h"
#include "shop/buy_res_win.h"
#include "shop/feature.h"
#include "texts/results/shop.h"
#include "texts/shop/buy_res_win.h"
#include "ui/button.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr char kBox[] = "BuyResWin/AnchorCenter/boxList/";

// Each entry brings 40000, which the window shows as "40,000". add_res_num is left unset, so a
// test that wants the green extra amount sets it on the entry afterwards.
Ref<proto_res_info> entry(int sort, int price, int need, int now) {
  return makeRef(proto_res_info{.goods_sort_id = static_cast<std::int8_t>(sort),
                                .price = price,
                                .base_res_num = 40000,
                                .need_crit_num = need,
                                .now_crit_num = now});
}

struct BuyResWinTest : ClientTest {
  BuyResWinTest() : ClientTest({registerShop}) {}

  // The 1000 gems cover every price used here, so a purchase is stopped for want of gems only
  // where a test lowers the balance. Taking the list request here means that a later takeSent for
  // it finds only a request made after the opening.
  void openWith(List<Ref<proto_res_info>> list, int resetsLeft = 2) {
    Common::userVo->money = 1000;
    open<BuyResWin>();
    ASSERT_TRUE(takeSent<send_get_buy_res_info>());
    receive(recv_get_buy_res_info{.res_list = std::move(list), .last_reset_num = resetsLeft});
    wait(1);
  }

  // at_("metalBox", "buyBt") gives "BuyResWin/AnchorCenter/boxList/metalBox/buyBt".
  std::string at_(std::string_view box, std::string_view child) const { return concat(kBox, box, "/", child); }
  bool enabled(std::string_view path) const { return at<Button>(path)->enabled(); }
};

// The text is the purchases made over one less than the number needed, because the purchase after
// a full counter is the bonus. With 5 needed and 3 made it reads 3/4 and the bar stands at 0.75;
// the fourth fills it, shows the full mark and sets the background turning.
TEST_F(BuyResWinTest, TheCounterShowsHowCloseTheBonusIs) {
  struct Case {
    int need, now;
    std::string_view text;
    float fill;
    bool isFull;
  };
  // A counter of one purchase has no steps to fill: it is full at once, and its bar is whole rather than undefined.
  for (const Case& each : {Case{5, 3, "3/4", 0.75F, false}, Case{5, 4, "4/4", 1, true}, Case{1, 0, "0/0", 1, true},
                           Case{0, 0, "0/-1", 1, true}}) {
    SCOPED_TRACE(concat(each.now, " of ", each.need));
    openWith({entry(GoodsSort::Metal, 60, each.need, each.now)});
    EXPECT_EQ(textAt(at_("metalBox", "rewardTimesLab")), each.text);
    EXPECT_FLOAT_EQ(at<Sprite>(at_("metalBox", "barImg"))->fill(), each.fill);
    EXPECT_EQ(isShown(at_("metalBox", "maxTipsImg")), each.isFull);
    EXPECT_EQ(tween::isRunning(*at(at_("metalBox", "resBg")), TweenKind::Rotate), each.isFull);
    // Each case needs a window opened afresh, since openWith expects a new list request every
    // time.
    Windows::close(WinName::BuyResWin);
    wait(1);
  }
}

// An entry that the list holds absent is left out, and the entries beside it fill their own boxes.
TEST_F(BuyResWinTest, AnAbsentEntryIsLeftOut) {
  openWith({nullptr, entry(GoodsSort::Metal, 60, 5, 3), nullptr});
  EXPECT_EQ(textAt(at_("metalBox", "rewardTimesLab")), "3/4");
  EXPECT_EQ(textAt(at_("metalBox", "buyBt/needNumLab")), "60");
  // A second list reaches the window while it is open, and the price moves from 60 to 80 without
  // reopening.
  receive(recv_get_buy_res_info{.res_list = {entry(GoodsSort::Metal, 80, 5, 4)}, .last_reset_num = 2});
  EXPECT_EQ(textAt(at_("metalBox", "buyBt/needNumLab")), "80");
}

TEST_F(BuyResWinTest, SoldOutResourcesOfferTheReset) {
  // A price of 0 means sold out. The counts of 2, 1 and 4 would otherwise read as steps towards a
  // bonus, so their labels must be hidden. With no resets left the reset button still shows, but
  // disabled.
  openWith(
      {entry(GoodsSort::GameMoney, 0, 5, 2), entry(GoodsSort::Metal, 0, 5, 1), entry(GoodsSort::Particle, 0, 5, 4)}, 0);
  for (const char* box : {"gameMoneyBox", "metalBox", "particleBox"}) {
    EXPECT_FALSE(enabled(at_(box, "buyBt"))) << box;
    EXPECT_TRUE(isShown(at_(box, "buyBt/noTips"))) << box;
    EXPECT_FALSE(isShown(at_(box, "rewardTimesLab"))) << box;
  }
  EXPECT_TRUE(isShown("BuyResWin/AnchorCenter/resetBt"));
  EXPECT_FALSE(enabled("BuyResWin/AnchorCenter/resetBt"));
  EXPECT_EQ(textAt("BuyResWin/AnchorCenter/resetBt/btLab"), Inter(text::ResetPurchasesLeft, 0));
}

TEST_F(BuyResWinTest, ARefusedPurchaseIsToldAndMayBeTriedAgain) {
  openWith({entry(GoodsSort::GameMoney, 40, 5, 1), entry(GoodsSort::Metal, 60, 5, 4)});
  tap(at_("gameMoneyBox", "buyBt"));
  EXPECT_EQ(takeSent<send_buy_res>()->goods_sort_id, GoodsSort::GameMoney);
  // The button stays off between the request and its reply; the refusal below turns it on again.
  EXPECT_FALSE(enabled(at_("gameMoneyBox", "buyBt")));

  // A reply with a result text is a refusal: the text becomes the tip, and the list is not asked
  // for again.
  receive(recv_buy_res{.result = text::SaleLimitReached, .goods_sort_id = GoodsSort::GameMoney});
  EXPECT_EQ(tip(), Inter(text::SaleLimitReached));
  EXPECT_TRUE(enabled(at_("gameMoneyBox", "buyBt")));
  EXPECT_FALSE(takeSent<send_get_buy_res_info>());
}

// What a purchase brings, and what a bonus purchase brought, are written with their thousands apart.
TEST_F(BuyResWinTest, ABonusPurchaseIsCelebratedForFiveAndAHalfSeconds) {
  auto particle = entry(GoodsSort::Particle, 80, 5, 1);
  particle->add_res_num = 2'500;
  openWith({entry(GoodsSort::Metal, 60, 5, 4), particle});
  EXPECT_EQ(textAt(at_("metalBox", "getNumLab")), "40,000");
  EXPECT_EQ(textAt(at_("particleBox", "getNumLab")), concat("40,000", colored(ColorType::Green, " +2,500")));
  tap(at_("particleBox", "buyBt"));
  EXPECT_TRUE(takeSent<send_buy_res>());
  // A num of 1 is a plain purchase: the list is asked for again, but nothing is celebrated.
  receive(recv_buy_res{.num = 1, .buy_num = 12000, .goods_sort_id = GoodsSort::Particle});
  EXPECT_TRUE(takeSent<send_get_buy_res_info>());
  EXPECT_FALSE(Main::Instance->find("BuyResWin/AnchorCenter/ItemBuyResWinGetTips"));

  tap(at_("metalBox", "buyBt"));
  EXPECT_TRUE(takeSent<send_buy_res>());
  // A num of 2 picks the picture Reward_2, and the amount shown is buy_num as it came, 80000.
  receive(recv_buy_res{.num = 2, .buy_num = 80000, .goods_sort_id = GoodsSort::Metal});
  EXPECT_TRUE(takeSent<send_get_buy_res_info>());
  const char* effect = "BuyResWin/AnchorCenter/ItemBuyResWinGetTips";
  EXPECT_EQ(at<Sprite>(concat(effect, "/multipleImg"))->spriteName(), "Reward_2");
  EXPECT_EQ(at<Sprite>(concat(effect, "/getNumLab/icon"))->spriteName(), "ResourcesIcon3");
  EXPECT_EQ(textAt(concat(effect, "/getNumLab")), "80,000");
  // The two waits bracket the end of the effect: it is still there after 5.4 seconds and gone
  // after 5.6.
  wait(5.4);
  EXPECT_TRUE(Main::Instance->find(effect));
  wait(0.2);
  EXPECT_FALSE(Main::Instance->find(effect));
}

TEST_F(BuyResWinTest, TheResourceThatWasShortIsPointedAt) {
  // No list is received here, so the frame depends only on the resource passed to the opener.
  IncClass::openBuyResWin(GoodsSort::Metal);
  wait(1);
  EXPECT_TRUE(Main::Instance->find(concat(kBox, "metalBox/buyBt/ClickFrame")));
  EXPECT_FALSE(Main::Instance->find(concat(kBox, "gameMoneyBox/buyBt/ClickFrame")));
  EXPECT_FALSE(Main::Instance->find(concat(kBox, "particleBox/buyBt/ClickFrame")));
}

TEST_F(BuyResWinTest, TooFewGemsSendNothing) {
  openWith({entry(GoodsSort::Metal, 60, 5, 1)});
  // The balance drops to one gem below the price of 60 after the list has arrived, which shows
  // that the tap compares against the current balance. The button stays enabled for another try.
  Common::userVo->money = 59;
  tap(at_("metalBox", "buyBt"));
  EXPECT_FALSE(takeSent<send_buy_res>());
  EXPECT_TRUE(enabled(at_("metalBox", "buyBt")));
}

}  // namespace
}  // namespace pelundo
