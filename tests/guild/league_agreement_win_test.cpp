/*
 * Checks how the guild agreement window sorts server data into agreement rows and invitations, and
 * what its buttons send. The fixture opens it for a post that may act and feeds in a full list;
 * later pushes then add, end or keep single agreements by id. Two frames are run after the lists
 * arrive, before their rows are counted or tapped. The last test takes the post's power away while
 * a box is open.
 */
#include "guild/league_agreement_win.h"

#include "app/common.h"
#include "app/constants/guild.h"
#include "guild/feature.h"
#include "harness/client_test.h"
#include "protocol/200_main.h"
#include "texts/app/rules.h"

namespace pelundo {
namespace {

constexpr std::string_view kRows = "LeagueAgreementWin/agreementListBox/agreementListGridBox/agreementList";
constexpr std::string_view kInviting = "LeagueAgreementWin/invitedBox/leagueListBox/leagueListGridBox/leagueList";

struct LeagueAgreementWinTest : ClientTest {
  LeagueAgreementWinTest() : ClientTest({registerGuild}) {}

  // The tests tell agreements apart by state: 1 and 2 give a row in the main list, while 3 is an
  // invitation, shown in the invited box instead. The end time is absolute, so callers add to the
  // player's system_time; the push test also passes 0 and -1 for agreements that must not show.
  static Ref<proto_guild_agreement_info> agreement(std::int64_t id, int state, int end) {
    return makeRef(proto_guild_agreement_info{.id = id,
                                              .tshort_guild_info = makeRef<proto_short_guild_info>(),
                                              .end_time = end,
                                              .agreement_id_list = {2},
                                              .state = static_cast<std::int8_t>(state)});
  }

  // Guild and post are set before the window opens. Tests that need a weaker post change it
  // afterwards by a push.
  void openWith(List<Ref<proto_guild_agreement_info>> agreements) {
    Common::userVo->short_guild_info->guild_id = 5;
    Common::userVo->guild_post = LeaguePost::Head;
    open<LeagueAgreementWin>();
    receive(recv_get_guild_agreement_list{.guild_agreement_tlist = std::move(agreements)});
    frames(2);
  }

  int rows() const { return rowsOf<ItemLeagueAgreementWinAgreementList>(*at(kRows)).size(); }
};

TEST_F(LeagueAgreementWinTest, AnInvitationPushedWhileOpenCanBeAnsweredAndHasNoRow) {
  const int later = Common::userVo->system_time + 3600;
  openWith({agreement(1, 1, later)});
  // The push carries agreement 2 alone, and agreement 1 keeps its row: a push is merged into the
  // held list and does not replace it.
  receive(recv_ref_guild_agreement_list{.guild_agreement_list = {agreement(2, 3, later)}});
  frames(2);
  EXPECT_EQ(rows(), 1);
  tap("LeagueAgreementWin/invitedBt");
  EXPECT_TRUE(isShown("LeagueAgreementWin/invitedBox"));
  EXPECT_EQ(rowsOf<ItemLeagueAgreementWinLeagueList>(*at(kInviting)).size(), 1);

  tap("LeagueAgreementWin/invitedBox/acceptBt");
  const auto sent = takeSent<send_guild_agreement_answer>();
  EXPECT_EQ(sent->id, 2);
  EXPECT_TRUE(sent->is_ok);
  // No server reply is fed in after the answer, so the box has to close on the tap itself.
  frames(2);
  EXPECT_FALSE(isShown("LeagueAgreementWin/invitedBox"));
}

TEST_F(LeagueAgreementWinTest, PushesAddEndAndKeepRowsByTheirEndTimes) {
  const int later = Common::userVo->system_time + 3600;
  openWith({agreement(1, 1, later), agreement(2, 2, later)});
  // Starting from agreements 1 and 2, the end time of -1 removes 1, agreement 3 is new and is
  // added, and 4 is unknown with an end time of 0, so it gets no row. Agreement 2 is not mentioned
  // and stays, which leaves 2 and 3 in that order.
  receive(recv_ref_guild_agreement_list{
      .guild_agreement_list = {agreement(1, 1, -1), agreement(3, 1, later), agreement(4, 1, 0)}});
  frames(2);
  const auto shown = rowsOf<ItemLeagueAgreementWinAgreementList>(*at(kRows));
  // This must stop the test on a mismatch, since the next lines index both rows.
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0]->dataVo->id, 2);
  EXPECT_EQ(shown[1]->dataVo->id, 3);
  // The ended agreement has left the records too: the invited button finds nothing to answer.
  tap("LeagueAgreementWin/invitedBt");
  EXPECT_FALSE(isShown("LeagueAgreementWin/invitedBox"));
}

