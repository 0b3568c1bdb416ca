/*
 * Drives the HUD window through the HudTest fixture. The tests set up state in player(), Common
 * and edited table rows, feed server messages in with receive(), move time on with wait() and
 * frames(), and then check controls, sent requests and the calls that fake windows noted.
 * countSent() counts only what was sent since its previous call, so the order of the checks
 * matters. Some of the later tests follow the HUD's neighbours: the unlock announcement, the map
 * banner, the skill description and the help window.
 */
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/constants/platform.h"
#include "app/contracts/base.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/login.h"
#include "app/contracts/quests.h"
#include "app/contracts/social.h"
#include "app/dialogs.h"
#include "app/feature_pushes.h"
#include "app/item_data.h"
#include "app/state/build.h"
#include "app/state/login.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "hud/rows/item_main_task.h"
#include "hud/tips/explain_wins.h"
#include "hud/tips/unlock_fun_win.h"
#include "hud_test.h"
#include "platform/device.h"
#include "protocol/105_tasks.h"
#include "protocol/108_map.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_user_ask_info.h"
#include "protocol/proto_user_guild_info.h"
#include "tables/help_win_config.h"
#include "tables/map_area_config.h"
#include "tables/unlock_fun_config.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

// The fixture has already opened one HUD, and entryRequests holds what that sent. A second HUD in
// the same login must send just the two requests 13100 and 13106, so the long entry list is tied
// to the login and not to the window.
TEST_F(HudTest, OnlyTheFirstHudOfALoginSendsTheEntryRequests) {
  EXPECT_EQ(entryRequests, (Ids{20003, 20029, 20020, 20014, 13104, 13110, 20086}));
  hud().node().destroy();
  open<SysWin>().initData();
  EXPECT_EQ(takeSentIds(), (Ids{13100, 13106}));
}

// The area's own language comes first: "jp" gives J although the server says "en". An empty area
// language leaves the choice to the server, so "ru" gives R.
TEST_F(HudTest, TheAreaCodeFollowsTheHomeAreaThenTheServer) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"jp", "en", "J"}, {"", "ru", "R"}, {"fr", "es", "R"}};
  for (const auto& [area, server, code] : cases) {
    editRow(map_area_config::GetObj(kHomeAreaId)).Language = area;
    Common::serverLanguage = server;
    hud().refreshData();
    EXPECT_EQ(Common::areaCode, code);
  }
}

// Ten refreshes must share one countdown. If each started its own, ten ticks a second would use up
// the 3 seconds before the first check at 1.5, the buff row would be gone and the request already
// sent.
TEST_F(HudTest, RefreshesDoNotShortenTheExile) {
  player().my_area_id = kExileArea;
  player().exile_last_time = 3;
  for (int refresh = 0; refresh < 10; ++refresh) hud().refreshData();
  wait(1.5);
  EXPECT_EQ(hud().buffListBox->count(), 1);
  EXPECT_EQ(countSent<send_new_convey>(), 0);

  wait(4);
  EXPECT_EQ(hud().buffListBox->count(), 0);
  EXPECT_EQ(countSent<send_new_convey>(), 1);
  // The count starts anew after each check, so the 1 below is a further request: a refresh with
  // the exile already over asks again.
  hud().refreshData();
  EXPECT_EQ(countSent<send_new_convey>(), 1);
}

// A state whose end has passed is asked for at once, but a second outdated reply must not be
// answered at once too, or client and server would trade messages without a pause. The next
// request comes only within the following 5.5 seconds.
TEST_F(HudTest, AnOutdatedRaidStateIsAskedForAgainOnceAtOnceAndThenAfterPauses) {
  const recv_ref_index_room outdated{.fb_end_time = player().system_time - 5};
  receive(outdated);
  EXPECT_EQ(countSent<send_ref_index_room>(), 1);
  receive(outdated);
  EXPECT_EQ(countSent<send_ref_index_room>(), 0);
  wait(5.5);
  EXPECT_EQ(countSent<send_ref_index_room>(), 1);

  // This state is still running, with its end 8 seconds ahead, so the red point shows. Nothing is
  // asked after 7 seconds, and one request has gone out by 8.5.
  receive(recv_ref_index_room{.fb_begin_time = 1, .fb_end_time = player().system_time + 8});
  EXPECT_TRUE(control("teamBt")->get("redPoint")->active());
  wait(7);
  EXPECT_EQ(countSent<send_ref_index_room>(), 0);
  wait(1.5);
  EXPECT_EQ(countSent<send_ref_index_room>(), 1);
}

