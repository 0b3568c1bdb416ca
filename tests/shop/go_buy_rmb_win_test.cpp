/*
 * Checks the prompt that appears when the player is short of gems: the amount it names, the
 * picture it takes from the app key, and the way its confirm button leads to the shop. Both tests
 * open it through IncClass::tipBuyRmbWin.
 */
#include <gtest/gtest.h>

#include "app/state/build.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/store.h"
#include "harness/client_test.h"
#include "protocol/119_promotion.h"
#include "protocol/proto_user_info.h"
#include "shop/feature.h"
#include "shop/go_buy_rmb_win.h"
#include "texts/shop/go_buy_rmb_win.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

struct GoBuyRmbWinTest : ClientTest {
  GoBuyRmbWinTest() : ClientTest({registerShop}) {}
};

TEST_F(GoBuyRmbWinTest, SaysWhatIsMissingOnceWithTheRegionsHostess) {
  // The app key is global, so it is put back at the end for the tests that follow.
  const std::string saved = Common::AppKeyId;
  for (const auto& [appKeyId, picture] :
       {std::pair{"Pelundo_1", "npc0"}, std::pair{"Pelundo_IOS_JP", "npc0_1"}, std::pair{"Pelundo_Google", "npc13"}}) {
    SCOPED_TRACE(appKeyId);
    Common::AppKeyId = appKeyId;
    Common::userVo->money = 70;
    IncClass::tipBuyRmbWin(250);
    // The first call wins: 250 less the 70 held leaves 180, and the second call does not turn it
    // into 830.
    IncClass::tipBuyRmbWin(900);
    frames(2);
    EXPECT_EQ(textAt("GoBuyRmbWin/info"), Inter(text::GemsShortTopUp, 180));
    EXPECT_EQ(at<Sprite>("GoBuyRmbWin/bg/npcImg")->spriteName(), picture);
    Windows::close(WinName::GoBuyRmbWin);
    wait(1);
  }
  Common::AppKeyId = saved;
}

TEST_F(GoBuyRmbWinTest, TopUpLeadsToTheShopsTopUpTab) {
  // Starting from 0 lets the last check show that the choice of tab does not linger.
  Common::shopType = 0;
  IncClass::tipBuyRmbWin(250);
  frames(2);
  tap("GoBuyRmbWin/confirmBt");
  wait(1);
  EXPECT_FALSE(Windows::isOpen(WinName::GoBuyRmbWin));
  ASSERT_TRUE(Windows::isOpen(WinName::PromotionWin));
  EXPECT_TRUE(takeSent<send_get_pay_list>()) << "the shop opens on its top-up tab";
  EXPECT_EQ(Common::shopType, 0) << "and is done with the choice";
}

}  // namespace
}  // namespace pelundo
