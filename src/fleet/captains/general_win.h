#pragma once

#include "app/window.h"
#include "protocol/139_famous_captains.h"
#include "tables/shop_config.h"

namespace pelundo {

struct Goods;

/// A famous captain, and the gifts that raise his friendliness until he will join.
class GeneralWin final : public Window<GeneralWin> {
 public:
  void requestData(const ServerData& frame) override;

 private:
  void created() override;
  void started() override;

  void getHeroInfo(const recv_get_hero_famous_info& reply);
  void showFriendliness(int friendliness);
  void getGiftList();
  void getGiftBack(const recv_hero_famous_lib_send_item& reply);
  void sendGift(int slot);
  void buyItemAndUse(RowRef<shop_config> row);

  int _heroId = 0;
  int _goodsId = 0;
  int _nowFriendlyNum = 0;
  /// The gift shown in each slot, from the first.
  List<Ref<Goods>> slotGifts;
};

}  // namespace pelundo
