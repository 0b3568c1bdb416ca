#include <gtest/gtest.h>

#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/contracts/map.h"
#include "app/names/guild.h"
#include "app/names/shop.h"
#include "app/names/war.h"
#include "app/rows.h"
#include "app/state/battle.h"
#include "app/state/build.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/time_formats.h"
#include "config/texts.h"
#include "harness/client_test.h"
#include "harness/fake_window.h"
#include "protocol/147_active_center.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "shop/activity/active_center_win.h"
#include "shop/feature.h"
#include "texts/app/units.h"
#include "texts/modes/raid_teams.h"
#include "texts/quests/task_win.h"
#include "texts/shop/active_center_win.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr std::string_view kList =
    "ActiveCenterWin/AnchorTopLeft/activeCenterListBox/activeCenterGridBox/activeCenterList";
constexpr std::string_view kCentre = "ActiveCenterWin/AnchorCenter";
constexpr std::string_view kGotoBt = "ActiveCenterWin/AnchorCenter/enterList/gotoBt";

struct ActiveCenterWinTest : ClientTest {
  ActiveCenterWinTest() : ClientTest({registerShop}) {}

  /// An event of `type` that begins `toStart` seconds from now and lasts `length` seconds.
  static Ref<proto_active_remind_type_info> event(int id, int type, int toStart, int length) {
    const int now = static_cast<int>(Common::userVo->system_time);
    return makeRef(proto_active_remind_type_info{
        .id = id, .type = type, .begin_time = now + toStart, .end_time = now + toStart + length});
  }

  ActiveCenterWin& openWith(List<Ref<proto_active_remind_type_info>> events) {
    Common::activeList = std::move(events);
    return open<ActiveCenterWin>();
  }

  List<int> shownIds() {
    List<int> ids;
    for (const auto& row : rowsOf<ItemActiveCenterList>(*at(kList))) ids.push_back(row->dataVo->id);
    return ids;
  }

  /// The row at this place of the list, from 1.
  ItemActiveCenterList& rowAt(int index) { return *rowsOf<ItemActiveCenterList>(*at(kList))[index - 1]; }
  std::string row(int index, std::string_view child) { return rowAt(index).get<Label>(child)->text(); }
  Color timeColor(int index) { return rowAt(index).get<Label>("activeTimeLab")->color; }
};

TEST(ActiveCenterText, DaysAndDurations) {
  EXPECT_EQ(activeDays({0, 1, 2, 3, 4, 5, 6}), Inter(text::EveryDay));
  EXPECT_EQ(activeDays({1, 3}), "Mon, Wed");
  EXPECT_EQ(activeDays({7, 1, -1, 6}), "Mon, Sat") << "days outside the week";
  struct Case {
    int openMin;
    int begin;
    int end;
    std::string shown;
  };
  for (const Case& each : {Case{0, 1000, 4600, IncClass::minuteToTime(60)},
                           Case{1439, 0, 0, IncClass::minuteToTime(1439)}, Case{2880, 0, 0, "2d"},
                           Case{2160, 0, 0, "1.5d"}, Case{1440, 0, 0, "1d"}, Case{0, 0, 86400 * 3 + 3600, "3.0d"}}) {
    const proto_active_remind_type_info event{.open_min = each.openMin, .begin_time = each.begin, .end_time = each.end};
    EXPECT_EQ(activeDuration(event), each.shown) << each.openMin << " " << each.begin << "-" << each.end;
  }
}

// The days, the hour and the length read as words apart, the length in blue.
TEST_F(ActiveCenterWinTest, TimeLineSpacesItsParts) {
  auto shown = event(1, 9, 3600, 600);
  shown->open_week = {1, 3, 6};
  shown->open_begin_time = "23:16";
  shown->open_min = 90;
  openWith({shown});
  EXPECT_EQ(textAt(concat(kCentre, "/infoListBox/infoGridBox/timeLab")),
            "Mon, Wed, Sat (23:16) [5CA6DE]Duration (1 h 30 min)[-]");
}

// Running events stand first, the last of them on top; the rest follow in list order, and a server's closing is not
// an event to go to.
TEST_F(ActiveCenterWinTest, RunningEventsFirstInReverseOrder) {
  openWith({event(1, 2, 300, 600), event(2, 6, -60, 600), event(3, 13, -30, 600), event(4, 21, -10, 600),
            event(5, 9, 3600, 600)});
  EXPECT_EQ(shownIds(), (List<int>{3, 2, 1, 5}));
  EXPECT_EQ(textAt(concat(kCentre, "/activeNameLab")), "Camp War") << "the top row is shown";
  EXPECT_TRUE(rowAt(1).get("chooseImg")->active());
  EXPECT_FALSE(rowAt(2).get("chooseImg")->active());
}