// The build help push adds no row while the HUD is inactive. The raid state still changes the team
// button's sprite, and the task list still turns its box on, so both are right when the HUD is
// shown again.
TEST_F(HudTest, AHiddenHudHearsOnlyTasksOrdersAndTheRaidState) {
  hud().setActive(false);
  receive(recv_push_build_help{});
  receive(recv_ref_index_room{.is_open = true});
  receive(recv_task_navigate_list{});
  EXPECT_FALSE(control("pushLeagueHelp"));
  EXPECT_EQ(control("teamBt")->get<Sprite>()->spriteName(), "RD_Team_1");
  EXPECT_TRUE(hud().taskBox->active());
}

// An order needs a pay_id other than 0, a result without an error and a device that is a phone.
// Only then is Common::orderId set and the SDK called. The wait window closes in each case but the
// one for AppStoreIOS_CN, where it stays open after the order; the other iOS platform code closes
// it.
TEST_F(HudTest, AnOrderReachesTheStoreOnlyOnAPhone) {
  using enum platform::DeviceKind;
  struct Case {
    platform::DeviceKind device;
    int platCode;
    recv_pay_moeny reply;
    bool isOrdered;
    bool staysWaiting;
  };
  const Case cases[] = {
      {Android, PlatCode::GooglePlay, {.pay_id = 5}, true, false},
      {Ios, PlatCode::AppStoreIOS_CN, {.pay_id = 5}, true, true},
      {Ios, PlatCode::Xiao7_CL, {.pay_id = 5}, true, false},
      {Desktop, PlatCode::PC, {.pay_id = 5}, false, false},
      {Android, PlatCode::GooglePlay, {.pay_id = 0}, false, false},
      {Android, PlatCode::GooglePlay, {.result = 2603, .pay_id = 5}, false, false},
  };
  const SdkFake& sdk = SdkFake::provided();
  for (const Case& each : cases) {
    // The pointer difference is the index of the case, which a failure then prints.
    SCOPED_TRACE(&each - cases);
    platform::device().kind = each.device;
    Common::PlatCode = each.platCode;
    // Cleared for each case, since a 5 left by the case before would let a missing order pass or
    // make a refused one look placed.
    Common::orderId = 0;
    // The fake's counter runs on through all cases, so each case compares against its own starting
    // value.
    const int paymentsBefore = sdk.payments;
    // The App Store case leaves its wait window open, so the next case uses that one and does not
    // open a second.
    if (!Windows::isOpen(WinName::WaitWin)) openFake<WaitFake>(WinName::WaitWin);
    receive(each.reply);
    EXPECT_EQ(Common::orderId, each.isOrdered ? 5 : 0);
    EXPECT_EQ(sdk.payments - paymentsBefore, each.isOrdered ? 1 : 0);
    EXPECT_EQ(Windows::isOpen(WinName::WaitWin), each.staysWaiting);
  }
}

// The row's key ends in the asker's user_id. A tap passes that id and the user_power, as
// firePower, to the window and takes the row away.
TEST_F(HudTest, AFriendRequestHandsItsAskerToTheWindow) {
  struct Apply final : FakeWindow, IApplyFriendWin {
    using FakeWindow::FakeWindow;
    void initData(const ItemData& asker) override { note("initData", asker.userId, asker.firePower); }
  };
  registerFake<WinName::ApplyFriendWin, Apply>();
  receive(recv_friend_ask{.ask_list = {makeRef(proto_user_ask_info{.user_id = 7, .user_power = 900})}});
  tap(*control("pushFriend7"));
  EXPECT_EQ(takeCalls(), Calls{"ApplyFriendWin.initData 7 900"});
  EXPECT_FALSE(control("pushFriend7"));
}

// The first warning comes at 0 seconds and the second at 8. At 17 the row still stands, and at
// 18.5 it is gone, so its time is counted from the second push. The count of 2 also shows that the
// renewal reused the row and did not add another.
TEST_F(HudTest, ANewerWarningProlongsItsRow) {
  registerFake<WinName::BattleWarningWin, BattleWarningFake>();
  hud().pushBattleWarning(makeRef<recv_battle_open>());
  wait(8);
  hud().pushBattleWarning(makeRef<recv_battle_open>());
  wait(9);
  EXPECT_EQ(hud().pushMessageList->count(), 2);  // with the repair button
  wait(1.5);
  EXPECT_FALSE(control("pushBattleWarning"));

  hud().pushBattleWarning(makeRef<recv_battle_open>());
  frames();
  tap(*control("pushBattleWarning"));
  EXPECT_EQ(takeCalls(), Calls{"BattleWarningWin.initData"});
}

