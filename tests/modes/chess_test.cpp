#include "modes/chess/chess_win.h"

#include "app/contracts/quests.h"
#include "app/state/player.h"
#include "fleet/cards/item_rig_hero.h"
#include "harness/client_test.h"
#include "modes/chess/chess_geometry.h"
#include "modes/feature.h"
#include "protocol/158_chess.h"
#include "protocol/proto_eff_info.h"
#include "protocol/proto_fb_score_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_mystery_hero_hp_info.h"
#include "protocol/proto_mystery_info.h"
#include "protocol/proto_mystery_user_info.h"
#include "protocol/proto_prof_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_user_info.h"
#include "quests/feature.h"
#include "texts/modes/chess.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

using chess::isNeighbour;

struct ChessTest : ClientTest {
  ChessTest() : ClientTest({registerModes, registerQuests}) {}

  ChessWin& openBoard() {
    auto& board = open<ChessWin>();
    board.fbToolId = 8004;
    takeSent<send_get_index_fb_mystery_info>();
    return board;
  }

  static Ref<proto_mystery_info> point(int position, int state, int score = 0, int rule = 17) {
    return makeRef(proto_mystery_info{.position = position, .rule_id = rule, .score = score, .state = state});
  }
  static Ref<proto_mystery_user_info> me(int position, int job = 3) {
    return makeRef(proto_mystery_user_info{
        .user_id = Common::userId, .position = position, .prof_id = job, .max_mp = 30, .now_mp = 30, .num_code = 1});
  }
  static Ref<proto_hero_info> ship(std::int64_t id, int hull) {
    auto captain = makeRef(proto_hero_info{.user_hero_id = id});
    captain->user_rig_info = makeRef(proto_rig_info{.rig_id = 101, .now_hp = hull});
    return captain;
  }
  recv_get_index_fb_mystery_info game(List<Ref<proto_fb_score_info>> steps = {}) {
    return recv_get_index_fb_mystery_info{.posi_list = {point(62, 0), point(63, 0), point(42, 1, 30), point(19, 0)},
                                          .user_list = {me(62)},
                                          .last_time = 300,
                                          .hero_list = {ship(1, 500), ship(2, 300)},
                                          .fb_score_list = std::move(steps),
                                          .init_posi = 62};
  }
};

// Right and left stay within a row; up and down cross rows.
TEST(ChessGeometry, NeighboursStayWithinTheirRow) {
  EXPECT_FALSE(isNeighbour(19, 20));
  EXPECT_FALSE(isNeighbour(20, 19));
  EXPECT_TRUE(isNeighbour(19, 39));
  EXPECT_TRUE(isNeighbour(62, 63));
  EXPECT_TRUE(isNeighbour(62, 42));
  EXPECT_FALSE(isNeighbour(62, 64));
  EXPECT_FALSE(isNeighbour(62, 62));
}

// Steps that need no score at all lie at the start of the bar, which stays empty, instead of dividing by nothing.
TEST(ChessGeometry, AScoreOfNothingNeededFillsNothing) {
  EXPECT_EQ(chess::stepOffset(100, 500, 250), 200);
  EXPECT_EQ(chess::stepOffset(70, 500, 250), 140);
  EXPECT_EQ(chess::stepOffset(0, 500, 0), 0);
  EXPECT_FLOAT_EQ(chess::scoreFill(30, 0), 0);
  EXPECT_FLOAT_EQ(chess::scoreFill(125, 250), 0.5F);
}

