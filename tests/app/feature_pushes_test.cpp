/*
 * Feeds the client pushes about functions, tasks, raids, guilds, relics, events and the map, and
 * checks the windows, shared state and requests that follow. A test first edits table rows, fills
 * records in Common or opens fake windows, then hands over a push with receive. Where windows open
 * or close, some frames or a short wait come before the check. Calls noted by the fakes and ids of
 * sent messages are emptied when taken, so a test may take them once beforehand to drop what its
 * own setup caused.
 */
#include "app/feature_pushes.h"

#include "app/constants/map.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/hud.h"
#include "app/contracts/map.h"
#include "app/contracts/modes.h"
#include "app/names.h"
#include "app/names/app.h"
#include "app/names/guild.h"
#include "app/names/modes.h"
#include "app/state/battle.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "harness/client_test.h"
#include "harness/fake_features.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "tables/build_config.h"
#include "tables/build_sort_config.h"
#include "tables/unlock_fun_config.h"
#include "texts/app/shell.h"
#include "texts/results/general.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Joins the fake window to the contract that the client asks for, so that opened can find it by
// the interface and the test can read its roomId. The two fakes below do the same for their
// reports.
struct RaidRoom : FakeWindow, IRaidRoomWin {
  using FakeWindow::FakeWindow;
};
struct RaidEnd : FakeWindow, IRaidEndWin {
  using FakeWindow::FakeWindow;
};

struct RelicEnd : FakeWindow, IAncientRelicEndWin {
  using FakeWindow::FakeWindow;
};

struct FeaturePushesTest : HelperTest {
  // Sends a list that holds this one function, so the change takes the path of a real push. State
  // 0 closes the function and 1 opens it.
  void setFun(int funId, int state) {
    receive(recv_ref_fun_list{.fun_list = {makeRef(proto_fun_info{.fun_id = funId, .state = state})}});
  }
  // Gives a reference into the table, so later assignments change the row that the client reads,
  // even its FunId.
  unlock_fun_config& editFun(int funId) {
    return editRow(unlock_fun_config::findFirst([&](auto& row) { return row.FunId == funId; }));
  }
  // Both times are seconds from kServerTime: event(1, 5, 8, ...) starts in five seconds and ends
  // in eight, while a negative start means that the event is already running.
  static Ref<proto_active_remind_type_info> event(int type, int from, int to, int funId) {
    const auto record = makeRef<proto_active_remind_type_info>();
    record->type = type;
    record->begin_time = kServerTime + from;
    record->end_time = kServerTime + to;
    record->fun_id = funId;
    return record;
  }
};

TEST_F(FeaturePushesTest, OpeningAFunctionShowsItsControlAndAnnouncesIt) {
  auto& hud = openFake<HudFake>(WinName::SysWin);
  const auto control = hud.node().addChild("sampleBt");
  auto& row = editFun(FunId::isOpenRaid);
  row.WinName = "SysWin";
  row.ControlName = "sampleBt";
  // With 1 the control is hidden while its function is closed. The next test uses 2, which leaves
  // it in sight but grey.
  row.ShowType = 1;

  setFun(FunId::isOpenRaid, 0);
  EXPECT_FALSE(control->active());
  EXPECT_EQ(Common::newUnlockFunId, 0);
  setFun(FunId::isOpenRaid, 1);
  EXPECT_TRUE(control->active());
  EXPECT_EQ(Common::newUnlockFunId, FunId::isOpenRaid);
  // One layout for the closing and one for the opening, since a button that goes or comes shifts
  // its neighbours.
  EXPECT_EQ(hud.buttonLayouts, 2);

  // Gives the same row another number, so the button that was just shown now follows function 124.
  row.FunId = 124;
  setFun(124, 1);
  EXPECT_FALSE(control->active()) << "only Chinese servers offer it";
  Common::serverLanguage = "ch";
  // A change of language does nothing by itself. The list has to be worked through again before
  // the button follows, though the function was opened earlier.
  IncClass::getUnlockFunList();
  EXPECT_TRUE(control->active());
}

TEST_F(FeaturePushesTest, AGreyedButtonDimsItsCaptionTooUntilItsFunctionOpens) {
  auto& row = editFun(FunId::isOpenRaid);
  row.WinName = "TipWin";
  row.ControlName = "confirmBt";
  row.ShowType = 2;
  // Opened before the pushes, so that they find the button there to grey and to light again.
  IncClass::tipWin("Any window with a button");
  for (const bool isOpen : {false, true}) {
    setFun(FunId::isOpenRaid, isOpen);
    EXPECT_EQ(at<Sprite>("TipWin/confirmBt")->grey, !isOpen);
    // The comparison holds both ways: full alpha when the function is open, and less than that
    // when it is closed.
    EXPECT_EQ(at("TipWin/confirmBt")->componentsBelow<Label>()[0]->node().alpha() == 1, isOpen);
  }
}

