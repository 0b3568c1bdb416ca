#include <gtest/gtest.h>
#include <utility>

#include "app/contracts/fleet.h"
#include "app/state/navigation.h"
#include "harness/client_test.h"
#include "harness/fake_window.h"
#include "protocol/119_promotion.h"
#include "protocol/200_main.h"
#include "protocol/proto_baptize_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_pay_info.h"
#include "protocol/proto_rig_info.h"
#include "shop/feature.h"
#include "shop/promotion/promotion_win.h"
#include "tables/pay_game_config.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr char kList[] = "PromotionWin/AnchorTop/giftListBox/giftGridBox/giftList";

Ref<proto_pay_info> limitedOffer(int payGameId) {
  return makeRef(
      proto_pay_info{.goods_info = makeRef<proto_goods_info>(), .pay_game_id = payGameId, .state = 4, .gift_type = 3});
}

struct PromotionWinTest : ClientTest {
  PromotionWinTest() : ClientTest({registerShop}) {}

  void openLimitedTab() {
    Common::shopType = 2;
    open<PromotionWin>();
    frames(2);
    ASSERT_TRUE(takeSent<send_get_pay_game_gift_list>());
  }
  int rows() const { return static_cast<int>(at(kList)->children().size()); }
};

TEST_F(PromotionWinTest, ARefreshedLimitedListReplacesTheRowsEvenWhileTheyAreBeingMade) {
  openLimitedTab();
  receive(
      recv_get_pay_game_gift_list{.pay_list = {limitedOffer(12), limitedOffer(13), limitedOffer(14)}, .last_time = 3});
  frames(1);
  receive(recv_get_pay_game_gift_list{.pay_list = {limitedOffer(15), limitedOffer(16)}, .last_time = 3});
  frames(6);
  EXPECT_EQ(rows(), 2);
  // The countdown asks again at its fourth tick.
  wait(2.5);
  EXPECT_FALSE(takeSent<send_get_pay_game_gift_list>());
  wait(1);
  EXPECT_TRUE(takeSent<send_get_pay_game_gift_list>());
}

TEST_F(PromotionWinTest, AListWithoutTimeLeftIsNotAskedForAgain) {
  openLimitedTab();
  receive(recv_get_pay_game_gift_list{.pay_list = {limitedOffer(12)}, .last_time = 0});
  wait(5);
  EXPECT_FALSE(takeSent<send_get_pay_game_gift_list>());
}

TEST_F(PromotionWinTest, TheCountdownAsksOnlyWhileTheLimitedTabShows) {
  openLimitedTab();
  receive(recv_get_pay_game_gift_list{.pay_list = {limitedOffer(12)}, .last_time = 2});
  frames(3);
  tap("PromotionWin/AnchorTopLeft/typeList/crystalTypeBt");
  EXPECT_TRUE(takeSent<send_get_pay_list>());
  wait(5);
  EXPECT_FALSE(takeSent<send_get_pay_game_gift_list>());
}

/// A purchase of a pack pushes its list again; the player who has gone on to the gems meanwhile keeps the gems.
TEST_F(PromotionWinTest, APushedListOfAnotherTabLeavesTheTabShown) {
  Common::shopType = 1;
  open<PromotionWin>();
  frames(2);
  const auto gems = makeRef(proto_pay_info{.goods_info = makeRef<proto_goods_info>(), .pay_game_id = 1, .state = 1});
  receive(recv_get_pay_list{.pay_list = {gems}});
  const auto ship = makeRef(proto_goods_info{.goods_id = 1505, .goods_sort_id = 11, .num = 1});
  const auto pack = makeRef(
      proto_pay_info{.goods_info = makeRef(proto_goods_info{.goods_list = {ship}}), .pay_game_id = 12, .state = 3});
  receive(recv_get_gift_list{.pay_list = {pack}});
  EXPECT_TRUE(isShown("PromotionWin/AnchorCenter/payMoneyBox"));
  EXPECT_FALSE(isShown("PromotionWin/AnchorTop/giftListBox"));
}

