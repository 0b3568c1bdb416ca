#pragma once

#include <optional>
#include <string_view>

#include "app/contracts/shop.h"
#include "app/goods.h"
#include "app/view.h"
#include "app/window.h"
#include "protocol/proto_shop_info.h"

namespace pelundo {

struct recv_get_prize_info_1;
struct recv_get_score_goos_list;
struct recv_lottery_prize;

/// The count typed into the score shop's box: digits only, 1 to 32767; anything else is no count at all.
std::optional<int> scoreShopCount(std::string_view typed);

/// A card of a draw: face down until it is turned, then its prize rises into place and floats.
class ItemBoxWinMiniBox final : public View {
 public:
  void initData(const Ref<proto_goods_info>& prize);
  void openCard();

  Ref<Goods> goodsVo;
  bool isOpened = false;

 private:
  void onCreate() override;
  void showItemGoods();
};

/// A goods of the score shop.
class ItemCardShopList final : public View {
 public:
  void initData(const Ref<proto_shop_info>& entry);

  int _id = 0;
  int _needScore = 0;
  Ref<proto_shop_info> _shopInfo;
  Ref<Goods> goodsVo;
};

/// The supply box, a panel of the activities: card draws, the prize ship and the score shop.
class BoxWin final : public PlainWindow<BoxWin>, public IBoxWin {
 public:
  void refreshData() override;
  void requestData(const ServerData& frame) override;
  void showCardNum(int count) override;
  void showBuyInfo(ItemCardShopList& row);

  int openBoxNum = 1;
  int openBoxState = 0;
  int _openNum = 0;
  int _dealtNum = 0;
  List<Handle<ItemBoxWinMiniBox>> deleteVos;
  Handle<ItemCardShopList> nowShopItem;

 private:
  void created() override;
  void started() override;

  void cardTimer();
  void showDrawButtons();
  void openCard(int num, int state);
  void doOpenCard();
  void buyItemAndUse();
  void sendDraw();
  void getCardInfo(const recv_lottery_prize& reply);
  void openMiniCard(ItemBoxWinMiniBox& card);
  void openAllCard();
  void closeCardWin();
  void lastMiniBox();
  void getMaxNum(const recv_get_prize_info_1& reply);
  void sendGetOneRig();
  void getCardShopList(const recv_get_score_goos_list& reply);
  void addNum(int step);
  void showCost(std::int64_t count);
  void buyItem();

  bool _isDrawEnded = false;
};

}  // namespace pelundo
