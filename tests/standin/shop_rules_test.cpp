#include "standin_fixture.h"

#include <functional>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "config/texts.h"
#include "protocol/100_login.h"
#include "protocol/103_buildings.h"
#include "protocol/106_dispatch.h"
#include "protocol/107_factory.h"
#include "protocol/108_map.h"
#include "protocol/109_lottery.h"
#include "protocol/110_captains.h"
#include "protocol/111_research.h"
#include "protocol/112_missions.h"
#include "protocol/114_mail.h"
#include "protocol/115_ships.h"
#include "protocol/116_repair.h"
#include "protocol/118_recruitment.h"
#include "protocol/119_promotion.h"
#include "protocol/122_guild.h"
#include "protocol/128_map_info.h"
#include "protocol/130_vip.h"
#include "protocol/131_hud.h"
#include "protocol/132_special_make.h"
#include "protocol/136_mystery_shop.h"
#include "protocol/137_trading.h"
#include "protocol/139_famous_captains.h"
#include "protocol/144_activities.h"
#include "protocol/151_buy_resources.h"
#include "protocol/164_manors.h"
#include "protocol/177_cores.h"
#include "protocol/181_world_camps.h"
#include "protocol/185_battle_pass.h"
#include "protocol/200_main.h"
#include "protocol/proto_team_atk.h"
#include "standin/player.h"
#include "tables/goods_sort_config.h"
#include "tables/item_config.h"
#include "tables/log_type_config.h"
#include "tables/material_config.h"
#include "tables/pay_game_config.h"
#include "texts/results/base.h"
#include "texts/results/general.h"
#include "texts/results/shop.h"
#include "texts/shop/ether_gift_win.h"

namespace pelundo::standin {
namespace {

using testing::IsEmpty;

/// With the famous captains, who join the player only once their friendship is full.
class FamousCaptainsTest : public StandinTest {
 protected:
  static constexpr int kFullFriendship = 100;
  /// The smallest gift for a famous captain, which the player has from the start.
  static constexpr int kFirstGift = 40;

  /// The famous captains' list, as their window asks for it.
  const WireJson& famousCaptains() {
    ask(send_get_hero_famous_list{});
    return newest[recv_get_hero_famous_list::kId];
  }

  int friendship(int heroId) {
    for (const WireJson& each : famousCaptains()["hero_list"]) {
      if (each["hero_id"] == heroId) return each["good_num"];
    }
    return -1;
  }