// Each list leaves out the offers that it holds absent, the packs that come without their goods record, and the goods
// that an offer holds absent, and shows the rest; the first purchase's pack without its goods shows no row.
TEST_F(PromotionWinTest, EachListLeavesOutTheOffersAndGoodsThatItHoldsAbsent) {
  const auto bare = [](int state) { return makeRef(proto_pay_info{.pay_game_id = 40, .state = state}); };
  const auto offer = [](int state, int goodsSort) {
    const auto goods = makeRef(proto_goods_info{.goods_id = 1505, .goods_sort_id = goodsSort, .num = 1});
    goods->rig_info = makeRef<proto_rig_info>();
    return makeRef(proto_pay_info{.goods_info = makeRef(proto_goods_info{.goods_list = {nullptr, goods}}),
                                  .pay_game_id = 12,
                                  .state = state,
                                  .gift_type = 3});
  };
  openLimitedTab();
  receive(recv_get_pay_game_gift_list{.pay_list = {nullptr, bare(4), offer(4, 4)}, .last_time = 3});
  frames(4);
  EXPECT_EQ(rows(), 1);

  // A tier of premium money without its goods record is still offered, with no goods beside it.
  tap("PromotionWin/AnchorTopLeft/typeList/crystalTypeBt");
  receive(recv_get_pay_list{.pay_list = {nullptr, bare(1), offer(1, 4)}});
  const Handle<Node> tiers = at("PromotionWin/AnchorCenter/payMoneyBox/payListBox/payGridBox/payList");
  ASSERT_EQ(tiers->childCount(), 2);
  EXPECT_FALSE(tiers->children()[0]->get("goodsList")->active());
  EXPECT_EQ(tiers->children()[0]->get<Label>("nameLab")->text(), pay_game_config::GetObj(40)->Name());
  EXPECT_EQ(tiers->children()[1]->get("goodsList")->childCount(), 1);

  tap("PromotionWin/AnchorTopLeft/typeList/shipTypeBt");
  receive(recv_get_gift_list{.pay_list = {nullptr, bare(3), offer(3, 11)}});
  receive(recv_get_frist_pay_goods_list{.pay_info = bare(3)});
  frames(4);
  EXPECT_EQ(rows(), 1);
  EXPECT_TRUE(isShown("PromotionWin/AnchorTopLeft/typeList/shipTypeBt"));
}

// A captain pack's captain is the one that comes with its record; a pack whose captains all come without one is no
// captain pack, and with none left the shop goes on to the limited packs.
TEST_F(PromotionWinTest, ACaptainThatComesWithoutItsRecordIsLeftOut) {
  const auto captain = [](int command) {
    const auto goods = makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 7, .num = 1});
    if (command > 0) goods->hero_info = makeRef(proto_hero_info{.rig_type_id = 1, .hero_captain = command});
    return goods;
  };
  const auto pack = [](List<Ref<proto_goods_info>> goods) {
    return makeRef(proto_pay_info{
        .goods_info = makeRef(proto_goods_info{.goods_list = std::move(goods)}), .pay_game_id = 12, .state = 3});
  };
  open<PromotionWin>();
  frames(2);
  tap("PromotionWin/AnchorTopLeft/typeList/heroTypeBt");
  const auto shownCommand = [this] { return at(kList)->children().front()->get<Label>("captainNumLab")->text(); };
  receive(recv_get_gift_list{.pay_list = {pack({captain(0)}), pack({captain(0), captain(62)})}});
  frames(4);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(shownCommand(), "62");
  receive(recv_get_gift_list{.pay_list = {pack({captain(48)}), pack({captain(55)})}});
  frames(4);
  ASSERT_EQ(rows(), 2);
  EXPECT_EQ(shownCommand(), "48");
  takeSentIds();
  receive(recv_get_gift_list{.pay_list = {pack({captain(0)})}});
  EXPECT_FALSE(isShown("PromotionWin/AnchorTopLeft/typeList/heroTypeBt"));
  EXPECT_TRUE(takeSent<send_get_pay_game_gift_list>());
}

struct SkillFake : FakeOf<WindowBase>, ISpecialSkillWin {
  using FakeOf::FakeOf;
  void initData(Ref<proto_baptize_info>) override { note("initData"); }
  void initData(int, const std::string&, const std::string& info) override { note("initData", info); }
};