// The game asked for twice at the start: the second reply draws a board of its own, with one row per point, one ship
// card per ship, and no reference left to a row of the first.
TEST_F(ChessTest, ASecondWholeGameReplacesTheFirstEntirely) {
  auto& board = openBoard();
  receive(game());
  frames(3);
  const Handle<ItemChessWinPoint> firstOwnPoint = board.myPointItem;
  ASSERT_TRUE(firstOwnPoint);
  board.targetPointItem = firstOwnPoint;

  receive(game());
  EXPECT_FALSE(board.targetPointItem);
  frames(3);
  EXPECT_EQ(board.gridList.size(), 4);
  EXPECT_EQ(at("ChessWin/AnchorCenter/boardBox/mapBox/pointBox")->childCount(), 4);
  EXPECT_EQ(board.heroVos.size(), 2);
  EXPECT_EQ(at("ChessWin/AnchorBottomRight/funBox/shipBox/shipList")->childCount(), 2);
  EXPECT_FALSE(firstOwnPoint);
  ASSERT_TRUE(board.myPointItem);
  EXPECT_EQ(board.myPointItem->position(), 62);

  // A push in the middle updates only the cards that live, and counts their hull for the token.
  receive(recv_ref_index_fb_mystery_user_list{
      .hero_list = {makeRef(proto_mystery_hero_hp_info{.now_hp = 0, .user_hero_id = 1}),
                    makeRef(proto_mystery_hero_hp_info{.now_hp = 0, .user_hero_id = 2})}});
  frames(3);
  EXPECT_TRUE(board.myItem->_isDead);
}

// Points, players, ships, score steps and professions that the lists hold absent are left out; the rest still show.
TEST_F(ChessTest, ListsLeaveOutWhatTheyHoldAbsent) {
  auto& board = openBoard();
  auto whole = game({nullptr, makeRef(proto_fb_score_info{.need_score = 100, .raid_money = 40})});
  whole.posi_list.insert(1, nullptr);
  whole.user_list.insert(0, nullptr);
  whole.hero_list.push_back(nullptr);
  receive(whole);
  frames(3);
  EXPECT_EQ(at("ChessWin/AnchorCenter/boardBox/mapBox/pointBox")->childCount(), 4);
  EXPECT_EQ(board.heroVos.size(), 2);
  ASSERT_TRUE(board.myPointItem);
  EXPECT_EQ(board.myPointItem->position(), 62);
  EXPECT_EQ(board._needMaxScore, 100);

  receive(recv_ref_index_fb_mystery_user_list{
      .posi_list = {nullptr},
      .user_list = {nullptr},
      .hero_list = {nullptr, makeRef(proto_mystery_hero_hp_info{.now_hp = 0, .user_hero_id = 1})}});
  frames(3);
  EXPECT_FALSE(board.myItem->_isDead);

  tap("ChessWin/AnchorBottomRight/funBox/jobLookBt");
  receive(recv_get_prof_info_list{.prof_list = {nullptr, makeRef(proto_prof_info{.id = 2, .need_money = 200})}});
  tap("ChessWin/AnchorCenter/chooseJobBox/jobTypeList/jobBt_2");
  EXPECT_EQ(at<Label>("ChessWin/AnchorCenter/chooseJobBox/jobInfoBox/changeBt/moneyNumLab")->text(), "200");
}

// The ships of an event's enemy that the list holds absent are left out.
TEST_F(ChessTest, AnEnemyLeavesOutTheShipsItsListHoldsAbsent) {
  openBoard();
  receive(game());
  receive(recv_get_index_fb_mystery_rule{.hero_list = {nullptr, ship(3, 100)}});
  EXPECT_EQ(at("ChessWin/AnchorCenter/eventBox/shipListBox/shipListGridBox/shipList")->childCount(), 1);
}

// The player box shows the first record that is there, with the ships that its list holds beside absent ones.
TEST_F(ChessTest, ThePlayerBoxLeavesOutWhatItsListsHoldAbsent) {
  openBoard();
  receive(game());
  constexpr char kBox[] = "ChessWin/AnchorCenter/lookBox/";
  const auto player = [](int mp, List<Ref<proto_hero_info>> ships) {
    return makeRef(proto_mystery_user_info{
        .user_id = 100402, .max_mp = 30, .now_mp = mp, .num_code = 2, .hero_list = std::move(ships)});
  };
  auto strong = ship(3, 400);
  strong->user_rig_info->power = 1200;
  receive(recv_get_index_fb_mystery_user_info{.user_list = {nullptr, player(12, {nullptr, strong})}, .type = 1});
  ASSERT_TRUE(isShown("ChessWin/AnchorCenter/lookBox"));
  EXPECT_EQ(textAt(concat(kBox, "energyBox/numLab")), "12/30");
  EXPECT_EQ(textAt(concat(kBox, "allPowerNumLab")), "1,200");
  EXPECT_EQ(at(concat(kBox, "shipList"))->childCount(), 1);
  receive(recv_get_index_fb_mystery_user_info{.user_list = {player(20, {strong, strong})}, .type = 1});
  EXPECT_EQ(textAt(concat(kBox, "energyBox/numLab")), "20/30");
  EXPECT_EQ(textAt(concat(kBox, "allPowerNumLab")), "2,400");
  EXPECT_EQ(at(concat(kBox, "shipList"))->childCount(), 2);
}

