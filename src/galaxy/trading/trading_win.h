#pragma once

#include "app/contracts/galaxy.h"
#include "app/rows.h"
#include "app/window.h"
#include "protocol/proto_cargo_planet_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_planet_price.h"
#include "tables/planet_config.h"

namespace pelundo {

struct Goods;
struct recv_get_cargo_info;
struct recv_ref_cargo_info;
struct recv_buy_cargo;

/// Goods that a freighter may carry, with their cool-down.
class ItemTradingList final : public View {
 public:
  void initData(const Ref<proto_goods_info>& goods);
  /// Starts the cool-down again from `_refreshTime`.
  void refreshTimer();
  void choose(bool isChosen);

  int _goodsId = 0;
  int _needLv = 0;
  int _refreshTime = 0;
  List<Ref<proto_planet_price>> _priceList;
  Ref<Goods> goodsVo;

 private:
  void tick();
};

/// A planet that buys the chosen goods: its price, trip, particle and tax, and the two ways to send a freighter.
class ItemTradingWinPlanetList final : public BaseItem {
 public:
  void initData(Ref<proto_cargo_planet_info> planet, int gameMoney, bool isBuy);

  Ref<proto_cargo_planet_info> dataVo;
  RowRef<planet_config> planetConfigVo;
  int _gameMoney = 0;
  bool _isBuy = false;

 private:
  void goTrading();
  void battleTrading();
};

/// Trading runs: the player picks goods, sees the planets that buy them, and sends a freighter there, straight to a
/// planet of the home area or with an escort anywhere. One more freighter can be bought.
class TradingWin final : public Window<TradingWin>, public ITradingWin {
 public:
  void requestData(const ServerData& frame) override;
  void showPrice(ItemTradingList& row);
  /// A goods row ended its cool-down: the chosen goods' planets are drawn again.
  void timerShowTradingBt(bool isShow);
  /// A freighter is free, or the player is told that none is.
  bool hasFreeShip() const;

  int nowTradingRigNum = 0;
  int maxTradingRigNum = 0;
  Handle<ItemTradingList> nowCargo;

 private:
  void created() override;
  void started() override;
  void showData(const recv_get_cargo_info& reply);
  void showShips();
  void buyTradingRig();
  void buyBack(const recv_buy_cargo& reply);
  void coolDown(const recv_ref_cargo_info& push);

  List<Handle<ItemTradingList>> cargoVos;
  List<Ref<proto_cargo_planet_info>> planetVos;
  int addRigNeedMoney = 0;
  List<std::string> tipInfoArr;
};

/// The order of a goods' buyers: those still buying first, and within each, the home area's planets first.
List<Ref<proto_planet_price>> orderPrices(List<Ref<proto_planet_price>> prices, int homeAreaId);

}  // namespace pelundo