TEST_F(ActiveCenterWinTest, RanksShowOneBelowAndHideFromZero) {
  auto ranked = event(1, 13, -30, 600);
  ranked->min_rank = 1;
  ranked->max_rank = 10;
  auto open = event(2, 6, -30, 600);
  openWith({open, ranked});
  EXPECT_EQ(textAt(concat(kCentre, "/rankLab")), "0~9");
  tap(rowAt(2).node());
  EXPECT_FALSE(isShown(concat(kCentre, "/rankLab")));
}

// A countdown that ends draws its row afresh: a start leads to the count to the end, an end to the closed state.
TEST_F(ActiveCenterWinTest, CountdownsEndAndRedrawTheirRow) {
  openWith({event(1, 2, -590, 600), event(2, 9, 120, 600), event(3, 10, 45, 600)});
  EXPECT_EQ(row(1, "activeTimeLab"), Inter(text::EventEndsIn, "00:00:10"));
  EXPECT_EQ(timeColor(1), ColorType::GreenColor);
  EXPECT_EQ(row(2, "activeTimeLab"), Inter(text::RaidOpensIn, "00:02:00"));
  EXPECT_EQ(row(3, "stateLab"), Inter(text::NotOpenYet)) << "opens within the minute";
  EXPECT_EQ(row(3, "activeTimeLab"), "Opens within a minute") << "no countdown, but no blank line either";
  EXPECT_EQ(timeColor(3), ColorType::RedColor);

  wait(10.5);
  EXPECT_EQ(row(1, "activeTimeLab"), "--:--:--");
  EXPECT_EQ(row(1, "stateLab"), Inter(text::NotOpenYet));
  EXPECT_EQ(timeColor(1), ColorType::RedColor);
  wait(10);
  EXPECT_EQ(row(1, "activeTimeLab"), "--:--:--") << "an ended event counts no further";

  wait(30);
  EXPECT_EQ(row(3, "stateLab"), Inter(text::RaidOpenNow)) << "the event that opened within the minute wakes";
  EXPECT_EQ(row(3, "activeTimeLab").substr(0, Inter(text::EventEndsIn, "").size()), Inter(text::EventEndsIn, ""));
  wait(75);
  EXPECT_EQ(row(2, "stateLab"), Inter(text::RaidOpenNow));
  EXPECT_EQ(row(2, "activeTimeLab").substr(0, Inter(text::EventEndsIn, "00:09:5").size()),
            Inter(text::EventEndsIn, "00:09:5"));
}

// The hunt goes to its area once the server names one, and else to the dispatch window with its battle type.
TEST_F(ActiveCenterWinTest, HuntGoesToItsAreaOrIntoBattle) {
  registerFake<WinName::WarWin>();
  openWith({event(7, 2, -60, 600)});
  ASSERT_TRUE(takeSent<send_get_active_remind_type_info>());
  Common::battleTypeClient = 1;
  tap(kGotoBt);
  wait(1);
  EXPECT_EQ(Common::battleTypeClient, BattleType::BossCross);
  EXPECT_TRUE(Windows::isOpen(WinName::WarWin));
  EXPECT_FALSE(Windows::isOpen(WinName::ActiveCenterWin));
  Windows::close(WinName::WarWin);

  openWith({event(7, 2, -60, 600)});
  receive(recv_get_active_remind_type_info{.id = 99, .area_id = 3});
  receive(recv_get_active_remind_type_info{.id = 7, .area_id = 5});
  EXPECT_EQ(ActiveCenterWin::Instance->nowItem->_areaId, 5);
  tap(kGotoBt);
  EXPECT_EQ(Common::mapAreaId, 5);
}

// The relic's go button waits for its area, and runs only while the event runs; outside a guild it asks to join one.
TEST_F(ActiveCenterWinTest, RelicWaitsForItsAreaAndAGuild) {
  registerFake<WinName::WarWin>();
  registerFake<WinName::JoinLeagueWin>();
  Common::userVo->short_guild_info->guild_id = 0;
  openWith({event(8, 17, -60, 600)});
  EXPECT_TRUE(isShown(concat(kCentre, "/enterList/guildSetBt")));
  EXPECT_FALSE(at<Button>(kGotoBt)->enabled());
  receive(recv_get_active_remind_type_info{.id = 8});
  ASSERT_TRUE(at<Button>(kGotoBt)->enabled());
  tap(kGotoBt);
  EXPECT_NE(question().find(Inter(text::JoinGuildFirst)), std::string::npos);
}

}  // namespace
}  // namespace pelundo
