#include <gtest/gtest.h>

#include "harness/client_test.h"
#include "protocol/130_vip.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_pay_info.h"
#include "protocol/proto_vip_info.h"
#include "shop/feature.h"
#include "shop/vip/vip_win.h"
#include "ui/button.h"

namespace pelundo {
namespace {

Ref<proto_vip_info> page(int vipLv, int needExp) {
  return makeRef(proto_vip_info{
      .vip_lv = vipLv,
      .need_vip_exp = needExp,
      .goods_list = {makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 2, .num = 1})},
      .pay_info = makeRef(proto_pay_info{
          .goods_info = makeRef(proto_goods_info{.goods_id = 70, .goods_sort_id = 2, .num = 1}), .pay_game_id = 30})});
}

/// Pages 0 to 4 at the exp where each level starts (levels 1 to 4 start at 60, 300, 1000 and 20,000).
recv_get_vip_info vipInfo(int vipLv, int vipExp) {
  return {.vip_lv = vipLv,
          .vip_exp = vipExp,
          .vip_list = {page(0, 0), page(1, 60), page(2, 300), page(3, 1000), page(4, 20'000)}};
}

struct VipWinTest : ClientTest {
  VipWinTest() : ClientTest({registerShop}) {}

  VipWin& show(const recv_get_vip_info& info) {
    auto& window = open<VipWin>();
    frames(2);
    receive(info);
    frames(2);
    return window;
  }
};

TEST_F(VipWinTest, TheBarCountsFromTheStartOfThePlayersLevel) {
  struct Case {
    int vipLv;
    int vipExp;
    const char* shown;
  };
  // The exp is written with its thousands apart.
  for (const Case& each :
       {Case{0, 50, "50/60"}, Case{1, 150, "90/240"}, Case{2, 300, "0/700"}, Case{3, 12'500, "11,500/19,000"}}) {
    SCOPED_TRACE(each.shown);
    show(vipInfo(each.vipLv, each.vipExp));
    EXPECT_EQ(textAt("VipWin/AnchorCenter/vipExp"), each.shown);
    Windows::close("VipWin");
    wait(1);
  }
}

TEST_F(VipWinTest, ARefusedFreeGiftIsNotShownAsReceived) {
  show(vipInfo(2, 400));
  tap("VipWin/AnchorCenter/freeGetBt");
  EXPECT_EQ(textAt("VipWin/AnchorCenter/freeGetBt/btLab"), "Received");
  receive(recv_re_vip_goods{.result = 3303});
  EXPECT_EQ(textAt("VipWin/AnchorCenter/freeGetBt/btLab"), "Receive");
  EXPECT_FALSE(isShown("VipWin/AnchorCenter/freeGiftGetImg"));
  tap("VipWin/AnchorCenter/nextVipBt");
  tap("VipWin/AnchorCenter/prevVipBt");
  EXPECT_TRUE(at<Button>("VipWin/AnchorCenter/freeGetBt")->enabled()) << "the gift is still to take";
}

TEST_F(VipWinTest, ABoughtGiftSaysSoWithoutTheLockLine) {
  auto info = vipInfo(2, 400);
  info.vip_list[2]->pay_info->isbuy = true;
  show(info);
  EXPECT_TRUE(isShown("VipWin/AnchorCenter/buyGetBt"));
  EXPECT_EQ(textAt("VipWin/AnchorCenter/buyGetBt/btLab"), "Purchased");
  EXPECT_FALSE(isShown("VipWin/AnchorCenter/buyLockLab"));
  tap("VipWin/AnchorCenter/nextVipBt");
  EXPECT_TRUE(isShown("VipWin/AnchorCenter/buyLockLab")) << "a level above the player's is locked";
}

// Pages and goods that the lists hold absent are left out, and a paid gift that comes without its goods is none.
TEST_F(VipWinTest, WhatThePagesHoldAbsentIsLeftOut) {
  auto info = vipInfo(1, 150);
  info.vip_list.insert(0, nullptr);
  const auto& shown = info.vip_list[2];
  shown->goods_list.insert(0, nullptr);
  shown->pay_info->goods_info = nullptr;
  show(info);
  EXPECT_EQ(textAt("VipWin/AnchorCenter/vipExp"), "90/240");
  EXPECT_EQ(at("VipWin/AnchorCenter/freeGiftList")->childCount(), 1);
  EXPECT_TRUE(at<Button>("VipWin/AnchorCenter/freeGetBt")->enabled());
  EXPECT_FALSE(isShown("VipWin/AnchorCenter/buyBt"));
  EXPECT_FALSE(isShown("VipWin/AnchorCenter/buyGiftNameLab"));
}

// A perk's value is read at the perk's place in the list of values: a list of values shorter than the ids lists only
// the perks that have one, and the page is still drawn.
TEST_F(VipWinTest, APerkWithoutItsValueIsNotListed) {
  auto info = vipInfo(1, 150);
  info.vip_list[1]->id_list = {1, 2};
  info.vip_list[1]->num_list = {5};
  show(info);
  EXPECT_EQ(textAt("VipWin/AnchorCenter/vipPowerListBox/vipPowerGridBox/vipPower"), "1) Free supply boxes a day: 5\n");
  EXPECT_EQ(textAt("VipWin/AnchorCenter/vipExp"), "90/240");
}

}  // namespace
}  // namespace pelundo
