/*
 * Drives the formation window through taps and replies made up by the test, and checks what it
 * shows and which requests it sends. A test fills the bag with own(), builds records with
 * formation() and opens the window with show(), which answers the window's list request; taps and
 * receive() then move it on, and takeSent() takes out what was sent. The bag, the player's money
 * and the stored preferences are shared state, so each has to be set before the step that reads
 * it. Formation ids, tabs and rows count from 1, while positions in the records count from 0.
 */
#include "texts/dispatch/formation.h"
#include "app/constants/goods.h"
#include "app/names/dispatch.h"
#include "app/names/shop.h"
#include "app/prefs_name.h"
#include "app/state/data.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "dispatch/feature.h"
#include "dispatch/formation/formation_win.h"
#include "harness/fake_features.h"
#include "platform/preferences.h"
#include "protocol/155_formations.h"
#include "protocol/proto_user_info.h"
#include "support/numbers.h"
#include "texts/dispatch/war.h"
#include "texts/hud/goods.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

// Two kinds of tactic, at their first levels, from the shipped table.
constexpr int kAttack1 = 811;
// Counts as the same kind as kAttack1 when a set is formed: three of 811 and two of 812 make a set
// of five below.
constexpr int kAttack2 = 812;
constexpr int kAim1 = 821;
// The price of one fusion, given to the window as need_formation_fusion, so two fusions at once
// show 10,000.
constexpr int kFusionPrice = 5000;

using Loaded = std::vector<int>;  ///< The goods id at each position, 0 for none.

struct FormationTest : HelperTest {
  static constexpr char kWin[] = "FormationWin/";
  static constexpr char kChangeList[] = "FormationWin/changeBox/listBox/gridBox/tacticsList";
  static constexpr char kOverviewList[] = "FormationWin/showAllBox/listBox/gridBox/attrList";

  FormationTest() : HelperTest() { registerDispatch(); }

  void SetUp() override {
    HelperTest::SetUp();
    // The offer for a locked formation opens this window, so a fake has to be registered before a
    // test confirms the offer.
    registerFake<WinName::ActivityWin>();
    // Enough for twenty fusions at kFusionPrice, so money is a limit only where a test lowers it.
    Common::userVo->game_money = 100000;
  }

  // Builds a record with all five positions, loaded or not. A list shorter than five leaves the
  // rest empty, and so does a 0 in it: {kAttack1, kAim1, 0, kAttack1} loads positions 0, 1 and 3.
  // With isHave false the formation counts as not yet set up.
  static Ref<proto_formation_info> formation(int id, const Loaded& loaded, bool isHave = true) {
    auto record = makeRef(proto_formation_info{.id = id, .is_have = isHave});
    for (int position = 0; position < 5; ++position) {
      // The places stand in a row at height 20, with x at -240, -120, 0, 120 and 240, all within
      // the board, so a test that wants one outside it has to move it.
      auto place = makeRef(proto_formation_posi_info{.position = position, .x = position * 120 - 240, .y = 20});
      if (position < std::ssize(loaded) && loaded[position] != 0) {
        place->goods_info =
            makeRef(proto_goods_info{.goods_id = loaded[position], .goods_sort_id = GoodsSort::Material});
      }
      record->posi_list.push_back(place);
    }
    return record;
  }

  /// The bag holds so many copies of each tactic.
  static void own(std::vector<std::pair<int, int>> copies) {
    // Replaces the whole bag rather than adding to it, so a second call within a test starts
    // afresh.
    Data::userBagGoodsVos.clear();
    int order = 0;
    for (const auto& [goodsId, num] : copies) {
      Data::userBagGoodsVos.push_back(makeRef(proto_goods_info{.goods_id = goodsId,
                                                               .goods_sort_id = GoodsSort::Material,
                                                               .num = num,
                                                               .sort_id = MaterialSort::Formation,
                                                               .order = ++order}));
    }
  }

