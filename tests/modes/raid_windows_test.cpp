#include <limits>
#include <ostream>
#include <string>

#include "app/constants/goods.h"
#include "app/rows.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "harness/client_test.h"
#include "modes/feature.h"
#include "modes/raid/raid_end_wins.h"
#include "modes/raid/raid_room_win.h"
#include "modes/raid/raid_team_win.h"
#include "modes/raid/raid_win.h"
#include "platform/preferences.h"
#include "protocol/121_raids.h"
#include "protocol/131_hud.h"
#include "protocol/186_raid_hall.h"
#include "protocol/187_raid_room.h"
#include "protocol/189_raid_end.h"
#include "protocol/proto_chapter_user_info.h"
#include "protocol/proto_chat_room_info.h"
#include "protocol/proto_fb_hard_info.h"
#include "protocol/proto_fb_info.h"
#include "protocol/proto_fb_score_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_index_fb_info.h"
#include "protocol/proto_index_fb_type_info.h"
#include "protocol/proto_mystery_user_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_room_info.h"
#include "protocol/proto_room_user_info.h"
#include "protocol/proto_shop_info.h"
#include "protocol/proto_user_convey_info.h"
#include "protocol/proto_user_info.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

struct RaidWindowsTest : ClientTest {
  RaidWindowsTest() : ClientTest({registerModes}) {}

  static Ref<proto_room_user_info> user(std::int64_t id, bool isHost, int seat = 0, int captains = 0) {
    auto entry = makeRef(proto_room_user_info{.user_id = id, .is_room_host = isHost, .posi = seat});
    for (int n = 0; n < captains; ++n) {
      entry->hero_list.push_back(makeRef(proto_hero_info{
          .user_hero_id = n + 1, .user_rig_info = makeRef(proto_rig_info{.rig_id = 101, .power = 100 * (n + 1)})}));
    }
    return entry;
  }

  /// A raid kind with attempts left and one open level of that fire power.
  static Ref<proto_fb_info> kind(int type, int left, int power) {
    auto record = makeRef(proto_fb_info{.fb_type_id = type, .now_num = left});
    record->hard_list = {makeRef(proto_fb_hard_info{.is_open = true, .power = power})};
    return record;
  }

  /// What the raid window shows of the kind it stands on: its name, its fire power and its attempts left.
  struct ShownRaid {
    std::string name, power, left;
    bool operator==(const ShownRaid&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const ShownRaid& shown) {
      return out << shown.name << " / " << shown.power << " / " << shown.left;
    }
  };

  ShownRaid shownRaid() const {
    return {textAt("RaidWin/AnchorCenter/raidNameLab"), textAt("RaidWin/AnchorCenter/raidInfoBg/firePowerLab"),
            textAt("RaidWin/AnchorCenter/raidInfoBg/restNum")};
  }

  /// A room of the first invasion level with the player as its host.
  RaidRoomWin& roomWithHost(List<Ref<proto_room_user_info>> others = {}) {
    auto& room = open<RaidRoomWin>();
    others.insert(0, user(Common::userId, true, 0, 5));
    receive(recv_get_room_info_list{.user_list = others,
                                    .fb_info = makeRef(proto_index_fb_info{
                                        .id = 21, .fb_type_id = 21, .hard = 1, .min_member = 2, .max_member = 4})});
    wait(1);  // The pointing hands settle on their buttons.
    return room;
  }
};

// The lock code is drawn for the room, so a host whose id ends in five zeros still locks it; a refused change leaves
// the look of the room as the server holds it.
TEST_F(RaidWindowsTest, TheLockCodeIsTheRoomsOwnAndARefusalUndoesTheLook) {
  Common::userId = Common::userVo->user_id = 200000;
  roomWithHost();
  takeSentMessages();
  tap("RaidRoomWin/AnchorCenter/lockRoomBt");
  const auto locking = takeSent<send_set_room_pwd>();
  ASSERT_TRUE(locking);
  EXPECT_GE(locking->pwd, 1);
  EXPECT_LE(locking->pwd, 99999);
  EXPECT_EQ(locking->need_socre, -1);
  const auto lock = at<Sprite>("RaidRoomWin/AnchorCenter/lockRoomBt");
  EXPECT_EQ(lock->state(), LookState::On);

  receive(recv_set_room_pwd{.result = 2644, .pwd = -1, .need_socre = -1});
  EXPECT_EQ(lock->state(), LookState::Off);

  tap("RaidRoomWin/AnchorCenter/lockRoomBt");
  const int code = takeSent<send_set_room_pwd>()->pwd;
  EXPECT_EQ(code, locking->pwd);
  receive(recv_set_room_pwd{.pwd = code, .need_socre = 0});
  EXPECT_EQ(lock->state(), LookState::On);
}

