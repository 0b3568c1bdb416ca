/*
 * Drives the guild joining window through a test client: the fixture opens it with a given guild
 * list, then the tests tap nodes, feed in server replies and check tips, labels and sent messages.
 * Sent requests are taken by type, so the opening one is cleared before the list arrives. One test
 * skips the window and calls the name and code limiters directly.
 */
#include "guild/join_league_win.h"
#include "app/common.h"
#include "guild/feature.h"
#include "harness/client_test.h"
#include "texts/guild/join_league_win.h"
#include "texts/results/guild.h"
#include "ui/button.h"
#include "ui/input.h"

namespace pelundo {
namespace {

const std::string kRight = "JoinLeagueWin/rightBox/";

struct JoinLeagueWinTest : ClientTest {
  JoinLeagueWinTest() : ClientTest({registerGuild}) {}

  static Ref<proto_user_guild_info> guild(std::int64_t id, int condition, int room) {
    return makeRef(proto_user_guild_info{.id = id,
                                         .short_guild_name = makeRef<proto_short_guild_name>(),
                                         .short_user_name = makeRef<proto_short_user_name>(),
                                         .condition = static_cast<std::int8_t>(condition),
                                         .max_civilization_num = room});
  }

  // Taking the list request here keeps it out of what a test takes later. The closing half second
  // also counts towards a cool-down given in the list.
  void openWith(recv_get_guild_list list) {
    Common::userVo->short_guild_info->guild_id = 0;
    Common::userVo->my_area_id = 2;
    Common::userVo->exp = 100;
    open<JoinLeagueWin>();
    takeSent<send_get_guild_list>();
    receive(list);
    wait(0.5);
  }
};

TEST_F(JoinLeagueWinTest, ARefusedApplicationCanBeMadeAgain) {
  openWith({.guild_list = {guild(7, 1, 500)}});
  tap(kRight + "applyBt");
  EXPECT_EQ(takeSent<send_app_join_guild>()->user_guild_id, 7);
  // No reply has come yet: the tap alone disables the button and changes its label, which the
  // refusal below has to undo.
  EXPECT_FALSE(at<Button>(kRight + "applyBt")->enabled());
  EXPECT_EQ(textAt(kRight + "applyBt/btLab"), Inter(text::GuildApplied));

  receive(recv_app_join_guild{.result = text::GuildFull});
  EXPECT_EQ(tip(), Inter(text::GuildFull));
  EXPECT_TRUE(at<Button>(kRight + "applyBt")->enabled());
  EXPECT_EQ(textAt(kRight + "applyBt/btLab"), Inter(text::GuildApply));
}

TEST_F(JoinLeagueWinTest, TheEndOfTheCoolDownBringsBackFoundingWithAnEmptyList) {
  openWith({.last_time = 2});
  EXPECT_FALSE(isShown("JoinLeagueWin/AnchorBottom/createBt"));
  EXPECT_TRUE(isShown("JoinLeagueWin/noTips"));
  // With the half second spent in openWith this makes 3.7 seconds, beyond the last_time of 2, and
  // no message arrives in between.
  wait(3.2);
  EXPECT_TRUE(isShown("JoinLeagueWin/AnchorBottom/createBt"));
}

TEST_F(JoinLeagueWinTest, NamesAndCodesKeepToTheirRules) {
  struct Case {
    std::string typed, name, code;
  };
  // Names stop at 21 bytes: the 22 letters a to v lose the v as a name but stay whole as a code.
  // The asterisk goes from both, while an underscore is dropped at the end of a code (NV*F_ gives
  // NVF) and kept inside one (AB_C).
  for (const Case& each :
       {Case{"Starward", "Starward", "Starward"},
        Case{"abcdefghijklmnopqrstu", "abcdefghijklmnopqrstu", "abcdefghijklmnopqrstu"},
        Case{"abcdefghijklmnopqrstuv", "abcdefghijklmnopqrstu", "abcdefghijklmnopqrstuv"}, Case{"NV*F_", "NVF_", "NVF"},
        Case{"AB_C", "AB_C", "AB_C"}, Case{"aaaaaaaaaaaaaaaaaaa\xC3\xA9", "aaaaaaaaaaaaaaaaaaa\xC3\xA9", ""}}) {
    EXPECT_EQ(limitGuildName(each.typed), each.name) << each.typed;
    if (!each.code.empty()) {
      EXPECT_EQ(limitGuildCode(each.typed), each.code) << each.typed;
    }
  }
  // The last character takes two bytes. After 19 letters it ends at byte 21 and fits; after 20 it
  // would end at byte 22, so it is dropped whole instead of being split.
  EXPECT_EQ(limitGuildName("aaaaaaaaaaaaaaaaaaaa\xC3\xA9"), "aaaaaaaaaaaaaaaaaaaa");
}

TEST_F(JoinLeagueWinTest, FoundingIsRefusedBeforeAnythingIsSent) {
  openWith({.guild_list = {guild(7, 0, 500)}, .need_game_money = 10});
  // 100 covers the 10 that founding needs, so the refusals below come from the name and the code.
  Common::userVo->game_money = 100;
  tap("JoinLeagueWin/AnchorBottom/createBt");
  tap("JoinLeagueWin/createLeagueBox/createBt");
  EXPECT_EQ(tip(), Inter(text::GuildNameEmpty));
  at<Input>("JoinLeagueWin/createLeagueBox/inputLeagueName")->setText("Nova");
  at<Input>("JoinLeagueWin/createLeagueBox/inputCodeName")->setText("NV");
  tap("JoinLeagueWin/createLeagueBox/createBt");
  EXPECT_EQ(tip(), Inter(text::GuildCodeLength));
  EXPECT_FALSE(takeSent<send_create_guild>());
}

// Guilds that the list and its refreshes hold absent are left out: the guild there is chosen and may be applied to.
TEST_F(JoinLeagueWinTest, GuildsThatTheListsHoldAbsentAreLeftOut) {
  openWith({.guild_list = {nullptr, guild(7, 1, 500)}});
  receive(recv_ref_guild_list{.guild_list = {nullptr}});
  EXPECT_TRUE(isShown(kRight + "applyBt"));
  EXPECT_FALSE(isShown("JoinLeagueWin/noTips"));
  tap(kRight + "applyBt");
  EXPECT_EQ(takeSent<send_app_join_guild>()->user_guild_id, 7);
}

}  // namespace
}  // namespace pelundo