  /// Challenges the captain until his friendship is full, buying attempts as they run out, and recruits him. One who
  /// does not know the player yet is first given a gift.
  void winOver(int heroId) {
    if (friendship(heroId) == 0) {
      ask(send_hero_famous_lib_send_item{.hero_id = heroId, .item_id = kFirstGift});
      ASSERT_EQ(newest[recv_hero_famous_lib_send_item::kId]["result"], 0);
    }
    while (friendship(heroId) < kFullFriendship) {
      const WireJson& list = newest[recv_get_hero_famous_list::kId];
      if (list["now_atk_num"] >= list["max_atk_num"]) ask(send_buy_atk_hero_famous{});
      ask(send_team_atk_famous{.atk_info = makeRef(proto_team_atk{.one2 = heroId})});
      ASSERT_EQ(newest[recv_team_atk_famous::kId]["result"], 0);
    }
    ask(send_recruito_famous{.hero_id = heroId});
    ASSERT_EQ(newest[recv_recruito_famous::kId]["result"], 0);
  }
};

// A captain is had once: no pack of the shop, the first top-up's among them, offers one that the player already has.
TEST_F(StandinTest, NoPackOffersACaptainThePlayerHas) {
  ask(send_login{});
  ask(send_team_hero_list{});
  std::set<int> roster;
  for (const WireJson& captain : newest[recv_team_hero_list::kId]["hero_list"])
    roster.insert(captain["hero_id"].get<int>());
  ASSERT_FALSE(roster.empty());
  server.editPlayer(json(R"({"is_frist_pay": false})"));
  ask(send_get_frist_pay_goods_list{});
  ask(send_get_gift_list{});
  ask(send_get_pay_game_gift_list{});
  std::vector<WireJson> packs{newest[recv_get_frist_pay_goods_list::kId]["pay_info"]};
  for (const MessageId list : {recv_get_gift_list::kId, recv_get_pay_game_gift_list::kId}) {
    for (const WireJson& pack : newest[list]["pay_list"]) packs.push_back(pack);
  }
  int captains = 0;
  for (const WireJson& pack : packs) {
    for (const WireJson& goods : pack["goods_info"]["goods_list"]) {
      if (goods["goods_sort_id"] != GoodsSort::Hero) continue;
      ++captains;
      // A pack bought long ago brought its captain.
      EXPECT_EQ(roster.contains(goods["goods_id"].get<int>()), pack.value("isbuy", false))
          << "pack " << pack["pay_game_id"];
    }
  }
  EXPECT_GE(captains, 4);
}

// A famous captain joins only once his friendship is full: Tomas Quill at 0 and Ravi Solen at 10 refuse and do not
// serve, Cassius Dray at 100 joins, and so does Ravi Solen once four challenges have raised him to 100, where each
// joined at any friendship. Every one of them is of the famous rank, where the table had them of ranks 4 and 5.
TEST_F(FamousCaptainsTest, AFamousCaptainJoinsOnlyAtFullFriendship) {
  constexpr int kTomasQuill = 10;
  constexpr int kRaviSolen = 12;
  constexpr int kCassiusDray = 15;
  ask(send_login{});
  for (const WireJson& each : famousCaptains()["hero_list"]) EXPECT_EQ(each["hero_rank"], kFamousRank);
  const auto serves = [&](int heroId) {
    ask(send_get_hero_list{});
    const WireJson& roster = newest[recv_get_hero_list::kId]["hero_list"];
    return std::ranges::any_of(roster, [&](const WireJson& each) { return each["hero_id"] == heroId; });
  };
  for (const auto& [captain, friendliness] : {std::pair{kTomasQuill, 0}, {kRaviSolen, 10}}) {
    SCOPED_TRACE(captain);
    EXPECT_EQ(friendship(captain), friendliness);
    ask(send_recruito_famous{.hero_id = captain});
    EXPECT_EQ(newest[recv_recruito_famous::kId]["result"], text::FamousCaptainUnfriendly);
    EXPECT_FALSE(serves(captain));
  }
  ask(send_recruito_famous{.hero_id = kCassiusDray});
  EXPECT_EQ(newest[recv_recruito_famous::kId]["result"], 0);
  EXPECT_TRUE(serves(kCassiusDray));

  winOver(kRaviSolen);
  EXPECT_EQ(famousCaptains()["now_atk_num"], 4);
  EXPECT_TRUE(serves(kRaviSolen));
}

// A challenge is fought only for a famous captain whose friendship can still grow: one unknown, one at full friendship
// and one who serves the player are refused without spending an attempt, where the last two each spent one for
// nothing and the first failed the stand-in; and so is Tomas Quill at 0, whose row is locked, where his challenge
// raised him to 25 and spent an attempt.
TEST_F(FamousCaptainsTest, AChallengeIsFoughtOnlyWhileFriendshipCanGrow) {
  constexpr int kCassiusDray = 15;
  constexpr int kRaviSolen = 12;
  constexpr int kTomasQuill = 10;
  const auto challenge = [&](int heroId) {
    ask(send_team_atk_famous{.atk_info = makeRef(proto_team_atk{.one2 = heroId})});
    return newest[recv_team_atk_famous::kId]["result"].get<int>();
  };
  ask(send_login{});
  EXPECT_EQ(challenge(1), text::FamousCaptainUnknown);
  EXPECT_EQ(challenge(kCassiusDray), text::FamousCaptainAtMax);
  winOver(kCassiusDray);
  EXPECT_EQ(challenge(kCassiusDray), text::FamousCaptainOwned);
  EXPECT_EQ(challenge(kTomasQuill), text::FamousCaptainStranger);
  EXPECT_EQ(friendship(kTomasQuill), 0);
  EXPECT_EQ(famousCaptains()["now_atk_num"], 0);
  EXPECT_EQ(challenge(kRaviSolen), 0);
  EXPECT_EQ(famousCaptains()["now_atk_num"], 1);
  EXPECT_EQ(friendship(kRaviSolen), 35);
}

// A captain whom the player can win as a famous captain or have from a pack comes to him once: once he serves him,
// the packs that hold him are no longer offered nor sold, and the famous captain is his and cannot be recruited
// again, where Ravi Solen and Orla Keene, won over, were still sold in packs 21 and 25, and a pack's captain could be
// recruited a second time.
TEST_F(FamousCaptainsTest, ACaptainWhoServesThePlayerIsNeitherOfferedNorSoldAgain) {
  const auto offered = [&](int packId) {
    ask(send_get_gift_list{});
    const WireJson& list = newest[recv_get_gift_list::kId]["pay_list"];
    return std::ranges::any_of(list, [&](const WireJson& pack) { return pack["pay_game_id"] == packId; });
  };
  const struct {
    int captain;
    int pack;
  } cases[] = {{12, 21}, {14, 25}};
  ask(send_login{});
  for (const auto& [captain, pack] : cases) {
    SCOPED_TRACE(captain);
    EXPECT_TRUE(offered(pack));
    winOver(captain);
    EXPECT_FALSE(offered(pack));
    ask(send_pay_moeny{.pay_game_id = pack});
    EXPECT_EQ(newest[recv_pay_moeny::kId]["result"], text::FamousCaptainOwned);
    EXPECT_EQ(newest[recv_pay_moeny::kId]["pay_id"], 0);
    ask(send_recruito_famous{.hero_id = captain});
    EXPECT_EQ(newest[recv_recruito_famous::kId]["result"], text::FamousCaptainOwned);
  }

  // The first top-up's captain, bought, is the player's among the famous captains.
  constexpr int kFirstPack = 20;
  constexpr int kTomasQuill = 10;
  server.editPlayer(json(R"({"is_frist_pay": false})"));
  ask(send_pay_moeny{.pay_game_id = kFirstPack});
  ask(send_other_pay{.user_pay_id = newest[recv_pay_moeny::kId]["pay_id"]});
  ask(send_get_hero_famous_list{});
  std::map<int, bool> famous;
  for (const WireJson& each : newest[recv_get_hero_famous_list::kId]["hero_list"])
    famous[each["hero_id"]] = each["is_have"];
  EXPECT_EQ(famous, (std::map<int, bool>{{10, true}, {12, true}, {13, false}, {14, true}, {15, false}}));
  ask(send_recruito_famous{.hero_id = kTomasQuill});
  EXPECT_EQ(newest[recv_recruito_famous::kId]["result"], text::FamousCaptainOwned);
  ask(send_team_hero_list{});
  int quills = 0;
  for (const WireJson& each : newest[recv_team_hero_list::kId]["hero_list"]) quills += each["hero_id"] == kTomasQuill;
  EXPECT_EQ(quills, 1);
}

// The recruitment board has each captain once too: it deals only captains who do not serve the player, and an offer
// whose captain comes to serve him in another way is gone from the board and cannot be taken, where its third and
// fourth rounds offered Mara Voss, Suri Okane and Yuna Serrat, whom he had from the start. It sells no famous captain,
// where it sold Tomas Quill, Ravi Solen and Orla Keene for credits.
TEST_F(StandinTest, TheRecruitmentBoardOffersOnlyCaptainsWhoDoNotServeThePlayer) {
  const auto board = [&] {
    ask(send_hero_root_list{});
    std::vector<int> captains;
    for (const WireJson& offer : newest[recv_hero_root_list::kId]["hero_list"]) captains.push_back(offer["hero_id"]);
    return captains;
  };
  const auto offerOf = [&](int heroId) {
    for (const WireJson& offer : newest[recv_hero_root_list::kId]["hero_list"]) {
      if (offer["hero_id"] == heroId) return offer["user_hero_id"].get<std::int64_t>();
    }
    return std::int64_t{0};
  };
  ask(send_login{});
  server.editPlayer(json(R"({"game_money": 2000000, "money": 5000})"));
  EXPECT_EQ(board(), (std::vector<int>{2, 6, 3}));

  // Dmitri Halden, who comes with a pack, leaves the board; his offer is refused.
  constexpr int kDmitriHalden = 6;
  constexpr int kHaldensPack = 24;
  const std::int64_t haldensOffer = offerOf(kDmitriHalden);
  ask(send_pay_moeny{.pay_game_id = kHaldensPack});
  ask(send_other_pay{.user_pay_id = newest[recv_pay_moeny::kId]["pay_id"]});
  EXPECT_EQ(board(), (std::vector<int>{2, 3}));
  ask(send_recruit_hero{.id = haldensOffer});
  EXPECT_EQ(newest[recv_recruit_hero::kId]["result"], text::CaptainUnavailable);

  // Each round, recruiting its first captain: none comes again, and the board runs out once the player has them all.
  ask(send_recruit_hero{.id = offerOf(2)});
  ASSERT_EQ(newest[recv_recruit_hero::kId]["result"], 0);
  const std::vector<std::vector<int>> rounds = {{16, 17, 18}, {19, 3, 17}, {18, 3, 17}, {3, 17}, {17}, {}, {}};
  for (const auto& expected : rounds) {
    ask(send_update_hero_root{});
    ASSERT_EQ(newest[recv_update_hero_root::kId]["result"], 0);
    const std::vector<int> offered = board();
    EXPECT_EQ(offered, expected);
    if (offered.empty()) break;
    ask(send_recruit_hero{.id = offerOf(offered.front())});
    EXPECT_EQ(newest[recv_recruit_hero::kId]["result"], 0);
  }
  ask(send_team_hero_list{});
  std::multiset<int> roster;
  for (const WireJson& each : newest[recv_team_hero_list::kId]["hero_list"]) roster.insert(each["hero_id"].get<int>());
  EXPECT_EQ(roster, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 16, 17, 18, 19, 20, 21, 22}));
}