TEST_F(FeaturePushesTest, AClosedFunctionTellsWhatItNeedsAsItsRowAndTheCallerWish) {
  auto& row = editFun(FunId::isOpenRaid);
  setFun(FunId::isOpenRaid, 0);
  // Removes the tip of the call before, so that an empty result means that this call showed none.
  // The answer stays false in each case, because the function is closed whether or not a tip says
  // so.
  const auto told = [&](int showType) {
    if (auto* old = Windows::find(WinName::WordTipWin)) old->node().destroy();
    EXPECT_FALSE(IncClass::tipUnlockFun(FunId::isOpenRaid, showType));
    return tip();
  };
  // Looked up through the row's BuildId and not written out, so the test holds if the table names
  // another building.
  const std::string building = build_sort_config::GetObj(build_config::GetObj(row.BuildId)->BuildSortId)->Name();
  // AsTable follows the row: 2 tells what is needed and 1 keeps silent. Never silences a row of 2,
  // and Always makes a row of 1 speak.
  row.ShowType = 2;
  EXPECT_THAT(told(UnlockTip::AsTable), HasSubstr(building));
  EXPECT_EQ(told(UnlockTip::Never), "");
  row.ShowType = 1;
  EXPECT_EQ(told(UnlockTip::AsTable), "");
  EXPECT_THAT(told(UnlockTip::Always), HasSubstr(building));
  // A civilization in the row takes the place of the building in the tip. Of 5, 3 and 7 the tip
  // names 3, the lowest, though it does not stand first.
  row.CivilizationLvArr = "5,3,7";
  EXPECT_EQ(told(UnlockTip::Always), Inter(text::NeedsCivilization, IncClass::getCivilizationName(3)));

  // No push has named this id yet, so it counts as closed until one opens it.
  EXPECT_FALSE(IncClass::tipUnlockFun(9001));
  setFun(9001, 1);
  EXPECT_TRUE(IncClass::tipUnlockFun(9001));
}

TEST_F(FeaturePushesTest, OnlyHeldSpecialTasksAdvanceAndTheGuildTaskBringsItsGift) {
  registerFake<WinName::JoinLeagueGiftWin>();
  const auto task = [](int id, bool isFinish, int needNum) {
    const auto record = makeRef<proto_task_info>();
    record->task_id = id;
    record->is_finish = isFinish;
    record->need_num = needNum;
    return record;
  };
  Common::userVo->special_task_list = {task(4000, false, 3)};
  // The player holds task 4000 alone. Task 5 must not be added, and the need of 3 must stay
  // although the push says 9. The finished guild task opens the gift window.
  receive(recv_ref_special_task_list{.special_task_list = {task(4000, true, 9), task(5, true, 1)}});
  frames(4);
  ASSERT_EQ(Common::userVo->special_task_list.size(), 1);
  EXPECT_EQ(Common::userVo->special_task_list[0]->need_num, 3);
  EXPECT_TRUE(Windows::isOpen(WinName::JoinLeagueGiftWin));
  // A task that the push holds absent is left out, and the rest advance.
  receive(recv_ref_special_task_list{.special_task_list = {nullptr, task(4000, false, 9)}});
  EXPECT_FALSE(Common::userVo->special_task_list[0]->is_finish);
}

TEST_F(FeaturePushesTest, TheRaidRoomReplyLeadsToTheListTheRoomOrTheFight) {
  registerFake<WinName::RaidTeamWin>();
  registerFake<WinName::RaidRoomWin, RaidRoom>();
  receive(recv_get_room_id{.result = text::LoggedInElsewhere});
  EXPECT_TRUE(Windows::isOpen(WinName::RaidTeamWin)) << "a refusal does not stop it";

  receive(recv_get_room_id{.room_id = 5});
  wait(0.3);
  EXPECT_FALSE(Windows::isOpen(WinName::RaidTeamWin));
  EXPECT_EQ(opened<IRaidRoomWin>()->roomId, 5);

  // A reply with a room leads to the room, but once it also names a fight it leads there, and
  // tool_id becomes the battle's id.
  receive(recv_get_room_id{.room_id = 5, .fb_type_id = 21, .tool_id = 7});
  EXPECT_EQ(Common::battleId, 7);
}