// Without a step that needs a score the steps stand at the bar's start and the bar shows nothing.
TEST_F(ChessTest, StepsThatNeedNoScoreStandAtTheStart) {
  auto& board = openBoard();
  receive(game({makeRef(proto_fb_score_info{.need_score = 0, .raid_money = 40})}));
  frames(3);
  EXPECT_EQ(board._needMaxScore, 0);
  EXPECT_EQ(at("ChessWin/AnchorTopLeft/scheduleBox/barImg/rewardBox1")->position().x, 0);
  EXPECT_FLOAT_EQ(at<Sprite>("ChessWin/AnchorTopLeft/scheduleBox/barImg")->fill(), 0);
  EXPECT_EQ(at<Label>("ChessWin/AnchorTopLeft/scheduleBox/nowScoreNumLab")->text(), "0/0");
}

// The price asked and checked is that of the profession chosen, not of the last one listed.
TEST_F(ChessTest, AProfessionCostsWhatItsOwnButtonShows) {
  auto& board = openBoard();
  receive(game());
  frames(3);
  board.refreshData();
  takeSent<send_get_index_fb_mystery_info>();
  tap("ChessWin/AnchorBottomRight/funBox/jobLookBt");
  takeSent<send_get_prof_info_list>();
  receive(recv_get_prof_info_list{.prof_list = {makeRef(proto_prof_info{.id = 1}),
                                                makeRef(proto_prof_info{.id = 2, .need_money = 200}),
                                                makeRef(proto_prof_info{.id = 3, .need_money = 150}),
                                                makeRef(proto_prof_info{.id = 5, .need_money = 250})}});
  tap("ChessWin/AnchorCenter/chooseJobBox/jobTypeList/jobBt_2");
  EXPECT_EQ(at<Label>("ChessWin/AnchorCenter/chooseJobBox/jobInfoBox/changeBt/moneyNumLab")->text(), "200");
  tap("ChessWin/AnchorCenter/chooseJobBox/jobInfoBox/changeBt");
  frames(3);
  EXPECT_EQ(at<Label>("ConfirmWin/infoListBox/infoListGridBox/infoLab")->text(), Inter(text::BuyProfession, 200));
  Common::userVo->money = 200;
  tap("ConfirmWin/confirmBt");
  EXPECT_EQ(takeSent<send_set_prof>()->prof_id, 2);
}