  // Opens the window and answers the list request it must have sent. A failed ASSERT here leaves
  // only this helper, not the test that called it, so the test's own checks then run on a window
  // without a list.
  void show(List<Ref<proto_formation_info>> formations, int unlocked = 5) {
    open<FormationWin>();
    ASSERT_TRUE(takeSent<send_get_formation_list>());
    List<Ref<proto_formation_set_info>> sets;
    // The sets come as 5, 3, 4, not in order of size, and eff_num is ten times the size. The set
    // of five has 50, which adds half of a value: 2.0% gains 1.0%.
    for (const int num : {5, 3, 4}) sets.push_back(makeRef(proto_formation_set_info{.num = num, .eff_num = num * 10}));
    receive(recv_get_formation_list{
        .formation_list = formations, .num = unlocked, .set_list = sets, .need_formation_fusion = kFusionPrice});
    frames();
  }

  // Gives one test several lists in turn, each on a newly opened window. It also does for the
  // first opening, when there is nothing yet to close.
  void reopen(List<Ref<proto_formation_info>> formations) {
    Windows::close(WinName::FormationWin);
    wait(0.5);
    show(std::move(formations));
  }

  // Reads the text of a label below the window. It hides the base's at(), which finds nodes by
  // their full path, so the tests write ClientTest::at when they want a node.
  std::string at(std::string_view path, std::string_view part = "") const { return textAt(concat(kWin, path, part)); }
  Handle<Node> node(std::string_view path) const { return ClientTest::at(concat(kWin, path)); }
  // Tells the state of a row by its opacity: full alpha reads as usable, anything less as spent.
  // Rows are named by goods id.
  std::string changeRowLook(int goodsId) const {
    const auto row = ClientTest::at(concat(kChangeList, "/", goodsId));
    return concat(row->alpha() == 1 ? "usable" : "spent");
  }
};

// The single copy is loaded in formation 1. Formation 2 may still load it, formation 1 may not
// load it a second time, and since a formation holds it, it is not free for fusing.
TEST_F(FormationTest, OneCopyServesEveryFormationButFusesOnlyWhenNoneHoldsIt) {
  own({{kAttack1, 1}});
  show({formation(1, {kAttack1}), formation(2, {})});

  tap("FormationWin/formationBt2");
  tap("FormationWin/board/position1");
  ASSERT_TRUE(isShown("FormationWin/changeBox"));
  EXPECT_EQ(changeRowLook(kAttack1), "usable");
  // Counts the copies owned, which stays 1 although the copy is loaded in formation 1.
  EXPECT_EQ(at("changeBox/infoBox/numLab"), "[46C714]" + Inter(text::OwnedTotal, 1) + "[-]");
  EXPECT_EQ(ClientTest::at<Sprite>(concat(kChangeList, "/", kAttack1, "/useStateBox/useImg1"))->spriteName(),
            "UseImg_1");
  tap("FormationWin/changeBox/useBt");
  const auto load = takeSent<send_load_formation>();
  ASSERT_TRUE(load);
  // The board's place named position1 goes out as position 0.
  EXPECT_EQ(std::tie(load->id, load->posi, load->mat_id), std::tuple(2, 0, kAttack1));

  tap("FormationWin/formationBt1");
  // An empty place of formation 1, whose first place already holds the only copy.
  tap("FormationWin/board/position2");
  EXPECT_EQ(changeRowLook(kAttack1), "spent");
  tap("FormationWin/changeBox/useBt");
  // The refusal comes from the window itself: no load request goes out, and a tip is shown in its
  // place.
  EXPECT_FALSE(takeSent<send_load_formation>());
  EXPECT_EQ(takeTip(), Inter(text::NoUsableTactic, 0, 1));

  tap("FormationWin/changeBox/closeBt");
  tap("FormationWin/showAllBt");
  EXPECT_EQ(textAt(concat(kOverviewList, "/ItemFormationWinShowAttrList/haveNumLab")), "[AEAEAE]x0[-]");
  EXPECT_FALSE(ClientTest::at<Button>(concat(kOverviewList, "/ItemFormationWinShowAttrList/upgradeBt"))->enabled());
}