// A rare captain comes within as many refreshes as the board tells: with every captain free for it and the rare ones
// among them in their turns, the board gathers a third of what it lacks each refresh without one and deals one on the
// third, where it promised two and dealt one on the fourth, and promised none once it had counted ten.
TEST_F(StandinTest, ARareCaptainComesWithinTheRefreshesThatTheBoardTells) {
  ask(send_login{});
  ask(send_get_hero_list{});
  // Those out in the boss area's fleet stay; the board never offers them.
  for (const WireJson& captain : newest[recv_get_hero_list::kId]["hero_list"]) {
    if (captain["state"] != 0) continue;
    ask(send_hero_out{.user_hero_id = captain["user_hero_id"]});
    ASSERT_EQ(newest[recv_hero_out::kId]["result"], 0);
  }
  const auto promised = [&] {
    const WireJson& board = newest[recv_hero_root_list::kId];
    return (board["rank_max_num"].get<int>() - board["rank_now_num"].get<int>() + 2) / 3;
  };
  const auto hasRare = [&] {
    const WireJson& offers = newest[recv_hero_root_list::kId]["hero_list"];
    return std::ranges::any_of(offers, [](const WireJson& each) { return each["hero_rank"] >= 4; });
  };
  // Each board promises a rare captain by a refresh; the first with none there, by the soonest promise, fails.
  ask(send_hero_root_list{});
  int deadline = promised();
  int rares = 0;
  for (int round = 1; round <= 12; ++round) {
    SCOPED_TRACE(round);
    ask(send_update_hero_root{});
    ASSERT_EQ(newest[recv_update_hero_root::kId]["result"], 0);
    EXPECT_GE(promised(), 1);
    if (hasRare()) {
      ++rares;
      deadline = round + promised();
    } else {
      EXPECT_LT(round, deadline);
      deadline = std::min(deadline, round + promised());
    }
  }
  // Seven of the twelve boards hold one, in its turn or in place of the last offer.
  EXPECT_EQ(rares, 7);
}

// The board keeps its promise until every rare captain serves the player: recruiting each as he comes, Zhen Avalor,
// Selka Varn, Teodor Kasz and Amara Quell each come within the refreshes that it told, and then it promises nothing,
// where, once Zhen Avalor served, it promised one "within 0 refreshes" for good and dealt none.
TEST_F(StandinTest, TheRecruitmentBoardKeepsItsPromiseUntilEveryRareCaptainServes) {
  ask(send_login{});
  server.editPlayer(json(R"({"game_money": 5000000, "money": 50000})"));
  const auto board = [&]() -> const WireJson& { return newest[recv_hero_root_list::kId]; };
  const auto promised = [&] {
    return (board()["rank_max_num"].get<int>() - board()["rank_now_num"].get<int>() + 2) / 3;
  };
  ask(send_hero_root_list{});
  int deadline = promised();
  std::vector<int> recruited;
  for (int round = 1; round <= 40 && recruited.size() < 4; ++round) {
    SCOPED_TRACE(round);
    ask(send_update_hero_root{});
    ASSERT_EQ(newest[recv_update_hero_root::kId]["result"], 0);
    std::vector<std::int64_t> rareOffers;
    for (const WireJson& offer : board()["hero_list"]) {
      if (offer["hero_rank"] >= 4) {
        rareOffers.push_back(offer["user_hero_id"]);
        recruited.push_back(offer["hero_id"]);
      }
    }
    if (rareOffers.empty()) {
      EXPECT_LT(round, deadline) << "no rare captain within the refreshes promised";
      deadline = std::min(deadline, round + promised());
      continue;
    }
    for (const std::int64_t offer : rareOffers) {
      ask(send_recruit_hero{.id = offer});
      ASSERT_EQ(newest[recv_recruit_hero::kId]["result"], 0);
    }
    ask(send_hero_root_list{});
    if (recruited.size() < 4) {
      EXPECT_GE(promised(), 1);
      deadline = round + promised();
    }
  }
  EXPECT_EQ(recruited, (std::vector<int>{16, 17, 18, 19}));
  EXPECT_EQ(board()["rank_max_num"], 0);
  EXPECT_EQ(board()["rank_now_num"], 0);
}

