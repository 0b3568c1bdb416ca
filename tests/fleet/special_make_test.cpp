#include "fleet/special_make/special_make_win.h"

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/item_goods.h"
#include "app/names/fleet.h"
#include "app/rows.h"
#include "app/state/data.h"
#include "app/state/player.h"
#include "fleet/feature.h"
#include "fleet/special_make/tweener_control.h"
#include "harness/client_test.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_user_info.h"
#include "ui/button.h"
#include "ui/slider.h"

namespace pelundo {
namespace {

constexpr char kWin[] = "SpecialMakeWin/AnchorCenter/";
constexpr int kServoGear = 2;
constexpr int kLogicBoard = 3;

using Sort = Ref<proto_rig_make_sort_info>;

Sort sort(int sortId, proto_rig_make_sort_info values = {}) {
  values.sort_id = static_cast<std::int8_t>(sortId);
  if (!values.limit_pay_info) values.limit_pay_info = makeRef(proto_rig_make_sort_pay_game_info{.num = 1});
  if (!values.multiple_pay_info) values.multiple_pay_info = makeRef(proto_rig_make_sort_pay_game_info{.num = 1});
  return makeRef(values);
}

Ref<proto_goods_info> material(int id, int points, int used = 0) {
  return makeRef(proto_goods_info{.goods_id = static_cast<std::int16_t>(id),
                                  .goods_sort_id = GoodsSort::Material,
                                  .num = used,
                                  .rig_make_num = points});
}

/// A ship of the given sorts, with the account-wide entries that match them.
struct Workshop {
  List<Ref<proto_rig_make_special_info>> ships;
  List<Sort> shared;

  recv_get_rig_make_special_info reply(List<Ref<proto_special_shop>> cases = {}) const {
    return {.make_list = ships, .sort_list = shared, .shop_list = std::move(cases)};
  }
};

Ref<proto_rig_make_special_info> ship(int rigSortId, int now, int most, List<Sort> sorts,
                                      List<Ref<proto_goods_info>> lockNeeds = {}) {
  return makeRef(proto_rig_make_special_info{
      .rig_info =
          makeRef(proto_rig_info{.rig_id = rigSortId * 100 + 1, .rig_sort_id = static_cast<std::int16_t>(rigSortId)}),
      .lock_need_list = std::move(lockNeeds),
      .now_num = now,
      .max_num = most,
      .sort_list = std::move(sorts)});
}

struct SpecialMakeTest : ClientTest {
  SpecialMakeTest() : ClientTest({registerFleet}) {}

  SpecialMakeWin& openWith(const recv_get_rig_make_special_info& reply) {
    SpecialMakeWin& window = open<SpecialMakeWin>();
    EXPECT_TRUE(takeSent<send_get_rig_make_special_info>());
    receive(reply);
    return window;
  }

  void own(int goodsId, int num) {
    Data::userBagGoodsVos.push_back(makeRef(proto_goods_info{.user_bag_id = goodsId,
                                                             .goods_id = static_cast<std::int16_t>(goodsId),
                                                             .goods_sort_id = GoodsSort::Material,
                                                             .num = num}));
  }

