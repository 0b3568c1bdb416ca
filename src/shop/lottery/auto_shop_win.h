#pragma once

#include "app/item_goods.h"
#include "app/window.h"
#include "engine/task.h"

namespace pelundo {

struct recv_lottery_get_prize_list;
struct recv_lottery_prize_game_money;

/// The credit lottery: twelve prizes, a free draw on a timer and paid draws for credits.
class AutoShopWin final : public Window<AutoShopWin> {
 public:
  static constexpr int kSlots = 12;

  void refreshData() override;
  void requestData(const ServerData& frame) override;

  bool _isMovieing = true;
  Handle<ItemGoods> rewardItem;
  int _movieNum = 0;

 private:
  void created() override;
  void started() override;
  void closing() override;

  void cardTimer();
  void showFree(bool isFree);
  void getItemGoodsList(const recv_lottery_get_prize_list& reply);
  void openFree();
  void openBuy();
  void draw(bool isFree);
  void getItemBack(const recv_lottery_prize_game_money& reply);
  Task movieTimer();
  /// Moves the light on to the next slot, and gives it.
  ItemGoods& nextSlot();
  void queuePrize();

  Handle<Node> nowItem;
};

}  // namespace pelundo
