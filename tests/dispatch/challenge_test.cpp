/*
 * Drives the challenge window with server messages and taps, and reads the result from the parts
 * that its rows show. The show helper opens the window, checks that it asked for the captains and
 * answers; the tests then send refreshes and replies that change single rows. Together they tie a
 * row's offers to friendliness, and a recruit or a bought attempt to a reply without an error.
 */
#include "texts/dispatch/challenge.h"
#include "app/constants/battle.h"
#include "app/names/fleet.h"
#include "app/names/war.h"
#include "app/rows.h"
#include "app/state/battle.h"
#include "dispatch/challenge/challenge_win.h"
#include "dispatch/feature.h"
#include "harness/fake_features.h"
#include "protocol/139_famous_captains.h"
#include "protocol/proto_hero_info.h"
#include "texts/results/general.h"

namespace pelundo {
namespace {

struct ChallengeTest : HelperTest {
  static constexpr char kList[] = "ChallengeWin/AnchorCenter/challengeListBox/challengeListGridBox/challengeList";

  ChallengeTest() { registerDispatch(); }

  void SetUp() override {
    HelperTest::SetUp();
    // These two windows are fakes: the tests only ask whether a tap opened them.
    registerFake<WinName::WarWin>();
    registerFake<WinName::GeneralWin>();
  }

  // The needed friendliness is fixed at 100, so the second argument alone places a captain below
  // or at the threshold.
  static Ref<proto_hero_info> captain(int id, int friendliness, bool isHave = false) {
    return makeRef(proto_hero_info{
        .hero_id = id, .hero_pic = "captain_4", .good_num = friendliness, .need_good_num = 100, .is_have = isHave});
  }

  void show(List<Ref<proto_hero_info>> captains) {
    open<ChallengeWin>();
    // Taking the request also removes it from the sent messages, so that a later check of all sent
    // ids does not find it. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(takeSent<send_get_hero_famous_list>());
    receive(recv_get_hero_famous_list{
        .now_atk_num = 2, .max_atk_num = 5, .hero_list = std::move(captains), .need_money = 50});
  }

