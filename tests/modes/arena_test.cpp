#include "modes/arena/arena_win.h"

#include <algorithm>

#include "app/state/battle.h"
#include "app/state/player.h"
#include "fleet/cards/item_rig_hero.h"
#include "harness/client_test.h"
#include "modes/feature.h"
#include "protocol/180_arena.h"
#include "protocol/proto_arena_rank_info.h"
#include "protocol/proto_arena_service_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_shop_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_arena_service.h"
#include "protocol/proto_user_info.h"
#include "texts/dispatch/war.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr char kShop[] = "ArenaWin/AnchorCenter/shopBox/shopListBox/shopGridBox/arenaShopList";

struct ArenaTest : ClientTest {
  ArenaTest() : ClientTest({registerModes}) {}

  ArenaWin& openArena() {
    auto& arena = open<ArenaWin>();
    takeSentIds();
    return arena;
  }

  /// Starts the honor search, as a tap does while the honor event runs.
  void searchHonor(ArenaWin& arena) {
    for (int n = 0; n < ArenaWin::kLineUp; ++n) arena.honorMyHeroList.push_back(makeRef(proto_hero_info{}));
    at<Button>("ArenaWin/AnchorCenter/honorBox/matchBt")->setEnabled(true);
    at("ArenaWin/AnchorCenter/honorBox")->setActive(true);
    tap("ArenaWin/AnchorCenter/honorBox/matchBt");
    EXPECT_EQ(takeSent<send_arena_server_star_match>()->type, 2);
  }

  int sentCount(MessageId id) {
    const auto sent = takeSentIds();
    return static_cast<int>(std::count(sent.begin(), sent.end(), id));
  }

  static Ref<proto_shop_info> offer(int id, int price, int num) {
    auto goods = makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 2, .num = 1});
    return makeRef(proto_shop_info{.goods_info = goods, .num = num, .id = id, .price = price});
  }
};

// Left alone, the search lasts its minute and then asks for its time-out once.
TEST_F(ArenaTest, AnHonorSearchTimesOutAfterAMinute) {
  auto& arena = openArena();
  searchHonor(arena);
  wait(59.9);
  EXPECT_EQ(sentCount(send_arena_server_star_match_goods::kId), 0);
  wait(0.2);
  EXPECT_EQ(sentCount(send_arena_server_star_match_goods::kId), 1);
  EXPECT_FALSE(isShown("ArenaWin/AnchorCenter/honorBox/matchBox"));
}

// A refused search, and a search that found its opponent, are over: no time-out goes out a minute later.
TEST_F(ArenaTest, ARefusalOrAMatchEndsTheHonorSearch) {
  auto& arena = openArena();
  searchHonor(arena);
  receive(recv_arena_server_star_match{.result = 6085});
  wait(61);
  EXPECT_EQ(sentCount(send_arena_server_star_match_goods::kId), 0);

  searchHonor(arena);
  receive(recv_arena_server_star_match{});
  Common::battleArenaType = 2;
  receive(recv_arena_server_star_match_push{.user_list = {makeRef(proto_user_arena_service{.user_id = 100201})}});
  wait(61);
  EXPECT_EQ(sentCount(send_arena_server_star_match_goods::kId), 0);
}

// Both sides of the match box show a guild's emblem exactly when its emblem id is above 0, whatever its guild id.
TEST_F(ArenaTest, TheMatchBoxShowsAnEmblemForAnEmblemIdAboveZero) {
  const struct {
    std::int64_t guildId;
    int iconId;
    bool isShown;
  } cases[] = {{31, 4, true}, {31, 0, false}, {0, 2, true}, {0, 0, false}};
  auto& arena = openArena();
  for (int n = 0; n < ArenaWin::kLineUp; ++n) arena.arenaMyHeroList.push_back(makeRef(proto_hero_info{}));
  const std::string box = "ArenaWin/AnchorCenter/championsBox/matchBox/";
  for (const auto& each : cases) {
    const auto guild = makeRef(proto_short_guild_info{.guild_id = each.guildId, .guild_icon_id = each.iconId});
    Common::userVo->short_guild_info = guild;
    at("ArenaWin/AnchorCenter/championsBox")->setActive(true);
    at<Button>("ArenaWin/AnchorCenter/championsBox/matchBt")->setEnabled(true);
    tap("ArenaWin/AnchorCenter/championsBox/matchBt");
    EXPECT_EQ(isShown(box + "myHeadImg/guildIcon"), each.isShown) << each.guildId << " " << each.iconId;
    Common::battleArenaType = 1;
    receive(recv_arena_server_star_match_push{
        .user_list = {makeRef(proto_user_arena_service{.user_id = 100201, .short_guild_info = guild})}});
    EXPECT_EQ(isShown(box + "otherHeadImg/guildIcon"), each.isShown) << each.guildId << " " << each.iconId;
    EXPECT_EQ(isShown(box + "myHeadImg/guildIcon"), each.isShown) << each.guildId << " " << each.iconId;
    tap("ArenaWin/AnchorCenter/championsBox/matchBox/closeBt");
  }
}

