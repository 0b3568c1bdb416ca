// The core workshop: master levels, and what a reroll costs.

#include "app/constants/goods.h"
#include "app/state/data.h"
#include "app/state/player.h"
#include "fleet/cores/core_device_win.h"
#include "fleet/feature.h"
#include "harness/client_test.h"
#include "protocol/119_promotion.h"
#include "protocol/177_cores.h"
#include "protocol/proto_baptize_info.h"
#include "protocol/proto_magic_baptize_info.h"
#include "protocol/proto_magic_base_info.h"
#include "protocol/proto_master_info.h"
#include "protocol/proto_user_info.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr int kCatalyst = 513;
constexpr int kCatalystPrice = 30;
constexpr std::string_view kPage = "CoreDeviceWin/AnchorCenter/coreDevelopBox/";

// A step covers minExp up to, but not including, maxExp: with steps 0-500 and 500-1200, an
// experience of 500 is already level 2.
Ref<proto_master_info> master(int lv, int minExp, int maxExp) {
  return makeRef(proto_master_info{.lv = lv, .min_exp = minExp, .max_exp = maxExp});
}

/// A made core with two open lines, whose reroll costs 3 catalysts a line.
Ref<proto_magic_info> core(int masterExp = 0) {
  const auto line = [](int posi) {
    return makeRef(proto_baptize_info{.skill_id = 2001, .num = 0.03F, .max_num = 0.2F, .posi = posi});
  };
  // The slots are listed with posi 2 before posi 1, so code that takes list order for place order
  // would show here. next_magic_info, up_goods_list and new_baptize_list stay unset; tests that
  // need them add them.
  return makeRef(proto_magic_info{
      .magic_id = 1,
      .master_exp = masterExp,
      .rank = 1,
      .rig_type_id_list = {1, 2},
      .now_magic_info = makeRef(proto_magic_base_info{.lv = 10, .speed = 3}),
      .baptize_list = {line(1), line(2)},
      .baptize_goods_info =
          makeRef(proto_goods_info{.goods_id = kCatalyst, .goods_sort_id = GoodsSort::Material, .num = 3}),
      .magic_baptize_list = {makeRef(proto_magic_baptize_info{.lv = 10, .posi = 2}),
                             makeRef(proto_magic_baptize_info{.lv = 5, .posi = 1})},
  });
}

struct CoreDeviceTest : ClientTest {
  CoreDeviceTest() : ClientTest({registerFleet}) {}

  // Leaves the window on the reroll page of the one core given. The bag and money are set before
  // opening, so the window never works from older values. takeSentIds then drops what opening
  // sent, so that later takeSent checks concern the test's own taps. The card must be tapped
  // before reformTypeBt, which acts on the chosen core.
  CoreDeviceWin& openOn(Ref<proto_magic_info> shown, int catalysts,
                        List<Ref<proto_master_info>> steps = {master(1, 0, 500), master(2, 500, 99999999)}) {
    Data::userBagGoodsVos = {
        makeRef(proto_goods_info{.goods_id = kCatalyst, .goods_sort_id = GoodsSort::Material, .num = catalysts})};
    Common::userVo->money = 1000;
    CoreDeviceWin& win = open<CoreDeviceWin>();
    takeSentIds();
    receive(recv_get_magic_list{.magic_list = {shown}, .master_list = std::move(steps), .build_lv = 20});
    tap("CoreDeviceWin/AnchorCenter/coreBox/coreListBox/coreGridBox/coreList/ItemCoreDeviceWinCoreList");
    tap(concat(kPage, "coreUpgradeBox/reformTypeBt"));
    return win;
  }

  void chooseBothLines() {
    for (int row : {1, 2}) {
      // The rows are looked up again for each tap, so the second tap does not rely on rows from
      // before the first. Row numbers start at 1, the children at 0.
      const auto rows = at(concat(kPage, "coreUpgradeBox/secondAttrBox/attrListBox/attrGridBox/attrList"))->children();
      tap(*rows[row - 1]->get("chooseBt"));
    }
  }
};

TEST_F(CoreDeviceTest, MasterLevelsGoByExperienceAndTheLastHasNoBar) {
  const List<Ref<proto_master_info>> steps = {master(1, 0, 500), master(2, 500, 1200), master(3, 1200, 99999999)};
  EXPECT_EQ(masterStepOf(*core(0), steps)->lv, 1);
  EXPECT_EQ(masterStepOf(*core(500), steps)->lv, 2);
  // Experience beyond the last step's upper limit (123456789 against 99999999) must still give the
  // last level, not none.
  EXPECT_EQ(masterStepOf(*core(123456789), steps)->lv, 3);

  // With the two default steps, 700 lies in the last one, 500 to 99999999, so there is no next
  // level for a bar to fill toward.
  openOn(core(700), 10);
  EXPECT_FALSE(isShown(concat(kPage, "coreShowBox/reformMasterBox/barImg")));
}