// Tactics count by kind, not by goods id. Five of a kind light all three set rows, three light
// only the first, and two give nothing; the bonus goes only to the places that hold the winning
// kind.
TEST_F(FormationTest, TheLargestKindEarnsTheSetBonus) {
  struct Case {
    Loaded loaded;
    std::string buffIcon;  ///< Empty when the set button is hidden.
    std::string lit;       ///< The set rows that light up.
    std::string boosted;   ///< The positions whose value shows the bonus.
  };
  // In the second case the attack kind stands at places 2, 3 and 5 and the other kind at 1 and 4,
  // so three beat two and "235" is boosted. In the last case two of a kind fall short of the
  // smallest set, three.
  const Case cases[] = {
      {{kAttack1, kAttack1, kAttack2, kAttack1, kAttack2}, "Icon_Buff_3_1", "123", "12345"},
      {{kAim1, kAttack1, kAttack1, kAim1, kAttack2}, "Icon_Buff_1_1", "1", "235"},
      {{kAttack1, kAim1, kAttack1, kAim1, kAim1}, "Icon_Buff_1_1", "1", "245"},
      {{kAttack1, kAim1, 0, kAttack1}, "", "", ""},
  };
  // No case loads more than three copies of one tactic, so the bag covers them all.
  own({{kAttack1, 5}, {kAttack2, 5}, {kAim1, 5}});
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::PrintToString(each.loaded));
    reopen({formation(1, each.loaded)});
    EXPECT_EQ(isShown("FormationWin/buffBt"), !each.buffIcon.empty());
    if (!each.buffIcon.empty()) {
      EXPECT_EQ(ClientTest::at<Sprite>("FormationWin/buffBt")->spriteName(), each.buffIcon);
    }
    // The rows that are on are gathered as digits in a string, so one comparison checks both those
    // that must be on and those that must be off.
    std::string lit;
    std::string boosted;
    for (int row = 1; row <= 3; ++row) {
      if (at(concat("buffBox/tacticsInfoList/tacticsImg", row, "/infoLab")).starts_with("[FFFF00]")) lit += toText(row);
    }
    for (int row = 1; row <= 5; ++row) {
      if (at(concat("attrList/attrInfo", row, "/attrNumLab")).find("[46C714]+(") != std::string::npos) {
        boosted += toText(row);
      }
    }
    EXPECT_EQ(lit, each.lit);
    EXPECT_EQ(boosted, each.boosted);
  }
  // Five of a kind take the bonus of the set of five: half of 2% is 1.0% more.
  own({{kAttack1, 5}});
  // The parentheses matter: Loaded(5, kAttack1) is five copies of the tactic, while braces would
  // make a list of the two entries 5 and 811.
  reopen({formation(1, Loaded(5, kAttack1))});
  EXPECT_EQ(at("attrList/attrInfo1/attrNumLab"), "2.0% [46C714]+(1.0%)[-]");
}

// Formations, places and sets that the list holds absent are left out: the first formation there is shown, with the
// bonus of its set.
TEST_F(FormationTest, TheListLeavesOutWhatItHoldsAbsent) {
  own({{kAttack1, 5}});
  const auto shown = formation(1, Loaded(5, kAttack1));
  // Shifts the real places along by one, so a position has to be read from the record and not from
  // its index in the list.
  shown->posi_list.insert(0, nullptr);
  // The reply is made by hand here because show() fills in the sets itself and holds none absent.
  open<FormationWin>();
  receive(recv_get_formation_list{.formation_list = {nullptr, shown},
                                  .num = 5,
                                  .set_list = {nullptr, makeRef(proto_formation_set_info{.num = 5, .eff_num = 50})}});
  frames();
  EXPECT_EQ(at("attrList/attrInfo1/attrNumLab"), "2.0% [46C714]+(1.0%)[-]");
}