// A player that the match push holds absent is left out, and the opponent after it fills the other side.
TEST_F(ArenaTest, TheMatchBoxLeavesOutAnAbsentPlayer) {
  auto& arena = openArena();
  for (int n = 0; n < ArenaWin::kLineUp; ++n) arena.arenaMyHeroList.push_back(makeRef(proto_hero_info{}));
  const std::string box = "ArenaWin/AnchorCenter/championsBox/matchBox/";
  at("ArenaWin/AnchorCenter/championsBox")->setActive(true);
  at<Button>("ArenaWin/AnchorCenter/championsBox/matchBt")->setEnabled(true);
  tap("ArenaWin/AnchorCenter/championsBox/matchBt");
  Common::battleArenaType = 1;
  receive(recv_arena_server_star_match_push{
      .user_list = {nullptr, makeRef(proto_user_arena_service{.user_id = 100201,
                                                              .short_guild_info = makeRef(proto_short_guild_info{
                                                                  .guild_id = 5, .guild_icon_id = 3})})}});
  EXPECT_EQ(at<Sprite>(box + "otherHeadImg/guildIcon")->spriteName(), "league3");
  EXPECT_TRUE(isShown(box + "otherHeadImg/guildIcon"));
}

// A purchase redraws the offer that was bought, not another offer of the same goods.
TEST_F(ArenaTest, APurchaseRedrawsOnlyItsOwnOffer) {
  openArena();
  Common::userVo->arena_money = 1450;
  receive(recv_get_arena_server_shop_list{.shop_list = {offer(1, 300, 5), offer(2, 900, 2)}, .last_time = 3600});
  receive(recv_buy_arena_server_shop{.shop_info = offer(1, 300, 4)});
  const auto rows = at(kShop)->children();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[1]->get<Label>("buyBt/needNumLab")->text(), "900");
  EXPECT_EQ(rows[1]->component<ItemArenaWinShopList>()->dataVo->id, 2);
  EXPECT_EQ(rows[1]->component<ItemArenaWinShopList>()->dataVo->num, 2);
  EXPECT_EQ(rows[0]->component<ItemArenaWinShopList>()->dataVo->num, 4);
}

// Divisions, reward bands and offers that the lists hold absent, and offers of no goods, are left out; the rest
// still show.
TEST_F(ArenaTest, ListsLeaveOutWhatTheyHoldAbsent) {
  auto& arena = openArena();
  receive(recv_get_arena_service_list{
      .arena_list = {nullptr, makeRef(proto_arena_service_info{.interval = 1, .type = 1, .power = 4200})},
      .reward_rank_goods_list = {nullptr}});
  ASSERT_TRUE(arena.nowChampionsHardVo);
  EXPECT_EQ(arena.nowChampionsHardVo->power, 4200);
  EXPECT_EQ(arena.rewardVos.size(), 0);
  const auto unnamed = offer(3, 100, 1);
  unnamed->goods_info = nullptr;
  receive(recv_get_arena_server_shop_list{.shop_list = {nullptr, offer(2, 900, 2), unnamed}, .last_time = 3600});
  ASSERT_EQ(at(kShop)->childCount(), 1);
  EXPECT_EQ(at(kShop)->children()[0]->component<ItemArenaWinShopList>()->dataVo->id, 2);
  receive(recv_buy_arena_server_shop{.shop_info = unnamed});
  EXPECT_EQ(at(kShop)->children()[0]->component<ItemArenaWinShopList>()->dataVo->id, 2);

  // The ranks, each with its own place; the player's own row is found past an absent one.
  constexpr char kRanks[] = "ArenaWin/AnchorCenter/arenaRankBox/arenaRankListBox/arenaRankListGridBox/arenaRankList";
  const auto ranked = [](int rank, std::int64_t userId, int integral) {
    return makeRef(proto_arena_rank_info{.rank = rank, .integral = integral, .user_id = userId});
  };
  receive(recv_get_arena_service_rank{.rank_list = {nullptr, ranked(4, 100301, 900), ranked(5, Common::userId, 870)}});
  ASSERT_EQ(at(kRanks)->childCount(), 2);
  EXPECT_EQ(at(kRanks)->children()[0]->get<Label>("rankNumLab")->text(), "[i]4[-]");
  EXPECT_EQ(textAt("ArenaWin/AnchorCenter/arenaRankBox/myRankList/cupNumLab"), "870");
  receive(recv_get_arena_service_rank{.rank_list = {ranked(1, 100301, 950)}});
  ASSERT_EQ(at(kRanks)->childCount(), 1);
  EXPECT_EQ(at(kRanks)->children()[0]->get<Label>("cupNumLab")->text(), "950");

  // The fights, the newest first.
  constexpr char kLogs[] = "ArenaWin/AnchorCenter/logBox/logListBox/logListGridBox/logList";
  const auto fight = [](std::int64_t battleId, int time) {
    return makeRef(proto_arena_log_info{.battle_id = battleId, .time = time});
  };
  receive(recv_get_my_arena_log_list{.log_list = {nullptr, fight(5, 100), nullptr, fight(6, 200)}});
  ASSERT_EQ(at(kLogs)->childCount(), 2);
  EXPECT_EQ(at(kLogs)->children()[0]->component<ItemArenaWinLogList>()->dataVo->battle_id, 6);
  receive(recv_get_my_arena_log_list{.log_list = {fight(7, 300)}});
  ASSERT_EQ(at(kLogs)->childCount(), 1);
  EXPECT_EQ(at(kLogs)->children()[0]->component<ItemArenaWinLogList>()->dataVo->battle_id, 7);
}