TEST_F(FeaturePushesTest, TheEndOfARaidOpensItsReportOnlyForAPlayerInIt) {
  registerFake<WinName::RaidEndWin, RaidEnd>();
  recv_index_fb_state over;
  over.room_id = 8;
  receive(over);
  EXPECT_TRUE(Windows::isOpen(WinName::TipWin));
  EXPECT_FALSE(opened<IRaidEndWin>());

  // The open battle window is what marks the player as being in the raid. The same push gave a
  // plain message before and now opens the report.
  openFake(WinName::ChessWin);
  receive(over);
  EXPECT_EQ(opened<IRaidEndWin>()->roomId, 8);
  EXPECT_EQ(Common::battleTypeClient, 0);
}

TEST_F(FeaturePushesTest, JoiningAndLeavingAGuildSwapsItsWindows) {
  registerFake<WinName::LeagueWin>();
  openFake(WinName::JoinLeagueWin);
  recv_ref_proto_short_guild_info push;
  push.short_guild_info->guild_id = 3;
  receive(push);
  wait(0.3);
  EXPECT_FALSE(Windows::isOpen(WinName::JoinLeagueWin));
  EXPECT_TRUE(Windows::isOpen(WinName::LeagueWin));

  // Leaving a guild arrives as a push whose guild record is left at its defaults. The name then
  // reads as the text for having no guild.
  receive(recv_ref_proto_short_guild_info{});
  wait(0.3);
  EXPECT_FALSE(Windows::isOpen(WinName::LeagueWin));
  EXPECT_EQ(Common::userVo->short_guild_info->guild_name(), Inter(text::NoGuild));
}

TEST_F(FeaturePushesTest, TheRelicStateKeepsWhatThePushLeavesOpen) {
  // Holds the record itself, so the check below also needs the pushes to write into this object
  // and not to put another in its place.
  const auto state = Common::ancientRelicVo;
  recv_get_ancient_info push;
  push.active_end_time = 50;
  push.team_rank = 2;
  receive(push);
  // -1 marks a field that the push leaves open, so 50 and 2 stay while the score of 9 is taken
  // over.
  push.active_end_time = push.team_rank = -1;
  push.score = 9;
  receive(push);
  EXPECT_EQ(std::tie(state->active_end_time, state->team_rank, state->score), std::tuple(50, 2, 9));
}

TEST_F(FeaturePushesTest, TheRelicAreaIsEnteredOnceAndEndsWithItsReport) {
  registerFake<WinName::AncientRelicSysWin>();
  registerFake<WinName::AncientRelicEndWin, RelicEnd>();
  openFake<MapFake>(WinName::Map);
  Common::activeList = {event(17, -9, 99, 0)};
  receive(recv_ref_map_area{.map_area_id = MapAreaId::AncientRelic});
  // The player is already in the area, so this repeat must send nothing: the three requests below
  // stand once each.
  receive(recv_ref_map_area{.map_area_id = MapAreaId::AncientRelic});
  EXPECT_THAT(takeSentIds(), ElementsAre(20007, 20055, 20057));

  receive(recv_ancient_show_info{});
  frames(4);
  // Stops the test if the report is missing, since the next line reads through the pointer.
  ASSERT_TRUE(opened<IAncientRelicEndWin>());
  EXPECT_TRUE(opened<IAncientRelicEndWin>()->recvDataVo);
}

TEST_F(FeaturePushesTest, OnlyAFailureOfTheCrossServerClosesItsWindows) {
  openFake(WinName::ChessWin);
  openFake(WinName::BaseBattleWin);
  // Drops the calls that opening the windows caused, so that the closing calls stand alone below.
  takeCalls();
  // Carries no failure and must close nothing. If it did, each window would appear twice in the
  // list.
  receive(recv_index_server_result{});
  receive(recv_index_server_result{.result = text::LoggedInElsewhere});
  EXPECT_THAT(takeCalls(), ElementsAre("ChessWin.closeWin", "BaseBattleWin.closeWin"));
}

TEST_F(FeaturePushesTest, AWantedCountReachesOnlyTheCityOfThatIdAndSort) {
  const auto object = [](int sortId) {
    return makeRef(proto_map_info{.id = 5, .sort_id = sortId, .city_info = makeRef<proto_map_city_info>()});
  };
  const recv_ref_city_wanted_num push{.id = 5, .sort_id = MapItemSort::City, .wanted_num = 40};
  // Arrives before the test has given the client its map data, and must pass without harm.
  receive(push);
  // Both objects have id 5 and differ in their sort, so the id alone would also change the first
  // one.
  const List<Ref<proto_map_info>> objects{object(MapItemSort::NPC), object(MapItemSort::City)};
  Common::mapDataVo = makeRef(recv_map_ui_get_city_list{.map_list = objects});
  receive(push);
  EXPECT_EQ(objects[0]->city_info->wanted_num, 0);
  EXPECT_EQ(objects[1]->city_info->wanted_num, 40);
}

