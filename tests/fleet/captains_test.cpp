#include "captain_record.h"

#include "app/common.h"
#include "app/constants/battle.h"
#include "app/names/base.h"
#include "app/names/fleet.h"
#include "app/names/war.h"
#include "app/state/battle.h"
#include "fleet/captains/general_win.h"
#include "fleet/captains/hero_win.h"
#include "fleet/feature.h"
#include "harness/client_test.h"
#include "harness/fake_window.h"
#include "platform/text.h"
#include "protocol/106_dispatch.h"
#include "protocol/119_promotion.h"
#include "protocol/139_famous_captains.h"
#include "protocol/200_main.h"
#include "tables/skill_config.h"
#include "texts/fleet/captains.h"
#include "texts/results/base.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

const std::string kWin = "HeroWin/";
const std::string kList = "HeroWin/AnchorTopLeft/heroListBox/heroGridBox/heroList";
const std::string kInfo = "HeroWin/AnchorCenter/mainBox/heroInfoBox/";
const std::string kBooks = "HeroWin/useExpBox/";
const std::string kLeft = "HeroWin/heroWashBox/leftBox/";

constexpr int kCadetManual = 5;

struct CaptainsTest : ClientTest {
  CaptainsTest() : ClientTest({registerFleet}) {}

  void openWith(List<Ref<proto_hero_info>> captains, List<Ref<proto_user_rig_type_num>> freeShips = {}) {
    open<HeroWin>();
    takeSent<send_get_hero_list>();
    receive(recv_get_hero_list{.max_num = 20, .hero_list = captains, .rig_type_list = freeShips});
    wait(0.5);
  }

  /// The row at `index` of the list, which is sorted by level.
  std::string rowPath(int index) const { return concat(kList, "/", at(kList)->child(index)->name()); }

  void openBooks() {
    tap(kInfo + "useExpBt");
    wait(0.5);
  }

  std::string bookRow() const {
    return concat(kBooks, "useExpListBox/useExpGridBox/useExpList/",
                  at(kBooks + "useExpListBox/useExpGridBox/useExpList")->child(0)->name());
  }

  void pressBook(bool down) { at(bookRow() + "/useBt")->press(down); }

  void giveBooks(int num) {
    receive(recv_ref_user_bag{{makeRef(proto_goods_info{
        .user_bag_id = 700, .goods_id = kCadetManual, .goods_sort_id = 2, .num = num, .sort_id = 4})}});
    wait(0.1);
  }
};

/// A captain whom the list lacks is skipped: the captains after him, the choice and the free ships are still shown.
// The chosen captain's skill reads with its value in the wording's blank, as a share or as a whole number.
TEST_F(CaptainsTest, TheSkillsDescriptionCarriesItsValue) {
  const struct {
    int skillId;
    float value;
    const char* text;
  } cases[] = {{2002, 0.125F, "Raises hull by 12.5%."},
               {2223, 340.7F, "Leaves mines behind that deal 340 damage each."}};
  for (const auto& each : cases) {
    auto veteran = captainRecord(11, 20, 4);
    veteran->passive_skill_list = {
        makeRef(proto_baptize_info{.skill_id = static_cast<int16_t>(each.skillId), .num = each.value})};
    openWith({veteran});
    EXPECT_EQ(textAt(kInfo + "skillBox/skillPic/infoLab"), each.text) << each.skillId;
    HeroWin::Instance->closeWin();
    wait(0.5);
  }
}

TEST_F(CaptainsTest, ACaptainWithoutARowLeavesTheRestOfTheRefresh) {
  openWith({captainRecord(11, 9, 1), captainRecord(12, 5, 3)});
  auto raised = captainRecord(12, 6, 3);
  raised->now_exp = 10;
  receive(recv_hero_ref_hero{.hero_list = {captainRecord(99, 4, 2), raised},
                             .rig_type_list = {makeRef(proto_user_rig_type_num{3, 2})}});
  wait(0.2);
  EXPECT_EQ(textAt(rowPath(1) + "/heroLv"), "Lv.6");
  EXPECT_TRUE(isShown(rowPath(1) + "/redPoint"));
  EXPECT_FALSE(isShown(rowPath(0) + "/redPoint"));
}