struct ShipInfoFake : FakeOf<WindowBase>, IShipInfoWin {
  using FakeOf::FakeOf;
  void showRigInfo(Ref<proto_rig_info> rig) override { note("showRigInfo", rig->rig_id); }
};

// A ship pack's skills are those that its ship's record holds: a ship without its record shows none and describes
// itself by its id, and the skills that the list holds absent are left out, each other keeping the icon that its
// place in the list gives it, where it opens with its value.
TEST_F(PromotionWinTest, AShipPackLeavesOutTheSkillsThatItsShipHoldsAbsent) {
  registerFake<WinName::SpecialSkillWin, SkillFake>();
  registerFake<WinName::ShipInfoWin, ShipInfoFake>();
  FakeCalls::takeCalls();
  const auto skill = [](int id, float num) { return makeRef(proto_baptize_info{.skill_id = id, .num = num}); };
  const auto shipPack = [](Ref<proto_rig_info> rig) {
    auto ship = makeRef(proto_goods_info{.goods_id = 1505, .goods_sort_id = 11, .num = 1});
    ship->rig_info = std::move(rig);
    return makeRef(
        proto_pay_info{.goods_info = makeRef(proto_goods_info{.goods_list = {ship}}), .pay_game_id = 12, .state = 3});
  };
  open<PromotionWin>();
  frames(2);
  const auto row = [](std::string_view child) { return concat(kList, "/ItemPromotionWinPromotionBox1/", child); };
  const auto shownSkills = [&] {
    std::string shown;
    for (const char* icon : {"skillImg1", "skillImg2"}) {
      const auto path = row(concat("skillGridList/", icon));
      if (!isShown(path)) continue;
      tap(path);
      shown += concat(at<Sprite>(path)->spriteName(), ": ", FakeCalls::takeCalls().at(0), "; ");
      dynamic_cast<WindowBase&>(*opened<ISpecialSkillWin>()).closeWin();
      frames(1);
      FakeCalls::takeCalls();
    }
    return shown;
  };

  const std::string attack = "skill_2001: SpecialSkillWin.initData Raises attack by 15.5%.; ";
  const std::string mines = "skill_2223: SpecialSkillWin.initData Leaves mines behind that deal 42 damage each.; ";
  // The first entry has the first icon, absent or not; the last of the others that is there has the second.
  const std::pair<List<Ref<proto_baptize_info>>, std::string> cases[] = {
      {{skill(2001, 0.155f), skill(2002, 0.3f), skill(2223, 42.9f)}, attack + mines},
      {{nullptr, skill(2001, 0.155f), nullptr, skill(2223, 42.9f)}, mines},
      {{skill(2001, 0.155f), skill(2223, 42.9f), nullptr}, attack + mines},
  };
  for (const auto& [skills, expected] : cases) {
    receive(recv_get_gift_list{.pay_list = {shipPack(makeRef(proto_rig_info{.passive_skill_list = skills}))}});
    frames(4);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(shownSkills(), expected);
  }

  receive(recv_get_gift_list{.pay_list = {shipPack(nullptr)}});
  frames(4);
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(shownSkills(), "");
  takeSentIds();
  tap(row("infoBt"));
  EXPECT_EQ(FakeCalls::takeCalls(), FakeCalls::Calls{"ShipInfoWin.showRigInfo 1505"});
  const auto asked = takeSent<send_get_all_rig_info>();
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->rig_id, 1505);
}

// The first top-up's pack that holds no ship has no fly-by, description or skills to open.
TEST_F(PromotionWinTest, AFirstTopUpPackWithoutAShipOffersNothingOfAShip) {
  open<PromotionWin>();
  frames(2);
  const auto gems = makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 6, .num = 500});
  receive(recv_get_frist_pay_goods_list{
      .pay_info = makeRef(proto_pay_info{
          .goods_info = makeRef(proto_goods_info{.goods_list = {gems}}), .pay_game_id = 12, .state = 3})});
  const auto first = concat(kList, "/ItemPromotionWinPromotionBox1_0/");
  ASSERT_TRUE(isShown(concat(first, "buyBt")));
  for (const char* control : {"playBt", "infoBt", "skillGridList"}) EXPECT_FALSE(isShown(concat(first, control)));
}

}  // namespace
}  // namespace pelundo