TEST_F(FeaturePushesTest, TheServerMayNameARequestToSend) {
  // The last id is 78636, of which the low 16 bits give 13100, and that is what goes out. 18501 is
  // passed over.
  for (const int id : {10302, 18501, 65536 + 13100}) receive(recv_ref_socket_head{.socket_head = id});
  EXPECT_THAT(takeSentIds(), ElementsAre(10302, 13100));
  // An id that names no request of the protocol is not sent.
  for (const int id : {0, 42, -1, 20001}) receive(recv_ref_socket_head{.socket_head = id});
  EXPECT_THAT(takeSentIds(), IsEmpty());
}

TEST_F(FeaturePushesTest, APlaceOnTheMapIsAnObjectAPointOrNowhere) {
  openFake<MapFake>(WinName::Map);
  takeCalls();
  // An id with a sort is an object to move to. The next push has the same id but no sort, so its
  // point 3, 4 is used. The last one, at -1, -1, moves nothing and shows a tip.
  receive(recv_get_goods_x_y{.x = 3, .y = 4, .map_area_id = kHomeAreaId, .id = 12, .sort_id = 1});
  receive(recv_get_goods_x_y{.x = 3, .y = 4, .map_area_id = kHomeAreaId, .id = 12});
  receive(recv_get_goods_x_y{.x = -1, .y = -1});
  EXPECT_THAT(takeCalls(), ElementsAre("Map.moveToTarget 12 1", "Map.moveToXY 3 4"));
  EXPECT_EQ(tip(), Inter(text::NowhereToGo));
}

TEST_F(FeaturePushesTest, RunningEventsLightTheHudAndAnOutdatedListIsAskedForAgain) {
  const auto& hud = openFake<HudFake>(WinName::SysWin);
  // Closes the arena, so the event of type 2 must not light the HUD although it is running.
  setFun(FunId::isOpenArena, 0);
  receive(recv_active_remind_type_list{.type_list = {event(1, 5, 8, FunId::isOpenRaid),
                                                     event(21, -9, 99, FunId::isOpenRaid),
                                                     event(2, -9, 99, FunId::isOpenArena), event(3, -9, 99, 0)}});
  EXPECT_EQ(Common::activeList.back()->type, 1);
  // The event of type 1 starts at 5 seconds and has not lit the HUD yet. The light is on at 6 and
  // off again by 18, after the event's end at 8. The new request for the list goes out between 18
  // and 20, before the first heartbeat could mix with it.
  wait(5);
  EXPECT_FALSE(hud.hasEventPoint);
  wait(1);
  EXPECT_TRUE(hud.hasEventPoint);
  wait(12);
  EXPECT_FALSE(hud.hasEventPoint);
  EXPECT_THAT(takeSentIds(), IsEmpty());
  wait(2);
  EXPECT_THAT(takeSentIds(), ElementsAre(20086));
}

// Events that the list holds absent are left out; the rest stand in the order of their start.
TEST_F(FeaturePushesTest, TheEventListLeavesOutTheEventsItHoldsAbsent) {
  // The absent events stand first and between the others, so the sorting must not meet them
  // either. Type 3 began 9 seconds ago and so comes before type 1, which is still to start.
  receive(recv_active_remind_type_list{
      .type_list = {nullptr, event(1, 5, 8, FunId::isOpenRaid), nullptr, event(3, -9, 99, 0)}});
  ASSERT_EQ(Common::activeList.size(), 2);
  EXPECT_EQ(Common::activeList.front()->type, 3);
  EXPECT_EQ(Common::activeList.back()->type, 1);
}

TEST_F(FeaturePushesTest, TheCampCheckWaitsUntilTheStartingTargetIsGone) {
  constexpr int kStartingArea = 1;
  Common::mapDataVo = makeRef<recv_map_ui_get_city_list>();
  // Makes the area on the map the player's own. The object with res_id 111 then holds the check
  // back, and once the list is empty the same call sends 20013.
  Common::mapDataVo->map_area_id = Common::userVo->my_area_id = kStartingArea;
  Common::mapDataVo->map_list = {makeRef<proto_map_info>()};
  Common::mapDataVo->map_list[0]->res_id = 111;
  checkShowChooseWorldCampWin();
  EXPECT_THAT(takeSentIds(), IsEmpty());
  Common::mapDataVo->map_list.clear();
  checkShowChooseWorldCampWin();
  EXPECT_THAT(takeSentIds(), ElementsAre(20013));
}

}  // namespace
}  // namespace pelundo
