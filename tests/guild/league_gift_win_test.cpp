/*
 * Tests the guild gift window through a simulated client: a list of gifts is delivered as the
 * server's reply, rows are tapped, and the bag, the sent requests and the shown texts are read
 * afterwards. The bag is the shared Data::userBagGoodsVos, which the window itself lowers as gifts
 * are opened or expire, so the tests that count it fill it before the list arrives. A gift and its
 * stack in the bag are tied by user_bag_id.
 */
#include "guild/league_gift_win.h"

#include <limits>

#include "app/common.h"
#include "app/constants/goods.h"
#include "guild/feature.h"
#include "harness/client_test.h"
#include "protocol/proto_goods_info.h"
#include "texts/results/guild.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr std::string_view kList = "LeagueGiftWin/giftBox/giftListBox/giftGridBox/giftList";

struct LeagueGiftWinTest : ClientTest {
  LeagueGiftWinTest() : ClientTest({registerGuild}) {}

  // Records with the same bagId stand for gifts of one stack in the bag. A delTime of 0 leaves the
  // gift without an expiry; otherwise it is a moment in seconds on the clock of
  // Common::userVo->system_time.
  static Ref<proto_goods_info> gift(std::int64_t bagId, int num, int delTime = 0) {
    auto record = makeRef<proto_goods_info>();
    record->goods_sort_id = GoodsSort::Item;
    record->goods_id = 130;
    record->num = num;
    record->user_bag_id = bagId;
    record->del_time = delTime;
    return record;
  }

  // A stack that is gone from the bag and one with a count of 0 both read as 0, so a test need not
  // know which of the two the window leaves behind.
  int held(std::int64_t bagId) const {
    const auto entry = Data::userBagGoodsVos.find([&](const auto& each) { return each->user_bag_id == bagId; });
    return entry ? entry->num : 0;
  }

  void showGifts(List<Ref<proto_goods_info>> gifts) {
    open<LeagueGiftWin>();
    // Takes away the request that opening sends, so that a later one can only be a new question
    // for the list.
    takeSent<send_get_guild_gift_info>();
    receive(recv_get_guild_gift_info{.gift_max_score = 600, .goods_list = std::move(gifts)});
    frames(2);
  }

  // The rows are looked up anew for each tap, so the index counts those still shown, not the
  // places in the list that was received.
  void tapGift(int index) { tap(*rowsOf<ItemLeagueGiftWinList>(*at(kList))[index]->get("getBt")); }
};

TEST_F(LeagueGiftWinTest, ARefusedOpenPutsTheGiftBackInTheBagAndAsksForTheList) {
  Data::userBagGoodsVos = {gift(77, 2), gift(78, 1)};
  showGifts({gift(77, 1), gift(77, 1), gift(78, 1)});
  tapGift(0);
  EXPECT_EQ(held(77), 1);
  // The first tap took its row away, so index 1, at first the second gift of stack 77, is now the
  // gift of stack 78.
  tapGift(1);
  EXPECT_EQ(held(78), 0);
  EXPECT_EQ(takeSent<send_receive_guild_gift>()->guild_gift_id, 77);
  EXPECT_EQ(takeSent<send_receive_guild_gift>()->guild_gift_id, 78);

  receive(recv_receive_guild_gift{.guild_gift_id = 77});
  EXPECT_EQ(takeSent<send_get_guild_gift_info>(), nullptr);
  // The refusal names gift 78 alone, so 78 rises from 0 back to 1, while 77 keeps the 1 that was
  // left after its accepted opening.
  receive(recv_receive_guild_gift{.result = text::GuildGiftGone, .guild_gift_id = 78});
  EXPECT_EQ(held(78), 1);
  EXPECT_EQ(held(77), 1);
  EXPECT_NE(takeSent<send_get_guild_gift_info>(), nullptr);
  EXPECT_EQ(tip(), Inter(text::GuildGiftGone));
}

