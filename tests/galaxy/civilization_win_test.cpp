/*
 * Opens the civilization window, plays two server replies to it and reads the labels back by their
 * paths. The player's guild and post are set before the window opens, and each reply is given two
 * frames before its labels are checked.
 */
#include "galaxy/civilization/civilization_win.h"

#include "app/constants/guild.h"
#include "app/state/player.h"
#include "dispatch/feature.h"
#include "fleet/feature.h"
#include "galaxy/feature.h"
#include "harness/client_test.h"
#include "protocol/145_civilization.h"
#include "protocol/proto_civilization_type_info.h"
#include "protocol/proto_guild_up_member_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "ui/label.h"

namespace pelundo {
namespace {

struct CivilizationWinTest : ClientTest {
  CivilizationWinTest() : ClientTest({registerFleet, registerDispatch, registerGalaxy}) {}
};

// The experience, its sources and the members' shares are written with their thousands apart, as the guild's
// civilization is.
TEST_F(CivilizationWinTest, TheExperienceAndItsSharesKeepTheirThousandsApart) {
  Common::userVo->short_guild_info->guild_id = 5;
  Common::userVo->guild_post = LeaguePost::Head;
  open<CivilizationWin>();
  // Clears what the opening itself sent, as the test looks only at what the replies put on the
  // screen.
  takeSentMessages();
  receive(recv_get_civilization_type_list{
      .civilization_type_list = {makeRef(proto_civilization_type_info{.type = 1, .num = 12'480})},
      .max_exp = 25'000,
      .now_exp = 18'240});
  frames(2);
  EXPECT_EQ(textAt("CivilizationWin/AnchorCenter/mainBox/haveNumLab"), "18,240/25,000");
  EXPECT_EQ(textAt("CivilizationWin/AnchorCenter/mainBox/accessBox/accessListBox/accessListGridBox/accessList/"
                   "ItemCivilizationWinAccessBoxList/getNumLab"),
            "12,480");

  // This reply is built without a maximum. The 25,000 expected behind the member's share is the
  // max_exp of the list received before it, so the two replies must keep this order.
  receive(recv_look_guild_up_info{
      .user_list = {makeRef(proto_guild_up_member_info{
          .user_id = 900, .now_exp = 9'600, .short_user_name = makeRef<proto_short_user_name>()})}});
  frames(2);
  EXPECT_EQ(textAt("CivilizationWin/AnchorCenter/nextBox/memberBox/memberListBox/memberListGridBox/memberList/"
                   "ItemCivilizationWinMemberList/civilizationNumLab"),
            "9,600/25,000");
}

}  // namespace
}  // namespace pelundo
