#include <gtest/gtest.h>

#include "harness/client_test.h"
#include "protocol/109_lottery.h"
#include "shop/feature.h"
#include "shop/lottery/ether_gift_win.h"
#include "texts/shop/ether_gift_win.h"

namespace pelundo {
namespace {

List<Ref<proto_pond_goods_info>> prizes(std::initializer_list<std::pair<int, bool>> weights) {
  List<Ref<proto_pond_goods_info>> list;
  int id = 1;
  for (const auto& [weight, isTaken] : weights) {
    list.push_back(makeRef(
        proto_pond_goods_info{.id = id++, .goods_sort_id = 4, .num = 1000, .weights = weight, .is_use = isTaken}));
  }
  return list;
}

TEST(EtherChances, ByWeightAmongTheUntaken) {
  EXPECT_EQ(pondChances(prizes({{10, false}, {30, false}, {60, false}})),
            (List<std::string>{"10.00%", "30.00%", "60.00%"}));
  EXPECT_EQ(pondChances(prizes({{10, false}, {30, false}, {60, true}})), (List<std::string>{"25.00%", "75.00%", ""}));
  EXPECT_EQ(pondChances(prizes({{1, false}, {2, false}})), (List<std::string>{"33.33%", "66.67%"}));
}

TEST(EtherKeys, ByTheNumberOfTheDraw) {
  proto_user_pond_goods_info pool{.goods_list = prizes({{1, true}, {1, true}, {1, false}})};
  for (const auto& [draw, keys] : {std::pair{1, 0}, std::pair{2, 2}, std::pair{3, 5}}) {
    pool.loss_list.push_back(makeRef(proto_pond_goods_loss{.need_num = keys, .open_num = draw}));
  }
  EXPECT_EQ(pondKeysNeeded(pool), 5);
  pool.loss_list.removeIf([](const auto& each) { return each->open_num == 3; });
  EXPECT_EQ(pondKeysNeeded(pool), 0) << "no cost listed for the third draw";
}

struct EtherGiftWinTest : ClientTest {
  EtherGiftWinTest() : ClientTest({registerShop}) {}

  std::string log() { return textAt("EtherGiftWin/AnchorCenter/showBox/showListBox/showListGridBox/showInfoLab"); }
  static recv_ref_pond_goods_log line(const std::string& name) {
    return {.log_info = makeRef(proto_guild_log_info{.key_id = text::EtherLogOpened, .parameter_list = {name}})};
  }
};

// Nothing of a pool shows before the list; a line pushed during a draw waits and goes on top, one at another time at
// the bottom.
TEST_F(EtherGiftWinTest, TheLogWaitsForTheDraw) {
  EtherGiftWin& window = open<EtherGiftWin>();
  window.refreshData();  // as a change of the bag does
  wait(2);
  EXPECT_FALSE(isShown("EtherGiftWin/AnchorCenter/openBox"));
  EXPECT_FALSE(isShown("EtherGiftWin/AnchorCenter/readyBox"));
  EXPECT_TRUE(takeSent<send_get_pond_goods>());
  EXPECT_FALSE(takeSent<send_get_pond_goods>()) << "asked once";
  proto_user_pond_goods_info pool{.id = 4, .last_time = 600, .goods_list = prizes({{10, false}, {30, false}})};
  receive(recv_get_pond_goods{.open_list = {makeRef(pool)}, .log_list = {line("Ada").log_info}});
  EXPECT_TRUE(isShown("EtherGiftWin/AnchorCenter/openBox"));
  receive(line("Bo"));
  EXPECT_EQ(log(), Inter(text::EtherLogOpened, "Ada") + "\n" + Inter(text::EtherLogOpened, "Bo") + "\n");
  receive(recv_open_pond_item{.id = 2});
  ASSERT_TRUE(window._isMovieing);
  receive(line("Cy"));
  EXPECT_EQ(log().find("Cy"), std::string::npos) << "held during the draw";
  wait(8);
  EXPECT_FALSE(window._isMovieing);
  EXPECT_EQ(log(), Inter(text::EtherLogOpened, "Cy") + "\n" + Inter(text::EtherLogOpened, "Ada") + "\n" +
                       Inter(text::EtherLogOpened, "Bo") + "\n\n");
  EXPECT_TRUE(window.nowOpenVo->goods_list[1]->is_use) << "the drawn prize is taken";
}

// Pools, prizes, costs and log lines that the lists hold absent are left out: the last pool there is drawn, with the
// keys that its next draw costs.
TEST_F(EtherGiftWinTest, WhatTheListsHoldAbsentIsLeftOut) {
  open<EtherGiftWin>();
  auto pool = makeRef(proto_user_pond_goods_info{.id = 4, .goods_list = prizes({{10, true}, {30, false}})});
  pool->goods_list.insert(0, nullptr);
  pool->loss_list = {nullptr, makeRef(proto_pond_goods_loss{.need_num = 3, .open_num = 2})};
  receive(recv_get_pond_goods{.open_list = {makeRef<proto_user_pond_goods_info>(), pool, nullptr},
                              .log_list = {nullptr, line("Ada").log_info}});
  EXPECT_EQ(textAt("EtherGiftWin/AnchorCenter/openBox/needGoodsNumLab"), "3");
  EXPECT_FALSE(isShown("EtherGiftWin/AnchorCenter/openBox/goodsBox/itemGoods3"));
  EXPECT_EQ(log(), Inter(text::EtherLogOpened, "Ada") + "\n");
}

// The first draw takes no key and says "Free" where a cost of 0 stood beside the keys held; a later one shows its keys;
// with every prize taken neither shows, nor the key's picture.
TEST_F(EtherGiftWinTest, AFreeDrawSaysSo) {
  open<EtherGiftWin>();
  const std::string box = "EtherGiftWin/AnchorCenter/openBox/";
  struct Case {
    bool isFirstTaken, isSecondTaken, isFree, showsKeys;
  };
  for (const Case& each :
       {Case{false, false, true, false}, Case{true, false, false, true}, Case{true, true, false, false}}) {
    auto pool = makeRef(
        proto_user_pond_goods_info{.id = 4, .goods_list = prizes({{1, each.isFirstTaken}, {1, each.isSecondTaken}})});
    pool->loss_list = {makeRef(proto_pond_goods_loss{.need_num = 0, .open_num = 1}),
                       makeRef(proto_pond_goods_loss{.need_num = 2, .open_num = 2})};
    receive(recv_get_pond_goods{.open_list = {pool}});
    EXPECT_EQ(isShown(box + "freeLab"), each.isFree);
    EXPECT_EQ(isShown(box + "needGoodsNumLab"), each.showsKeys);
    EXPECT_EQ(isShown(box + "needKeyImg"), each.showsKeys);
    if (each.showsKeys) {
      EXPECT_EQ(textAt(box + "needGoodsNumLab"), "2");
    }
  }
}

}  // namespace
}  // namespace pelundo