TEST_F(LeagueGiftWinTest, AnExpiredGiftLeavesAtOnceAndOneWithoutExpiryStays) {
  Data::userBagGoodsVos = {gift(80, 1), gift(81, 1), gift(82, 1)};
  const int now = Common::userVo->system_time;
  // Gift 80 is a second past its end as the list arrives, so three records give two rows. Gift 82
  // has two seconds left, and the wait of 3.5 below carries the clock past them.
  showGifts({gift(80, 1, now - 1), gift(81, 1, 0), gift(82, 1, now + 2)});
  EXPECT_EQ(rowsOf<ItemLeagueGiftWinList>(*at(kList)).size(), 2);
  EXPECT_EQ(held(80), 0);
  wait(3.5);
  EXPECT_EQ(rowsOf<ItemLeagueGiftWinList>(*at(kList)).size(), 1);
  EXPECT_EQ(held(82), 0);
  EXPECT_EQ(held(81), 1);
}

// Gifts that the list holds absent are left out.
TEST_F(LeagueGiftWinTest, GiftsThatTheListHoldsAbsentAreLeftOut) {
  showGifts({nullptr, gift(77, 1)});
  EXPECT_EQ(rowsOf<ItemLeagueGiftWinList>(*at(kList)).size(), 1);
  EXPECT_FALSE(isShown("LeagueGiftWin/giftBox/noGiftTips"));
}

// A gift's points count only the goods that it holds, beside those that it holds absent.
TEST_F(LeagueGiftWinTest, AGiftsPointsLeaveOutTheGoodsItHoldsAbsent) {
  auto pointed = gift(77, 1);
  pointed->goods_list = {nullptr, makeRef(proto_goods_info{.goods_sort_id = GoodsSort::LeagueGiftIngegral, .num = 30})};
  showGifts({pointed});
  EXPECT_EQ(rowsOf<ItemLeagueGiftWinList>(*at(kList))[0]->get<Label>("getIntegralNumLab")->text(), "30");
}

// Wild counts add up to their sum, where 32 bits wrapped two of 2,147,483,647 into -2.
TEST_F(LeagueGiftWinTest, AGiftsPointsAddUpWildCountsWithoutWrapping) {
  auto pointed = gift(77, 1);
  const auto wild = [] {
    return makeRef(
        proto_goods_info{.goods_sort_id = GoodsSort::LeagueGiftIngegral, .num = std::numeric_limits<int>::max()});
  };
  pointed->goods_list = {wild(), wild()};
  showGifts({pointed});
  EXPECT_EQ(rowsOf<ItemLeagueGiftWinList>(*at(kList))[0]->get<Label>("getIntegralNumLab")->text(), "4,294,967,294");
}

// The level's progress, the score towards the big gift and a gift's points are written with their thousands apart.
TEST_F(LeagueGiftWinTest, TheProgressAndThePointsKeepTheirThousandsApart) {
  auto pointed = gift(77, 1);
  pointed->goods_list = {makeRef(proto_goods_info{.goods_sort_id = GoodsSort::LeagueGiftIngegral, .num = 12'000})};
  // showGifts is not used here, since its reply carries neither the level's progress nor the
  // score.
  open<LeagueGiftWin>();
  takeSent<send_get_guild_gift_info>();
  receive(recv_get_guild_gift_info{.gift_lv = 4,
                                   .gift_exp = 24'500,
                                   .gift_max_exp = 40'000,
                                   .gift_score = 3'200,
                                   .gift_max_score = 10'000,
                                   .goods_list = {pointed}});
  frames(2);
  EXPECT_EQ(textAt("LeagueGiftWin/levelBox/expNumLab"), "24,500/40,000");
  EXPECT_EQ(textAt("LeagueGiftWin/bigGiftBox/integralNumLab"), "3,200/10,000");
  EXPECT_EQ(rowsOf<ItemLeagueGiftWinList>(*at(kList))[0]->get<Label>("getIntegralNumLab")->text(), "12,000");
}

}  // namespace
}  // namespace pelundo