// A warning renewed while newer rows keep it behind the column's counter comes forward and shows at the column's top,
// in the cell of the newest friend request, which waits behind the counter in its place; the rows beneath keep theirs.
TEST_F(HudTest, ARenewedWarningComesOutFromBehindTheNewerRows) {
  registerFake<WinName::BattleWarningWin, BattleWarningFake>();
  hud().pushBattleWarning(makeRef<recv_battle_open>());
  recv_friend_ask asks;
  // Eight requests are enough to push the older warning out of sight, which the two ASSERT lines
  // confirm before the renewal is tried.
  for (int id = 1; id <= 8; ++id) asks.ask_list.push_back(makeRef(proto_user_ask_info{.user_id = id}));
  receive(asks);
  frames();
  const auto shows = [](std::string_view key) { return hud().pushMessageList->find(key)->active(); };
  ASSERT_FALSE(shows("pushBattleWarning"));
  ASSERT_TRUE(shows("pushFriend8"));
  const auto placeOf = [](std::string_view key) { return hud().pushMessageList->find(key)->screenBox(); };
  // Both places are taken before the renewal, as the later checks compare the warning and the
  // second request with them.
  const Rect top = placeOf("pushFriend8");
  const Rect beneath = placeOf("pushFriend2");

  hud().pushBattleWarning(makeRef<recv_battle_open>());
  frames();
  EXPECT_TRUE(shows("pushBattleWarning"));
  EXPECT_EQ(placeOf("pushBattleWarning"), top);
  EXPECT_FALSE(shows("pushFriend8"));
  EXPECT_EQ(placeOf("pushFriend2"), beneath);
  EXPECT_FALSE(shows("pushFriend1"));
  tap(*control("pushBattleWarning"));
  EXPECT_EQ(takeCalls(), Calls{"BattleWarningWin.initData"});
}

// A twelve-year-old has 2 seconds left. Shortly after they have passed the window has not been
// called yet, and a tap on the button only brings a tip that names the age of 18. Within 5 more
// seconds the window shows its notice, and isAllowClose is false so that the player cannot dismiss
// it.
TEST_F(HudTest, AMinorsPlayTimeRunsOut) {
  struct Check final : FakeWindow, ICheckIdWin {
    using FakeWindow::FakeWindow;
    void showBoyTip() override { note("showBoyTip"); }
  };
  registerFake<WinName::CheckIdWin, Check>();
  Common::isNeedCheckId = true;
  Common::userAge = 12;
  player().last_user_code_time = 2;
  hud().initData();
  wait(2.5);
  EXPECT_EQ(takeCalls(), Calls{});
  tap(*control("checkIdBt"));
  EXPECT_TRUE(contains(takeModalTip(), "18"));
  wait(5);
  EXPECT_EQ(takeCalls(), Calls{"CheckIdWin.showBoyTip"});
  EXPECT_FALSE(opened<ICheckIdWin>()->isAllowClose);
}

// An activity of type 21 that has not begun shows the button with an empty label. Once begun, the
// label counts to its end: 90 seconds read as 00:01:30. A destroy_time replaces that even while
// the activity runs, and 3600 seconds read as 01:00:00.
TEST_F(HudTest, TheClosingCountdownPrefersTheServersOwnTime) {
  const auto countdown = [&] {
    hud().startDestroyTimer();
    return textsIn("SysWin/AnchorTopRight/serverTransferBt/timeLab");
  };
  const int now = player().system_time;
  EXPECT_FALSE(control("serverTransferBt")->active());
  Common::activeList = {
      makeRef(proto_active_remind_type_info{.type = 21, .begin_time = now + 9, .end_time = now + 90})};
  EXPECT_EQ(countdown(), "");
  EXPECT_TRUE(control("serverTransferBt")->active());
  // The list holds a handle, so the change reaches the same record that the next countdown reads.
  Common::activeList[0]->begin_time = now - 9;
  EXPECT_EQ(countdown(), "00:01:30");
  player().destroy_time = now + 3600;
  EXPECT_EQ(countdown(), "01:00:00");
}

