#include "app/common.h"
#include "app/constants/battle.h"
#include "app/names/war.h"
#include "app/state/battle.h"
#include "campwar/events/event_win.h"
#include "campwar/events/fortress_event_win.h"
#include "campwar/feature.h"
#include "campwar/forts/fortress_info_list_win.h"
#include "campwar/forts/fortress_info_win.h"
#include "campwar/wanted/wanted_win.h"
#include "harness/client_test.h"
#include "harness/fake_window.h"
#include "protocol/124_camp_forts.h"
#include "protocol/128_map_info.h"
#include "protocol/134_map_events.h"
#include "protocol/183_wanted.h"
#include "protocol/proto_area_x_y_info.h"
#include "protocol/proto_counter_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_task_info.h"
#include "protocol/proto_user_info.h"
#include "protocol/proto_world_camp_fort_detailed_info.h"
#include "protocol/proto_world_camp_fort_info.h"
#include "ui/button.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr int kAtWar = 2;

Ref<proto_world_camp_fort_info> fort(int camp, int area, int x, int y, int state = 0) {
  return makeRef(proto_world_camp_fort_info{.world_camp_id = static_cast<std::int8_t>(camp),
                                            .area_id = area,
                                            .now_num = 500,
                                            .max_num = 1000,
                                            .now_hp = 300,
                                            .max_hp = 400,
                                            .x = x,
                                            .y = y,
                                            .state = static_cast<std::int8_t>(state)});
}

Ref<proto_map_info> mapObject(std::int64_t id, int sort, int camp, int x, int y) {
  auto object =
      makeRef(proto_map_info{.id = id, .sort_id = static_cast<std::int16_t>(sort), .map_area_id = 2, .x = x, .y = y});
  object->short_guild_info->world_camp_id = static_cast<std::int8_t>(camp);
  return object;
}

struct CampFrontsTest : ClientTest {
  CampFrontsTest() : ClientTest({registerCampWar}) {}

  FortressInfoWin& openFort(const Ref<proto_world_camp_fort_detailed_info>& shown) {
    Common::nowMapVo = mapObject(300009, 24, shown->base_info->world_camp_id, shown->base_info->x, shown->base_info->y);
    auto& window = open<FortressInfoWin>();
    takeSentMessages();
    receive(recv_get_world_camp_fort_info{.world_camp_info = shown});
    return window;
  }

  float fillAt(std::string_view path) const { return at<Sprite>(path)->fill(); }
};

// After a look at the enemy fortress, the position link leads to the enemy fortress, which the window shows, and not
// to the fortress that was touched on the map.
TEST_F(CampFrontsTest, ThePositionLinkLeadsToTheFortressShown) {
  auto mine = fort(3, 2, 11800, 8100, kAtWar);
  mine->battle_fort_info = fort(1, 3, 10900, 9700, kAtWar);
  openFort(makeRef(proto_world_camp_fort_detailed_info{.base_info = mine, .max_army_exp = 10}));

  takeSentMessages();
  tap("FortressInfoWin/toolBox/fortressImg");
  const auto asked = takeSent<send_get_world_camp_fort_info>();
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->map_area_id, 3);
  EXPECT_EQ(asked->world_camp_id, 1);
  receive(recv_get_world_camp_fort_info{.world_camp_info = makeRef(proto_world_camp_fort_detailed_info{
                                            .base_info = fort(1, 3, 10900, 9700, kAtWar), .max_army_exp = 10})});
  EXPECT_EQ(textAt("FortressInfoWin/positionLab"), "55,49");
  // Replies without the fortress or its place leave the one shown.
  receive(recv_get_world_camp_fort_info{});
  receive(recv_get_world_camp_fort_info{.world_camp_info = makeRef<proto_world_camp_fort_detailed_info>()});
  EXPECT_EQ(textAt("FortressInfoWin/positionLab"), "55,49");

  tap("FortressInfoWin/positionLab");
  EXPECT_EQ(Common::moveMapX, 10900);
  EXPECT_EQ(Common::moveMapY, 9700);
}

// A fortress said to be at war without its enemy, and with maximums of 0: the bars stay empty, the enemy part is
// left out, and the tick goes on to the fortress's value.
TEST_F(CampFrontsTest, AFortressWithoutEnemyOrMaximumsStillCountsDown) {
  auto broken = fort(3, 2, 11800, 8100, kAtWar);
  broken->max_hp = 0;
  broken->max_num = 0;
  openFort(makeRef(proto_world_camp_fort_detailed_info{
      .base_info = broken, .last_army_time = 30, .need_army_time = 0, .now_army_exp = 2, .max_army_exp = 5}));
  wait(1.05);
  EXPECT_EQ(fillAt("FortressInfoWin/hpBox/barImg"), 0);
  EXPECT_EQ(fillAt("FortressInfoWin/armyBox/barImg"), 0);
  EXPECT_EQ(fillAt("FortressInfoWin/buildBarImg"), 0);
  EXPECT_EQ(textAt("FortressInfoWin/buildBarImg/numLab"), "498/0");

  takeSentMessages();
  tap("FortressInfoWin/toolBox/fortressImg");
  EXPECT_FALSE(takeSent<send_get_world_camp_fort_info>());
}