// The negotiator aims his talk: only the fights stay to be chosen, the rest of the screen goes, and the fight tapped
// receives the skill, which ends the aiming.
TEST_F(ChessTest, AnAimedSkillGoesToTheFightTapped) {
  auto& board = openBoard();
  auto reply = game();
  reply.posi_list = {point(62, 0), point(63, 1, 20, 1), point(42, 1, 20, 17), point(82, 1, 30, 2)};
  reply.user_list = {me(62, 5)};
  receive(reply);
  frames(3);
  const auto row = [&](int position) -> Node& { return board.pointAt(position)->node(); };
  const auto isEnabled = [&](int position) { return row(position).component<Button>()->enabled(); };

  tap("ChessWin/AnchorBottomRight/funBox/skillBox/aimBt");
  EXPECT_TRUE(board.isReadySkill);
  EXPECT_TRUE(isShown("ChessWin/AnchorBottom/aimBox"));
  EXPECT_FALSE(isShown("ChessWin/AnchorBottomRight/funBox"));
  EXPECT_FALSE(isShown("ChessWin/AnchorBottomLeft/chatBox"));
  EXPECT_FALSE(isShown("ChessWin/AnchorTopLeft/closeBt"));
  EXPECT_FALSE(at<Button>("ChessWin/AnchorCenter/boardBox/mapBox/playerBox/player1/lookBt")->enabled());
  EXPECT_TRUE(isEnabled(63));
  EXPECT_TRUE(isEnabled(82));
  EXPECT_FALSE(isEnabled(42));
  EXPECT_FALSE(isEnabled(62));

  tap(row(63));
  const auto sent = takeSent<send_index_fb_mystery_use_skill>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->position, 63);
  EXPECT_FALSE(board.isReadySkill);
  EXPECT_FALSE(isShown("ChessWin/AnchorCenter/eventBox"));
  EXPECT_FALSE(isShown("ChessWin/AnchorBottom/aimBox"));
  EXPECT_TRUE(isShown("ChessWin/AnchorBottomRight/funBox"));
  EXPECT_TRUE(isEnabled(42));

  // Called off, the aiming sends nothing; the scout, whose skill reaches from the event box, is not offered it.
  tap("ChessWin/AnchorBottomRight/funBox/skillBox/aimBt");
  tap("ChessWin/AnchorBottom/aimBox/cancelBt");
  EXPECT_FALSE(board.isReadySkill);
  EXPECT_TRUE(isEnabled(42));
  EXPECT_FALSE(takeSent<send_index_fb_mystery_use_skill>());
  reply.user_list = {me(62, 3)};
  receive(reply);
  frames(3);
  EXPECT_FALSE(isShown("ChessWin/AnchorBottomRight/funBox/skillBox/aimBt"));
}

// An effect that is no share shows its amount as it is, without rounding it to a whole number.
TEST_F(ChessTest, AnEffectShowsItsWholeAmount) {
  openBoard();
  auto reply = game();
  reply.user_list.front()->eff_list = {makeRef(proto_eff_info{.eff_id = 1001, .eff_num = -1.5F, .last_num = 2}),
                                       makeRef(proto_eff_info{.eff_id = 1000, .eff_num = -0.125F, .last_time = 90})};
  receive(reply);
  frames(3);
  tap("ChessWin/AnchorBottomRight/funBox/buffBt");
  const std::string texts = textsIn("ChessWin/AnchorCenter/buffBox");
  EXPECT_NE(texts.find("Energy -1.5"), std::string::npos) << texts;
  EXPECT_NE(texts.find("Hull -12.50%"), std::string::npos) << texts;
}

// The repairer's and the negotiator's skills are told by a talk line: who repaired the fleet, or how the talk went.
TEST_F(ChessTest, ASkillIsToldByATalkLine) {
  constexpr std::int64_t kOther = 100204;
  struct Case {
    std::int64_t caster;
    int job;
    bool isSuccess;
    std::string line;
  };
  const Case cases[] = {
      {kOther, 4, true, "Oren Vale repaired your fleet."},
      {Common::userId, 4, true, "You repaired the fleet."},
      {Common::userId, 5, true, "They agreed to leave the point."},
      {Common::userId, 5, false, "They would not listen."},
  };
  openBoard();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.line);
    auto reply = game();
    auto other =
        makeRef(proto_mystery_user_info{.user_id = kOther, .position = 63, .prof_id = each.job, .num_code = 2});
    other->short_user_name->is_no_key = true;
    other->short_user_name->stored_user_name = other->short_user_name->stored_user_nickname = WireText("Oren Vale");
    reply.user_list = {me(62, each.job), other};
    receive(reply);
    frames(2);
    receive(recv_index_fb_mystery_use_skill{.is_success = each.isSuccess, .user_id = each.caster});
    frames(2);
    ASSERT_TRUE(isShown("TalkWin"));
    EXPECT_EQ(textAt("TalkWin/AnchorBottomRight/talkInfo"), each.line);
    Windows::close(WinName::TalkWin);
    frames(2);
  }
}

}  // namespace
}  // namespace pelundo
