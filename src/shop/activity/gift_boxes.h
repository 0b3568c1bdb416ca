#pragma once

// The gift panels of the activity window: the gifts bought once, the daily pack and the region gifts.

#include "app/goods.h"
#include "app/view.h"
#include "protocol/proto_shop_once_info.h"

namespace pelundo {

struct recv_buy_shop_once;
struct recv_get_new_gift_info;
struct recv_get_shop_once_list;
struct recv_get_user_day_gift;

/// A gift to buy once with gems, from a day after joining the game on, for a limited time.
class ItemActivityWinOnceList final : public View {
 public:
  void initData(const Ref<proto_shop_once_info>& gift);

  int nowRegDayNum = 0;
  Ref<proto_shop_once_info> dataVo;
  Ref<Goods> goodsVo;

 private:
  void buyItem();
  void timer();
};

/// Unbought gifts first, then by the day that opens them; equal ones keep the server's order.
List<Ref<proto_shop_once_info>> onceGiftOrder(List<Ref<proto_shop_once_info>> gifts);

class OnceBox final : public View {
 public:
  void draw(const recv_get_shop_once_list& reply);
  void bought(const recv_buy_shop_once& reply);

  List<Handle<ItemActivityWinOnceList>> allOnceGiftVos;
};

class DailyGiftBox final : public View {
 public:
  void prepare();
  void draw(const recv_get_user_day_gift& reply);

 private:
  int _payGameId = 0;
};

class AreaGiftBox final : public View {
 public:
  void draw(const recv_get_new_gift_info& reply);
};

}  // namespace pelundo