// The call for members opens again when the server takes one: 180 seconds after a call, and after the seconds left
// that a reopened room reports, never a second sooner.
TEST_F(RaidWindowsTest, TheCallWaitsAsLongAsTheServer) {
  roomWithHost();
  const std::string call = "RaidRoomWin/AnchorCenter/inviteBox/inviteTeamBt";
  const auto button = at<Button>(call);
  EXPECT_TRUE(button->enabled());
  tap("RaidRoomWin/AnchorCenter/inviteBt");
  tap(call);
  EXPECT_EQ(textAt(call + "/timeLab"), "180");
  wait(179.5);
  EXPECT_EQ(textAt(call + "/timeLab"), "1");
  EXPECT_FALSE(button->enabled());
  wait(1);
  EXPECT_TRUE(button->enabled());
  EXPECT_TRUE(isShown(call + "/btLab"));

  wait(5);
  receive(recv_get_room_info_list{
      .user_list = {user(Common::userId, true, 0, 5)},
      .fb_info = makeRef(proto_index_fb_info{.id = 21, .fb_type_id = 21, .hard = 1, .min_member = 2, .max_member = 4}),
      .last_time = 30});
  EXPECT_EQ(textAt(call + "/timeLab"), "30");
  wait(29.5);
  EXPECT_FALSE(button->enabled());
  wait(1);
  EXPECT_TRUE(button->enabled());
}

// A fleet of six shows its first five on the five cards; the power counts every ship.
TEST_F(RaidWindowsTest, AFleetOfSixFillsTheFiveCards) {
  roomWithHost({user(7, false, 2, 6)});
  tap("RaidRoomWin/AnchorCenter/playerList/playerBox2");
  EXPECT_TRUE(isShown("RaidRoomWin/AnchorCenter/adjustBox/itemRigList5"));
  EXPECT_EQ(textAt("RaidRoomWin/AnchorCenter/adjustBox/allPowerNumLab"), "2,100");
}

// The shop asks for its new stock when its clock runs out.
TEST_F(RaidWindowsTest, TheShopAsksAgainWhenItsClockEnds) {
  open<RaidTeamWin>();
  takeSentMessages();
  receive(recv_get_room_shop_list{.last_time = 2});
  wait(1.5);
  EXPECT_FALSE(takeSent<send_get_room_shop_list>());
  wait(2);
  EXPECT_TRUE(takeSent<send_get_room_shop_list>());
}

// Offers that the shop's list holds absent or sends without their goods are left out, and a purchase whose offer comes
// without its goods leaves its row as it was.
TEST_F(RaidWindowsTest, TheShopLeavesOutTheOffersItHoldsAbsentOrWithoutGoods) {
  open<RaidTeamWin>();
  const auto offer = [](int id, int num, bool hasGoods) {
    auto record = makeRef(proto_shop_info{.num = num, .id = id, .price = 10});
    if (hasGoods) record->goods_info = makeRef(proto_goods_info{.goods_sort_id = GoodsSort::RaidMoney, .num = 1});
    return record;
  };
  receive(recv_get_room_shop_list{.shop_list = {nullptr, offer(1, 3, true), offer(2, 3, false)}});
  const std::string list = "RaidTeamWin/AnchorCenter/shopBox/shopListBox/shopListGridBox/shopList";
  ASSERT_EQ(at(list)->childCount(), 1);
  receive(recv_buy_room_shop{.shop_info = offer(1, 0, false)});
  EXPECT_EQ(rowsOf<ItemRaidTeamWinShopList>(at(list)).front()->dataVo->num, 3);
  receive(recv_buy_room_shop{.shop_info = offer(1, 0, true)});
  EXPECT_EQ(rowsOf<ItemRaidTeamWinShopList>(at(list)).front()->dataVo->num, 0);
}