// The ship list gives no row to a ship that it holds absent, and one of none but absent ships says there is no ship.
TEST_F(CaptainsTest, TheShipListLeavesOutTheShipsThatItHoldsAbsent) {
  openWith({captainRecord(11, 9, 1)});
  receive(recv_hero_user_rig_list{.rig_list = {nullptr, makeRef(proto_rig_info{.rig_id = 5101, .power = 4200})}});
  const std::string list = "HeroWin/changeRigBox/changeRigListBox/changeRigGridBox/changeRigList";
  ASSERT_EQ(at(list)->childCount(), 1);
  EXPECT_EQ(textAt(list + "/ItemRigHeroList1/battlePoint"), "4,200");
  EXPECT_FALSE(isShown("HeroWin/changeRigBox/noRigTips"));
  receive(recv_hero_user_rig_list{.rig_list = {nullptr}});
  EXPECT_EQ(at(list)->childCount(), 0);
  EXPECT_TRUE(isShown("HeroWin/changeRigBox/noRigTips"));
}

// A refresh leaves out the captains that it holds absent and takes the one there; a sound one after it takes all.
TEST_F(CaptainsTest, ARefreshLeavesOutTheCaptainsThatItHoldsAbsent) {
  openWith({captainRecord(11, 9, 1), captainRecord(12, 5, 3)});
  receive(recv_hero_ref_hero{.hero_list = {nullptr, captainRecord(12, 6, 3), nullptr}});
  wait(0.2);
  EXPECT_EQ(textAt(rowPath(1) + "/heroLv"), "Lv.6");
  receive(recv_hero_ref_hero{.hero_list = {captainRecord(11, 10, 1), captainRecord(12, 7, 3)}});
  wait(0.2);
  EXPECT_EQ(textAt(rowPath(0) + "/heroLv"), "Lv.10");
  EXPECT_EQ(textAt(rowPath(1) + "/heroLv"), "Lv.7");
}

TEST_F(CaptainsTest, FamousCaptainsCountApartAndKeepTheirNames) {
  openWith({captainRecord(11, 30, 1, HeroWin::FamousRank), captainRecord(12, 20, 2), captainRecord(13, 10, 3)});
  EXPECT_EQ(textAt("HeroWin/AnchorTopLeft/heroNum"), "2/20");
  EXPECT_EQ(textAt("HeroWin/AnchorTopLeft/superHeroNum"), "1");
  tap(rowPath(0));
  tap(kInfo + "changeNameBt");
  EXPECT_EQ(tip(), Inter(text::FamousNameFixed));
  EXPECT_FALSE(isShown("HeroWin/changeNameBox"));
}

// A famous captain's talent is the first skill that the list holds beside absent ones; a list of none shows no talent.
TEST_F(CaptainsTest, AFamousCaptainShowsTheFirstSkillThatIsThere) {
  open<GeneralWin>();
  ASSERT_TRUE(takeSent<send_get_hero_famous_info>());
  const auto famous = [](List<Ref<proto_baptize_info>> skills) {
    return makeRef(
        proto_hero_info{.hero_id = 7, .hero_pic = "captain_4", .hero_rank = 5, .passive_skill_list = skills});
  };
  const auto skill = [](int id) { return makeRef(proto_baptize_info{.skill_id = id}); };
  receive(recv_get_hero_famous_info{.hero_info = famous({nullptr, skill(2104), skill(2105)})});
  ASSERT_TRUE(isShown("GeneralWin/skillPic"));
  EXPECT_EQ(at<Sprite>("GeneralWin/skillPic")->spriteName(), "Skill_2104");
  receive(recv_get_hero_famous_info{.hero_info = famous({nullptr})});
  EXPECT_FALSE(isShown("GeneralWin/skillPic"));
  receive(recv_get_hero_famous_info{.hero_info = famous({skill(2105)})});
  EXPECT_EQ(at<Sprite>("GeneralWin/skillPic")->spriteName(), "Skill_2105");
}