// Each captain of a line-up keeps the card of his place when one before him is absent, and the absent one counts for
// no power and no captain: four and an absent one are not the five that a match needs.
TEST_F(ArenaTest, ALineUpKeepsEachCaptainOnTheCardOfHisPlace) {
  openArena();
  receive(recv_get_arena_service_list{
      .arena_list = {makeRef(proto_arena_service_info{.interval = 1, .type = 1, .power = 4200})}});
  List<Ref<proto_hero_info>> lineUp = {nullptr};
  for (int n = 1; n <= 4; ++n) {
    lineUp.push_back(makeRef(
        proto_hero_info{.user_hero_id = n, .user_rig_info = makeRef(proto_rig_info{.rig_id = 101, .power = 100 * n})}));
  }
  receive(recv_get_my_arena_service_info{.type = 1, .hero_list = lineUp});
  at("ArenaWin/AnchorCenter/championsBox")->setActive(true);
  EXPECT_EQ(textAt("ArenaWin/AnchorCenter/championsBox/playerBox/powerNumLab"), "1,000");

  tap("ArenaWin/AnchorCenter/championsBox/playerBox/rigDeployBt");
  const auto card = [this](int slot) {
    return at(concat("ArenaWin/AnchorCenter/adjustBox/itemArenaChangeRigList", slot))->component<ItemRigHero>();
  };
  EXPECT_FALSE(card(1)->dataVo);
  ASSERT_TRUE(card(2)->dataVo);
  EXPECT_EQ(card(2)->dataVo->user_hero_id, 1);
  EXPECT_EQ(card(5)->dataVo->user_hero_id, 4);
  EXPECT_EQ(textAt("ArenaWin/AnchorCenter/adjustBox/allPowerNumLab"), "1,000");

  tap("ArenaWin/AnchorCenter/adjustBox/closeBt");
  at<Button>("ArenaWin/AnchorCenter/championsBox/matchBt")->setEnabled(true);
  tap("ArenaWin/AnchorCenter/championsBox/matchBt");
  EXPECT_EQ(tip(), Inter(text::LineUpNeedsFive));
}

// A shop that is due at once is asked for again a second later, and not again in the same second.
TEST_F(ArenaTest, ADueShopIsAskedForAtMostOnceASecond) {
  openArena();
  receive(recv_get_arena_server_shop_list{.shop_list = {offer(1, 300, 5)}, .last_time = 0});
  wait(0.5);
  EXPECT_EQ(sentCount(send_get_arena_server_shop_list::kId), 0);
  wait(0.6);
  EXPECT_EQ(sentCount(send_get_arena_server_shop_list::kId), 1);
  receive(recv_get_arena_server_shop_list{.shop_list = {offer(1, 300, 5)}, .last_time = 0});
  wait(0.5);
  EXPECT_EQ(sentCount(send_get_arena_server_shop_list::kId), 0);
}

}  // namespace
}  // namespace pelundo
