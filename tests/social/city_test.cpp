#include "app/constants/map.h"
#include "app/names/war.h"
#include "app/rows.h"
#include "app/state/battle.h"
#include "app/state/login.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/windows.h"
#include "engine/picture.h"
#include "harness/client_test.h"
#include "harness/fake_window.h"
#include "protocol/103_buildings.h"
#include "protocol/128_map_info.h"
#include "protocol/149_ranks.h"
#include "protocol/proto_build_posi_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_guild_rank_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_index_fort_team_info.h"
#include "protocol/proto_map_city_info.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_rank_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_user_atk_info.h"
#include "protocol/proto_user_build_convey_info.h"
#include "protocol/proto_user_info.h"
#include "social/city/under_attack_win.h"
#include "social/city/user_info_win.h"
#include "social/feature.h"
#include "social/ranks/user_rank_win.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr std::int64_t kRivalId = 100201;
constexpr int kExileArea = 10;

struct PlayerCityTest : ClientTest {
  PlayerCityTest() : ClientTest({registerSocial}) {}

  void SetUp() override {
    ClientTest::SetUp();
    registerFake<WinName::WarWin>();
    Common::userVo->system_time = kNow;
  }

  static Ref<proto_map_info> rivalCity(int areaId = 2, const std::string& nickname = "Kael") {
    auto city = makeRef(proto_map_info{.id = kRivalId, .sort_id = MapItemSort::City, .map_area_id = areaId});
    city->user_id = kRivalId;
    city->city_info = makeRef<proto_map_city_info>();
    city->city_info->short_user_name->stored_user_nickname = nickname;
    city->city_info->short_user_name->stored_user_name = nickname;
    return city;
  }

  void openCity(Ref<proto_map_info> city) {
    Common::nowMapVo = city;
    open<UserInfoWin>();
    ASSERT_TRUE(takeSent<send_map_ui_probe_map_info>());
  }

  /// A report of one resource, and what the window then shows of it.
  std::string shownMetal(int spyNum, List<Ref<proto_goods_info>> goods) {
    receive(recv_map_ui_probe_map_info{
        .goods_list = std::move(goods), .spy_num = spyNum, .spy_time = kNow + 600, .id = kRivalId});
    return textAt("UserInfoWin/resourceBox/userMetal");
  }

  static Ref<proto_goods_info> metal(int num, int rank = 1) {
    return makeRef(proto_goods_info{.goods_sort_id = 8, .num = num, .rank = rank});
  }

  static constexpr int kNow = 1'800'000'000;
};