// A called room names its level as the hall does: `Hard` 3 is the third name, `Hard` 5 the fifth.
TEST_F(RaidWindowsTest, ACalledRoomNamesItsOwnDifficulty) {
  auto& calls = open<RaidConfirmWin>();
  calls.initData(makeRef(
      recv_get_room_push_list{{makeRef(proto_chat_room_info{.room_id = 1, .fb_id = 23, .now_num = 1, .max_num = 4}),
                               makeRef(proto_chat_room_info{.room_id = 2, .fb_id = 25, .now_num = 4, .max_num = 4})}}));
  const auto rows = at("RaidConfirmWin/teamBox/teamListBox/teamListGridBox/teamList")->children();
  EXPECT_EQ(rows[0]->get<Label>("rankLab")->text(), "Difficulty: Veteran");
  EXPECT_EQ(rows[1]->get<Label>("rankLab")->text(), "Difficulty: Legend");
  EXPECT_FALSE(rows[1]->get<Button>("enterBt")->enabled());
}

// Rooms that a call list holds absent are left out: two rows for two rooms, and "no call" only for none.
TEST_F(RaidWindowsTest, ACallListLeavesOutTheRoomsItHoldsAbsent) {
  auto& calls = open<RaidConfirmWin>();
  const auto room = [](std::int64_t id) {
    return makeRef(proto_chat_room_info{.room_id = id, .fb_id = 23, .max_num = 4});
  };
  calls.initData(makeRef(recv_get_room_push_list{{nullptr, room(1), nullptr, room(2)}}));
  EXPECT_EQ(at("RaidConfirmWin/teamBox/teamListBox/teamListGridBox/teamList")->children().size(), 2U);
  EXPECT_FALSE(at("RaidConfirmWin/noTips")->active());
  calls.initData(makeRef(recv_get_room_push_list{{nullptr}}));
  EXPECT_TRUE(at("RaidConfirmWin/teamBox/teamListBox/teamListGridBox/teamList")->children().empty());
  EXPECT_TRUE(at("RaidConfirmWin/noTips")->active());
}

// A report whose goals all ask for nothing, and a raid that scored nothing, draw at the start of the bar.
TEST_F(RaidWindowsTest, AReportOfNothingDrawsNoShareAndNoFill) {
  auto& report = open<RaidEndWin>();
  report.showReport(recv_get_index_fb_over_info{
      .now_score = 0,
      .user_list = {makeRef(proto_mystery_user_info{.now_score = 0, .num_code = 1, .raid_money = 0, .double_num = 1})},
      .fb_score_list = {makeRef(proto_fb_score_info{.need_score = 0, .raid_money = 50}),
                        makeRef(proto_fb_score_info{.need_score = 0, .raid_money = 80})}});
  EXPECT_EQ(textAt("RaidEndWin/playerBox/playerGridBox/playerList/playerBox1/ratioBox/numLab"), "0.00%");
  EXPECT_EQ(textAt("RaidEndWin/allScoreNumLab"), "0/0");
  const auto bar = at<Sprite>("RaidEndWin/barImg");
  EXPECT_EQ(bar->fill(), 0.0F);
  EXPECT_FLOAT_EQ(at("RaidEndWin/barImg/rewardBox2")->position().x, -bar->node().size().x / 2);
  EXPECT_FALSE(isShown("RaidEndWin/barImg/rewardBox3"));
  EXPECT_TRUE(isShown("RaidEndWin/winImg"));
}

// Goals and players that the report's lists hold absent are left out: the goal that came is the first.
TEST_F(RaidWindowsTest, AReportLeavesOutWhatItsListsHoldAbsent) {
  auto& report = open<RaidEndWin>();
  report.showReport(recv_get_index_fb_over_info{
      .now_score = 120,
      .user_list = {nullptr, makeRef(proto_mystery_user_info{.now_score = 120, .num_code = 2, .double_num = 1})},
      .fb_score_list = {nullptr, makeRef(proto_fb_score_info{.need_score = 100, .raid_money = 50})}});
  EXPECT_EQ(textAt("RaidEndWin/allScoreNumLab"), "120/100");
  EXPECT_TRUE(isShown("RaidEndWin/winImg"));
  EXPECT_FALSE(isShown("RaidEndWin/barImg/rewardBox2"));
  EXPECT_EQ(textAt("RaidEndWin/playerBox/playerGridBox/playerList/playerBox2/ratioBox/numLab"), "100.00%");
}