// The board points to a famous captain whom the player has yet to win over: Ravi Solen, and once he serves, the next
// in the order of their window, none once all of them serve, where it kept pointing to Ravi Solen.
TEST_F(FamousCaptainsTest, TheRecruitmentBoardPointsToAFamousCaptainWhoDoesNotServeThePlayer) {
  const auto pointed = [&] {
    ask(send_hero_root_list{});
    return newest[recv_hero_root_list::kId]["hero_famous_id"].get<int>();
  };
  ask(send_login{});
  EXPECT_EQ(pointed(), 12);
  for (const auto& [wonOver, next] : {std::pair{12, 10}, {10, 15}, {15, 14}, {14, 13}, {13, 0}}) {
    winOver(wonOver);
    EXPECT_EQ(pointed(), next) << wonOver;
  }
  // The famous captains count apart: the board counts his ten others, not all fifteen who serve him.
  EXPECT_EQ(newest[recv_hero_root_list::kId]["now_num"], 10);
}

// China's web server prices each product in yuan, the whole figure of its row of the pay table that the Chinese
// labels show, and the others' web servers in dollars: the Chinese build was sold the first top-up at 0.99 yuan.
TEST_F(StandinTest, EachRegionsWebServerPricesTheProductsInItsOwnMoney) {
  const auto products = [&](std::string_view appKey) {
    return json(get(concat("/pay/get_product_id?appid=", appKey, "&plat=1111")).body);
  };
  const WireJson inYuan = products("Pelundo_0");
  ASSERT_FALSE(inYuan.empty());
  for (const WireJson& product : inYuan) {
    EXPECT_EQ(product["need_rmb"], std::to_string(pay_game_config::GetObj(product["pay_game_id"].get<int>())->NeedRMB))
        << product["product_id"];
  }
  for (const char* appKey : {"Pelundo_PC", "Pelundo_Google", ""}) {
    const WireJson inDollars = products(appKey);
    ASSERT_EQ(inDollars.size(), inYuan.size()) << appKey;
    for (std::size_t index = 0; index < inDollars.size(); ++index) {
      EXPECT_EQ(inDollars[index]["product_id"], inYuan[index]["product_id"]) << appKey;
      EXPECT_NE(inDollars[index]["need_rmb"], inYuan[index]["need_rmb"]) << appKey << " " << index;
    }
    EXPECT_EQ(inDollars[0]["need_rmb"], "0.99") << appKey;
  }
}

TEST_F(StandinTest, APackIsGrantedOnceForItsOrderAndNotSoldAgain) {
  ask(send_login{});
  ask(send_get_gift_list{});
  const int pack = newest[11905]["pay_list"][0]["pay_game_id"];
  ask(send_pay_moeny{.pay_game_id = pack});
  const std::int64_t order = newest[13103]["pay_id"];
  ASSERT_GT(order, 0);
  EXPECT_THAT(ask(send_other_pay{.user_pay_id = order}), testing::Contains(11905));
  EXPECT_EQ(newest[20034]["result"], 0);
  EXPECT_EQ(newest[11905]["pay_list"][0]["isbuy"], true);
  // The query of a paid order is confirmed again, and grants nothing more: the list it pushed stays unsent.
  EXPECT_THAT(ask(send_other_pay{.user_pay_id = order}), testing::Not(testing::Contains(11905)));
  EXPECT_EQ(newest[20034]["result"], 0);
  ask(send_pay_moeny{.pay_game_id = pack});
  EXPECT_EQ(newest[13103]["result"], text::AlreadyBought);
}

TEST_F(StandinTest, AShopRowThatDoesNotExistOrANumberBelowOneBuysNothing) {
  ask(send_login{});
  for (const send_buy_shop& request : {send_buy_shop{.id = 999999, .num = 1}, send_buy_shop{.id = 1, .num = -5}}) {
    EXPECT_THAT(ask(request), testing::IsEmpty());
  }
  EXPECT_THAT(ask(send_get_gift_list{}), testing::Contains(11905)) << "the stand-in still answers";
}