// A formation of the list or of a reply shows the places that name a position of the board and leaves out the rest;
// one of an id outside the list changes nothing. A load and an edit are read alike.
TEST_F(FormationTest, ARepliedFormationKeepsToTheBoardAndTheList) {
  own({{kAttack1, 5}});
  for (const bool isLoad : {true, false}) {
    SCOPED_TRACE(isLoad ? "load" : "edit");
    auto listed = formation(1, {});
    listed->posi_list.push_back(makeRef(proto_formation_posi_info{.position = 127}));
    // Each kind of reply gets a fresh window, since the replies below change the formation on
    // show.
    reopen({listed, formation(2, {})});
    EXPECT_EQ(at("attrList/attrInfo1/attrNumLab"), "-");
    const auto reply = [&](const Ref<proto_formation_info>& formation) {
      if (isLoad) {
        receive(recv_load_formation{formation});
      } else {
        receive(recv_edit_formation{formation});
      }
    };
    auto stray = formation(1, {kAttack1});
    // Three places off the board: far past it, below 0, and 5, the first number past the last
    // position, 4.
    for (const int position : {127, -1, 5}) {
      stray->posi_list.push_back(makeRef(proto_formation_posi_info{.position = position}));
    }
    stray->posi_list.push_back(nullptr);
    reply(stray);
    EXPECT_EQ(at("attrList/attrInfo1/attrNumLab"), "2.0%");
    EXPECT_EQ(at("attrList/attrInfo2/attrNumLab"), "-");
    // Neither 6 nor the largest int is an id in the list. Were such a reply applied to the
    // formation on show, row 2 would read 2.0% in place of "-".
    reply(formation(6, Loaded(5, kAttack1)));
    reply(formation(2147483647, Loaded(5, kAttack1)));
    EXPECT_EQ(at("attrList/attrInfo2/attrNumLab"), "-");
    // A reply for a listed id still takes effect after the others were passed over.
    reply(formation(1, {kAttack1, kAttack1}));
    EXPECT_EQ(at("attrList/attrInfo2/attrNumLab"), "2.0%");
  }
}

// A formation's tab shows the formation of its number, and a reply replaces the formation of its id, even when an
// absent formation before them in the list is left out.
TEST_F(FormationTest, TabsAndRepliesFindAFormationByItsIdPastAnAbsentOne) {
  own({{kAttack1, 5}});
  // With the absent entry gone, formation 2 is first and formation 3 second. A tab number used as
  // an index would make tab 2 show formation 3, whose first value is not "-".
  show({nullptr, formation(2, {}), formation(3, Loaded(5, kAttack1))});
  tap("FormationWin/formationBt2");
  EXPECT_EQ(at("attrList/attrInfo1/attrNumLab"), "-");
  receive(recv_edit_formation{formation(2, {kAttack1})});
  EXPECT_EQ(at("attrList/attrInfo1/attrNumLab"), "2.0%");
  // Leaving the tab and coming back shows that the edit was kept in the list and not merely drawn.
  tap("FormationWin/formationBt3");
  EXPECT_EQ(at("attrList/attrInfo1/attrNumLab"), "2.0% [46C714]+(1.0%)[-]");
  tap("FormationWin/formationBt2");
  EXPECT_EQ(at("attrList/attrInfo1/attrNumLab"), "2.0%");
}

TEST_F(FormationTest, LockedFormationsLeadToTheOffer) {
  // Three formations are listed but the second argument unlocks only two, so tab 3 is the first
  // locked one.
  show({formation(1, {}), formation(2, {}), formation(3, {})}, 2);
  EXPECT_TRUE(isShown("FormationWin/formationBt3/lockImg"));
  EXPECT_FALSE(isShown("FormationWin/formationBt2/lockImg"));

  tap("FormationWin/formationBt2");
  EXPECT_EQ(question(), "");
  tap("FormationWin/formationBt3");
  EXPECT_THAT(question(), testing::HasSubstr(Inter(text::AskUnlockFormation)));
  tap("ConfirmWin/confirmBt");
  EXPECT_EQ(Common::autoOpenActivityType, 1);
  EXPECT_TRUE(Windows::isOpen(WinName::ActivityWin));
  // Going to the offer also closes the formation window, which needs a moment before Instance is
  // empty.
  wait(0.5);
  EXPECT_FALSE(FormationWin::Instance);
}

// Choosing a formation whose is_have is false makes the window send its places at once, with those
// off the board first drawn in to its edge. Until it is chosen, nothing is sent.
TEST_F(FormationTest, AFormationNotYetSetUpSendsItsPlacesKeptOnTheBoard) {
  auto fresh = formation(2, {}, false);
  fresh->posi_list[0]->x = 1000;  // Far right of the board, whose centre is (-15, 20) and half width 380.
  fresh->posi_list[1]->y = -900;  // Far below it, whose half height is 240.
  show({formation(1, {}), fresh});
  EXPECT_FALSE(takeSent<send_edit_formation>());

  tap("FormationWin/formationBt2");
  const Vec2 kept = node("board/position1")->position();
  // The place is level with the centre, so only x is cut: -15 + 380 = 365.
  EXPECT_NEAR(kept.x, 365, 0.01);
  EXPECT_NEAR(kept.y, 20, 0.01);
  const auto edit = takeSent<send_edit_formation>();
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->id, 2);
  ASSERT_EQ(edit->posi_list.size(), 5);
  EXPECT_EQ(std::tie(edit->posi_list[0]->x, edit->posi_list[0]->y), std::tuple(toInt(kept.x), 20));
  // Along the line from the centre: (-15 - 105 / 3.843, 20 - 920 / 3.843), cut to whole numbers.
  EXPECT_EQ(std::tie(edit->posi_list[1]->position, edit->posi_list[1]->x, edit->posi_list[1]->y),
            std::tuple(1, -42, -219));
  // An empty place is sent all the same, with its goods left absent.
  EXPECT_FALSE(edit->posi_list[4]->goods_info);
}