// A player's money divided by a multiplier of its own shows the share, and the least amount by minus one does not stop
// the client: it wraps, as every sum does.
TEST_F(RaidWindowsTest, APlayersMoneyIsDividedByItsMultiplier) {
  auto& report = open<RaidEndWin>();
  constexpr char kMoney[] = "RaidEndWin/playerBox/playerGridBox/playerList/playerBox1/raidMoneyBox/numLab";
  const auto player = [](int money, int multiplier) {
    return makeRef(proto_mystery_user_info{.num_code = 1, .raid_money = money, .double_num = multiplier});
  };
  report.showReport(recv_get_index_fb_over_info{.user_list = {player(std::numeric_limits<int>::min(), -1)}});
  EXPECT_EQ(textAt(kMoney), "-2,147,483,648 x-1");
  report.showReport(recv_get_index_fb_over_info{.user_list = {player(900, 3)}});
  EXPECT_EQ(textAt(kMoney), "300 x3");
}

// A kind with fewer levels than the saved difficulty shows what it has and cannot be attacked at the missing level.
TEST_F(RaidWindowsTest, AShortLevelListLeavesTheMissingLevelInert) {
  platform::preferences().setInt(concat("RaidHard_", Common::userId, "_1"), 5);
  open<RaidWin>();
  auto kind = makeRef(proto_fb_info{.fb_type_id = 1, .now_num = 2});
  kind->hard_list = {makeRef(proto_fb_hard_info{.is_open = true, .power = 100}),
                     makeRef(proto_fb_hard_info{.is_open = true, .power = 200})};
  receive(recv_get_fb_list{.fb_list = {kind}, .need_money = 50});
  EXPECT_EQ(textAt("RaidWin/AnchorCenter/raidInfoBg/difficultName"), "Legend");
  EXPECT_EQ(textAt("RaidWin/AnchorCenter/raidInfoBg/firePowerLab"), "");
  EXPECT_FALSE(at<Button>("RaidWin/AnchorCenter/raidInfoBg/battleRaidBt")->enabled());
  tap("RaidWin/AnchorCenter/raidInfoBg/changeDifficultBt");
  tap("RaidWin/AnchorCenter/raidInfoBg/changeDifficultBt");
  tap("RaidWin/AnchorCenter/raidInfoBg/changeDifficultBt");
  EXPECT_EQ(textAt("RaidWin/AnchorCenter/raidInfoBg/firePowerLab"), "200");
  EXPECT_TRUE(at<Button>("RaidWin/AnchorCenter/raidInfoBg/battleRaidBt")->enabled());
}

// A push that names no raid kind changes no kind's count.
TEST_F(RaidWindowsTest, AKindsPushWithoutItsKindChangesNothing) {
  open<RaidWin>();
  auto kind = makeRef(proto_fb_info{.fb_type_id = 1, .now_num = 2});
  kind->hard_list = {makeRef(proto_fb_hard_info{.is_open = true, .power = 100})};
  receive(recv_get_fb_list{.fb_list = {kind}, .need_money = 50});
  receive(recv_ref_fb_info{.need_money = 60});
  EXPECT_EQ(textAt("RaidWin/AnchorCenter/raidInfoBg/restNum"), "2");
}

// Kinds that the list holds absent are left out: the kind that came keeps its own button, which is chosen when the
// absent kind's button is asked for.
TEST_F(RaidWindowsTest, TheRaidsLeaveOutTheKindsThatTheirListHoldsAbsent) {
  open<RaidWin>();
  auto kind = makeRef(proto_fb_info{.fb_type_id = 1, .now_num = 3});
  kind->hard_list = {makeRef(proto_fb_hard_info{.is_open = true, .power = 100})};
  receive(recv_get_fb_list{.fb_list = {nullptr, kind}, .need_money = 50});
  EXPECT_EQ(textAt("RaidWin/AnchorCenter/raidInfoBg/restNum"), "3");
  EXPECT_EQ(Common::raidIndex, 2);
}