// What a purchase, a claim, a donation or a draw brings in changes the stocks or the bag for the reason of its row in
// the reasons' table, which the client's notices of gains go by, and what pays for something leaves for the reason of
// what it paid for. The supply box's and the credit lottery's draws and a ship's recast and scrapping have reasons that
// the client keeps quiet about, since those windows show what came in themselves; the ether gift's free key has the
// one reason that the client announces a key by while that window is open.
TEST_F(StandinTest, EachGainComesWithTheReasonOfWhatBroughtItIn) {
  namespace Why = log_type_config_lib;
  constexpr std::int64_t kHomePlanet = 201;
  constexpr std::int64_t kRivalCity = 100201;
  constexpr std::int64_t kRaiders = 300001;
  constexpr MessageId kStocks = recv_ref_user_info::kId;
  constexpr MessageId kBag = recv_ref_user_bag::kId;
  // A prize may be of either.
  constexpr MessageId kEither = 0;
  // Two ships without a captain, found once logged in.
  std::int64_t recast = 0;
  std::int64_t scrapped = 0;
  // A captain, the ship in the dock, a damaged ship out of it, and a ship of the special production.
  std::int64_t captain = 0;
  std::int64_t inDock = 0;
  std::int64_t damaged = 0;
  int specialSort = 0;
  constexpr std::int64_t kLynx = 401;
  constexpr std::int64_t kBastion = 1101;
  const auto shipOfClass = [&](int rigId) {
    ask(send_get_user_rig_list{});
    for (const WireJson& ship : newest[recv_get_user_rig_list::kId]["rig_list"]) {
      if (ship["rig_id"] == rigId) return ship["user_rig_id"].get<std::int64_t>();
    }
    return std::int64_t{0};
  };
  const struct {
    const char* what;
    std::function<void()> request;
    MessageId push;
    int reason;
  } gains[] = {
      {"the shop", [&] { ask(send_buy_shop{.id = 9, .num = 1}); }, kBag, Why::BuyShop},
      {"the VIP gift", [&] { ask(send_re_vip_goods{.vip_lv = 3}); }, kBag, Why::VipDay},
      {"the camp's wage", [&] { ask(send_receive_world_camp_wage{}); }, kStocks, Why::world_camp_event},
      {"the planet's yield", [&] { ask(send_receive_planet_day{.planet_id = kHomePlanet, .goods_sort_id = 8}); },
       kStocks, Why::receive_planet_day},
      {"a planet's donation", [&] { ask(send_up_planet_equip{.map_goods_id = kHomePlanet, .posi = 2}); }, kStocks,
       Why::up_stargate_equip},
      {"a planet's errand", [&] { ask(send_planet_finsh_task{.map_goods_id = kHomePlanet, .posi = 4}); }, kStocks,
       Why::planet_finsh_task},
      {"the supply box's draw", [&] { ask(send_lottery_prize{.state = 2, .num = 1}); }, kEither, Why::Prize_10},
      {"the supply box's exchange", [&] { ask(send_convert_goods{.id = 5, .num = 1}); }, kStocks, Why::BuyGoods_Score},
      {"the credit lottery's draw", [&] { ask(send_lottery_prize_game_money{.is_free = false}); }, kEither,
       Why::Prize_GameMoney},
      {"the ether gift's free key", [&] { ask(send_receive_pond_goods{}); }, kBag, Why::receive_pond_goods},
      {"the daily gift", [&] { ask(send_receive_gift_goods{}); }, kEither, Why::receive_gift_goods},
      {"the log-in week's day", [&] { ask(send_rec_lib_user_rec{}); }, kBag, Why::Activity_Rec_Day},
      {"the battle pass's gift", [&] { ask(send_receive_war_order_gift_goods{}); }, kStocks,
       Why::receive_war_order_goods},
      {"the mystery shop's gift", [&] { ask(send_receive_mystery_shop_gift_goods{}); }, kStocks,
       Why::mystery_shop_gift_goods},
      {"bought metal", [&] { ask(send_buy_res{.goods_sort_id = GoodsSort::Metal}); }, kStocks, Why::Buy_Res},
      {"a rename, paid with a card", [&] { ask(send_update_user_name{.user_name = "Nova Prime"}); }, kBag,
       Why::UpdateUserName},
      {"a ship's recast", [&] { ask(send_rig_recasting{.user_rig_id = recast}); }, kEither, Why::rig_recasting},
      {"a ship's scrapping", [&] { ask(send_rig_cabin_ui_out{.user_rig_id = scrapped}); }, kEither, Why::Decompose},
      // What pays for something.
      {"a captain's book", [&] { ask(send_hero_use_exp_item{.user_hero_id = captain, .goods_id = 5, .num = 1}); }, kBag,
       Why::HeroUI},
      {"a captain's retraining",
       [&] {
         ask(send_buy_shop{.id = 21, .num = 3});
         ask(send_baptize_hero{.user_hero_id = captain});
       },
       kEither, Why::Baptize},
      {"a famous captain's gift", [&] { ask(send_hero_famous_lib_send_item{.hero_id = 12, .item_id = 40}); }, kBag,
       Why::HeroFamous_lib},
      {"repair kits", [&] { ask(send_over_repair_rig{.user_rig_id = inDock, .is_money = false}); }, kBag, Why::Repair},
      {"bay permits",
       [&] {
         ask(send_buy_shop{.id = GoodsIdEum::AddRepair, .num = 2});
         ask(send_etie_repair_rig_line{.is_money = false});
       },
       kBag, Why::Repair},
      {"a repair out in space", [&] { ask(send_team_repair{.user_rig_id = damaged}); }, kEither, Why::Repair},
      {"a probe", [&] { ask(send_map_ui_probe{.id = kRivalCity, .map_sort_id = 1, .is_money = false}); }, kBag,
       Why::MapUI_Probe},
      {"research data", [&] { ask(send_science_use_mar{.goods_id = 600, .num = 1, .science_id = 1}); }, kBag,
       Why::UpScience},
      {"the guild's rename",
       [&] {
         server.editPlayer(json(R"({"guild_post": 3})"));
         ask(send_buy_shop{.id = GoodsIdEum::ChangeLeagueName, .num = 1});
         ask(send_update_guild_name{.guild_name = "Starward Reach", .guild_nickname = "SWR", .icon_id = 1});
       },
       kBag, Why::update_guild_name},
      {"a quick recall",
       [&] {
         ask(send_team_atk_map_goods{
             .atk_info = makeRef(proto_team_atk{.hero_id_list = {captain}, .one2 = kRaiders, .map_area_id = 2})});
         ask(send_get_mission_list{});
         const std::int64_t fleetOut = newest[recv_get_mission_list::kId]["mission_list"][0]["id"];
         ask(send_re_call{.mission_id = fleetOut});
         ask(send_come_back_fast{.mission_id = fleetOut});
       },
       kBag, Why::ComeBack},
      {"a building's speed-up",
       [&] {
         ask(send_build_up{.build_id = 1});
         ask(send_fast_build_up{.mission_id = newest[recv_build_up::kId]["mission_id"], .item_id = 200, .item_num = 1});
       },
       kBag, Why::FastBuildUp},
      {"a tower's repair sped up",
       [&] { ask(send_fast_repair_build{.build_posi_id = 6, .id = 3033, .item_id = 15, .item_num = 1}); }, kBag,
       Why::fast_repair_build},
      {"a core's level", [&] { ask(send_up_magic{.magic_id = 4}); }, kEither, Why::up_magic},
      {"a core's reroll", [&] { ask(send_baptize_magic{.magic_id = 2, .posi_list = {1}}); }, kBag, Why::baptize_magic},
      {"a module's level", [&] { ask(send_up_user_rig_equip{.user_rig_id = shipOfClass(kBastion), .posi = 1}); },
       kEither, Why::UpUserRigEquip},
      {"a promotion", [&] { ask(send_up_rig_rank{.user_rig_id = shipOfClass(kLynx)}); }, kEither, Why::UpRigRank},
      {"a special production's offer", [&] { ask(send_special_buy_shop{.id_num = 1, .id = 11}); }, kEither,
       Why::buy_shop_once},
      {"a way of production unlocked", [&] { ask(send_rig_make_sort_unlock{.rig_sort_id = specialSort}); }, kBag,
       Why::rig_make_unlock},
      {"production points",
       [&] {
         auto blueprint = makeRef(proto_goods_send{.goods_id = 114, .goods_sort_id = GoodsSort::Material, .num = 1});
         ask(send_add_make_special_num{.rig_sort_id = specialSort, .make_sort_id = 1, .goods_list = {blueprint}});
       },
       kBag, Why::add_make_special_num},
      {"an ether casket",
       [&] {
         ask(send_get_pond_goods{});
         ask(send_open_pond_goods{.item_id = 20});
       },
       kBag, Why::open_pond_goods},
      {"a jump of the base", [&] { ask(send_move_user_city_paymoney{.map_area_id = 2, .x = 14600, .y = 15400}); }, kBag,
       Why::MoveUser_City},
  };
  ask(send_login{});
  ask(send_get_world_camp_info_list{});
  ask(send_get_planet_shop_info{.map_goods_id = kHomePlanet});
  ask(send_team_hero_list{});
  std::set<std::int64_t> boarded;
  for (const WireJson& captain : newest[recv_team_hero_list::kId]["hero_list"]) {
    boarded.insert(captain["user_rig_id"].get<std::int64_t>());
  }
  ask(send_get_user_rig_list{});
  for (const WireJson& ship : newest[recv_get_user_rig_list::kId]["rig_list"]) {
    if (boarded.contains(ship["user_rig_id"].get<std::int64_t>()) || scrapped != 0) continue;
    (recast == 0 ? recast : scrapped) = ship["user_rig_id"];
  }
  ASSERT_NE(scrapped, 0) << "two ships without a captain";
  captain = newest[recv_team_hero_list::kId]["hero_list"][0]["user_hero_id"];
  ask(send_get_repair_rig_list{});
  for (const WireJson& ship : newest[recv_get_repair_rig_list::kId]["rig_list"]) {
    if (ship["repair_info"]["is_repair"]) inDock = ship["user_rig_id"];
  }
  for (const WireJson& ship : newest[recv_get_user_rig_list::kId]["rig_list"]) {
    const bool isHurt = ship["now_hp"] < ship["base_info"]["max_hp"];
    if (isHurt && ship["user_rig_id"] != inDock && ship["user_rig_id"] != recast) damaged = ship["user_rig_id"];
  }
  ask(send_get_rig_make_special_info{});
  specialSort = newest[recv_get_rig_make_special_info::kId]["make_list"][0]["rig_info"]["rig_sort_id"];
  ask(send_map_ui_get_city_list{.map_area_id = 2});
  ASSERT_NE(inDock, 0);
  ASSERT_NE(damaged, 0);
  for (const auto& each : gains) {
    SCOPED_TRACE(each.what);
    newest.erase(kStocks);
    newest.erase(kBag);
    each.request();
    ASSERT_TRUE(newest.contains(each.push == kEither ? kStocks : each.push) ||
                (each.push == kEither && newest.contains(kBag)));
    if (each.push != kBag && newest.contains(kStocks)) {
      EXPECT_EQ(newest[kStocks]["log_type"], each.reason);
    }
    if (each.push == kStocks || !newest.contains(kBag)) continue;
    // The cards that a draw takes change the bag for the reason of the draw, as its prizes do.
    bool isPaidWithCards = false;
    for (const WireJson& entry : newest[kBag]["goods_list"]) {
      EXPECT_EQ(entry["log_type"], each.reason) << entry["goods_id"];
      isPaidWithCards = isPaidWithCards || entry["goods_id"] == GoodsIdEum::Card;
    }
    if (each.reason == Why::Prize_10) {
      EXPECT_TRUE(isPaidWithCards);
    }
  }
}

