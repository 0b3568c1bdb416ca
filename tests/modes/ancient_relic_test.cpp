#include "app/names.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "harness/client_test.h"
#include "harness/fake_features.h"
#include "modes/feature.h"
#include "modes/relic/ancient_relic_ready_win.h"
#include "protocol/193_relic_sign_up.h"
#include "protocol/proto_active_remind_type_info.h"
#include "protocol/proto_ancient_member_info.h"
#include "protocol/proto_user_info.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr char kRows[] = "AncientRelicReadyWin/memberBox/memberGridBox/memberList";
constexpr int kNow = 1'000'000;

struct ReadyRoomTest : ClientTest {
  ReadyRoomTest() : ClientTest({registerModes}) {}

  static Ref<proto_ancient_member_info> member(std::int64_t id, int power, int post = 1) {
    return makeRef(proto_ancient_member_info{.user_id = id, .power = power, .post = static_cast<std::int16_t>(post)});
  }

  /// Opens the room as a player of `post`, with the relic event from `begin` to `end`, and fills it.
  AncientRelicReadyWin& openRoom(int post, int begin, int end, const recv_get_ancient_member_list& list) {
    Common::userVo->guild_post = post;
    Common::userVo->system_time = kNow;
    Common::activeList = {makeRef(proto_active_remind_type_info{.type = 17, .begin_time = begin, .end_time = end})};
    auto& room = open<AncientRelicReadyWin>();
    takeSent<send_get_ancient_member_list>();
    receive(list);
    return room;
  }

  static recv_get_ancient_member_list twoMembers() {
    return {
        .user_list = {member(7, 10000), member(8, 3000)}, .power = 16000, .block_id_list = {1, 2, 4}, .block_id = 2};
  }

  Node& row(int n) const { return *at(kRows)->children()[n - 1]; }
  std::string rowText(int n, std::string_view label) const { return row(n).get<Label>(label)->text(); }
  bool rowShows(int n, std::string_view control) const { return row(n).get(control)->activeInTree(); }
};

// The leader moves a share by 5000 at a time: a rise stops at what is still free, a cut at 0; the row waits for the
// server's push, which then redraws it and the totals.
TEST_F(ReadyRoomTest, SharesMoveByStepsWithinWhatIsFree) {
  openRoom(3, kNow + 60, kNow + 600, twoMembers());
  EXPECT_EQ(textAt("AncientRelicReadyWin/setBox/surplusNumLab"), "3,000");
  const struct {
    int row;
    const char* button;
    std::int64_t user;
    int asked;
  } cases[] = {{1, "addBt", 7, 13000}, {1, "rdsBt", 7, 5000}, {2, "addBt", 8, 6000}, {2, "rdsBt", 8, 0}};
  for (const auto& each : cases) {
    tap(*row(each.row).get(each.button));
    const auto sent = takeSent<send_set_ancient_user_power>();
    ASSERT_TRUE(sent) << each.button;
    EXPECT_EQ(sent->user_id, each.user);
    EXPECT_EQ(sent->power, each.asked) << each.row << each.button;
  }
  EXPECT_EQ(rowText(1, "numLab"), "10,000");

  receive(recv_ref_ancient_member_info{.user_id = 8, .power = 0});
  EXPECT_EQ(rowText(2, "numLab"), "-");
  EXPECT_EQ(textAt("AncientRelicReadyWin/setBox/useNumLab"), "10,000");
  EXPECT_EQ(textAt("AncientRelicReadyWin/setBox/surplusNumLab"), "6,000");
  // A push for nobody in the list, or with no block, changes neither rows nor the block.
  receive(recv_ref_ancient_member_info{.user_id = 99, .power = 5000});
  EXPECT_EQ(at(kRows)->children().size(), 2U);
  EXPECT_EQ(textAt("AncientRelicReadyWin/setBox/useNumLab"), "10,000");
  EXPECT_EQ(textAt("AncientRelicReadyWin/setBox/areaNameLab"), "Broken Spires");
}

