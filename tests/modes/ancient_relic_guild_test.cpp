#include <gtest/gtest.h>

#include "app/constants/map.h"
#include "app/state/world.h"
#include "harness/client_test.h"
#include "modes/feature.h"
#include "modes/relic/ancient_relic_guild_win.h"
#include "modes/relic/ancient_relic_sys_win.h"
#include "protocol/194_event_huds.h"
#include "protocol/proto_ancient_member_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_short_user_name.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr char kRows[] = "AncientRelicGuildWin/memberListBox/memberGridBox/memberList";

struct RelicGuildTest : ClientTest {
  RelicGuildTest() : ClientTest({registerModes}) {}

  static Ref<proto_ancient_member_info> member(const char* name, int post, int power, int x, int y) {
    return makeRef(proto_ancient_member_info{
        .short_user_name =
            makeRef(proto_short_user_name{.is_no_key = true, .stored_user_name = name, .stored_user_nickname = name}),
        .power = power,
        .post = static_cast<std::int16_t>(post),
        .score = power / 10,
        .x = x,
        .y = y});
  }

  /// The overview as the HUD hands it on, the HUD being the owner of the relic's replies.
  void showGuild(const recv_get_ancient_guild_info& reply) {
    Common::mapAreaId = MapAreaId::AncientRelic;
    open<AncientRelicSysWin>();
    open<AncientRelicGuildWin>();
    EXPECT_TRUE(takeSent<send_get_ancient_guild_info>());
    receive(reply);
  }
  std::string rowText(int n, std::string_view label) const {
    return at(kRows)->children()[n - 1]->get<Label>(label)->plainText();
  }
};

// The shares are summed from the members, and what is left may be below zero when they exceed the guild's points; the
// rows keep the server's order, with each member's place in shown coordinates, 0,0 included, and a name that looks like
// mark-up reads as it stands.
TEST_F(RelicGuildTest, TheOverviewSumsTheSharesAndListsTheMembersInOrder) {
  showGuild({.user_list = {member("Nova Hale", 3, 20000, 7801, 3001), member("[FF0000]Kael", 2, 15000, 0, 0)},
             .power = 30000,
             .delivery_num = 2,
             .guild_info = makeRef(proto_short_guild_info{.is_no_key = true, .guild_icon_id = 7})});
  EXPECT_EQ(textAt("AncientRelicGuildWin/useNumLab"), "35,000");
  EXPECT_EQ(textAt("AncientRelicGuildWin/surplusNumLab"), "-5,000");
  EXPECT_EQ(textAt("AncientRelicGuildWin/haveNumLab"), "2");
  EXPECT_EQ(at<Sprite>("AncientRelicGuildWin/guildImg")->spriteName(), "league7");
  ASSERT_EQ(at(kRows)->children().size(), 2U);
  EXPECT_EQ(rowText(1, "nameLab"), "Nova Hale");
  EXPECT_EQ(rowText(1, "jobLab"), "Leader");
  EXPECT_EQ(rowText(1, "powerLab"), "20,000");
  EXPECT_EQ(rowText(1, "getNumLab"), "2,000");
  EXPECT_EQ(rowText(1, "positionBt/positionLab"), "40,16");
  EXPECT_EQ(rowText(2, "nameLab"), "[FF0000]Kael");
  EXPECT_EQ(rowText(2, "positionBt/positionLab"), "0,0");

  // A second overview replaces the rows.
  receive(recv_get_ancient_guild_info{.user_list = {member("Vega Marsh", 4, 0, 200, 200)}, .power = 30000});
  ASSERT_EQ(at(kRows)->children().size(), 1U);
  EXPECT_EQ(textAt("AncientRelicGuildWin/surplusNumLab"), "30,000");
}

// A member that the list holds absent shares nothing and has no row.
TEST_F(RelicGuildTest, AMemberThatTheListHoldsAbsentIsLeftOut) {
  showGuild({.user_list = {nullptr, member("Vega Marsh", 4, 2500, 200, 200)}, .power = 30000});
  ASSERT_EQ(at(kRows)->children().size(), 1U);
  EXPECT_EQ(rowText(1, "nameLab"), "Vega Marsh");
  EXPECT_EQ(textAt("AncientRelicGuildWin/useNumLab"), "2,500");
  EXPECT_EQ(textAt("AncientRelicGuildWin/surplusNumLab"), "27,500");
}

// A member's place takes the view there, in the relic's area, and closes the overview.
TEST_F(RelicGuildTest, AMembersPlaceMovesTheMapThere) {
  showGuild({.user_list = {member("Nova Hale", 3, 0, 13750, 3250)}, .power = 100});
  tap(*at(kRows)->children()[0]->get("positionBt"));
  frames(20);
  EXPECT_FALSE(Windows::isOpen("AncientRelicGuildWin"));
  EXPECT_EQ(Common::moveMapX, 13750);
  EXPECT_EQ(Common::moveMapY, 3250);
}

}  // namespace
}  // namespace pelundo