// Of the 20 needed, 4 and 6 are whole tenths and bring a tip, while 5 lies between them and brings
// none. The first list only sets the starting point, so its 3 is silent. At 20 the task is
// finished, and a tap on its line sends the claim with its task_id.
TEST_F(HudTest, TheMainTaskTipsLargeStepsAndIsClaimedWhenFinished) {
  const auto show = [&](int progress) {
    const proto_task_info task{.now_num = progress, .need_num = 20, .is_finish = progress == 20, .task_id = 1006};
    receive(recv_task_navigate_list{.task_list = {makeRef(task)}});
    // Taking the tip also clears it; otherwise the tip for 4 would still be found at 5.
    return !takeTip().empty();
  };
  // The second 3 is the same task asked for again on arriving on the map: no progress, no tip.
  for (const auto& [progress, isTipped] :
       {std::pair{3, false}, {3, false}, {4, true}, {5, false}, {6, true}, {20, true}}) {
    EXPECT_EQ(show(progress), isTipped) << progress;
  }
  tap(*control("taskInfoLab"));
  EXPECT_EQ(takeSent<send_task_receive>()->task_id, 1006);
}

// The task line takes the task that a list holds beside an absent one; an invitation that names no inviter or no guild
// adds no row, and a sound one after them does.
TEST_F(HudTest, APushLeavesOutWhatItHoldsAbsent) {
  // The absent entries stand before and after the sound one, so a loop that stops at the first
  // null, or reads through it, fails here.
  const proto_task_info task{.now_num = 3, .need_num = 20, .task_id = 1006};
  receive(recv_task_navigate_list{.task_list = {nullptr, makeRef(task), nullptr}});
  // The progress is joined to the text by a no-break space, which a comparison with a plain space
  // would miss.
  EXPECT_THAT(control("taskInfoLab")->get<Label>()->text(), testing::EndsWith("\u00A0(3/20)"));

  proto_user_ask_info inviter{.user_id = 7};
  inviter.short_guild_info->guild_id = 77;
  // Three unusable invitations come first: without both parts, without the guild, and without the
  // inviter. None may add a row or keep the complete one after them from adding its own.
  receive(recv_guild_ask{});
  receive(recv_guild_ask{.user_ask_info = makeRef(inviter)});
  receive(recv_guild_ask{.guild_info = makeRef(proto_user_guild_info{.id = 77})});
  EXPECT_EQ(hud().pushMessageList->count(), 1);  // the repair button
  receive(recv_guild_ask{.user_ask_info = makeRef(inviter), .guild_info = makeRef(proto_user_guild_info{.id = 77})});
  EXPECT_TRUE(control("pushJoinGuild77"));
  EXPECT_EQ(hud().pushMessageList->count(), 2);

  receive(recv_friend_ask{.ask_list = {nullptr, makeRef(proto_user_ask_info{.user_id = 8}), nullptr}});
  EXPECT_TRUE(control("pushFriend8"));
  EXPECT_EQ(hud().pushMessageList->count(), 3);

  auto repair = makeRef(proto_goods_info{.goods_id = GoodsIdEum::BuffRepair});
  repair->last_time = 60;
  // The effect is named in both lists, once as a goods record with 60 seconds left and once by its
  // id, and must still give a single buff row.
  receive(recv_get_guild_eff_list{.guild_eff_list = {nullptr, repair}, .eff_id_list = {GoodsIdEum::BuffRepair}});
  EXPECT_EQ(hud().buffListBox->count(), 1);
}

TEST_F(HudTest, AnUnlockedFunctionIsAnnouncedInTheBaseAndStartsItsTutorial) {
  constexpr int kArena = 5;
  registerFake<WinName::NewGuideWin, GuideFake>();
  // The row of a function is the one with its FunId, whatever the row's own Id.
  unlock_fun_config& row = editRow(unlock_fun_config::GetObj(kArena + 1));
  unlock_fun_config& keyedLikeIt = editRow(unlock_fun_config::GetObj(kArena));
  // After the swap the row with Id 6 carries FunId 5, and the row with Id 5 carries the other. A
  // lookup by Id would start the tutorial at 7 and 3 instead of 4 and 9.
  std::swap(row.FunId, keyedLikeIt.FunId);
  row.NewGuideStep = 4;
  row.NewGuideSortId = 9;
  keyedLikeIt.NewGuideStep = 7;
  keyedLikeIt.NewGuideSortId = 3;
  Common::newUnlockFunId = kArena;
  // Without the base window open the unlocked function waits; it is announced once CityWin exists.
  frames(2);
  EXPECT_FALSE(UnlockFunWin::Instance);

  openFake<CityFake>(WinName::CityWin);
  wait(1);
  tap("UnlockFunWin/clickBox");
  // A tap one second after the base opens is ignored. Only the later one, after 3 more seconds,
  // closes the announcement.
  EXPECT_FALSE(UnlockFunWin::Instance->isClosing());
  wait(3);
  tap("UnlockFunWin/clickBox");
  // The tutorial step is already set right after the tap, while the window itself is given another
  // second to go.
  EXPECT_EQ(std::pair(player().new_step, player().new_step_sortid), std::pair(4, 9));
  wait(1);
  EXPECT_FALSE(UnlockFunWin::Instance);
  EXPECT_TRUE(Windows::isOpen(WinName::NewGuideWin));
}