// The master experience is written with its thousands apart.
TEST_F(CoreDeviceTest, TheMasterExperienceKeepsItsThousandsApart) {
  openOn(core(12'300), 10, {master(1, 0, 10'000), master(2, 10'000, 25'000), master(3, 25'000, 99999999)});
  // The label sets total experience against the upper limit of the current step. 12,300 lies in
  // the step from 10,000 to 25,000 and is written as it is, not as 2,300 of 15,000.
  EXPECT_EQ(textAt(concat(kPage, "coreShowBox/reformMasterBox/barNumLab")), "12,300/25,000");
}

// Cores, master levels and goods that the lists hold absent are left out, and a push that names no core changes none:
// the core that came is listed with its level.
TEST_F(CoreDeviceTest, ListsLeaveOutWhatTheyHoldAbsent) {
  open<CoreDeviceWin>();
  takeSentIds();
  auto shown = core();
  shown->up_goods_list = {nullptr};
  receive(recv_get_magic_list{.magic_list = {nullptr, shown}, .master_list = {nullptr, master(1, 0, 500)}});
  receive(recv_ref_magic_info{});
  const std::string list = "CoreDeviceWin/AnchorCenter/coreBox/coreListBox/coreGridBox/coreList";
  EXPECT_EQ(at(list)->childCount(), 1);
  EXPECT_EQ(textAt(list + "/ItemCoreDeviceWinCoreList/lvLab"), "Lv.10");
}

// Each card of a rank shows whole inside the list, its edges too, and apart from the next.
TEST_F(CoreDeviceTest, TheCardsOfARankLieWhollyInTheListAndApart) {
  open<CoreDeviceWin>();
  takeSentIds();
  List<Ref<proto_magic_info>> cores;
  for (const int rankOne : {1, 2}) {
    auto each = core();
    // core() gives every record id 1 and rank 1. Only the id is changed, so the two count as
    // different cores of one rank and lie side by side.
    each->magic_id = rankOne;
    cores.push_back(each);
  }
  receive(recv_get_magic_list{.magic_list = cores, .master_list = {master(1, 0, 500)}});
  // Screen boxes are read only after frames have run, so that the new cards have been laid out.
  frames(2);
  // The cards are measured against coreGridBox, the parent of the list, since coreList itself
  // moves and grows with what it holds.
  const std::string clip = "CoreDeviceWin/AnchorCenter/coreBox/coreListBox/coreGridBox";
  const Rect shown = at(clip)->screenBox();
  std::vector<Rect> cards;
  for (const Handle<Node>& card : at(clip + "/coreList")->children()) cards.push_back(card->screenBox());
  ASSERT_EQ(cards.size(), 2U);
  EXPECT_GE(cards[0].min.x, shown.min.x + 4);
  EXPECT_GE(cards[1].min.x - cards[0].max.x, 8);
  EXPECT_LE(cards[1].max.x, shown.max.x - 4);
}

// A core whose lines and slots its lists hold beside absent ones shows the slots that are there, each in its own place,
// and no reroll waiting to be kept; so does the same core pushed again.
TEST_F(CoreDeviceTest, ACoreLeavesOutTheLinesAndSlotsThatItHoldsAbsent) {
  // Each call builds a new record, so the later push brings an equal core in a different object,
  // as a real message would. The lines become {absent, 1, 2} and the slots {posi 2, absent, posi
  // 1}. new_baptize_list has one entry but no line in it, so testing only whether the list is
  // empty would wrongly show saveBt.
  const auto holed = [] {
    auto record = core();
    record->baptize_list.insert(0, nullptr);
    record->new_baptize_list = {nullptr};
    record->magic_baptize_list.insert(1, nullptr);
    return record;
  };
  openOn(holed(), 10);
  const std::string rows = concat(kPage, "coreUpgradeBox/secondAttrBox/attrListBox/attrGridBox/attrList");
  ASSERT_EQ(at(rows)->childCount(), 2);
  EXPECT_FALSE(isShown(concat(kPage, "coreUpgradeBox/secondAttrBox/saveBt")));
  receive(recv_ref_magic_info{.magic_info = holed()});
  EXPECT_EQ(at(rows)->childCount(), 2);
  EXPECT_FALSE(isShown(concat(kPage, "coreUpgradeBox/secondAttrBox/saveBt")));
}

// Two lines at 3 catalysts need 6; 5 are held, so 1 is missing and the question must name 30 * 1 =
// 30. Nothing may be sent before the answer. Confirming sends both the purchase and the reroll,
// without waiting for a reply to the purchase.
TEST_F(CoreDeviceTest, TwoLinesAtThreeCatalystsWithFiveHeldBuyOneForItsPrice) {
  openOn(core(), 5);
  chooseBothLines();
  tap(concat(kPage, "coreUpgradeBox/secondAttrBox/reformBt"));
  EXPECT_FALSE(takeSent<send_baptize_magic>());
  EXPECT_NE(question().find(concat(kCatalystPrice * 1)), std::string::npos);
  tap("ConfirmWin/confirmBt");
  const auto bought = takeSent<send_buy_shop>();
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->num, 1);
  const auto washed = takeSent<send_baptize_magic>();
  ASSERT_TRUE(washed);
  EXPECT_EQ(washed->posi_list, (List<int>{1, 2}));
}

TEST_F(CoreDeviceTest, CatalystsThatArriveWhileTheBuyQuestionIsOpenAreNotBoughtAgain) {
  openOn(core(), 5);
  chooseBothLines();
  tap(concat(kPage, "coreUpgradeBox/secondAttrBox/reformBt"));
  // The bag changes in place with no push or refresh, so the shortage must be worked out again on
  // confirming: 6 needed against 9 held leaves nothing to buy. A shortage of 1 remembered from
  // when the question opened would buy one needlessly.
  Data::userBagGoodsVos.front()->num = 9;
  tap("ConfirmWin/confirmBt");
  EXPECT_FALSE(takeSent<send_buy_shop>());
  const auto washed = takeSent<send_baptize_magic>();
  ASSERT_TRUE(washed);
  EXPECT_EQ(washed->posi_list, (List<int>{1, 2}));
}

TEST_F(CoreDeviceTest, WithEnoughCatalystsTheRerollGoesAtOnceAndItsResultFreezesTheChoice) {
  CoreDeviceWin& win = openOn(core(), 6);
  chooseBothLines();
  tap(concat(kPage, "coreUpgradeBox/secondAttrBox/reformBt"));
  EXPECT_TRUE(takeSent<send_baptize_magic>());

  auto rolled = core();
  rolled->new_baptize_list = {makeRef(proto_baptize_info{.skill_id = 2001, .num = 0.1F, .max_num = 0.2F, .posi = 1})};
  receive(recv_ref_magic_info{.magic_info = rolled});
  EXPECT_TRUE(isShown(concat(kPage, "coreUpgradeBox/secondAttrBox/saveBt")));
  EXPECT_FALSE(isShown(concat(kPage, "coreUpgradeBox/secondAttrBox/reformBt")));
  EXPECT_EQ(win._choodeAttribVos.size(), 2);
  tap(concat(kPage, "coreUpgradeBox/secondAttrBox/saveBt"));
  const auto kept = takeSent<send_save_baptize_magic>();
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->is_ok);
  // No reply has been received yet: the button goes as soon as the answer is sent, which keeps a
  // second tap from sending it twice.
  EXPECT_FALSE(isShown(concat(kPage, "coreUpgradeBox/secondAttrBox/saveBt")));
}

