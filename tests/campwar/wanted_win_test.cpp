/*
 * Checks that WantedWin copes with replies whose records are absent, by feeding it a full reply
 * first and sparse ones after.
 */
#include "campwar/wanted/wanted_win.h"
#include "app/common.h"
#include "campwar/feature.h"
#include "config/texts.h"
#include "harness/client_test.h"
#include "protocol/183_wanted.h"
#include "protocol/proto_counter_info.h"
#include "protocol/proto_user_info.h"
#include "protocol/proto_user_wanted_info.h"
#include "texts/campwar/wanted_win.h"
#include "ui/button.h"

namespace pelundo {
namespace {

constexpr std::string_view kUses = "WantedWin/buyBt/tipsLab";
constexpr std::string_view kRows = "WantedWin/wantedListBox/wantedListGridBox/wantedList";

struct WantedWinTest : ClientTest {
  WantedWinTest() : ClientTest({registerCampWar}) {}
};

// A server may leave a record out: the window goes on with the counter of uses that it knew, and the rows that came.
TEST_F(WantedWinTest, RepliesWithoutTheirRecordsKeepWhatTheWindowKnew) {
  Common::userVo->wanted_num = 40;
  open<WantedWin>();
  receive(recv_get_wanted_info{.counter_info = makeRef(proto_counter_info{.last_time = 2, .now_num = 1, .max_num = 3}),
                               .need_money = 20,
                               .del_money = 10});
  EXPECT_EQ(textAt(kUses), Inter(text::WantedPayTip, -10, "2/3"));

  receive(recv_get_wanted_info{.need_money = 30, .del_money = 15});
  // This reply has no record either. The wait and the call of refreshData make the window redraw,
  // so that the old counter is seen to survive both replies.
  receive(recv_del_wanted_num{});
  wait(4);
  at<WantedWin>("WantedWin")->refreshData();
  // The price follows the newer reply, from -10 to -15, while 2/3 is still from the first one.
  EXPECT_EQ(textAt(kUses), Inter(text::WantedPayTip, -15, "2/3"));
  EXPECT_TRUE(at<Button>("WantedWin/buyBt")->enabled());

  receive(recv_get_wanted_user_list{
      .user_list = {nullptr, makeRef(proto_user_wanted_info{.user_id = 7, .wanted_num = 300}), nullptr}});
  // One of the three entries is real, so the absent ones get no row.
  EXPECT_EQ(at(kRows)->childCount(), 1);
}

}  // namespace
}  // namespace pelundo