// The list shows a warring fortress without its enemy with its own camp alone.
// The fortress's hit points, its army's experience and its value are written with their thousands apart, in the
// window and in the camp's list alike.
TEST_F(CampFrontsTest, TheFortressesFiguresKeepTheirThousandsApart) {
  auto shown = fort(3, 2, 11800, 8100);
  shown->now_hp = 38'200;
  shown->max_hp = 50'000;
  shown->now_num = 5'800;
  shown->max_num = 6'000;
  openFort(makeRef(proto_world_camp_fort_detailed_info{
      .base_info = shown, .now_army_exp = 12'000, .max_army_exp = 40'000, .army_lv = 4}));
  wait(1.05);
  EXPECT_EQ(textAt("FortressInfoWin/hpBox/barImg/numLab"), "38,200/50,000");
  EXPECT_EQ(textAt("FortressInfoWin/lvBox/barImg/numLab"), "12,002/40,000");
  EXPECT_EQ(textAt("FortressInfoWin/buildBarImg/numLab"), "5,798/6,000");

  open<FortressInfoListWin>();
  takeSentMessages();
  auto listed = fort(3, 2, 11800, 8100);
  listed->now_num = 12'500;
  listed->max_num = 20'000;
  receive(recv_get_world_camp_fort_list{.fort_list = {listed}});
  frames(2);
  EXPECT_EQ(textAt("FortressInfoListWin/fortressNumLab"), "12,500/20,000");
}

TEST_F(CampFrontsTest, TheListShowsAWarWithoutEnemyWithOneSide) {
  Common::nowMapVo = mapObject(300009, 24, 3, 11800, 8100);
  open<FortressInfoListWin>();
  takeSentMessages();
  receive(recv_get_world_camp_fort_list{.fort_list = {fort(3, 2, 11800, 8100, kAtWar)}});
  EXPECT_TRUE(isShown("FortressInfoListWin/battleBox"));
  EXPECT_EQ(textAt("FortressInfoListWin/battleBox/campNameLab1"), "Solar Dominion");
  EXPECT_FALSE(isShown("FortressInfoListWin/battleBox/campNameLab2"));
}

// Fortresses that the list holds absent are left out, under every filter.
TEST_F(CampFrontsTest, TheListLeavesOutTheFortressesItHoldsAbsent) {
  Common::nowMapVo = mapObject(300009, 24, 3, 11800, 8100);
  open<FortressInfoListWin>();
  receive(recv_get_world_camp_fort_list{.fort_list = {nullptr, fort(3, 2, 11800, 8100, kAtWar), nullptr}});
  EXPECT_EQ(at("FortressInfoListWin/fortressListBox/fortressGridBox/fortressList")->childCount(), 1);
  EXPECT_EQ(textAt("FortressInfoListWin/battleBox/campNameLab1"), "Solar Dominion");
}