// A talent's effect keeps clear of a high figure and hardly shrinks, however long it reads in a language: it breaks
// in two.
TEST_F(CaptainsTest, ATalentsEffectKeepsClearOfItsFigure) {
  openWith({captainRecord(11, 30, 1)});
  const std::string talent = kInfo + "qualityBox/qualityList/heroQuality1";
  const auto textOf = [this](const std::string& path) {
    const Handle<Label> label = at<Label>(path);
    return label->node().toWorld().apply(label->textBox());
  };
  for (const char* effect : {"Firepower +8.40%", "Poder de fogo +6,20%", "Puissance de feu +6,20\u202f%"}) {
    SCOPED_TRACE(effect);
    at<Label>(talent)->setText("99(+24)");
    at<Label>(talent + "/heroQualityEffect")->setText(effect);
    wait(0.1);
    EXPECT_GE(textOf(talent + "/heroQualityEffect").min.x - textOf(talent).max.x, 8);
    const Handle<Label> shown = at<Label>(talent + "/heroQualityEffect");
    EXPECT_GE(shown->shaped().fontSize, 0.9F * shown->style().size);
  }
}

/// The captain that another window asks for leads the list, is chosen, and the board button points at him.
TEST_F(CaptainsTest, TheCaptainAskedForLeadsAndIsShownWhereToBoard) {
  Common::chooseHeroId = 13;
  auto withShip = captainRecord(11, 30, 1);
  withShip->user_rig_id = 900;
  openWith({withShip, captainRecord(12, 20, 2), captainRecord(13, 10, 3)});
  EXPECT_EQ(at(rowPath(0))->component<ItemHeroWinHeroList>()->id, 13);
  EXPECT_TRUE(isShown(rowPath(0) + "/chooseImg"));
  EXPECT_TRUE(isShown("HeroWin/AnchorCenter/mainBox/noRig/boardRigBt/ClickFrame"));
}

/// An open dispatch window is asked once for its captains: for a march by their own request.
TEST_F(CaptainsTest, ClosingRefreshesTheCaptainsOfAnOpenDispatch) {
  registerFake<WinName::WarWin>();
  openFake(WinName::WarWin);
  for (const int battleType : {BattleType::March, 1}) {
    Common::battleTypeClient = battleType;
    openWith({captainRecord(11, 30, 1)});
    HeroWin::Instance->closeWin();
    wait(0.5);
    EXPECT_EQ(static_cast<bool>(takeSent<send_team_expedition_hero_list>()), battleType == BattleType::March);
    EXPECT_EQ(static_cast<bool>(takeSent<send_team_hero_list>()), battleType != BattleType::March);
  }
}

/// A refused report of books clears the report in flight, tips, and shows the record's experience and the bag's books.
TEST_F(CaptainsTest, ARefusedBookReportShowsTheRecordAgain) {
  giveBooks(24);
  openWith({captainRecord(11, 4, 3)});
  openBooks();
  EXPECT_EQ(textAt(kBooks + "topBox/heroExp"), "276/920");
  pressBook(true);
  pressBook(false);
  EXPECT_EQ(takeSent<send_hero_use_exp_item>()->num, 1);
  EXPECT_EQ(textAt(kBooks + "topBox/heroExp"), "776/920");
  EXPECT_EQ(textAt(bookRow() + "/itemGoods/goodsNum"), "Owned: 23");

  receive(recv_hero_use_exp_item{.result = 2403});
  wait(0.5);
  EXPECT_EQ(tip(), Inter(2403));
  EXPECT_EQ(textAt(kBooks + "topBox/heroExp"), "276/920");
  EXPECT_EQ(textAt(bookRow() + "/itemGoods/goodsNum"), "Owned: 24");

  // The report is no longer in flight: the next press uses a book again.
  pressBook(true);
  pressBook(false);
  const auto next = takeSent<send_hero_use_exp_item>();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->num, 1);
  EXPECT_EQ(textAt(kBooks + "topBox/heroExp"), "776/920");
}

/// Held, the books come one at the press, the next at the 31st step, then one a step; the release reports them all.
TEST_F(CaptainsTest, HoldingABookStreamsAfterThirtySteps) {
  auto patient = captainRecord(11, 4, 3);
  patient->max_exp = 1000000;
  patient->now_exp = 0;
  giveBooks(100);
  openWith({patient});
  EXPECT_EQ(textAt(kInfo + "heroExp"), "0/[2CFF72]1,000,000[-]");
  openBooks();
  const std::string exp = kBooks + "topBox/heroExp";
  pressBook(true);
  EXPECT_EQ(textAt(exp), "500/1,000,000");
  frames(30);
  EXPECT_EQ(textAt(exp), "500/1,000,000");
  frames(1);
  EXPECT_EQ(textAt(exp), "1,000/1,000,000");
  frames(3);
  EXPECT_EQ(textAt(exp), "2,500/1,000,000");
  pressBook(false);
  EXPECT_EQ(takeSent<send_hero_use_exp_item>()->num, 5);
}