// Each kind keeps the button of its place in the list when one before it is absent: a link to the third kind shows
// the third, and the second button shows and buys the second.
TEST_F(RaidWindowsTest, AKindAfterAnAbsentOneKeepsItsButton) {
  Common::raidIndex = 3;
  open<RaidWin>();
  receive(recv_get_fb_list{.fb_list = {nullptr, kind(6, 4, 150), kind(11, 5, 300)}, .need_money = 50});
  EXPECT_EQ(shownRaid(), (ShownRaid{"Cruiser Patrol", "300", "5"}));
  EXPECT_EQ(textAt("RaidWin/AnchorCenter/raidBt2/raidNameLab"), "Destroyer Sweep");
  EXPECT_FALSE(isShown("RaidWin/AnchorCenter/raidBt1/redPoint"));

  tap("RaidWin/AnchorCenter/raidBt2");
  EXPECT_EQ(Common::raidIndex, 2);
  EXPECT_EQ(shownRaid(), (ShownRaid{"Destroyer Sweep", "150", "4"}));
  Common::userVo->money = 1000;
  tap("RaidWin/AnchorCenter/raidInfoBg/buyBt");
  at("ConfirmWin/confirmBt")->click();
  const auto bought = takeSent<send_buy_fb_num>();
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->fb_id, 6);
}

// The booty and the best clears that a level holds absent are left out; the clear after an absent one fills its box and
// plays its replay.
TEST_F(RaidWindowsTest, ALevelLeavesOutTheBootyAndClearsItHoldsAbsent) {
  open<RaidWin>();
  auto level = makeRef(proto_fb_hard_info{.is_open = true, .power = 100});
  level->goods_list = {nullptr, makeRef(proto_goods_info{.goods_sort_id = GoodsSort::RaidMoney, .num = 40})};
  level->record_user_list = {
      nullptr, makeRef(proto_chapter_user_info{.user_pic = "10003", .sort = 1, .value = 75, .battle_id = 31})};
  auto kind = makeRef(proto_fb_info{.fb_type_id = 1, .now_num = 3});
  kind->hard_list = {level};
  receive(recv_get_fb_list{.fb_list = {kind}, .need_money = 50});
  EXPECT_EQ(at("RaidWin/AnchorCenter/raidInfoBg/bootyListBox/bootyGridBox/bootyList")->childCount(), 1);
  tap("RaidWin/AnchorCenter/raidInfoBg/replayBt");
  EXPECT_EQ(textAt("RaidWin/AnchorCenter/raidInfoBg/replayBox/playerInfoBox1/timeLab"), "00:01:15");
  EXPECT_TRUE(isShown("RaidWin/AnchorCenter/raidInfoBg/replayBox/playerInfoBox2/noTipsImg"));
  tap("RaidWin/AnchorCenter/raidInfoBg/replayBox/playerInfoBox1/lookBt");
  EXPECT_EQ(Common::battleId, 31);
}

// A second list takes the place of the first: the first button stands for the kind that the second list gives it, and
// a button that the second list leaves out stands for nothing.
TEST_F(RaidWindowsTest, ASecondListTakesThePlaceOfTheFirst) {
  open<RaidWin>();
  receive(recv_get_fb_list{.fb_list = {kind(1, 2, 100), kind(6, 4, 150)}, .need_money = 50});
  EXPECT_EQ(textAt("RaidWin/AnchorCenter/raidInfoBg/firePowerLab"), "100");
  receive(recv_get_fb_list{.fb_list = {kind(11, 5, 300)}, .need_money = 50});
  EXPECT_EQ(shownRaid(), (ShownRaid{"Cruiser Patrol", "300", "5"}));
  EXPECT_FALSE(isShown("RaidWin/AnchorCenter/raidBt2/redPoint"));
  tap("RaidWin/AnchorCenter/raidBt2");
  EXPECT_EQ(Common::raidIndex, 1);
  EXPECT_EQ(shownRaid(), (ShownRaid{"Cruiser Patrol", "300", "5"}));
}

