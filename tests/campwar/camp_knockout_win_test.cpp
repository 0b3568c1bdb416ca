/*
 * Opens the camp knockout window on made-up replies and checks what each phase of the contest
 * shows, what a tap sends and what it leaves in Common for the battle that follows. A test builds
 * a reply with phase, changes the fields it is about and gives it to openAt, which takes the
 * window's request off the sent messages and answers it. Later replies and pushes reach the open
 * window through receive. The player's post, guild and clock in Common are shared with the window
 * and decide what it offers. Tests with several cases close the window and wait before they open
 * the next.
 */
#include "campwar/knockout/camp_knockout_win.h"

#include "app/common.h"
#include "app/constants/guild.h"
#include "app/item_data.h"
#include "app/names/campwar.h"
#include "app/names/war.h"
#include "app/windows.h"
#include "campwar/feature.h"
#include "config/texts.h"
#include "harness/client_test.h"
#include "harness/fake_window.h"
#include "protocol/142_camp_knockout.h"
#include "protocol/proto_guild_member_sign_up_info.h"
#include "protocol/proto_guild_report_rig_info.h"
#include "protocol/proto_guild_sign_up_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_report_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_short_user_name.h"
#include "protocol/proto_user_info.h"
#include "texts/app/rules.h"
#include "texts/campwar/camp_knockout_win.h"
#include "texts/guild/fort.h"
#include "texts/results/fleets.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

// None of the other guilds here has this id, so a slot counts as the player's only where a test
// puts it there.
constexpr std::int64_t kMyGuild = 100501;
constexpr char kWin[] = "CampKnockoutWin/";

// The name is made from the id, so a label that reads G7 tells which guild filled it.
Ref<proto_short_guild_info> guild(std::int64_t id, int icon = 3) {
  return makeRef(proto_short_guild_info{.is_no_key = true,
                                        .guild_id = id,
                                        .stored_guild_name = concat("G", id),
                                        .guild_icon_id = icon,
                                        .server_language = "en"});
}

// A holder of 0 makes an empty slot, and a battle of 0 means that there is no fight to show. The
// guild's icon takes the slot's number. The round and whether the guild is still in matter to the
// bracket.
Ref<proto_guild_sign_up_info> slot(int posi, std::int64_t holder, int round = 1, bool isAlive = true,
                                   std::int64_t battleId = 0) {
  return makeRef(proto_guild_sign_up_info{.posi = static_cast<std::int8_t>(posi),
                                          .battle_id = battleId,
                                          .is_alive = isAlive,
                                          .round = static_cast<std::int8_t>(round),
                                          .def_short_guild_info = guild(holder, posi)});
}

/// Eight slots held by guilds 1 to 8, none of them the player's.
List<Ref<proto_guild_sign_up_info>> eightSlots() {
  List<Ref<proto_guild_sign_up_info>> slots;
  // Slot n lies at index n - 1, so a test that writes sign_up_list[5] replaces slot 6.
  for (int posi = 1; posi <= 8; ++posi) slots.push_back(slot(posi, posi));
  return slots;
}

// Without a ship the given power is dropped, and the captain must add nothing to a sum.
Ref<proto_hero_info> captain(int power, bool hasShip = true) {
  auto record = makeRef(proto_hero_info{.hero_id = 1, .hero_lv = 10});
  if (hasShip) record->user_rig_info = makeRef(proto_rig_info{.rig_id = 101, .power = power});
  return record;
}

struct CampKnockoutWinTest : ClientTest {
  CampKnockoutWinTest() : ClientTest({registerCampWar}) {}

  // The player starts as the head of a guild, so the post stands in the way of nothing until a
  // test lowers it. WarWin is a fake: the tests look at whether it opens and at what the tap set
  // in Common, not at its content.
  void SetUp() override {
    ClientTest::SetUp();
    registerFake<WinName::WarWin>();
    Common::userVo->world_camp_id = 1;
    Common::userVo->guild_post = LeaguePost::Head;
    Common::userVo->short_guild_info = guild(kMyGuild);
  }

  CampKnockoutWin& openAt(recv_get_world_camp_sign_up_list reply) {
    auto& window = open<CampKnockoutWin>();
    // Takes the opening request off the sent messages, so that a later count of the same request
    // starts from nothing.
    const auto asked = takeSent<send_get_world_camp_sign_up_list>();
    EXPECT_TRUE(asked);
    // An ASSERT returns without a value and cannot stand in a function that returns one, so this
    // condition keeps a missing request from being read.
    if (asked) {
      EXPECT_EQ(asked->world_camp_id, 1);
    }
    receive(reply);
    return window;
  }