struct WashTest : CaptainsTest {
  void openWash() {
    auto veteran = captainRecord(11, 20, 4);
    veteran->baptize_list = {makeRef(proto_baptize_info{.skill_id = 2001, .num = 0.035F, .max_num = 0.2F, .posi = 1}),
                             makeRef(proto_baptize_info{.skill_id = 2101, .num = 12, .max_num = 20, .posi = 2})};
    openWith({veteran});
    tap(kInfo + "washBt");
    takeSent<send_get_hero_baptize_info>();
    receive(recv_get_hero_baptize_info{
        .need_goods_list = {makeRef(proto_goods_info{.goods_sort_id = 4, .num = 36000}),
                            makeRef(proto_goods_info{.goods_id = 21, .goods_sort_id = 2, .num = 3})},
        .now_exp = 1'200,
        .max_exp = 15'000});
    wait(0.5);
  }

  std::string lockSprite(int slot) const {
    return at<Button>(concat(kLeft, "washBox", slot, "/lockBt"))->normalSprite();
  }

  std::string itemCount() const { return textAt("HeroWin/heroWashBox/rightBox/itemGoods/goodsNum"); }
};

TEST_F(WashTest, LinesShowTheirValueAsThePlayerReadsIt) {
  openWash();
  EXPECT_EQ(textAt(kLeft + "washBox1/numLab"), "[2CFF72]Gunnery  3.5%[-]  20.0% (max)");
  EXPECT_EQ(textAt(kLeft + "washBox2/numLab"), "[E452FF]Wolf Pack  12[-]  20 (max)");
  EXPECT_FALSE(isShown(kLeft + "washBox3/lockBt"));
  // The experience is written with its thousands apart, as the captain's own bar has it.
  EXPECT_EQ(textAt("HeroWin/heroWashBox/topBox/expNumLab"), "1,200/15,000");
}

/// A refused lock comes off again; an accepted one sets the need, which a retraining keeps.
TEST_F(WashTest, ARefusedLockIsUndoneAndTheNeedOfALockStays) {
  openWash();
  EXPECT_EQ(itemCount(), "[FF2525]0/3[-]");
  tap(kLeft + "washBox1/lockBt");
  const auto asked = takeSent<send_lock_hero_baptize>();
  EXPECT_EQ(asked->position, 1);
  EXPECT_TRUE(asked->is_lock);
  EXPECT_EQ(lockSprite(1), "Wash_LockImg_1");
  receive(recv_lock_hero_baptize{.need_item_num = 2});
  wait(0.2);
  EXPECT_EQ(itemCount(), "[FF2525]0/5[-]");

  tap(kLeft + "washBox2/lockBt");
  EXPECT_EQ(lockSprite(2), "Wash_LockImg_1");
  receive(recv_lock_hero_baptize{.need_item_num = 2, .result = 2410});
  wait(0.2);
  EXPECT_EQ(lockSprite(2), "Wash_LockImg_0");
  EXPECT_EQ(lockSprite(1), "Wash_LockImg_1");

  receive(recv_baptize_hero{});
  wait(0.2);
  EXPECT_EQ(itemCount(), "[FF2525]0/5[-]");
  EXPECT_TRUE(isShown(kLeft + "washSaveBt"));
}

/// With 3 of 5 orders, the 2 missing are bought and the retraining asked for at once.
TEST_F(WashTest, TheMissingOrdersAreBoughtWithTheRetraining) {
  Common::userVo->game_money = 100000;
  Common::userVo->money = 1000;
  receive(recv_ref_user_bag{
      {makeRef(proto_goods_info{.user_bag_id = 701, .goods_id = 21, .goods_sort_id = 2, .num = 3, .sort_id = 21})}});
  openWash();
  tap(kLeft + "washBox1/lockBt");
  receive(recv_lock_hero_baptize{.need_item_num = 2});
  wait(0.2);
  takeSentIds();
  tap("HeroWin/heroWashBox/rightBox/washBt");
  EXPECT_NE(question().find("2"), std::string::npos);
  at("ConfirmWin/confirmBt")->click();
  const auto bought = takeSent<send_buy_shop>();
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->id, 21);
  EXPECT_EQ(bought->num, 2);
  EXPECT_TRUE(takeSent<send_baptize_hero>());
}

// Captains, master levels, costs and lines that the replies hold absent are left out; the rest shows as it would alone.
TEST_F(WashTest, TheListAndTheRetrainingLeaveOutWhatTheyHoldAbsent) {
  auto veteran = captainRecord(11, 20, 4);
  veteran->baptize_list = {nullptr,
                           makeRef(proto_baptize_info{.skill_id = 2001, .num = 0.035F, .max_num = 0.2F, .posi = 1})};
  veteran->passive_skill_list = {nullptr, makeRef(proto_baptize_info{.skill_id = 2002})};
  open<HeroWin>();
  takeSent<send_get_hero_list>();
  receive(recv_get_hero_list{.max_num = 20,
                             .hero_list = {nullptr, veteran, nullptr},
                             .rig_type_list = {nullptr, makeRef(proto_user_rig_type_num{4, 2})},
                             .master_list = {nullptr}});
  wait(0.5);
  EXPECT_EQ(textAt("HeroWin/AnchorTopLeft/heroNum"), "1/20");
  EXPECT_EQ(textAt(rowPath(0) + "/heroLv"), "Lv.20");
  EXPECT_EQ(textAt(kInfo + "skillBox/skillPic/nameLab"), skill_config::GetObj(2002)->Name());

  tap(kInfo + "washBt");
  receive(recv_get_hero_baptize_info{
      .need_goods_list = {nullptr, makeRef(proto_goods_info{.goods_sort_id = 4, .num = 36000}), nullptr,
                          makeRef(proto_goods_info{.goods_id = 21, .goods_sort_id = 2, .num = 3})},
      .now_exp = 100,
      .max_exp = 1000,
      .baptize_list = {nullptr, makeRef(proto_baptize_info{.skill_id = 2101, .num = 12, .max_num = 20, .posi = 1})}});
  wait(0.5);
  EXPECT_EQ(textAt(kLeft + "washBox1/numLab"), "[2CFF72]Gunnery  3.5%[-]  20.0% (max)");
  EXPECT_EQ(textAt("HeroWin/heroWashBox/rightBox/washBox1/numLab"), "[E452FF]Wolf Pack  12[-]  20 (max)");
  EXPECT_EQ(textAt("HeroWin/heroWashBox/rightBox/costGameMoney"), "36,000");
  EXPECT_EQ(itemCount(), "[FF2525]0/3[-]");
}

// A line stays in the slot that it names when a line before it is absent, and locking that slot asks for that line;
// the candidates of a retraining go to their own slots in the same way.
TEST_F(WashTest, ALineAfterAnAbsentOneKeepsItsOwnSlot) {
  auto veteran = captainRecord(11, 20, 4);
  veteran->baptize_list = {nullptr, makeRef(proto_baptize_info{.skill_id = 2101, .num = 12, .max_num = 20, .posi = 2})};
  openWith({veteran});
  tap(kInfo + "washBt");
  receive(recv_get_hero_baptize_info{
      .need_goods_list = {makeRef(proto_goods_info{.goods_sort_id = 4, .num = 36000})},
      .baptize_list = {nullptr,
                       makeRef(proto_baptize_info{.skill_id = 2001, .num = 0.035F, .max_num = 0.2F, .posi = 2})}});
  wait(0.5);
  EXPECT_EQ(textAt(kLeft + "washBox1/numLab"), "");
  EXPECT_FALSE(isShown(kLeft + "washBox1/lockBt"));
  EXPECT_EQ(textAt(kLeft + "washBox2/numLab"), "[E452FF]Wolf Pack  12[-]  20 (max)");
  EXPECT_FALSE(isShown("HeroWin/heroWashBox/rightBox/washBox1/numLab"));
  EXPECT_EQ(textAt("HeroWin/heroWashBox/rightBox/washBox2/numLab"), "[2CFF72]Gunnery  3.5%[-]  20.0% (max)");

  tap(kLeft + "washBox2/lockBt");
  const auto asked = takeSent<send_lock_hero_baptize>();
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->user_hero_id, 11);
  EXPECT_EQ(asked->position, 2);
  EXPECT_TRUE(asked->is_lock);
}

}  // namespace
}  // namespace pelundo