// With the stored choice at 1 a tap fuses as many pairs as the free copies allow, and with 0 a
// single pair. Five copies make 5 / 2 = 2 fusions for 10,000, and the odd copy stays.
TEST_F(FormationTest, BulkFusionUsesEveryPairOfFreeCopies) {
  platform::preferences().setInt(PrefsName::showAllBox_manyBox_chooseImg, 1);
  own({{kAttack1, 5}, {kAttack2, 1}});
  show({formation(1, {})});
  tap("FormationWin/showAllBt");
  const auto rows = ClientTest::at(kOverviewList)->children();
  ASSERT_GE(rows.size(), 2);
  const auto rowText = [&](int index, std::string_view path) { return rows[index]->get<Label>(path)->text(); };
  EXPECT_EQ(rowText(0, "upgradeBt/upgradeNumLab"), Inter(text::FuseTimes, 2));
  EXPECT_THAT(rowText(0, "upgradeBt/needNumLab"), testing::HasSubstr("10,000"));
  // One copy of kAttack2 makes no pair.
  EXPECT_FALSE(rows[1]->get<Button>("upgradeBt")->enabled());

  tap(*rows[0]->get("upgradeBt"));
  const auto fusion = takeSent<send_fusion_formation>();
  ASSERT_TRUE(fusion);
  // to_num counts fusions, not the copies used up. A fusion from the bag has 0 for formation and
  // position, where an upgrade in place names its formation.
  EXPECT_EQ(std::tie(fusion->mat_id, fusion->to_num, fusion->formation_id, fusion->posi),
            std::tuple(kAttack1, 2, 0, 0));

  // One tap on the box turns the choice off, stores it and brings the row down to one fusion.
  tap("FormationWin/showAllBox/manyBox");
  EXPECT_EQ(platform::preferences().getInt(PrefsName::showAllBox_manyBox_chooseImg), 0);
  EXPECT_EQ(ClientTest::at(kOverviewList)->child(0)->get<Label>("upgradeBt/upgradeNumLab")->text(),
            Inter(text::FuseTimes, 1));
}

// The loaded copy is fused with a free one: of two owned, one is loaded and one is left to spend,
// so the place shows its redPoint.
TEST_F(FormationTest, AnUpgradeInPlaceNeedsASpareCopyAndTheMoney) {
  own({{kAttack1, 2}});
  show({formation(1, {kAttack1})});
  EXPECT_TRUE(isShown("FormationWin/board/position1/redPoint"));
  tap("FormationWin/board/position1");
  tap("FormationWin/viewBox/upgradeBt");
  EXPECT_TRUE(isShown("FormationWin/viewBox/upgradeBox"));
  EXPECT_FALSE(ClientTest::at<Button>("FormationWin/viewBox/upgradeBt")->enabled());

  // One short of the price sends nothing, while exactly the price is enough, so the two taps pin
  // the limit from both sides.
  Common::userVo->game_money = kFusionPrice - 1;
  tap("FormationWin/viewBox/upgradeBox/upgradeBt");
  EXPECT_FALSE(takeSent<send_fusion_formation>());

  Common::userVo->game_money = kFusionPrice;
  tap("FormationWin/viewBox/upgradeBox/upgradeBt");
  const auto fusion = takeSent<send_fusion_formation>();
  ASSERT_TRUE(fusion);
  // One fusion, for formation 1 at position 0, the place whose view was opened.
  EXPECT_EQ(std::tie(fusion->mat_id, fusion->to_num, fusion->formation_id, fusion->posi),
            std::tuple(kAttack1, 1, 1, 0));
}

}  // namespace
}  // namespace pelundo