TEST_F(CoreDeviceTest, GoodsHeldInSeveralStacksCountWhole) {
  constexpr int kShard = 301;
  const auto stack = [](int id, int num) {
    return makeRef(proto_goods_info{.goods_id = id, .goods_sort_id = GoodsSort::Material, .num = num});
  };
  auto shown = core();
  // The upgrade page needs a next level and its goods, and core() supplies neither.
  shown->next_magic_info = makeRef(proto_magic_base_info{.lv = 11, .speed = 4});
  auto shards = stack(kShard, 5);
  shards->sort_id = 5;
  shown->up_goods_list = {makeRef(proto_goods_info{.goods_sort_id = GoodsSort::Metal, .num = 1500}), shards};
  CoreDeviceWin& win = openOn(shown, 2);
  // openOn fills the bag with a single stack, so the split stacks can only be put in afterwards,
  // and refreshData makes the window count them. Shards come to 3 + 4 = 7 of the 5 needed,
  // catalysts to 2 + 4 = 6. Counting only the first stack would give 3/5 and 2/6.
  Data::userBagGoodsVos = {stack(kShard, 3), stack(kCatalyst, 2), stack(kShard, 4), stack(kCatalyst, 4)};
  win.refreshData();
  tap(concat(kPage, "coreUpgradeBox/upgradeTypeBt"));
  EXPECT_NE(textsIn(concat(kPage, "coreUpgradeBox/goodsList")).find("7/5"), std::string::npos);
  // The metal comes first in up_goods_list, yet the card's own label must show the shards.
  EXPECT_EQ(win.allCoreVos.front()->get<Label>("numLab")->text(), "7/5");

  // Two lines at 3 catalysts each, held as 2 and 4: nothing to buy.
  tap(concat(kPage, "coreUpgradeBox/reformTypeBt"));
  chooseBothLines();
  EXPECT_NE(textsIn(concat(kPage, "coreUpgradeBox/secondAttrBox/goodsList")).find("6/6"), std::string::npos);
  tap(concat(kPage, "coreUpgradeBox/secondAttrBox/reformBt"));
  EXPECT_FALSE(takeSent<send_buy_shop>());
  EXPECT_TRUE(takeSent<send_baptize_magic>());
}

}  // namespace
}  // namespace pelundo