TEST_F(HudTest, TheBannerNamesTheAreaAndTheHolderOfItsPlanet) {
  const auto planet = makeRef(proto_map_info{.sort_id = MapItemSort::Planet});
  Common::mapDataVo = makeRef(recv_map_ui_get_city_list{});
  Common::mapDataVo->map_area_id = kHomeAreaId;
  Common::mapDataVo->map_list = {planet};
  for (const int guildId : {0, 5}) {
    // The map list holds this same record, so the new holder is seen without building the list
    // again. Guild 0 means that nobody holds the planet.
    planet->short_guild_info->guild_id = guildId;
    playEnterMapMovie();
    EXPECT_EQ(textAt("MapTipWin/nameLab"), "Orion Reach System");
    EXPECT_EQ(textAt("MapTipWin/occupyLab") == "Held by no guild", guildId == 0);
    // The banner must be gone before the next pass, which then reads a newly opened one.
    wait(2);
    EXPECT_FALSE(MapTipWin::Instance);
  }
}

// Pressing opens the description within two frames, with its text taken from the ItemData on the
// icon. Releasing removes it at once, with no frame in between.
TEST_F(HudTest, ASkillIsDescribedOnlyWhileItIsHeld) {
  Node& icon = hud().node().addChild("skill");
  icon.attach<ItemData>()->id = 1;
  IncClass::desTipWin(icon, true);
  frames(2);
  EXPECT_NE(textAt("DesTipWin/box/desLab"), "");
  IncClass::desTipWin(icon, false);
  EXPECT_FALSE(DesTipWin::Instance);
}

TEST_F(HudTest, HelpShowsItsRowAndClosesByATapAnywhereOrForTheTutorial) {
  help_win_config& row = editRow(help_win_config::GetObj(1));
  row.Win_Name = "SomeWin";
  row.Box_Name = "someBox";
  const auto ask = [&](std::string_view box) {
    IncClass::showHelpWin("SomeWin", box);
    wait(0.5);
    return static_cast<bool>(HelpWin::Instance);
  };
  // A box name that matches no row opens nothing, while the empty name used below finds the row by
  // its window alone.
  EXPECT_FALSE(ask("otherBox"));
  // The first path is the text and the second the list around it, so a tap on either must reach
  // the closing handler.
  for (const auto path : {"HelpWin/infoListBox/infoListGridBox/infoLab", "HelpWin/infoListBox"}) {
    ASSERT_TRUE(ask(""));
    tap(path);
    wait(0.5);
    EXPECT_FALSE(HelpWin::Instance) << path;
  }

  player().new_step = 1;
  ASSERT_TRUE(ask("someBox"));
  // The text holds a backslash and an n, as two characters, and the window turns them into a real
  // line break.
  HelpWin::Instance->initData("one\\ntwo");
  EXPECT_EQ(textAt("HelpWin/infoListBox/infoListGridBox/infoLab"), "one\ntwo");
  // With new_step at 1 the window has stayed open so far. Clearing isNoCheck is what lets the
  // running tutorial close it.
  HelpWin::Instance->isNoCheck = false;
  wait(0.5);
  EXPECT_FALSE(HelpWin::Instance);
}

// The time is set before the window opens and the label is read without stepping a frame, so the
// text must be filled in while opening. The weekday is worked out from the date: 26 December 2026
// is a Saturday.
TEST_F(HudTest, TheClockShowsTheServerTimeFromTheHudsFirstFrame) {
  hud().node().destroy();
  frames();
  Common::systemTime = DateTime{.year = 2026, .month = 12, .day = 26, .hour = 12, .minute = 4, .second = 9};
  open<SysWin>();
  EXPECT_EQ(hud().get<Label>("AnchorTopRight/utcTimeLab")->text(), "Sat 12:04:09");
}

}  // namespace
}  // namespace pelundo
