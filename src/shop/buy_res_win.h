#pragma once

#include "app/contracts/shop.h"
#include "app/window.h"

namespace pelundo {

struct proto_res_info;
struct recv_buy_res;
struct recv_get_buy_res_info;

/// Credits, metal and particles for gems: each with its price, its amount and a counter of purchases towards a bonus.
class BuyResWin final : public Window<BuyResWin>, public IBuyResWin {
 public:
  void requestData(const ServerData& frame) override;

 private:
  void created() override;
  void started() override;
  void closing() override;

  void getBuyResInfoList(const recv_get_buy_res_info& reply);
  void showEntry(const proto_res_info& entry);
  void buy(int goodsSortId);
  void buySuccess(const recv_buy_res& reply);
  void resetBuyTime();
  /// The price of the last list for this resource.
  int& priceOf(int goodsSortId);

  int needMoneyGame = 0;
  int needMoneyMetal = 0;
  int needMoneyPartical = 0;
};

}  // namespace pelundo