  recv_get_world_camp_sign_up_list phase(int type, List<Ref<proto_guild_sign_up_info>> slots = eightSlots()) const {
    // The phase began 10 seconds ago and ends in 50, so it does not run out unless a test moves
    // the end or the clock. None of the 3 challenges is spent, and the guild is signed up.
    const int now = static_cast<int>(Common::userVo->system_time);
    return {.sign_up_list = slots,
            .active_remind_type_id = type,
            .begin_time = now - 10,
            .end_time = now + 50,
            .atk_num = 0,
            .atk_max_num = 3,
            .is_sign = true};
  }

  // These helpers put the window's name before the path. The functions at and tap want the whole
  // path, so the tests add kWin themselves there.
  bool shown(std::string_view path) const { return isShown(concat(kWin, path)); }
  std::string text(std::string_view path) const { return textAt(concat(kWin, path)); }
  std::string sprite(std::string_view path) const { return at<Sprite>(concat(kWin, path))->spriteName(); }
  // Takes the ids of all messages sent, not only those it counts, so a second call sees just what
  // was sent since the first.
  int sentCount(MessageId id) {
    int count = 0;
    for (const MessageId each : takeSentIds()) count += each == id;
    return count;
  }
};

constexpr char kSignButtons[] = "AnchorCenter/signBox/AnchorBottom/btList/";
// The row's number, counted from 1, follows directly: with "3/emptyBox" this becomes the path of
// the third row's empty box.
constexpr char kChallengeRow[] = "AnchorCenter/challengeBox/AnchorBottom/guildList/slot";
constexpr char kSupportRow[] = "AnchorCenter/supportBox/AnchorBottom/guildList/slot";
constexpr char kWar[] = "AnchorCenter/warBox/AnchorBottom/";

TEST_F(CampKnockoutWinTest, EachPhaseShowsItsPanelAndMarksItsName) {
  struct Case {
    int type;
    const char* panel;
    int stage;
  };
  const Case cases[] = {{22, "signBox", text::KnockoutStageSignUp},
                        {18, "challengeBox", text::KnockoutStageChallenge},
                        {19, "supportBox", text::KnockoutStageSupport},
                        {20, "warBox", text::KnockoutStageWar}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.panel);
    auto& window = openAt(phase(each.type));
    for (const char* panel : {"signBox", "challengeBox", "supportBox", "warBox"}) {
      // All four panels are asked about in each phase, so a second panel showing beside the right
      // one fails too.
      EXPECT_EQ(shown(concat("AnchorCenter/", panel)), panel == std::string_view(each.panel)) << panel;
    }
    const std::string stages = text("AnchorTopRight/stageLab");
    EXPECT_THAT(stages, testing::HasSubstr(concat("[E8CB57]", Inter(each.stage), "[-]")));
    // The first and the last place of the colour mark are the same, so exactly one stage name is
    // marked.
    EXPECT_EQ(stages.find("[E8CB57]"), stages.rfind("[E8CB57]"));
    window.closeWin();
    wait(1);
  }
}

TEST_F(CampKnockoutWinTest, NoEventTellsSoAndClosesTellingTheServer) {
  // Type 0 stands for no phase, even with eight slots in the list. The window closes by itself,
  // and the wait below lets the closing finish.
  openAt(phase(0));
  EXPECT_THAT(textsIn("TipWin"), testing::HasSubstr(Inter(text::FortNotAttackable)));
  EXPECT_TRUE(takeSent<send_out_guild_sign_up>());
  wait(1);
  EXPECT_FALSE(Windows::isOpen(WinName::CampKnockoutWin));
}

TEST_F(CampKnockoutWinTest, TheSignUpShowsTheFleetAndItsPowerWithoutShiplessCaptains) {
  auto reply = phase(22);
  // The sum is 1200 + 800 + 50 + 70 + 999 = 3119; the second captain has no ship. The reply
  // carries a team, so the panel offers to change the fleet and not to send a first one.
  reply.team_info = makeRef(proto_guild_member_sign_up_info{
      .hero_list = {captain(1200), captain(0, false), captain(800), captain(50), captain(70), captain(999)}});
  openAt(reply);
  EXPECT_EQ(text("AnchorCenter/signBox/AnchorBottom/adjustBox/allBattlePoint"), "3,119");
  EXPECT_FALSE(shown(concat(kSignButtons, "warBt")));
  EXPECT_TRUE(shown(concat(kSignButtons, "resetBt")));
}