// Before the first probe the stores are guessed in three bands; from the first, they are told.
TEST_F(PlayerCityTest, UnscoutedStoresShowAsBands) {
  openCity(rivalCity());
  for (const auto& [amount, word] :
       {std::pair{0, "Scarce"}, {5000, "Scarce"}, {5001, "Moderate"}, {20000, "Moderate"}, {20001, "Plentiful"}}) {
    EXPECT_EQ(shownMetal(0, {metal(amount)}), word) << amount;
  }
  EXPECT_EQ(textAt("UserInfoWin/battlePoint"), "Unknown");
  EXPECT_EQ(shownMetal(1, {metal(20001)}), "20.0K");
  // Once scouted, the fire power is told with its thousands apart, as the map's scout report tells it.
  receive(recv_map_ui_probe_map_info{.fire_power = 29'373, .spy_num = 1, .spy_time = kNow + 600, .id = kRivalId});
  EXPECT_EQ(textAt("UserInfoWin/battlePoint"), "29,373");
}

// The window closes at its start when the city that it was opened for has gone, and a report that comes while it
// closes changes nothing; opened for a city, it shows the report.
TEST_F(PlayerCityTest, AReportForAWindowWithoutItsCityChangesNothing) {
  Common::nowMapItem = nullptr;
  Common::nowMapVo = nullptr;
  openWindow(WinName::UserInfoWin);
  frames(2);
  EXPECT_EQ(shownMetal(1, {metal(9000)}), "");
  wait(0.5);
  EXPECT_FALSE(Windows::isOpen(WinName::UserInfoWin));

  openCity(rivalCity());
  EXPECT_EQ(shownMetal(1, {metal(9000)}), "9.0K");
}

// A resource is the last entry of the highest rank, not a sum.
TEST_F(PlayerCityTest, TheStockIsTheLastEntryOfTheHighestRank) {
  openCity(rivalCity());
  EXPECT_EQ(shownMetal(1, {metal(7000, 2), metal(9000, 1), metal(8000, 2)}), "8.0K");
  EXPECT_EQ(shownMetal(1, {metal(3000, 3), metal(9000, 1)}), "3.0K");
}

// A report whose time has run out counts as never scouted, whatever its level.
TEST_F(PlayerCityTest, AnExpiredReportDropsTheLevelToZero) {
  openCity(rivalCity());
  receive(recv_map_ui_probe_map_info{.fire_power = 52300, .spy_num = 3, .spy_time = kNow - 1, .id = kRivalId});
  auto& window = *UserInfoWin::Instance.get();
  EXPECT_EQ(window.spyLv, 0);
  EXPECT_EQ(textAt("UserInfoWin/battlePoint"), "Unknown");
  EXPECT_EQ(at<Sprite>("UserInfoWin/spyBox/spy1")->spriteName(), "InfoState0");
  EXPECT_FALSE(isShown("UserInfoWin/spyBox/spyTime"));
}

// In an area of exiles on the newer servers, commanders whose names begin with the same character, counted whole, leave
// each other alone.
TEST_F(PlayerCityTest, TheNameRuleComparesWholeCharactersOnNewerServers) {
  struct Case {
    int serverId;
    int areaId;
    const char* mine;
    const char* theirs;
    bool isRefused;
  };
  for (const Case& each : {Case{200, kExileArea, "Ωmega", "Ωrion", false},
                           {201, kExileArea, "Ωmega", "Ωrion", true},
                           {201, 2, "Ωmega", "Ωrion", false},
                           {201, kExileArea, "Ωmega", "Ψrion", false},
                           {201, kExileArea, "Ω", "Ωrion", false}}) {
    Common::serverId = each.serverId;
    Common::userVo->my_area_id = each.areaId;
    Common::userVo->stored_user_nickname = each.mine;
    Common::battleMapId = 0;
    openCity(rivalCity(each.areaId, each.theirs));
    tap("UserInfoWin/atkBt");
    frames();
    const std::string trace = concat(each.serverId, " ", each.mine, " ", each.theirs);
    EXPECT_EQ(Common::battleMapId == 0, each.isRefused) << trace;
    if (each.isRefused) {
      EXPECT_THAT(textsIn("TipWin"), testing::HasSubstr("band Ω ")) << trace;
    }
    for (const std::string_view opened : {WinName::UserInfoWin, WinName::WarWin, std::string_view("TipWin")}) {
      Windows::close(opened);
    }
    wait(1);
  }
}

// From the second level the station shows its towers where the base put them, a seventh of its distances out and at a
// fifth of their size; the one kind that scouts never see stays hidden in a rival's station.
TEST_F(PlayerCityTest, TowersStandWhereTheBaseHasThemAndTheHiddenKindStaysUnseen) {
  openCity(rivalCity());
  const auto tower = [](int buildId, int equipId, int x, int y) {
    auto kind = makeRef(proto_user_build_convey_info{.build_id = buildId, .equip_id_list = {equipId}});
    kind->posi_list.push_back(makeRef(proto_build_posi_info{.id = 1, .x = x, .y = y}));
    return kind;
  };
  const auto report = [&](int spyNum) {
    receive(recv_map_ui_probe_map_info{.spy_num = spyNum,
                                       .spy_time = kNow + 600,
                                       .id = kRivalId,
                                       .build_list = {tower(33, 7101, 750, 660), tower(36, 7401, -390, 0)}});
    return at<Node>("UserInfoWin/buildBox/spaceBox/fortressBox")->children();
  };
  EXPECT_TRUE(report(1).empty());
  EXPECT_EQ(at<Sprite>("UserInfoWin/buildBox/spaceImg")->spriteName(), "SpaceStationImg_0");

  const auto towers = report(2);
  EXPECT_EQ(at<Sprite>("UserInfoWin/buildBox/spaceImg")->spriteName(), "SpaceStationImg_1");
  ASSERT_EQ(towers.size(), 1U);
  EXPECT_FLOAT_EQ(towers[0]->position().x, 105);
  EXPECT_FLOAT_EQ(towers[0]->position().y, 92.4F);
  EXPECT_FLOAT_EQ(towers[0]->scale().x, 0.2F);
  const auto picture = towers[0]->get<Sprite>("buildImg");
  ASSERT_TRUE(picture->picture());
  EXPECT_EQ(towers[0]->get("buildImg")->size(), picture->picture()->size);
}

// Resources, towers, their places, fleets and ships that a report holds absent are left out, and the rest is shown.
TEST_F(PlayerCityTest, AReportLeavesOutWhatItHoldsAbsent) {
  openCity(rivalCity());
  auto kind = makeRef(proto_user_build_convey_info{.build_id = 33, .equip_id_list = {7101}});
  kind->posi_list = {nullptr, makeRef(proto_build_posi_info{.id = 1, .x = 750, .y = 660}), nullptr};
  auto fleet = makeRef(proto_index_fort_team_info{});
  fleet->hero_list = {nullptr, makeRef(proto_rig_info{.rig_id = 801}), nullptr};
  receive(recv_map_ui_probe_map_info{.user_list = {nullptr, fleet},
                                     .goods_list = {nullptr, metal(7000), nullptr},
                                     .spy_num = 3,
                                     .spy_time = kNow + 600,
                                     .id = kRivalId,
                                     .build_list = {nullptr, kind}});
  EXPECT_EQ(textAt("UserInfoWin/resourceBox/userMetal"), "7.0K");
  const auto towers = at<Node>("UserInfoWin/buildBox/spaceBox/fortressBox")->children();
  ASSERT_EQ(towers.size(), 1U);
  EXPECT_FLOAT_EQ(towers[0]->position().x, 105);
  EXPECT_EQ(at<Node>("UserInfoWin/rigBox/rigListBox/rigListGridBox/rigList")->children().size(), 1U);
}

struct UnderAttackTest : ClientTest {
  UnderAttackTest() : ClientTest({registerSocial}) {}

  static Ref<proto_user_atk_info> attack(const std::string& name) {
    auto report = makeRef<proto_user_atk_info>();
    report->short_user_name->stored_user_name = report->short_user_name->stored_user_nickname = name;
    return report;
  }
};

// Attacks that the list holds absent are left out: the two there fill the first two rows, and the third stays hidden.
TEST_F(UnderAttackTest, AttacksThatTheListHoldsAbsentAreLeftOut) {
  open<UnderAttackWin>().initData(makeRef(
      recv_get_user_atk_info{.report_list = {nullptr, attack("Kael"), nullptr, attack("Ione")}, .metal_num = 18600}));
  EXPECT_EQ(textAt("UnderAttackWin/lostMetal"), "18,600");
  EXPECT_EQ(textAt("UnderAttackWin/attackUserBg1/attackUserName"), "Kael");
  EXPECT_EQ(textAt("UnderAttackWin/attackUserBg2/attackUserName"), "Ione");
  EXPECT_FALSE(isShown("UnderAttackWin/attackUserBg3"));
}

// The attacks' ages go on with the game clock while the window is open; the last row keeps the latest attack's.
TEST_F(UnderAttackTest, TheAttacksAgesGoOnWhileTheWindowIsOpen) {
  const auto listed = Common::userVo->system_time;
  List<Ref<proto_user_atk_info>> attacks;
  for (const int minutesAgo : {50, 40, 30, 20}) {
    attacks.push_back(attack("Kael"));
    attacks.back()->time = listed - minutesAgo * 60;
  }
  open<UnderAttackWin>().initData(makeRef(recv_get_user_atk_info{.report_list = attacks}));
  EXPECT_EQ(textAt("UnderAttackWin/attackUserBg3/attackTime"), "20 min ago");
  Common::userVo->system_time = listed + 15 * 60;
  wait(1.5);
  EXPECT_EQ(textAt("UnderAttackWin/attackUserBg1/attackTime"), "1 h ago");
  EXPECT_EQ(textAt("UnderAttackWin/attackUserBg2/attackTime"), "55 min ago");
  EXPECT_EQ(textAt("UnderAttackWin/attackUserBg3/attackTime"), "35 min ago");
}

// Without a probe one is bought and used at once, the two requests back to back; too few gems only offer a recharge.
TEST_F(PlayerCityTest, AProbeIsBoughtAndUsedAtOnceOrNotAtAll) {
  for (const auto& [money, sent] : {std::pair{0, std::vector<MessageId>{}}, {5000, {11901, 12801}}}) {
    Common::userVo->money = money;
    openCity(rivalCity());
    tap("UserInfoWin/spyBt");
    frames();
    ASSERT_TRUE(isShown("ConfirmWin")) << money;
    tap("ConfirmWin/confirmBt");
    frames();
    EXPECT_EQ(takeSentIds(), sent) << money;
    Windows::close(WinName::UserInfoWin);
    wait(1);
  }
}

struct RankTest : ClientTest {
  RankTest() : ClientTest({registerSocial}) {}

  static List<Ref<proto_rank_info>> commanders(int count) {
    List<Ref<proto_rank_info>> all;
    for (int rank = count; rank >= 1; --rank) all.push_back(makeRef(proto_rank_info{.rank = rank, .power = rank}));
    return all;
  }

  std::vector<std::string> shownRanks(std::string_view list) {
    std::vector<std::string> ranks;
    for (const auto& row : at<Node>(list)->children()) ranks.push_back(row->get<Label>("rankNum")->text());
    return ranks;
  }
};

// Every answer lists the tab anew, so a late answer to an earlier tap shows no commander twice; the list goes by rank.
TEST_F(RankTest, EachAnswerReplacesTheRows) {
  Common::showRankType = 0;
  open<UserRankWin>();
  tap("UserRankWin/personalPowerBt");
  tap("UserRankWin/fleetBt");
  tap("UserRankWin/personalPowerBt");
  EXPECT_TRUE(takeSent<send_get_rank_info>());
  EXPECT_TRUE(takeSent<send_get_rank_info>());
  const std::string list = "UserRankWin/userRankBox/userRankListBox/userRankGridBox/userRankList";
  receive(recv_get_rank_info{.my_rank = 0, .user_list = commanders(3)});
  receive(recv_get_rank_info{.my_rank = 4, .user_list = commanders(3)});
  EXPECT_THAT(shownRanks(list), testing::ElementsAre("1", "2", "3"));
  // The own line's badge: a medal for the first three only.
  EXPECT_EQ(at<Sprite>("UserRankWin/userRankBox/myItemUserRankList/rankImg")->spriteName(), "Rank0");
  receive(recv_get_rank_info{.my_rank = 3, .user_list = commanders(3)});
  EXPECT_EQ(at<Sprite>("UserRankWin/userRankBox/myItemUserRankList/rankImg")->spriteName(), "Rank3");
}

// The fleets go by their power, while each keeps the rank that the server gave it.
TEST_F(RankTest, FleetsGoByPowerAndKeepTheServersRanks) {
  Common::showRankType = 1;
  open<UserRankWin>();
  ASSERT_TRUE(takeSent<send_get_team_power_rank_list>());
  receive(recv_get_team_power_rank_list{.user_list = {makeRef(proto_rank_info{.rank = 1, .power = 700}),
                                                      makeRef(proto_rank_info{.rank = 2, .power = 900}),
                                                      makeRef(proto_rank_info{.rank = 3, .power = 700})}});
  EXPECT_THAT(shownRanks("UserRankWin/fleetRankBox/fleetRankListBox/fleetRankGridBox/fleetRankList"),
              testing::ElementsAre("2", "1", "3"));
}

// Commanders, guilds, fleets and captains that the lists hold absent are left out of each tab.
TEST_F(RankTest, EntriesThatTheListsHoldAbsentAreLeftOut) {
  Common::showRankType = 0;
  open<UserRankWin>();
  receive(recv_get_rank_info{.my_rank = 1, .user_list = {nullptr, makeRef(proto_rank_info{.rank = 1, .power = 5})}});
  receive(recv_get_guild_rank_info{.guild_list = {nullptr, makeRef(proto_guild_rank_info{.rank = 2})}});
  const auto captain = makeRef(proto_hero_info{.hero_id = 1, .user_rig_info = makeRef(proto_rig_info{.rig_id = 103})});
  receive(recv_get_team_power_rank_list{
      .user_list = {nullptr, makeRef(proto_rank_info{.rank = 3, .power = 9, .hero_list = {nullptr, captain}})}});
  EXPECT_THAT(shownRanks("UserRankWin/userRankBox/userRankListBox/userRankGridBox/userRankList"),
              testing::ElementsAre("1"));
  EXPECT_EQ(at("UserRankWin/leagueRankBox/leagueRankListBox/leagueRankGridBox/leagueRankList")->childCount(), 1);
  EXPECT_EQ(textAt("UserRankWin/leagueRankBox/leagueRankListBox/leagueRankGridBox/leagueRankList/"
                   "ItemUserRankListLeague/leagueRankLab"),
            "2");
  const std::string fleets = "UserRankWin/fleetRankBox/fleetRankListBox/fleetRankGridBox/fleetRankList";
  EXPECT_THAT(shownRanks(fleets), testing::ElementsAre("3"));
  EXPECT_EQ(at(fleets + "/ItemUserRankListFleetList/shipList")->childCount(), 1);
}

}  // namespace
}  // namespace pelundo
