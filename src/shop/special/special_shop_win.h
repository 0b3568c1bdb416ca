#pragma once

#include "app/view.h"
#include "app/window.h"

namespace pelundo {

struct proto_goods_info;
struct proto_shop_info;
struct recv_get_mystery_shop_list;
struct recv_mystery_buy_shop;

/// The discount of an offer as its label shows it: the share off and the full price, each to the nearest whole number;
/// no full price for a rebate of all of the price or more.
struct ShownDiscount {
  int percentOff = 0;
  std::optional<int> fullPrice;
};
ShownDiscount showDiscount(int price, float rebate);

/// One offer of the mystery shop.
class ItemSpecialShopWinShopList final : public View {
 public:
  void initData(const Ref<proto_shop_info>& entry);
  void hideButton();

  int id = 0;
  Ref<proto_goods_info> itemVo;
  int needMoney = 0;
  int needGameMoney = 0;
  int discount = 0;
  float rebate = 0;
  bool isBuy = false;

 private:
  void onCreate() override;
  void showPrice();
  void buyItem();
};

/// Goods that the server picks, each bought once for gems or credits, some at a discount. The server renews them on a
/// timer; the player may renew them early for gems a few times a day.
class SpecialShopWin final : public Window<SpecialShopWin> {
 public:
  void requestData(const ServerData& frame) override;

 private:
  void created() override;
  void started() override;

  void getShopList(const recv_get_mystery_shop_list& reply);
  void refreshItem(const recv_mystery_buy_shop& reply);
  void askRefreshShop();
  void doRefreshShop();
  void timer();
  void getReward();

  int needMoney = 0;
  int refreshTimeNum = 0;
  int refreshTimeMaxNum = 0;
  int refreshTime = 0;
};

}  // namespace pelundo