  // Places count from 0 while the tests number their captains from 1, so row(2) is captain 3 in
  // the first test.
  Handle<ItemChallengeWinChallengeList> row(int index) const {
    return rowsOf<ItemChallengeWinChallengeList>(at(kList))[index];
  }
  /// What the row of that place offers.
  std::string offers(int index) const {
    List<std::string> shown;
    // The names are joined in this fixed order, so an expected text must list its parts the same
    // way, as in "battleBt giftBt".
    for (const char* part : {"lockBg", "battleBt", "giftBt", "employBt", "haveEmployTip"}) {
      if (row(index)->get(part)->active()) shown.push_back(part);
    }
    return join(shown, " ");
  }
};

TEST_F(ChallengeTest, FriendlinessDecidesWhatACaptainOffers) {
  show({captain(1, 0), captain(2, 1), captain(3, 99), captain(4, 100), captain(5, 140), captain(6, 100, true)});
  // No friendliness locks the row, 1 to 99 offers a battle and gifts, and 100 or more offers
  // recruiting. A captain already owned shows only the tip, even at 100.
  const char* const expected[] = {"lockBg",   "battleBt giftBt", "battleBt giftBt",
                                  "employBt", "employBt",        "haveEmployTip"};
  for (int index = 0; index < 6; ++index) EXPECT_EQ(offers(index), expected[index]) << "captain " << index + 1;
  EXPECT_EQ(textAt(concat(kList, "/ItemChallengeWinChallengeList/friendlyNum")), "0/100");

  // A refresh fills the rows that it names, and no other.
  receive(recv_ref_hero_famous_list{.hero_list = {captain(2, 100), captain(77, 50)}});
  EXPECT_EQ(offers(1), "employBt");
  EXPECT_EQ(rowsOf<ItemChallengeWinChallengeList>(at(kList)).size(), 6);

  // Captain 3 stands at 99 and still offers a battle; captain 2 lost that button in the refresh
  // above.
  tap(*row(2)->get("battleBt"));
  EXPECT_EQ(Common::battleChallengeId, 3);
  EXPECT_EQ(Common::battleTypeClient, BattleType::Challenge);
  EXPECT_TRUE(Windows::isOpen(WinName::WarWin));
  Windows::close(WinName::WarWin);
  tap(*row(2)->get("giftBt"));
  EXPECT_EQ(Common::userGeneralId, 3);
  EXPECT_TRUE(Windows::isOpen(WinName::GeneralWin));
}

// Captains that the list or a refresh holds absent are left out, and a skill held absent is none.
TEST_F(ChallengeTest, ListsLeaveOutTheCaptainsTheyHoldAbsent) {
  auto skilled = captain(2, 1);
  skilled->passive_skill_list = {nullptr};
  show({nullptr, captain(1, 0), nullptr, skilled});
  // The two absent entries take up no place, so captain 2, whose only skill is absent, is row 1.
  ASSERT_EQ(rowsOf<ItemChallengeWinChallengeList>(at(kList)).size(), 2);
  EXPECT_FALSE(row(1)->get("skillImg")->active());
  EXPECT_TRUE(isShown("ChallengeWin/AnchorCenter/challengeTime"));
  receive(recv_ref_hero_famous_list{.hero_list = {nullptr, captain(1, 100)}});
  EXPECT_EQ(offers(0), "employBt");
}

TEST_F(ChallengeTest, RecruitingMarksTheRowOnlyWhenTheServerAgrees) {
  show({captain(4, 100), captain(5, 100)});
  tap(*row(1)->get("employBt"));
  const auto recruit = takeSent<send_recruito_famous>();
  ASSERT_TRUE(recruit);
  EXPECT_EQ(recruit->hero_id, 5);

  // The refusal names captain 5 too, yet only shows its tip. The next reply has no result set,
  // which counts as agreement, and marks the row with that id and not its neighbour.
  receive(recv_recruito_famous{.hero_id = 5, .result = text::NoMoney});
  EXPECT_EQ(takeTip(), Inter(text::NoMoney));
  EXPECT_EQ(offers(1), "employBt");
  receive(recv_recruito_famous{.hero_id = 5});
  EXPECT_EQ(offers(1), "haveEmployTip");
  EXPECT_EQ(offers(0), "employBt");
}

TEST_F(ChallengeTest, AttemptsShowOnlyWhileSomeoneCanBeChallenged) {
  // One captain is locked and the other is ready to recruit, so neither can be challenged, and
  // both the count and its buy button stay hidden.
  show({captain(1, 0), captain(2, 100)});
  EXPECT_FALSE(isShown("ChallengeWin/AnchorCenter/addChallengeTime"));
  EXPECT_FALSE(isShown("ChallengeWin/AnchorCenter/challengeTime"));

  receive(
      recv_get_hero_famous_list{.now_atk_num = 2, .max_atk_num = 5, .hero_list = {captain(1, 40)}, .need_money = 50});
  // The label shows the attempts left: 5 allowed less 2 used.
  EXPECT_EQ(textAt("ChallengeWin/AnchorCenter/challengeTime"), "3");
  tap("ChallengeWin/AnchorCenter/addChallengeTime");
  EXPECT_THAT(question(), testing::HasSubstr(Inter(text::AskBuyChallenges, 50)));
  tap("ConfirmWin/confirmBt");
  EXPECT_EQ(takeSentIds(), std::vector<MessageId>{send_buy_atk_hero_famous::kId});

  // A refused purchase must not touch the count: its 9 would have given 7. The accepted 8 is the
  // new maximum, not an amount to add, so 8 less 2 used leaves 6.
  receive(recv_buy_atk_hero_famous{.result = text::NoMoney, .atk_num = 9});
  EXPECT_EQ(takeTip(), Inter(text::NoMoney));
  EXPECT_EQ(textAt("ChallengeWin/AnchorCenter/challengeTime"), "3");
  receive(recv_buy_atk_hero_famous{.atk_num = 8});
  EXPECT_EQ(textAt("ChallengeWin/AnchorCenter/challengeTime"), "6");

  // Set by hand, since no battle was tapped here; closing the window must put it back to 0.
  Common::battleTypeClient = BattleType::Challenge;
  tap("ChallengeWin/AnchorTopLeft/closeBt");
  EXPECT_EQ(Common::battleTypeClient, 0);
  EXPECT_FALSE(ChallengeWin::Instance);
}

}  // namespace
}  // namespace pelundo