// The block steps by one between the first and last id offered, and every arrow tap is sent, also at an end; a post
// without the right sends nothing.
TEST_F(ReadyRoomTest, TheStartBlockStepsByOneAndIsAlwaysSent) {
  openRoom(2, kNow + 60, kNow + 600, twoMembers());
  const struct {
    const char* arrow;
    int sent;
  } taps[] = {{"rightBt", 3}, {"rightBt", 4}, {"rightBt", 4}, {"leftBt", 3},
              {"leftBt", 2},  {"leftBt", 1},  {"leftBt", 1}};
  for (const auto& each : taps) {
    tap(concat("AncientRelicReadyWin/setBox/", each.arrow));
    const auto sent = takeSent<send_set_ancient_area_block>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->block_id, each.sent);
  }
  EXPECT_EQ(textAt("AncientRelicReadyWin/setBox/areaNameLab"), "Outer Ring");
  receive(recv_ref_ancient_member_info{.block_id = 3});
  EXPECT_EQ(textAt("AncientRelicReadyWin/setBox/areaNameLab"), "Silent Foundry");

  Common::userVo->guild_post = 1;
  tap("AncientRelicReadyWin/setBox/rightBt");
  EXPECT_FALSE(takeSent<send_set_ancient_area_block>());
}

// Once the event runs, strictly inside its hours, the arrows and the share buttons are gone; in the very second of its
// start or end it does not run. Only the leader shares; closing tells the server once.
TEST_F(ReadyRoomTest, TheRunningEventAndThePostDecideWhatCanChange) {
  const struct {
    int post, begin, end;
    bool arrows, shares;
  } cases[] = {{3, kNow - 1, kNow + 1, false, false},
               {3, kNow, kNow + 600, true, true},
               {3, kNow - 600, kNow, true, true},
               {2, kNow + 60, kNow + 600, true, false}};
  for (const auto& each : cases) {
    openRoom(each.post, each.begin, each.end, twoMembers());
    EXPECT_EQ(isShown("AncientRelicReadyWin/setBox/leftBt"), each.arrows) << each.begin;
    EXPECT_EQ(rowShows(1, "addBt"), each.shares) << each.begin;
    EXPECT_EQ(rowShows(2, "rdsBt"), each.shares) << each.begin;
    at("AncientRelicReadyWin")->component<AncientRelicReadyWin>()->closeWin();
    frames(30);
    EXPECT_TRUE(takeSent<send_out_ancient>());
    EXPECT_FALSE(takeSent<send_out_ancient>());
  }
}

TEST_F(ReadyRoomTest, AnEmptyListSaysSo) {
  openRoom(3, kNow + 60, kNow + 600, {.power = 5000});
  EXPECT_TRUE(isShown("AncientRelicReadyWin/noMemberTips"));
  EXPECT_EQ(at(kRows)->children().size(), 0U);
  // With no block offered the set-up box keeps what it had.
  EXPECT_EQ(textAt("AncientRelicReadyWin/setBox/maxNumLab"), "0");
}

// Members that the list holds absent share nothing and have no row; a list of none but absent ones says it is empty.
TEST_F(ReadyRoomTest, MembersThatTheListHoldsAbsentAreLeftOut) {
  openRoom(3, kNow + 60, kNow + 600,
           {.user_list = {nullptr, member(8, 3000)}, .power = 16000, .block_id_list = {1, 2, 4}, .block_id = 2});
  EXPECT_EQ(at(kRows)->children().size(), 1U);
  EXPECT_EQ(textAt("AncientRelicReadyWin/setBox/useNumLab"), "3,000");
  EXPECT_EQ(textAt("AncientRelicReadyWin/setBox/surplusNumLab"), "13,000");
  EXPECT_FALSE(isShown("AncientRelicReadyWin/noMemberTips"));
  receive(recv_get_ancient_member_list{.user_list = {nullptr}, .power = 16000});
  EXPECT_TRUE(isShown("AncientRelicReadyWin/noMemberTips"));
  EXPECT_EQ(at(kRows)->children().size(), 0U);
  receive(twoMembers());
  EXPECT_EQ(at(kRows)->children().size(), 2U);
  EXPECT_EQ(textAt("AncientRelicReadyWin/setBox/useNumLab"), "13,000");
}

// The room and the HUD find their widgets at zoom 1, then give the map the zoom the player had.
TEST_F(ReadyRoomTest, TheRoomAndTheHudAreMadeAtZoomOne) {
  registerFake<WinName::Map, ZoomingMapFake>();
  openFake<ZoomingMapFake>(WinName::Map);
  Common::mapSize = 2.5F;
  for (const char* window : {"AncientRelicReadyWin", "AncientRelicSysWin"}) {
    FakeWindow::takeCalls();
    openWindow(window);
    frames(4);
    EXPECT_EQ(FakeWindow::takeCalls(), (FakeWindow::Calls{"Map.mapChange 1", "Map.mapChange 2.5"})) << window;
    EXPECT_FLOAT_EQ(Common::mapSize, 2.5F);
  }
}

}  // namespace
}  // namespace pelundo