// A successful sign-up makes the fleet the player's: the panel offers to change it from then on.
TEST_F(CampKnockoutWinTest, ASignUpSwapsTheButtons) {
  // phase sets no team_info, which stands for a player who has not signed up: the power is 0 and
  // warBt is offered.
  openAt(phase(22));
  EXPECT_EQ(text("AnchorCenter/signBox/AnchorBottom/adjustBox/allBattlePoint"), "0");
  EXPECT_TRUE(shown(concat(kSignButtons, "warBt")));
  EXPECT_FALSE(shown(concat(kSignButtons, "resetBt")));

  tap(concat(kWin, kSignButtons, "warBt"));
  EXPECT_EQ(Common::battleTypeClient, 34);
  // The result 0 means success, and the team that comes with it supplies the new power, without
  // another request for the list.
  receive(recv_guild_sign_up{.result = 0,
                             .team_info = makeRef(proto_guild_member_sign_up_info{.hero_list = {captain(4100)}})});
  EXPECT_FALSE(shown(concat(kSignButtons, "warBt")));
  EXPECT_TRUE(shown(concat(kSignButtons, "resetBt")));
  EXPECT_EQ(text("AnchorCenter/signBox/AnchorBottom/adjustBox/allBattlePoint"), "4,100");
}

// A guildmate's row adds the power of the captains that have a ship; a portrait that names no picture shows none.
TEST_F(CampKnockoutWinTest, TheGuildmatesListShowsEachOnesFirePower) {
  openAt(phase(22));
  tap(concat(kWin, kSignButtons, "memberBt"));
  // The tap asks the server for the list, and the fleet's box gives way before the reply is in.
  EXPECT_TRUE(takeSent<send_get_guild_sign_up_list>());
  EXPECT_FALSE(shown("AnchorCenter/signBox/AnchorBottom/adjustBox"));
  const auto name = makeRef(proto_short_user_name{
      .is_no_key = true, .stored_user_name = "[FF0000]Vega", .stored_user_nickname = "Vega", .server_language = "en"});
  receive(recv_get_guild_sign_up_list{
      {makeRef(proto_guild_member_sign_up_info{.short_user_name = name,
                                               .user_pic = "no such picture",
                                               .hero_list = {captain(700), captain(0, false), captain(45)}})}});
  EXPECT_TRUE(shown("AnchorCenter/memberBox"));
  const auto rows = at(concat(kWin, "AnchorCenter/memberBox/memberListBox/memberGridBox/memberList"))->children();
  ASSERT_EQ(rows.size(), 1U);
  // This is 700 + 45, with the captain without a ship left out. The name below is the stored name
  // with its colour code, not the nickname.
  EXPECT_EQ(rows[0]->get<Label>("battlePoint")->text(), "745");
  EXPECT_EQ(rows[0]->get<Label>("nameLab")->text(), "[FF0000]Vega");
  EXPECT_EQ(rows[0]->get<Sprite>("headImg")->spriteName(), "");

  // Opening the list hid the fleet's box, so closing it has to bring that box back.
  tap(concat(kWin, "AnchorCenter/memberBox/closeBt"));
  EXPECT_FALSE(shown("AnchorCenter/memberBox"));
  EXPECT_TRUE(shown("AnchorCenter/signBox/AnchorBottom/adjustBox"));
}

// Slots, guildmates and captains that the lists hold absent are left out; the rest still show and count.
TEST_F(CampKnockoutWinTest, ListsLeaveOutWhatTheyHoldAbsent) {
  auto slots = eightSlots();
  // The absent slot is added in front, which makes nine entries; the fleet's power must come out
  // all the same.
  slots.insert(0, nullptr);
  auto reply = phase(22, slots);
  reply.team_info = makeRef(proto_guild_member_sign_up_info{.hero_list = {nullptr, captain(1200)}});
  openAt(reply);
  EXPECT_EQ(text("AnchorCenter/signBox/AnchorBottom/adjustBox/allBattlePoint"), "1,200");
  tap(concat(kWin, kSignButtons, "memberBt"));
  receive(recv_get_guild_sign_up_list{
      {nullptr, makeRef(proto_guild_member_sign_up_info{.hero_list = {captain(700), nullptr}})}});
  const auto rows = at(concat(kWin, "AnchorCenter/memberBox/memberListBox/memberGridBox/memberList"))->children();
  // Two entries came, one of them absent, so a single row is right, and its 700 comes from the one
  // captain present.
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_EQ(rows[0]->get<Label>("battlePoint")->text(), "700");
}

// Each challenge and support row stands for the slot of its place in the list, which its number shows: an absent slot
// leaves its own row empty, and the next row shows and challenges the next slot.
TEST_F(CampKnockoutWinTest, ASlotAfterAnAbsentOneKeepsItsRow) {
  auto slots = eightSlots();
  // The absent slot takes the place of slot 1 and the list keeps its length. If the gap were
  // closed, G2 would move up to row 1 and a tap on row 2 would challenge slot 3.
  slots[0] = nullptr;
  openAt(phase(18, slots));
  EXPECT_TRUE(shown(concat(kChallengeRow, "1/emptyBox")));
  EXPECT_EQ(text(concat(kChallengeRow, "2/otherBox/guildNameLab")), "G2");
  tap(concat(kWin, kChallengeRow, "2/otherBox/battleBt"));
  tap("ConfirmWin/confirmBt");
  EXPECT_EQ(takeSent<send_world_camp_guild_sign_up>()->posi, 2);
  // A reply for another phase turns the open window over to the support rows, which must keep to
  // the same places.
  receive(phase(19, slots));
  EXPECT_EQ(text(concat(kSupportRow, "3/otherBox/guildNameLab")), "G3");
}