TEST_F(StandinTest, ARepairNearlyDoneFinishesFreeWithoutTakingAQuickFinish) {
  ask(send_login{});
  ask(send_get_repair_rig_list{});
  const auto& dock = newest[11600];
  const int quickFinishes = dock["now_times"];
  std::int64_t inRepair = 0;
  int left = 0;
  for (const auto& ship : dock["rig_list"]) {
    if (!ship["repair_info"]["is_repair"]) continue;
    inRepair = ship["user_rig_id"];
    left = ship["repair_info"]["rig_time"];
  }
  ASSERT_NE(inRepair, 0);
  clock.advance(left - 10);
  ask(send_over_repair_rig{.user_rig_id = inRepair, .is_money = false});
  EXPECT_EQ(newest[11603]["result"], 0);
  EXPECT_EQ(newest[11603]["need_money"], 0);
  EXPECT_EQ(newest[11603]["now_times"], quickFinishes);
}

// The Granite Core is fitted at level 6, with only its first slot open, and the player holds 3 catalysts at 2 a line.
TEST_F(StandinTest, ARerollIsOfOpenLinesOnlyAndChargesEachOnce) {
  constexpr int kGraniteCore = 2;
  ask(send_login{});
  for (const List<int>& chosen : {List<int>{1, 2}, List<int>{1, 1}}) {
    ask(send_baptize_magic{.magic_id = kGraniteCore, .posi_list = chosen});
    EXPECT_EQ(newest[17703]["result"], text::BadRequest);
  }
  EXPECT_THAT(ask(send_baptize_magic{.magic_id = kGraniteCore, .posi_list = {1}}), testing::Contains(17705));
  EXPECT_EQ(newest[17703]["result"], 0);
  EXPECT_EQ(newest[17705]["magic_info"]["new_baptize_list"].size(), 1);
}

// The promotion box lists a ship's bonuses beside the values of its hull; a bonus named like one of those would read
// as the same line twice.
TEST_F(StandinTest, NoShipBonusIsNamedLikeAValueOfTheHull) {
  constexpr int kFirstHullValue = 71000;
  constexpr int kLastHullValue = 71008;
  ask(send_login{});
  ask(send_get_user_rig_list{});
  ASSERT_GE(newest[11500]["rig_list"].size(), 30);
  for (const auto& ship : newest[11500]["rig_list"]) {
    for (const auto& bonus : ship["special_list"]) {
      const int name = bonus["language_id"];
      EXPECT_FALSE(name >= kFirstHullValue && name <= kLastHullValue) << ship["rig_id"] << " has " << name;
    }
  }
}