// Every open kind is chosen as its row is made, so the last open one ends chosen after a room list request each; with
// none open, the first is chosen and only its information shows.
TEST_F(RaidWindowsTest, TheHallChoosesItsLastOpenKind) {
  open<RaidTeamWin>();
  takeSentMessages();
  const int now = Common::userVo->system_time;
  const auto kind = [&](int id, bool isOpen) {
    return makeRef(
        proto_index_fb_type_info{.fb_type_id = id, .begin_time = isOpen ? now - 60 : now + 60, .end_time = now + 3600});
  };
  receive(recv_get_team_hall_info{.fb_type_list = {kind(21, true), kind(26, true)}, .double_num = 1});
  std::vector<int> asked;
  while (const auto request = takeSent<send_get_room_list>()) asked.push_back(request->fb_type_id);
  EXPECT_EQ(asked, (std::vector<int>{21, 26}));
  EXPECT_TRUE(isShown("RaidTeamWin/AnchorBottomRight/createTeamBt"));

  receive(recv_get_team_hall_info{.fb_type_list = {kind(21, false), kind(26, false)}, .double_num = 1});
  EXPECT_EQ(takeSent<send_get_room_list>()->fb_type_id, 21);
  EXPECT_FALSE(takeSent<send_get_room_list>());
  EXPECT_FALSE(isShown("RaidTeamWin/AnchorBottomRight/createTeamBt"));
  EXPECT_TRUE(isShown("RaidTeamWin/AnchorTop/raidInfoBox"));
}

// Raid kinds, rooms, members and captains that the lists hold absent are left out; the rest still show and count.
TEST_F(RaidWindowsTest, ListsLeaveOutWhatTheyHoldAbsent) {
  open<RaidTeamWin>();
  const int now = Common::userVo->system_time;
  receive(recv_get_team_hall_info{
      .fb_type_list = {nullptr, makeRef(proto_index_fb_type_info{
                                    .fb_type_id = 21, .begin_time = now - 60, .end_time = now + 60})},
      .double_num = 1});
  EXPECT_EQ(at("RaidTeamWin/AnchorTop/raidTypeBox/raidTypeGridBox/raidTypeList")->childCount(), 1);
  const auto room = makeRef(proto_room_info{.room_id = 4, .fb_id = 21, .hard = 1, .now_num = 1, .max_num = 4});
  receive(recv_get_room_list{.room_list = {nullptr, room}});
  receive(recv_ref_room_list{.room_list = {nullptr}});
  EXPECT_EQ(at("RaidTeamWin/AnchorTop/roomListBox/roomListGridBox/roomList")->childCount(), 1);
  tap("RaidTeamWin/AnchorBottomRight/createTeamBt");
  auto level = makeRef(proto_index_fb_info{.id = 22, .fb_type_id = 21, .hard = 2});
  level->goods_list = {nullptr, makeRef(proto_goods_info{.goods_sort_id = GoodsSort::RaidMoney, .num = 40})};
  receive(recv_get_fb_hard_list{.hard_list = {nullptr, level}});
  // The level keeps the name of its place in the list, the second difficulty, as its badge does.
  EXPECT_EQ(textAt("RaidTeamWin/AnchorCenter/createTeamBox/funBox/rankLab"), "Regular");
  EXPECT_EQ(at<Sprite>("RaidTeamWin/AnchorCenter/createTeamBox/funBox/rankImg")->spriteName(), "RankIcon_2");
  EXPECT_EQ(textAt("RaidTeamWin/AnchorCenter/createTeamBox/funBox/raidRewardNumLab"), "40");
  tap("RaidTeamWin/AnchorCenter/createTeamBox/funBox/chooseBt");
  EXPECT_EQ(Common::raidId, 22);

  open<RaidRoomWin>();
  auto host = user(Common::userId, true, 0, 2);
  host->hero_list.insert(0, nullptr);
  receive(recv_get_room_info_list{.user_list = {nullptr, host}});
  EXPECT_EQ(textAt("RaidRoomWin/AnchorCenter/teamLeaderBox/infoBox/battlePointNumLab"), "300");
  receive(recv_ref_room_user_info{{nullptr, user(7, false, 2, 5)}});
  EXPECT_TRUE(isShown("RaidRoomWin/AnchorBottomRight/startBt"));
  receive(recv_get_room_please_user_list{.user_list = {nullptr, makeRef(proto_user_convey_info{.user_id = 7})}});
  EXPECT_EQ(at("RaidRoomWin/AnchorCenter/inviteBox/inviteListBox/inviteListGridBox/inviteList")->childCount(), 1);
}