// Agreements that the list or a push holds absent are left out; the rest still show, and a list of absent ones alone
// has none.
TEST_F(LeagueAgreementWinTest, AgreementsThatTheListsHoldAbsentAreLeftOut) {
  const int later = Common::userVo->system_time + 3600;
  openWith({nullptr, agreement(1, 1, later), nullptr});
  EXPECT_EQ(rows(), 1);
  EXPECT_FALSE(isShown("LeagueAgreementWin/noTips"));
  receive(recv_ref_guild_agreement_list{.guild_agreement_list = {nullptr, agreement(3, 1, later)}});
  frames(2);
  EXPECT_EQ(rows(), 2);
  // Unlike a push, the full list replaces what was held: agreements 1 and 3 had rows, yet a list
  // with nothing but an absent entry brings up noTips.
  receive(recv_get_guild_agreement_list{.guild_agreement_tlist = {nullptr}});
  EXPECT_TRUE(isShown("LeagueAgreementWin/noTips"));
}

// Guilds that the list of those to invite holds absent are left out; the rest still show.
TEST_F(LeagueAgreementWinTest, TheGuildsToInviteLeaveOutWhatTheListHoldsAbsent) {
  openWith({});
  tap("LeagueAgreementWin/invitationBt");
  receive(recv_get_agreement_guild_list{
      .guild_list = {nullptr, makeRef(proto_user_guild_info{.id = 7,
                                                            .short_guild_name = makeRef<proto_short_guild_name>(),
                                                            .short_user_name = makeRef<proto_short_user_name>()})}});
  frames(2);
  EXPECT_EQ(at("LeagueAgreementWin/invitationBox/invitationListBox/invitationListGridBox/invitationList")->childCount(),
            1);
  EXPECT_FALSE(isShown("LeagueAgreementWin/invitationBox/noTips"));
}

TEST_F(LeagueAgreementWinTest, APostThatLostThePowerWhileABoxIsOpenSendsNothing) {
  const int later = Common::userVo->system_time + 3600;
  openWith({agreement(1, 2, later), agreement(2, 3, later)});
  tap("LeagueAgreementWin/invitationBt");
  takeSent<send_get_agreement_guild_list>();
  receive(recv_get_agreement_guild_list{
      .guild_list = {makeRef(proto_user_guild_info{.id = 7,
                                                   .short_guild_name = makeRef<proto_short_guild_name>(),
                                                   .short_user_name = makeRef<proto_short_user_name>()})}});
  frames(2);
  // The same guild info is sent back, so the post is the one thing that changes. The row for guild
  // 7 was built while the post still had the power, so the check has to happen at the tap and not
  // when the box opens.
  receive(recv_ref_proto_short_guild_info{.short_guild_info = Common::userVo->short_guild_info,
                                          .guild_post = LeaguePost::Member});
  tap("LeagueAgreementWin/invitationBox/invitationListBox/invitationListGridBox/invitationList/"
      "ItemLeagueAgreementWinInvitationList/invitationBt");
  EXPECT_FALSE(takeSent<send_guild_agreement_invitation>());
  EXPECT_EQ(tip(), Inter(text::PostLacksPower, "Deputy, Leader, Steward"));
}

}  // namespace
}  // namespace pelundo