// A new ship offers its boarding to a captain without one only where he commands ships of its type: the frigate
// factory's Dart named a cruiser's captain, who found no Dart among the ships that he may board.
TEST_F(StandinTest, ANewShipNamesAnIdleCaptainOfItsOwnType) {
  constexpr int kDart = 101;
  constexpr int kLancer = 501;
  ask(send_login{});
  ask(send_get_hero_list{});
  std::map<std::int64_t, int> idleTypes;
  std::int64_t destroyerCaptain = 0;
  for (const auto& captain : newest[11000]["hero_list"]) {
    const std::int64_t id = captain["user_hero_id"];
    if (captain["user_rig_id"] == 0) idleTypes[id] = captain["rig_type_id"];
    if (captain["rig_type_id"] == 2 && captain["user_rig_id"] != 0 && captain["state"] == 0) destroyerCaptain = id;
  }
  ASSERT_FALSE(idleTypes.empty());
  ASSERT_NE(destroyerCaptain, 0);
  for (const auto& [id, type] : idleTypes) ASSERT_NE(type, 1) << id << " would board a frigate";
  ask(send_hero_out_rig{.user_hero_id = destroyerCaptain});
  ASSERT_EQ(newest[11004]["result"], 0);

  ask(send_make_rig{.rig_id = kDart});
  EXPECT_EQ(newest[10701]["rig_id"], kDart);
  EXPECT_EQ(newest[10701]["user_hero_id"], 0) << "no captain without a ship commands frigates";
  ask(send_make_rig{.rig_id = kLancer});
  EXPECT_EQ(newest[10701]["rig_id"], kLancer);
  EXPECT_EQ(newest[10701]["user_hero_id"], destroyerCaptain);
}

// The goods' cool-downs run out: those of the fixture and those that a freighter has just taken are ready to go again
// once their time has passed, where every look at the trade showed the whole cool-down again and the goods never came
// back.
TEST_F(StandinTest, TheGoodsCoolDownsRunOut) {
  constexpr int kAlloy = 1;
  constexpr int kGear = 2;
  // Opens at level 12.
  constexpr int kLocked = 5;
  ask(send_login{});
  const auto coolDownOf = [&](int goodsId) {
    ask(send_get_cargo_info{});
    for (const auto& goods : newest[recv_get_cargo_info::kId]["cargo_list"]) {
      if (goods["goods_id"] == goodsId) return goods.value("ref_time", 0);
    }
    ADD_FAILURE() << "no goods " << goodsId;
    return -1;
  };
  EXPECT_EQ(coolDownOf(kGear), 45);
  passSeconds(20);
  EXPECT_EQ(coolDownOf(kGear), 25);
  EXPECT_EQ(coolDownOf(kAlloy), 0);
  ask(send_team_atk_cargo{.atk_info = makeRef(proto_team_atk{.one2 = 202, .one3 = kAlloy})});
  EXPECT_EQ(newest[recv_ref_cargo_info::kId]["goods_info"]["ref_time"], 90);
  passSeconds(30);
  EXPECT_EQ(coolDownOf(kGear), 0);
  EXPECT_EQ(coolDownOf(kAlloy), 60);
  // A freighter is free, but goods that are cooling down or locked do not leave, nor start their cool-down again.
  for (const int held : {kAlloy, kLocked}) {
    EXPECT_THAT(ask(send_team_atk_cargo{.atk_info = makeRef(proto_team_atk{.one2 = 302, .one3 = held})}), IsEmpty())
        << held;
  }
  EXPECT_EQ(coolDownOf(kAlloy), 60);
  EXPECT_EQ(newest[recv_get_cargo_info::kId]["now_cargo_rig_num"], 2);
  passSeconds(60);
  EXPECT_EQ(coolDownOf(kAlloy), 0);
}

// A trading run is what the trading window tells of it. Calder II, of the home system, buys Hull Plate at 8,600 with
// no tax, and the freighter is back after the trip's 7 minutes; Meridian II buys it at 14,200 less its tax of 8%, and
// the escorted trip burns the 4,800 particle and takes the 25 minutes that the window and the dispatch alike give it.
// Each run's proceeds come by mail when it is back, 8,600 and 13,064 credits, the escort is back with it, and the
// planet has bought: it waits for no more. Every run was back in 30 seconds, burnt nothing and paid nothing, the
// dispatch gave the escort 616 particle and 2:34 for its distance, and the escort never left.
TEST_F(StandinTest, ATradingRunIsTheTripAndThePriceThatTheTradingWindowGives) {
  constexpr int kAlloy = 1;
  server.editPlayer(json(R"({"particle": 10000})"));
  ask(send_login{});
  ask(send_team_hero_list{});
  const std::int64_t escort = newest[recv_team_hero_list::kId]["hero_list"][0]["user_hero_id"];
  ask(send_get_cargo_info{});
  const WireJson window = newest[recv_get_cargo_info::kId];
  std::map<int, WireJson> planets;
  for (const WireJson& planet : window["planet_list"]) planets[planet["id"]] = planet;
  ASSERT_EQ(window["cargo_list"][0]["goods_id"], kAlloy);
  std::map<int, int> prices;
  for (const WireJson& price : window["cargo_list"][0]["planet_price_list"])
    prices[price["planet_id"]] = price["game_money"];

  const auto cargoSold = [&] {
    ask(send_get_mail_list{});
    std::vector<int> credits;
    for (const WireJson& mail : newest[recv_get_mail_list::kId]["mail_list"]) {
      if (mail["mail_id"] == 1) credits.push_back(mail["goods_list"][0]["num"]);
    }
    return credits;
  };
  const auto priceListed = [&](int planetId) {
    ask(send_get_cargo_info{});
    for (const WireJson& price : newest[recv_get_cargo_info::kId]["cargo_list"][0]["planet_price_list"]) {
      if (price["planet_id"] == planetId) return price.value("is_buy", false);
    }
    return false;
  };
  // The fleet list shows an escort on its trading run, whose captain is out.
  const auto escortsOut = [&] {
    ask(send_get_mission_list{});
    int out = 0;
    for (const WireJson& mission : newest[recv_get_mission_list::kId]["mission_list"]) {
      if (mission["mission_type"] != 8013) continue;
      EXPECT_EQ(mission["state"], 13);
      EXPECT_EQ(mission["hero_list"][0]["user_hero_id"], escort);
      ++out;
    }
    ask(send_team_hero_list{});
    for (const WireJson& captain : newest[recv_team_hero_list::kId]["hero_list"]) {
      if (captain["user_hero_id"] == escort) {
        EXPECT_EQ(captain["state"], out > 0 ? 13 : 0);
      }
    }
    return out;
  };
  struct Case {
    int planetId;
    int areaId;
    List<std::int64_t> escort;
    int particle;
    int seconds;
    int proceeds;
  };
  for (const Case& run : {Case{202, 2, {}, 0, 420, 8600}, Case{302, 3, {escort}, 4800, 1500, 13064}}) {
    const WireJson& planet = planets[run.planetId];
    EXPECT_EQ(planet["need_par"], run.particle) << run.planetId;
    EXPECT_EQ(planet["time"], run.seconds) << run.planetId;
    EXPECT_EQ(prices[run.planetId] - prices[run.planetId] * planet["trading_pro"].get<int>() / 100, run.proceeds);
    if (!run.escort.empty()) {
      ask(send_team_get_battle_res{
          .map_goods_id = run.planetId,
          .map_sort_id = MapItemSort::Planet,
          .state = 1,
          .team_atk = makeRef(proto_team_atk{.hero_id_list = run.escort, .map_area_id = run.areaId})});
      EXPECT_EQ(newest[recv_team_get_battle_res::kId]["need_particle"], run.particle);
      EXPECT_EQ(newest[recv_team_get_battle_res::kId]["time"], run.seconds);
    }
    const auto sold = cargoSold();
    newest.erase(20002);
    ask(send_team_atk_cargo{
        .atk_info = makeRef(proto_team_atk{
            .hero_id_list = run.escort, .one2 = run.planetId, .one3 = kAlloy, .map_area_id = run.areaId})});
    ASSERT_EQ(newest[recv_ref_cargo_info::kId]["goods_info"]["ref_time"], 90) << run.planetId;
    if (run.particle > 0) {
      EXPECT_EQ(newest[20002]["ref_list"], json(R"([{"key": "particle", "value": "5200"}])"));
    }
    EXPECT_TRUE(priceListed(run.planetId)) << "the planet has bought";
    EXPECT_EQ(escortsOut(), run.escort.empty() ? 0 : 1) << run.planetId;
    passSeconds(run.seconds - 1);
    EXPECT_EQ(cargoSold(), sold) << run.planetId;
    passSeconds(1);
    auto paid = sold;
    paid.insert(paid.begin(), run.proceeds);
    EXPECT_EQ(cargoSold(), paid) << run.planetId;
    EXPECT_EQ(escortsOut(), 0) << "the escort is back with the freighter";
  }
  ask(send_get_cargo_info{});
  EXPECT_EQ(newest[recv_get_cargo_info::kId]["now_cargo_rig_num"], 1) << "both freighters back";
  // A planet that has bought takes no more.
  passSeconds(90);
  EXPECT_THAT(ask(send_team_atk_cargo{.atk_info = makeRef(proto_team_atk{.one2 = 202, .one3 = kAlloy})}), IsEmpty());
}