// Whether the hunt for a commander may be taken on: nobody hunts himself or a guild mate, and two commanders without
// a guild are not guild mates.
TEST_F(CampFrontsTest, TheHuntForACommanderFollowsTheGuildsOfBoth) {
  struct Case {
    const char* what;
    std::int64_t myGuild;
    std::int64_t target;
    std::int64_t targetGuild;
    bool isEnabled;
  };
  const Case cases[] = {
      {"a rival", 100501, 100201, 100502, true},
      {"a guild mate", 100501, 100102, 100501, false},
      {"the player himself", 100501, 0, 100501, false},
      {"two without a guild", 0, 100203, 0, true},
      {"a guildless hunter, a guild's target", 0, 100201, 100502, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Common::userVo->short_guild_info->guild_id = each.myGuild;
    Common::nowMapVo = mapObject(300014, 22, 1, 10650, 10550);
    auto& window = open<EventWin>();
    takeSentMessages();
    auto target = makeRef(proto_area_x_y_info{
        .map_area_id = 2, .x = 9860, .y = 9280, .user_id = each.target ? each.target : Common::userId});
    target->short_guild_info->guild_id = each.targetGuild;
    receive(recv_get_map_event_info{
        .map_id = 300014,
        .task_info =
            makeRef(proto_task_info{.need_num = 100, .task_id = 13002, .task_sort_id = 105, .target_list = {target}})});
    EXPECT_EQ(at<Button>("EventWin/goodsBox/getTaskBt")->enabled(), each.isEnabled);
    // A reply without its task leaves the hunt as it was.
    receive(recv_get_map_event_info{.map_id = 300014});
    EXPECT_EQ(at<Button>("EventWin/goodsBox/getTaskBt")->enabled(), each.isEnabled);
    window.closeWin();
    wait(1);
  }
}

// The map event and the fortress event windows ask alike: open together, each shows the task of its own object and
// leaves the other's reply alone, and each attacks its own object, whichever was touched last. A reply without its
// task leaves what a window shows.
TEST_F(CampFrontsTest, EachTaskWindowShowsAndAttacksItsOwnObject) {
  registerFake<WinName::WarWin>();
  Common::userVo->world_camp_id = 1;
  Common::nowMapVo = mapObject(300014, 22, 1, 10650, 10550);
  open<EventWin>();
  auto post = mapObject(300019, 25, 3, 11350, 7550);
  post->res_id = 8009;
  Common::nowMapVo = post;
  open<FortressEventWin>();
  const auto sent = takeSentMessages();
  EXPECT_EQ(sent.size(), 2);

  const auto task = [](int need, int id, int sort) {
    return makeRef(proto_task_info{.need_num = need, .task_id = id, .task_sort_id = sort});
  };
  receive(recv_get_map_event_info{.map_id = 300014, .task_info = task(18000, 13002, 105)});
  receive(recv_get_map_event_info{.map_id = 300019, .task_info = task(10, 14003, 202)});
  EXPECT_EQ(textAt("EventWin/goodsBox/getTaskBt/powerNumLab"), "18,000");
  EXPECT_EQ(textAt("FortressEventWin/goodsBox/needLab"), "Ships needed: 10");
  EXPECT_EQ(textAt("FortressEventWin/titleLab"), "Muster Beacon");
  receive(recv_get_map_event_info{.map_id = 300019});
  EXPECT_EQ(textAt("FortressEventWin/goodsBox/needLab"), "Ships needed: 10");

  at<FortressEventWin>("FortressEventWin")->closeWin();
  wait(1);
  tap("EventWin/goodsBox/getTaskBt");
  EXPECT_EQ(Common::battleMapId, 300014);
  EXPECT_EQ(Common::battleTypeClient, BattleType::Event);
  EXPECT_EQ(Common::needBattlePoint, 18000);
}

// Entries that a task's lists hold absent are left out, and a fortress's task without the camp's gain keeps its
// wording: the rest of each window is drawn.
TEST_F(CampFrontsTest, TaskWindowsLeaveOutWhatTheTaskHoldsAbsent) {
  const auto rewards = [] {
    return List<Ref<proto_goods_info>>{nullptr, makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 4, .num = 9})};
  };
  Common::nowMapVo = mapObject(300014, 22, 1, 10650, 10550);
  open<EventWin>();
  receive(recv_get_map_event_info{
      .map_id = 300014,
      .task_info = makeRef(
          proto_task_info{.task_id = 13002, .task_sort_id = 105, .goods_list = rewards(), .target_list = {nullptr}})});
  EXPECT_EQ(at("EventWin/goodsBox/goodsList")->childCount(), 1);
  EXPECT_EQ(textAt("EventWin/goodsBox/campFameLab"), "Meridian Compact fame +0");
  at<EventWin>("EventWin")->closeWin();
  wait(1);

  auto post = mapObject(300019, 25, 3, 11350, 7550);
  post->res_id = 8009;
  Common::nowMapVo = post;
  open<FortressEventWin>();
  const std::string effect = textAt("FortressEventWin/goodsBox/effLab");
  receive(recv_get_map_event_info{
      .map_id = 300019,
      .task_info = makeRef(proto_task_info{
          .task_id = 14003, .task_sort_id = 202, .goods_list = rewards(), .loss_goods_list = {nullptr}})});
  EXPECT_EQ(at("FortressEventWin/goodsBox/goodsList")->childCount(), 1);
  EXPECT_EQ(textAt("FortressEventWin/goodsBox/effLab"), effect);
  EXPECT_EQ(textAt("FortressEventWin/titleLab"), "Muster Beacon");
}

// With 2 uses made of 5 and 10 points a use, the tip says so; 50 points fill half the bar.
TEST_F(CampFrontsTest, TheWantedWindowShowsTheUsesLeftAndFillsTheBar) {
  Common::userVo->wanted_num = 50;
  open<WantedWin>();
  takeSentMessages();
  receive(recv_get_wanted_info{.counter_info = makeRef(proto_counter_info{.last_time = 60, .now_num = 2, .max_num = 5}),
                               .need_money = 40,
                               .del_money = 10});
  wait(0.6);
  EXPECT_EQ(textAt("WantedWin/buyBt/tipsLab"), "Wanted points -10, uses left 3/5");
  EXPECT_FLOAT_EQ(fillAt("WantedWin/myWantedBox/barImg"), 0.5F);
  EXPECT_TRUE(at<Button>("WantedWin/buyBt")->enabled());
}

}  // namespace
}  // namespace pelundo