// The level buttons of the create box give out only when pressed past the end, and each press frees the other one.
TEST_F(RaidWindowsTest, ALevelButtonGivesOutPastTheEnd) {
  open<RaidTeamWin>();
  const auto level = [](int id, int hard) {
    return makeRef(proto_index_fb_info{.id = id, .fb_type_id = 21, .hard = static_cast<std::int8_t>(hard)});
  };
  const int now = Common::userVo->system_time;
  receive(recv_get_team_hall_info{.fb_type_list = {makeRef(proto_index_fb_type_info{
                                      .fb_type_id = 21, .begin_time = now - 60, .end_time = now + 60})},
                                  .double_num = 1});
  tap("RaidTeamWin/AnchorBottomRight/createTeamBt");
  receive(recv_get_fb_hard_list{.hard_list = {level(21, 1), level(22, 2)}});
  const std::string box = "RaidTeamWin/AnchorCenter/createTeamBox/funBox/";
  const auto enabled = [&](const char* button) { return at<Button>(box + button)->enabled(); };
  const struct {
    const char* press;
    const char* name;
    bool isAddOn, isReduceOn;
  } steps[] = {{"addBt", "Regular", true, true},
               {"addBt", "Regular", false, true},
               {"reduceBt", "Recruit", true, true},
               {"reduceBt", "Recruit", true, false},
               {"addBt", "Regular", true, true}};
  EXPECT_FALSE(enabled("reduceBt"));
  for (const auto& step : steps) {
    tap(box + step.press);
    EXPECT_EQ(textAt(box + "rankLab"), step.name) << step.press;
    EXPECT_EQ(enabled("addBt"), step.isAddOn) << step.press;
    EXPECT_EQ(enabled("reduceBt"), step.isReduceOn) << step.press;
  }
}

// The host's seat carries its caption above the portrait without lowering it below the members' portraits.
TEST_F(RaidWindowsTest, TheHostsSeatLinesUpWithTheMembers) {
  roomWithHost({user(7, false, 2, 5)});
  const auto top = [this](const std::string& seat) {
    return at("RaidRoomWin/AnchorCenter/" + seat + "/infoBox/headImg")->screenBox().min.y;
  };
  EXPECT_FLOAT_EQ(top("teamLeaderBox"), top("playerList/playerBox2"));
}

// A level for three shows two open seats and two closed ones, and the raid cannot start while a seated member is not
// ready; a member who is not ready leaves at once.
TEST_F(RaidWindowsTest, SeatsFollowTheLevelAndStartWaitsForTheReady) {
  auto& room = open<RaidRoomWin>();
  receive(recv_get_room_info_list{.user_list = {user(Common::userId, true, 0, 5), user(7, false, 2, 5)},
                                  .fb_info = makeRef(proto_index_fb_info{
                                      .id = 21, .fb_type_id = 21, .hard = 1, .min_member = 2, .max_member = 3})});
  const auto seat = [](int n, const char* part) {
    return concat("RaidRoomWin/AnchorCenter/playerList/playerBox", n, "/", part);
  };
  EXPECT_TRUE(isShown(seat(3, "waitTips")));
  EXPECT_TRUE(isShown(seat(4, "closeTips")));
  EXPECT_TRUE(isShown(seat(5, "closeTips")));
  const auto start = at<Button>("RaidRoomWin/AnchorBottomRight/startBt");
  EXPECT_FALSE(start->enabled());
  auto ready = user(7, false, 2, 5);
  ready->is_ok = true;
  receive(recv_ref_room_user_info{{ready}});
  EXPECT_TRUE(start->enabled());
  EXPECT_EQ(room.needScore, 0);
}

TEST_F(RaidWindowsTest, AMemberWhoIsNotReadyLeavesWithoutBeingAsked) {
  open<RaidRoomWin>();
  receive(recv_get_room_info_list{.user_list = {user(7, true, 0, 5), user(Common::userId, false, 2, 5)},
                                  .fb_info = makeRef(proto_index_fb_info{
                                      .id = 21, .fb_type_id = 21, .hard = 1, .min_member = 2, .max_member = 3})});
  wait(1);  // The pointing hand settles on the ready button.
  takeSentMessages();
  tap("RaidRoomWin/AnchorTopLeft/closeBt");
  const auto leaving = takeSent<send_room_out_member>();
  ASSERT_TRUE(leaving);
  EXPECT_FALSE(leaving->is_trusteeship);
  EXPECT_EQ(question(), "");
}

}  // namespace
}  // namespace pelundo