// The guild mates whose draws of the ether gift come into its log, those of the first listing and those who draw later,
// are the members that the guild window lists, the player not among them; the log named two who were of no guild's
// roster.
TEST_F(StandinTest, TheEtherGiftsLogNamesMembersOfThePlayersGuild) {
  constexpr std::int64_t kPlayer = 100101;
  ask(send_login{});
  ask(send_get_guild_info{});
  std::set<std::string> members;
  for (const auto& member : newest[12204]["user_guild_info"]["member_list"]) {
    if (member["user_id"] != kPlayer) members.insert(member["short_user_name"]["user_name"]);
  }
  ASSERT_GE(members.size(), 3U);
  ask(send_get_pond_goods{});
  const WireJson earlier = newest[10907]["log_list"];
  ASSERT_EQ(earlier.size(), 3U);
  for (const auto& line : earlier) {
    const std::string mate = line["parameter_list"][0];
    EXPECT_TRUE(members.contains(mate)) << mate;
  }
  std::set<std::string> named;
  for (int draw = 0; draw < 4; ++draw) {
    newest.erase(10910);
    passSeconds(20);
    ASSERT_TRUE(newest.contains(10910)) << draw;
    const std::string mate = newest[10910]["log_info"]["parameter_list"][0];
    EXPECT_TRUE(members.contains(mate)) << mate;
    named.insert(mate);
  }
  EXPECT_EQ(named.size(), 4U);
}

// A prize in the ether gift's log is named as the casket and the bag name it, by the count and the name of its goods
// that the client words in the player's language; the log sent six of the eight prizes in English whatever the
// language, and called «Repair Crew (8 h)» "5 Repair Crews".
TEST_F(StandinTest, TheEtherGiftsLogNamesEachPrizeAsTheCasketHoldsIt) {
  ask(send_login{});
  ask(send_get_pond_goods{});
  const WireJson earlier = newest[10907]["log_list"];
  ask(send_open_pond_goods{.item_id = 20});
  std::set<std::string> held;
  for (const auto& prize : newest[10908]["open_list"][0]["goods_list"]) {
    const int sort = prize["goods_sort_id"];
    const int id = prize["goods_id"];
    const std::string name = sort == GoodsSort::Item       ? item_config::GetObj(id)->ItemName()
                             : sort == GoodsSort::Material ? material_config::GetObj(id)->MatName()
                                                           : goods_sort_config::GetObj(sort)->Name();
    held.insert(concat(prize["num"].get<int>(), " × ", name));
  }
  ASSERT_EQ(held.size(), 8U);
  std::set<std::string> logged;
  const auto note = [&](const WireJson& line) {
    if (line["key_id"] != text::EtherLogDrew) return;
    const WireJson& parameters = line["parameter_list"];
    ASSERT_EQ(parameters.size(), 3U) << line;
    logged.insert(
        concat(parameters[1].get<std::string>(), " × ", IncClass::getInterLanguage(parameters[2].get<std::string>())));
  };
  for (const auto& line : earlier) note(line);
  for (int draw = 0; draw < 8; ++draw) {
    newest.erase(10910);
    passSeconds(20);
    ASSERT_TRUE(newest.contains(10910)) << draw;
    note(newest[10910]["log_info"]);
  }
  EXPECT_EQ(logged, held);
  EXPECT_TRUE(logged.contains("5 × Repair Crew (8 h)"));
}

}  // namespace
}  // namespace pelundo::standin
