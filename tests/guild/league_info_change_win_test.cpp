/*
 * Tests the window that renames a guild, with and without a rename card in the bag. Each test
 * fills the bag, opens the window, types both names and taps the confirm button; the outcome is
 * read from the sent requests, the tip, the question and whether the window is still there.
 */
#include "guild/league_info_change_win.h"

#include "app/common.h"
#include "app/constants/goods.h"
#include "guild/feature.h"
#include "harness/client_test.h"
#include "protocol/119_promotion.h"
#include "texts/guild/join_league_win.h"
#include "ui/input.h"

namespace pelundo {
namespace {

struct LeagueInfoChangeWinTest : ClientTest {
  LeagueInfoChangeWinTest() : ClientTest({registerGuild}) {}

  void openWithCards(int cards) {
    // The bag is shared state, so it is emptied first; the window then finds exactly the given
    // number of cards, and for 0 no stack at all.
    Data::userBagGoodsVos.clear();
    if (cards > 0) {
      auto card = makeRef<proto_goods_info>();
      card->goods_sort_id = GoodsSort::Item;
      card->goods_id = GoodsIdEum::ChangeLeagueName;
      card->num = cards;
      card->user_bag_id = 31;
      Data::userBagGoodsVos.push_back(card);
    }
    open<LeagueInfoChangeWin>();
    receive(recv_get_use_icon_list{.icon_list = {2}});
    frames(2);
  }

  void typeName(const std::string& name) {
    at<Input>("LeagueInfoChangeWin/renameBox/inputLeagueName")->setText(name);
    // The code name is the same in each test, so of the two names only the guild's can decide the
    // outcome.
    at<Input>("LeagueInfoChangeWin/renameBox/inputCodeName")->setText("SWD");
  }
};

TEST_F(LeagueInfoChangeWinTest, AnEmptyNameIsRefusedBeforeAnyCardIsOffered) {
  openWithCards(0);
  typeName("");
  tap("LeagueInfoChangeWin/renameBox/confirmBt");
  EXPECT_EQ(tip(), Inter(text::GuildNameEmpty));
  EXPECT_EQ(question(), "");
  EXPECT_EQ(takeSent<send_buy_shop>(), nullptr);
  EXPECT_EQ(takeSent<send_update_guild_name>(), nullptr);
  EXPECT_TRUE(isShown("LeagueInfoChangeWin"));
}

TEST_F(LeagueInfoChangeWinTest, WithACardTheChangeGoesAtOnceAndTheWindowCloses) {
  openWithCards(1);
  typeName("Starward Reach");
  tap("LeagueInfoChangeWin/renameBox/confirmBt");
  const auto sent = takeSent<send_update_guild_name>();
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->guild_name, "Starward Reach");
  EXPECT_EQ(sent->icon_id, Common::userVo->short_guild_info->guild_icon_id);
  EXPECT_EQ(takeSent<send_buy_shop>(), nullptr);
  // No answer to the rename is delivered, so the window closes on the request alone.
  wait(1);
  EXPECT_FALSE(isShown("LeagueInfoChangeWin"));
}

}  // namespace
}  // namespace pelundo