TEST_F(CampKnockoutWinTest, TheChallengeLineFollowsTheGuildsStanding) {
  struct Case {
    const char* what;
    bool isSigned;
    bool holds;
    std::string line;
    bool mayChallenge;
  };
  const Case cases[] = {
      {"not signed up", false, false, Inter(text::KnockoutNotSignedUp), false},
      {"holding a slot", true, true, Inter(text::KnockoutHoldingSlot), false},
      {"signed up, no slot", true, false, Inter(text::KnockoutChallengeInfo, "Deputy, Leader, General", 2), true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    auto reply = phase(18);
    reply.is_sign = each.isSigned;
    // One of the 3 challenges is spent, so the line for a guild that may challenge names the 2
    // that are left.
    reply.atk_num = 1;
    // Index 5 is slot 6, so the player's own box is looked for in row 6. The button is looked for
    // in row 1, another guild's slot, because the standing of the player's guild decides there
    // too.
    if (each.holds) reply.sign_up_list[5] = slot(6, kMyGuild);
    auto& window = openAt(reply);
    EXPECT_EQ(text("AnchorTop/infoLab"), each.line);
    EXPECT_EQ(shown(concat(kChallengeRow, "1/otherBox/battleBt")), each.mayChallenge);
    if (each.holds) {
      EXPECT_TRUE(shown(concat(kChallengeRow, "6/myBox")));
    }
    window.closeWin();
    wait(1);
  }
}

TEST_F(CampKnockoutWinTest, AShortListLeavesEmptyRowsAndALongOneIsCut) {
  // Slot 2 is in the list but has no holder, while rows 4 to 8 have no slot at all. Both kinds
  // must come out as empty rows.
  auto reply = phase(18, {slot(1, 11), slot(2, 0), slot(3, 13)});
  openAt(reply);
  EXPECT_EQ(text(concat(kChallengeRow, "1/otherBox/guildNameLab")), "G11");
  EXPECT_TRUE(shown(concat(kChallengeRow, "2/emptyBox")));
  EXPECT_FALSE(shown(concat(kChallengeRow, "2/otherBox")));
  EXPECT_TRUE(shown(concat(kChallengeRow, "8/emptyBox")));

  List<Ref<proto_guild_sign_up_info>> many = eightSlots();
  // The ninth slot has no row to go to, and row 8 must go on showing the eighth slot's guild.
  many.push_back(slot(9, 99));
  receive(phase(18, many));
  EXPECT_EQ(text(concat(kChallengeRow, "8/otherBox/guildNameLab")), "G8");
}

TEST_F(CampKnockoutWinTest, AChallengeNeedsThePowerAndAChallengeLeft) {
  // A tap is checked for the post first, then for challenges left, and only then raises its
  // question. A member is stopped at the first check although all 3 challenges are left, and
  // nothing may be sent.
  Common::userVo->guild_post = LeaguePost::Member;
  openAt(phase(18, {slot(1, 11), slot(2, 0)}));
  tap(concat(kWin, kChallengeRow, "1/otherBox/battleBt"));
  EXPECT_THAT(textsIn("WordTipWin"), testing::HasSubstr(Inter(text::PostLacksPower, "Deputy, Leader, General")));
  EXPECT_EQ(question(), "");
  EXPECT_FALSE(takeSent<send_world_camp_guild_sign_up>());

  Common::userVo->guild_post = LeaguePost::Head;
  // The post is enough now, but 3 of 3 challenges are spent, so the second check stops the tap.
  auto spent = phase(18, {slot(1, 11), slot(2, 0)});
  spent.atk_num = 3;
  receive(spent);
  tap(concat(kWin, kChallengeRow, "1/otherBox/battleBt"));
  EXPECT_THAT(textsIn("WordTipWin"), testing::HasSubstr(Inter(text::ArenaNoChallenges)));
  EXPECT_EQ(question(), "");

  receive(phase(18, {slot(1, 11), slot(2, 0)}));
  tap(concat(kWin, kChallengeRow, "1/otherBox/battleBt"));
  EXPECT_THAT(question(), testing::HasSubstr(Inter(text::KnockoutChallengeSlot)));
  tap("ConfirmWin/confirmBt");
  EXPECT_EQ(takeSent<send_world_camp_guild_sign_up>()->posi, 1);
  // The confirm window gets time to go before the next tap raises another question, the one for a
  // slot without a holder.
  wait(1);
  tap(concat(kWin, kChallengeRow, "2/emptyBox/battleBt"));
  EXPECT_THAT(question(), testing::HasSubstr(Inter(text::KnockoutTakeEmptySlot)));
}

// A slot that has been fought for shows its fight, whatever the player's post or challenges.
TEST_F(CampKnockoutWinTest, ASlotWithABattleShowsItWithoutAnyCheck) {
  Common::userVo->guild_post = LeaguePost::Member;
  // A member's post and 3 spent challenges would each stop a challenge, so the slot's battle has
  // to be looked at before either of them.
  auto reply = phase(18, {slot(1, 11, 1, true, 96001)});
  reply.atk_num = 3;
  openAt(reply);
  tap(concat(kWin, kChallengeRow, "1/otherBox/battleBt"));
  EXPECT_EQ(Common::battleTypeClient, 34);
  EXPECT_EQ(Common::openBattleType, 1);
  EXPECT_EQ(Common::battleId, 96001);
  EXPECT_FALSE(Common::isIndex);
  EXPECT_FALSE(takeSent<send_world_camp_guild_sign_up>());
}

TEST_F(CampKnockoutWinTest, TheSupportIsOfferedOnlyToAGuildWithoutASlotThatBacksNobody) {
  struct Case {
    const char* what;
    bool holds;
    std::int64_t supported;
    bool count, button;
  };
  const Case cases[] = {{"free to support", false, 0, false, true},
                        {"backing a guild", false, 4, true, false},
                        {"holding a slot", true, 0, true, false}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    auto reply = phase(19);
    reply.support_guild_id = each.supported;
    // The number is given in each case, because the label's text is checked even where the label
    // itself is hidden.
    reply.sign_up_list[0]->support_num = 37;
    // A guild that holds a slot itself may back nobody, so it sees the count where a free guild
    // sees the button.
    if (each.holds) reply.sign_up_list[7] = slot(8, kMyGuild);
    auto& window = openAt(reply);
    EXPECT_EQ(shown(concat(kSupportRow, "1/otherBox/numLab")), each.count);
    EXPECT_EQ(text(concat(kSupportRow, "1/otherBox/numLab")), Inter(text::KnockoutSupporters, 37));
    EXPECT_EQ(shown(concat(kSupportRow, "1/otherBox/supportBt")), each.button);
    EXPECT_EQ(shown(concat(kSupportRow, "4/otherBox/backedTag")), each.supported == 4);
    window.closeWin();
    wait(1);
  }
}

TEST_F(CampKnockoutWinTest, ASupportGoesThroughTheDispatchWindowAndAskesAgainOnSuccess) {
  openAt(phase(19));
  tap(concat(kWin, kSupportRow, "3/otherBox/supportBt"));
  EXPECT_THAT(question(), testing::HasSubstr(Inter(text::KnockoutSupportConfirm)));
  tap("ConfirmWin/confirmBt");
  // The confirmed question hands over through Common: the battle type and the slot's number are
  // set there for the window that opens.
  EXPECT_EQ(Common::battleTypeClient, 35);
  EXPECT_EQ(Common::battleCampKnockoutPosition, 3);
  EXPECT_TRUE(Windows::isOpen(WinName::WarWin));
  // The messages so far are thrown away, so that the counts below start from nothing. A result
  // other than 0 is a refusal and must not ask for the list again; a result of 0 asks once.
  takeSentIds();
  receive(recv_support_world_camp{.result = text::ArenaNoChallenges});
  EXPECT_EQ(sentCount(send_get_world_camp_sign_up_list::kId), 0);
  receive(recv_support_world_camp{.result = 0, .support_guild_id = 3});
  EXPECT_EQ(sentCount(send_get_world_camp_sign_up_list::kId), 1);
}

// A push changes the rows of the phase on screen, and only those whose slot it names.
TEST_F(CampKnockoutWinTest, APushRedrawsTheSlotsItNames) {
  openAt(phase(18));
  // Slot 3 loses its holder and slot 5 goes to the player's guild. Slot 4 lies between them but is
  // not named, so its row must keep G4.
  receive(recv_ref_world_camp_sign_up_list{{slot(3, 0), slot(5, kMyGuild)}});
  EXPECT_TRUE(shown(concat(kChallengeRow, "3/emptyBox")));
  EXPECT_TRUE(shown(concat(kChallengeRow, "5/myBox")));
  EXPECT_EQ(text(concat(kChallengeRow, "4/otherBox/guildNameLab")), "G4");

  // The window has moved on to the sign-up, where no challenge row shows, and the push for slot 4
  // must not bring one up.
  receive(phase(22));
  receive(recv_ref_world_camp_sign_up_list{{slot(4, 0)}});
  EXPECT_FALSE(shown(concat(kChallengeRow, "4/emptyBox")));
}

// A slot that the push holds absent is left out, and the slots after it are still redrawn.
TEST_F(CampKnockoutWinTest, APushLeavesOutTheSlotsItHoldsAbsent) {
  openAt(phase(18));
  // The absent slot comes first, so a loop that stopped at it would leave row 3 as it was.
  receive(recv_ref_world_camp_sign_up_list{{nullptr, slot(3, 0)}});
  EXPECT_TRUE(shown(concat(kChallengeRow, "3/emptyBox")));
  EXPECT_EQ(text(concat(kChallengeRow, "4/otherBox/guildNameLab")), "G4");
}

TEST_F(CampKnockoutWinTest, ARecordDrawsItsTwoGuildsAndItsReplay) {
  openAt(phase(18));
  const auto side = [](std::int64_t id) {
    // The icon takes the guild's id, which is why guild 7 is expected to show "league7".
    return makeRef(proto_guild_report_rig_info{.short_guild_info = guild(id, static_cast<int>(id))});
  };
  // In the first record 7200 seconds make the 2 hours of the expected age. Guild 7 won and stands
  // second in the list, so the right side shows the victory and the left side the defeat.
  receive(recv_world_camp_report_list{{
      makeRef(proto_report_info{.battle_id = 961002,
                                .win_guild_id = 7,
                                .time = static_cast<int>(Common::userVo->system_time) - 7200,
                                .guild_list = {side(6), side(7)},
                                .is_video = true,
                                .is_index = true}),
      makeRef(proto_report_info{.battle_id = 961003, .guild_list = {side(1), side(2), side(3)}}),
  }});
  EXPECT_TRUE(shown("AnchorCenter/battleRecordBox"));
  EXPECT_FALSE(shown("AnchorCenter/battleRecordBox/noTips"));
  const std::string list = "AnchorCenter/battleRecordBox/recordListBox/recordListGridBox/recordList/";
  const auto rows = at(concat(kWin, list))->children();
  // The record with three guilds gets a row as well; only its sides and its replay button are left
  // out.
  ASSERT_EQ(rows.size(), 2U);
  const auto& first = rows[0];
  EXPECT_EQ(first->get<Label>("numLab")->text(), Inter(6510, 961002));
  EXPECT_EQ(first->get<Label>("timeLab")->text(), Inter(361, 2));
  EXPECT_EQ(first->get<Label>("leftInfoBox/leagueNameLab")->text(), "G6");
  EXPECT_EQ(first->get<Sprite>("leftInfoBox/stateImg")->spriteName(), "BattleDefeat");
  EXPECT_EQ(first->get<Sprite>("rightInfoBox/stateImg")->spriteName(), "BattleVictory");
  EXPECT_EQ(first->get<Sprite>("rightInfoBox/leagueIcon")->spriteName(), "league7");
  EXPECT_TRUE(first->get("replayerBt")->active());
  // Three guilds are not drawn into the two sides.
  const auto& second = rows[1];
  EXPECT_NE(second->get<Label>("leftInfoBox/leagueNameLab")->text(), "G1");
  EXPECT_FALSE(second->get("replayerBt")->active());

  // An empty list takes the place of the two records, so the note that there are none has to come
  // up.
  receive(recv_world_camp_report_list{});
  EXPECT_TRUE(shown("AnchorCenter/battleRecordBox/noTips"));
}

// A record's age goes on with the game clock while the list stays open, where it kept the age it had when listed.
TEST_F(CampKnockoutWinTest, ARecordsAgeGoesOnWhileTheListIsOpen) {
  openAt(phase(18));
  // The clock is copied here, so the record's time and the later jump both count from the same
  // moment.
  const auto listed = Common::userVo->system_time;
  receive(recv_world_camp_report_list{{makeRef(proto_report_info{.battle_id = 961002, .time = listed - 7200})}});
  const auto age = [&] {
    return at(concat(kWin, "AnchorCenter/battleRecordBox/recordListBox/recordListGridBox/recordList"))
        ->child(0)
        ->get<Label>("timeLab")
        ->text();
  };
  EXPECT_EQ(age(), Inter(361, 2));
  // The record is now 7200 + 3600 = 10800 seconds old, which is 3 hours. No message comes in to
  // redraw the row, so the wait gives the window time to renew the age by itself.
  Common::userVo->system_time = listed + 3600;
  wait(1.5);
  EXPECT_EQ(age(), Inter(361, 3));
}

// Records that the list holds absent are left out, and a side held absent leaves its box as it is; a list of absent
// records alone has none to show.
TEST_F(CampKnockoutWinTest, RecordsLeaveOutWhatTheyHoldAbsent) {
  openAt(phase(18));
  const auto side = makeRef(proto_guild_report_rig_info{.short_guild_info = guild(7, 7)});
  // The record still has two sides by count, so it is drawn. Guild 7 is the second and must stand
  // on the right, not move up into the place of the absent one.
  receive(recv_world_camp_report_list{
      {nullptr, makeRef(proto_report_info{.battle_id = 961004, .win_guild_id = 7, .guild_list = {nullptr, side}})}});
  const auto rows =
      at(concat(kWin, "AnchorCenter/battleRecordBox/recordListBox/recordListGridBox/recordList"))->children();
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_EQ(rows[0]->get<Label>("rightInfoBox/leagueNameLab")->text(), "G7");
  EXPECT_EQ(rows[0]->get<Sprite>("rightInfoBox/stateImg")->spriteName(), "BattleVictory");
  EXPECT_FALSE(shown("AnchorCenter/battleRecordBox/noTips"));
  receive(recv_world_camp_report_list{{nullptr}});
  EXPECT_TRUE(shown("AnchorCenter/battleRecordBox/noTips"));
}

// The server's strings fill the war's line; those it leaves out are empty, and the bracket is drawn all the same.
TEST_F(CampKnockoutWinTest, TheWarLineTakesTooFewStringsAndTheBracketIsDrawn) {
  auto reply = phase(20);
  // The line has two gaps and gets one string. The second gap stays empty, which leaves two spaces
  // before "camp money" in the expected text.
  reply.eliminate_str = {"2000"};
  openAt(reply);
  EXPECT_EQ(text("AnchorTop/infoLab"),
            "The last guild standing wins 2000 fame for the camp, and  camp money for each of its members.");
  EXPECT_EQ(text(concat(kWar, "teamBox/slot1/nameLab")), "G1");
  EXPECT_TRUE(shown(concat(kWar, "teamBox/slot8/nameLab")));
}

// A phase whose end has passed is asked about again, but a server that has not moved on yet is asked once a second,
// not as fast as it answers.
TEST_F(CampKnockoutWinTest, APassedEndIsAskedAboutOnceASecond) {
  auto passed = phase(18);
  // The end lies 5 seconds back. openAt takes the opening request away, so the one counted after
  // three frames is the window asking again.
  passed.end_time = static_cast<int>(Common::userVo->system_time) - 5;
  openAt(passed);
  frames(3);
  EXPECT_EQ(sentCount(send_get_world_camp_sign_up_list::kId), 1);
  EXPECT_FALSE(shown("AnchorTopRight/countdownLab"));
  // The server answers at once, and has not moved on.
  for (int answer = 0; answer < 5; ++answer) {
    // Each answer brings the same passed end and must not set off a request of its own. The next
    // one goes out only after the wait of a second below.
    receive(passed);
    frames(3);
  }
  EXPECT_EQ(sentCount(send_get_world_camp_sign_up_list::kId), 0);
  wait(1);
  EXPECT_EQ(sentCount(send_get_world_camp_sign_up_list::kId), 1);
}

// One state of the bracket and what must be drawn from it. In a line's picture the first number is
// the round and the second is 1 where the line is lit, so Line_2_1 is a lit line of the second
// round.
struct Bracket {
  const char* what;
  List<Ref<proto_guild_sign_up_info>> slots;
  // Pairs of a line and its picture. Only the lines named here are checked, not the whole bracket.
  std::vector<std::pair<const char*, const char*>> lines;
  std::vector<std::pair<const char*, std::int64_t>> replays;  ///< 0: hidden.
  const char* winner;                                         ///< Null: none.
};

TEST_F(CampKnockoutWinTest, TheBracketLightsTheWayOfEachGuildAndOffersDecidedMatches) {
  // A guild that is out keeps the round it fell in, and one that has won its first match and is
  // still in stands in round 2. The battle is the guild's latest one.
  const auto out = [](int posi, int round, std::int64_t battle) { return slot(posi, posi, round, false, battle); };
  const auto in = [](int posi, int round, std::int64_t battle) { return slot(posi, posi, round, true, battle); };
  // In the last case slots 1 and 5 have moved on to battle 30, so earlier matches are known only
  // from their losers: slot 2 gives 10 for the first pair, and slot 3 gives 20 for the match after
  // it. In the first case slot 3, which is out, and slot 6, which has no holder, leave their lines
  // dark.
  const Bracket cases[] = {
      {"the first round to come",
       {in(1, 1, 0), in(2, 1, 0), out(3, 1, 0), in(4, 1, 0), in(5, 1, 0), slot(6, 0), in(7, 1, 0), in(8, 1, 0)},
       {{"top1_1", "Line_1_1"},
        {"top1_3", "Line_1_0"},
        {"top1_6", "Line_1_0"},
        {"top2_1", "Line_2_0"},
        {"top3_1", "Line_3_0"}},
       {{"top1_1", 0}, {"top1_2", 0}, {"top2_1", 0}, {"top3", 0}},
       nullptr},
      {"a pair decided in each half",
       {out(1, 1, 11), in(2, 2, 11), in(3, 1, 0), in(4, 1, 0), in(5, 1, 0), in(6, 1, 0), in(7, 2, 13), out(8, 1, 13)},
       {{"top1_1", "Line_1_0"},
        {"top1_2", "Line_1_1"},
        {"top2_1", "Line_2_1"},
        {"top2_4", "Line_2_1"},
        {"top1_8", "Line_1_0"}},
       {{"top1_1", 11}, {"top1_4", 13}, {"top1_2", 0}, {"top2_1", 0}},
       nullptr},
      {"both semi-finalists of a half still in",
       {in(1, 2, 11), out(2, 1, 11), in(3, 2, 12), out(4, 1, 12), in(5, 1, 0), in(6, 1, 0), in(7, 1, 0), in(8, 1, 0)},
       {{"top2_1", "Line_2_1"}, {"top2_2", "Line_2_1"}},
       {{"top1_1", 11}, {"top1_2", 12}, {"top2_1", 0}},
       nullptr},
      {"the final decided",
       {in(1, 3, 30), out(2, 1, 10), out(3, 2, 20), out(4, 1, 12), out(5, 3, 30), out(6, 1, 14), out(7, 2, 21),
        out(8, 1, 15)},
       {{"top1_1", "Line_1_1"},
        {"top2_1", "Line_2_1"},
        {"top2_2", "Line_2_0"},
        {"top3_1", "Line_3_1"},
        {"top2_3", "Line_2_1"},
        {"top2_4", "Line_2_0"},
        {"top3_2", "Line_3_0"}},
       {{"top3", 30}, {"top2_1", 20}, {"top2_2", 21}, {"top1_1", 10}, {"top1_4", 15}},
       "G1"},
  };
  // Take the second case: slots 1 and 2 share battle 11 and slot 1 is out. Its line is dark, the
  // line of slot 2 and the first line of round 2 are lit, and top1_1 offers battle 11, while
  // top2_1 has no match decided yet.
  for (const Bracket& each : cases) {
    SCOPED_TRACE(each.what);
    auto& window = openAt(phase(20, each.slots));
    for (const auto& [line, sprite] : each.lines)
      EXPECT_EQ(this->sprite(concat(kWar, "lineBox/", line)), sprite) << line;
    for (const auto& [button, battle] : each.replays) {
      const auto node = at(concat(kWin, kWar, "replayBox/", button));
      // A button shows only for a decided match, and its ItemData must then carry that match's
      // battle.
      EXPECT_EQ(node->active(), battle != 0) << button;
      if (battle != 0) {
        EXPECT_EQ(node->get<ItemData>()->battleId, battle) << button;
      }
    }
    // Only the case with a decided final has a winner; in the others the label must be hidden, and
    // its text is not read.
    EXPECT_EQ(shown(concat(kWar, "winnerBox/nameLab")), each.winner != nullptr);
    if (each.winner) {
      EXPECT_EQ(text(concat(kWar, "winnerBox/nameLab")), each.winner);
    }
    window.closeWin();
    wait(1);
  }
}

// A push in the war redraws the bracket from the slots it names; a slot it does not know fills nothing.
TEST_F(CampKnockoutWinTest, APushInTheWarRedrawsTheBracket) {
  openAt(phase(20));
  // The push names both slots of the first pair with battle 11, which decides their match, and a
  // slot 9 that the bracket does not have.
  receive(recv_ref_world_camp_sign_up_list{{slot(1, 1, 1, false, 11), slot(2, 2, 2, true, 11), slot(9, 9)}});
  EXPECT_EQ(sprite(concat(kWar, "lineBox/top1_1")), "Line_1_0");
  EXPECT_EQ(sprite(concat(kWar, "lineBox/top2_1")), "Line_2_1");
  EXPECT_TRUE(at(concat(kWin, kWar, "replayBox/top1_1"))->active());
  // The replay passes its battle on with an openBattleType of 2, where a fight opened from a
  // challenge row has 1.
  tap(concat(kWin, kWar, "replayBox/top1_1"));
  EXPECT_EQ(Common::openBattleType, 2);
  EXPECT_EQ(Common::battleId, 11);
  EXPECT_FALSE(Common::isIndex);
}

}  // namespace
}  // namespace pelundo