  ItemGoodsTween& slot(SpecialMakeWin& window, int index) { return *window.material_list[index]; }
  std::string text(std::string_view path) { return textAt(concat(kWin, path)); }
};

// A way of the ship that the account holds no entry for is passed over, and the way after it is still drawn, from a
// first reply and again from a second.
TEST_F(SpecialMakeTest, AWayWithoutAnAccountWideEntryIsPassedOver) {
  const auto resources = sort(3, {.now_num = 40, .max_num = 250, .add_num = 10, .need_num = 1000});
  openWith(Workshop{{ship(14, 0, 1000, {sort(99), resources})}, {resources}}.reply());
  EXPECT_EQ(text("resourceBox/numBox/numLab"), "40/250");
  const auto more = sort(3, {.now_num = 120, .max_num = 250, .add_num = 10, .need_num = 1000});
  receive(Workshop{{ship(14, 0, 1000, {sort(2), more})}, {more}}.reply());
  EXPECT_EQ(text("resourceBox/numBox/numLab"), "120/250");
}

// A blueprint way whose list names no blueprint shows its progress with no blueprint to use, and the way after it is
// still drawn; a way with its blueprint may be used again.
TEST_F(SpecialMakeTest, ABlueprintWayWithoutABlueprintIsShownAndTheNextWayDrawn) {
  const auto bare = sort(1, {.now_num = 20, .max_num = 100, .need_list = {nullptr}});
  const auto ruin = sort(2, {.now_num = 30, .max_num = 90, .add_num = 15});
  openWith(Workshop{{ship(14, 0, 1000, {bare, ruin})}, {bare, ruin}}.reply());
  EXPECT_EQ(text("ruinBox/beatBox/beatNumLab"), "2/6");
  EXPECT_FALSE(at<Button>(concat(kWin, "rigPaperBox/useBt"))->enabled());
  const auto paper = sort(1, {.now_num = 20, .max_num = 100, .need_list = {material(114, 0)}});
  receive(Workshop{{ship(14, 0, 1000, {paper, ruin})}, {paper, ruin}}.reply());
  EXPECT_TRUE(at<Button>(concat(kWin, "rigPaperBox/useBt"))->enabled());
}

TEST_F(SpecialMakeTest, TheMetalBarIsCappedByWhatThePlayerOwnsAndSnapsToTheCap) {
  // 1000 of a resource buys 10 points, so 100 a point; 250 points of room and 12,345 metal owned pay for 123.
  const auto resources = sort(3, {.now_num = 0, .max_num = 250, .add_num = 10, .need_num = 1000});
  auto& window = openWith(Workshop{{ship(14, 0, 1000, {resources})}, {resources}}.reply());
  Common::userVo->metal = 12345;
  tap(concat(kWin, "rigInfoBox/unlockBox/resourceBt"));
  const auto metal = at<Slider>(concat(kWin, "resourceBox/metalBar"));
  metal->setValue(0.5F);
  EXPECT_NEAR(metal->value(), 0.492F, 1e-6);
  ASSERT_EQ(window.resourceBt->goodsList.size(), 1);
  EXPECT_EQ(window.resourceBt->goodsList[0]->goods_sort_id, GoodsSort::Metal);
  EXPECT_EQ(window.resourceBt->goodsList[0]->num, 12300);
  EXPECT_EQ(text("resourceBox/metalBar/numLab"), "12,300/12,345");
  EXPECT_EQ(text("resourceBox/metalBar/addNumLab"), "+123");

  tap(concat(kWin, "resourceBox/confirmBt"));
  const auto sent = takeSent<send_add_make_special_num>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->make_sort_id, 3);
  EXPECT_EQ(sent->goods_list[0]->num, 12300);
}

TEST_F(SpecialMakeTest, TheBarsShareThePointsLeftAndAFullBarTakesNone) {
  // 40 points of room; 30 of them on the gold bar leave 10 for the gas bar, and none once metal takes those.
  const auto resources = sort(3, {.now_num = 0, .max_num = 40, .add_num = 1, .need_num = 10});
  auto& window = openWith(Workshop{{ship(14, 0, 1000, {resources})}, {resources}}.reply());
  Common::userVo->game_money = 100000;
  Common::userVo->metal = 100000;
  Common::userVo->particle = 100000;
  tap(concat(kWin, "rigInfoBox/unlockBox/resourceBt"));
  at<Slider>(concat(kWin, "resourceBox/goldBar"))->setValue(0.75F);
  at<Slider>(concat(kWin, "resourceBox/gasBar"))->setValue(1);
  EXPECT_EQ(text("resourceBox/gasBar/addNumLab"), "+10");
  at<Slider>(concat(kWin, "resourceBox/gasBar"))->setValue(0);
  at<Slider>(concat(kWin, "resourceBox/metalBar"))->setValue(1);
  const auto gas = at<Slider>(concat(kWin, "resourceBox/gasBar"));
  gas->setValue(0.6F);
  EXPECT_EQ(gas->value(), 0);
  EXPECT_FALSE(
      window.resourceBt->goodsList.any([](const auto& entry) { return entry->goods_sort_id == GoodsSort::Particle; }));
}

TEST_F(SpecialMakeTest, AMaterialUnchosenOrResetBeforeItLandsIsNotPaid) {
  own(kServoGear, 5);
  own(kLogicBoard, 5);
  const auto materials = sort(4, {.max_num = 3, .need_list = {material(kServoGear, 20), material(kLogicBoard, 40)}});
  auto& window = openWith(Workshop{{ship(14, 0, 1000, {materials})}, {materials}}.reply());
  tap(concat(kWin, "rigInfoBox/unlockBox/materialBt"));

  // Chosen and unchosen within its flight: it never joins the payment.
  tap(slot(window, 0).node());
  tap(slot(window, 0).node());
  wait(1);
  EXPECT_TRUE(window.materialBt->goodsList.empty());

  // Chosen, then the box is reset by a new draw before it lands.
  tap(slot(window, 1).node());
  tap(concat(kWin, "materialBox/closeBt"));
  tap(concat(kWin, "rigInfoBox/unlockBox/materialBt"));
  wait(1);
  EXPECT_TRUE(window.materialBt->goodsList.empty());

  // One that lands is paid, with its points; confirming within the flight of another leaves that one out.
  tap(slot(window, 0).node());
  wait(0.6);
  tap(slot(window, 1).node());
  tap(concat(kWin, "materialBox/confirmBt"));
  const auto sent = takeSent<send_add_make_special_num>();
  ASSERT_TRUE(sent);
  ASSERT_EQ(sent->goods_list.size(), 1);
  EXPECT_EQ(sent->goods_list[0]->goods_id, kServoGear);
  EXPECT_EQ(sent->goods_list[0]->rig_make_num, 20);
}

TEST_F(SpecialMakeTest, AShipWithoutAKeyOrWithFewerMaterialsKeepsNothingOfTheShipBefore) {
  own(140, 5);
  own(kServoGear, 5);
  const auto keyed =
      sort(4, {.is_lock = false, .max_num = 3, .need_list = {material(kServoGear, 20), material(kLogicBoard, 40)}});
  const auto locked = sort(1, {.is_lock = true, .need_list = {material(114, 0)}});
  const auto bare = sort(4, {.max_num = 3, .need_list = {material(kServoGear, 20)}});
  auto& window = openWith(Workshop{
      {ship(14, 0, 1000, {keyed, locked}, {material(140, 2)}),
       ship(15, 0, 1000, {bare, sort(1, {.is_lock = true, .need_list = {material(115, 0)}})})},
      {keyed, sort(1, {})}}.reply());
  EXPECT_TRUE(window.lockGoods);
  EXPECT_TRUE(at<Button>(concat(kWin, "rigInfoBox/unlockBox/unlockBt"))->enabled());

  tap(window.rigInfoList[1]->node());
  EXPECT_FALSE(window.lockGoods);
  EXPECT_FALSE(isShown(concat(kWin, "rigInfoBox/unlockBox/unlockBt")));
  window.clickUnlockBt();
  EXPECT_EQ(question(), "");

  // The second slot held the logic board for the first ship; this ship has one material only.
  tap(concat(kWin, "rigInfoBox/unlockBox/materialBt"));
  EXPECT_EQ(slot(window, 1).goodsVo->goodsId, 0);
  EXPECT_FALSE(slot(window, 1).node().active());
  window.ClickMaterial(slot(window, 1));
  wait(1);
  EXPECT_FALSE(slot(window, 1).chooseImg()->active());
  EXPECT_TRUE(window.materialBt->goodsList.empty());
}

TEST_F(SpecialMakeTest, GemsGoUpInHundredsUpToWhatIsOwnedAndTheCap) {
  const auto gems = sort(5, {.max_num = 1000, .add_num = 1, .pro_list = {makeRef(proto_rig_make_pro{2, 0.25F})}});
  auto& window = openWith(Workshop{{ship(14, 0, 5000, {gems})}, {gems}}.reply());
  Common::userVo->money = 950;
  tap(concat(kWin, "rigInfoBox/unlockBox/useMoneyBt"));
  for (int press = 0; press < 12; ++press) tap(concat(kWin, "useMoneyBox/addBt"));
  EXPECT_EQ(window.useMoneyBoxNowNum, 900);
  EXPECT_EQ(text("useMoneyBox/rateBox/rateBox2/rateNumLab"), "25%");
  EXPECT_EQ(text("useMoneyBox/rateBox/rateBox2/getNumLab"), "1800");
  for (int press = 0; press < 12; ++press) tap(concat(kWin, "useMoneyBox/limitBt"));
  EXPECT_EQ(window.useMoneyBoxNowNum, 100);
  EXPECT_TRUE(at<Button>(concat(kWin, "useMoneyBox/limitBt"))->enabled());
}

TEST_F(SpecialMakeTest, ThePointsFlyInByHundredsAndTheLastLandingShowsTheTrueFigure) {
  const auto gems = sort(5, {.max_num = 1000, .add_num = 1});
  auto& window = openWith(Workshop{{ship(14, 1000, 5000, {gems})}, {gems}}.reply());
  tap(concat(kWin, "rigInfoBox/unlockBox/useMoneyBt"));
  receive(recv_add_make_special_num{
      .make_sort_id = 5, .multiple = 3, .add_num = 350, .ref_make_info = ship(14, 1350, 5000, {sort(5, {})})});
  EXPECT_EQ(text("useMoneyBox/progressBarBox/numLab"), "1,000");
  wait(0.25);
  EXPECT_EQ(window.moVieList.size(), 3);
  EXPECT_EQ(at<Sprite>(concat(kWin, "useMoneyBox/rateImg"))->spriteName(), "Img_Rate_3");
  wait(1.6);  // the others have landed by 1.8 s, the last lands at 1.9 s
  EXPECT_EQ(text("useMoneyBox/progressBarBox/numLab"), "1,200");
  wait(0.2);
  EXPECT_TRUE(window.moVieList.empty());
  EXPECT_EQ(text("useMoneyBox/progressBarBox/numLab"), "1,350");

  // Fewer than a hundred points send no icon, and the box still shows the reply's figures after the badge.
  receive(recv_add_make_special_num{
      .make_sort_id = 5, .multiple = 1, .add_num = 60, .ref_make_info = ship(14, 1410, 5000, {sort(5, {})})});
  wait(0.25);
  EXPECT_TRUE(window.moVieList.empty());
  EXPECT_EQ(text("useMoneyBox/progressBarBox/numLab"), "1,410");
}

/// The points and the goal read as one figure: the goal's slash starts where the points end, whatever their lengths.
TEST_F(SpecialMakeTest, ThePointsAndTheGoalReadAsOneFigure) {
  const std::string box = concat(kWin, "useMoneyBox/progressBarBox/");
  const auto gems = sort(5, {.max_num = 1000, .add_num = 1});
  struct Case {
    int now;
    int goal;
  };
  for (const Case shown : {Case{1240, 2000}, Case{7, 120000}, Case{0, 5}}) {
    openWith(Workshop{{ship(14, shown.now, shown.goal, {gems})}, {gems}}.reply());
    tap(concat(kWin, "rigInfoBox/unlockBox/useMoneyBt"));
    EXPECT_EQ(textAt(box + "numLab") + textAt(box + "maxNumLab"), IncClass::showGroupedOf(shown.now, shown.goal));
    EXPECT_EQ(writtenAt(box + "maxNumLab").min.x - writtenAt(box + "numLab").max.x, 0) << shown.now;
    Windows::close(WinName::SpecialMakeWin);
    wait(0.5);
  }
}

// A wild count near the largest whole number stops there as the points land, where adding each icon's hundred
// wrapped it round to a count below zero.
TEST_F(SpecialMakeTest, ThePointsThatLandStopAtTheLargestCount) {
  const auto gems = sort(5, {.max_num = 1000, .add_num = 1});
  constexpr int kMost = 2147483647;
  openWith(Workshop{{ship(14, kMost - 50, kMost, {gems})}, {gems}}.reply());
  tap(concat(kWin, "rigInfoBox/unlockBox/useMoneyBt"));
  receive(recv_add_make_special_num{
      .make_sort_id = 5, .multiple = 3, .add_num = 350, .ref_make_info = ship(14, kMost - 1, kMost, {sort(5, {})})});
  EXPECT_EQ(text("useMoneyBox/progressBarBox/numLab"), "2,147,483,597");
  wait(0.25);
  wait(1.6);  // the others have landed, the last not yet
  EXPECT_EQ(text("useMoneyBox/progressBarBox/numLab"), "2,147,483,647");
}

// A making or a payment answered without the ship's record leaves the ship as it is shown, and the next payment still
// draws it.
TEST_F(SpecialMakeTest, AnAnswerWithoutTheShipLeavesItAsShown) {
  const auto gems = sort(5, {.max_num = 1000, .add_num = 1});
  openWith(Workshop{{ship(14, 1000, 5000, {gems})}, {gems}}.reply());
  receive(recv_rig_make_special{});
  receive(recv_add_make_special_num{.make_sort_id = 5, .add_num = 60});
  EXPECT_EQ(text("rigInfoBox/unlockBox/progressBox/numLab"), "1,000/5,000");
  receive(recv_add_make_special_num{
      .make_sort_id = 5, .multiple = 1, .add_num = 60, .ref_make_info = ship(14, 1060, 5000, {sort(5, {})})});
  EXPECT_EQ(text("rigInfoBox/unlockBox/progressBox/numLab"), "1,060/5,000");
}

// A ship's record that names no ship leaves the ship as it is shown; one whose lists hold absent entries is shown
// without them.
TEST_F(SpecialMakeTest, AnAnswerWhoseRecordNamesNoShipLeavesItAsShown) {
  const auto gems = sort(5, {.max_num = 1000, .add_num = 1});
  openWith(Workshop{{ship(14, 1000, 5000, {gems})}, {gems}}.reply());
  auto shipless = ship(14, 1030, 5000, {sort(5, {})});
  shipless->rig_info = nullptr;
  receive(recv_add_make_special_num{.make_sort_id = 5, .multiple = 1, .add_num = 30, .ref_make_info = shipless});
  receive(recv_rig_make_special{.ref_make_info = shipless});
  EXPECT_EQ(text("rigInfoBox/unlockBox/progressBox/numLab"), "1,000/5,000");
  receive(recv_add_make_special_num{.make_sort_id = 5,
                                    .multiple = 1,
                                    .add_num = 60,
                                    .ref_make_info = ship(14, 1060, 5000, {nullptr, sort(5, {}), nullptr}, {nullptr})});
  EXPECT_EQ(text("rigInfoBox/unlockBox/progressBox/numLab"), "1,060/5,000");
}

// The workshop leaves out the ships, ways, chances, goods and cases that its lists hold absent, and a ship that comes
// without its ship's record: the one ship there is shown with its way.
TEST_F(SpecialMakeTest, TheWorkshopLeavesOutWhatItsListsHoldAbsent) {
  const auto gems = sort(5, {.max_num = 1000, .add_num = 1, .pro_list = {nullptr}, .need_list = {nullptr}});
  const auto shown = ship(14, 1000, 5000, {nullptr, gems}, {nullptr});
  auto nameless = ship(15, 0, 10, {gems});
  nameless->rig_info = nullptr;
  openWith(Workshop{{nullptr, nameless, shown}, {nullptr, gems}}.reply({nullptr}));
  EXPECT_EQ(at("SpecialMakeWin/AnchorLeft/rigBox/rigListBox/rigListGridBox/rigList")->childCount(), 1);
  EXPECT_EQ(text("rigInfoBox/unlockBox/progressBox/numLab"), "1,000/5,000");
  EXPECT_FALSE(isShown(concat(kWin, "rigInfoBox/caseListBox")));
}

TEST_F(SpecialMakeTest, ACaseOfOneOfferShowsOneBoxAndPricesComeBeforeTheDiscount) {
  const auto offer = [](int id, int price, float rebate) {
    return makeRef(
        proto_shop_info{.goods_info = material(140, 0), .num = 2, .id = id, .price = price, .rebate = rebate});
  };
  const int end = Common::userVo->system_time + 3600;
  const auto blueprint = sort(1, {.need_list = {material(114, 0)}});
  auto& window = openWith(Workshop{{ship(14, 0, 1000, {blueprint})}, {blueprint}}.reply(
      {makeRef(
           proto_special_shop{.id = 1, .shop_time = end, .shop_list = {offer(11, 300, 0.6F), offer(12, 300, 0.7F)}}),
       makeRef(proto_special_shop{.id = 2, .shop_time = end, .shop_list = {offer(21, 120, 0)}})}));
  Common::userVo->money = 299;
  tap(window.itemShopList[0]->node());
  EXPECT_EQ(text("shopBox/box1/moneyNumLab"), "500");
  EXPECT_EQ(text("shopBox/box2/moneyNumLab"), "429");
  EXPECT_FALSE(at<Button>(concat(kWin, "shopBox/box1/buyBt"))->enabled());

  tap(concat(kWin, "shopBox/closeBt"));
  tap(window.itemShopList[1]->node());
  EXPECT_EQ(text("shopBox/box1/moneyNumLab"), "120");  // a rebate of 0 shows the price as it is
  EXPECT_FALSE(isShown(concat(kWin, "shopBox/box2")));

  // A purchase's answer with cases leaves out the cases and offers that it holds absent and the offers that come
  // without their goods, and adds the rest.
  tap(concat(kWin, "shopBox/closeBt"));
  const auto unsold = makeRef(proto_shop_info{.num = 2, .id = 33, .price = 70});
  receive(recv_special_buy_shop{
      .shop_list = {nullptr, makeRef(proto_special_shop{
                                 .id = 3, .shop_time = end, .shop_list = {nullptr, unsold, offer(31, 80, 0)}})}});
  ASSERT_EQ(window.itemShopList.size(), 3);
  tap(window.itemShopList[2]->node());
  EXPECT_EQ(text("shopBox/box1/moneyNumLab"), "80");
  EXPECT_FALSE(isShown(concat(kWin, "shopBox/box2")));
  receive(recv_special_buy_shop{.shop_list = {makeRef(proto_special_shop{
                                    .id = 3, .shop_time = end, .shop_list = {offer(31, 80, 0), offer(32, 90, 0)}})}});
  EXPECT_EQ(window.itemShopList.size(), 3);
  tap(concat(kWin, "shopBox/closeBt"));
  tap(window.itemShopList[2]->node());
  EXPECT_EQ(text("shopBox/box2/moneyNumLab"), "90");
}

}  // namespace
}  // namespace pelundo

namespace pelundo {
namespace {

TEST_F(SpecialMakeTest, AFlashStartsOverAtFullOpacityAndWithoutATimeIsGoneAtOnce) {
  Node& effect = *Main::Instance->node().addChild("flash");
  auto control = effect.attach<TweenerControl>();
  control->time = 1;
  control->play();
  wait(0.5);
  EXPECT_NEAR(effect.alpha(), 0.5F, 0.05F);
  control->play();
  EXPECT_EQ(effect.alpha(), 1);
  wait(0.25);
  EXPECT_NEAR(effect.alpha(), 0.75F, 0.05F);

  control->time = 0;
  control->play();
  frames();
  EXPECT_TRUE(effect.active());
  EXPECT_EQ(effect.alpha(), 0);
}

}  // namespace
}  // namespace pelundo
