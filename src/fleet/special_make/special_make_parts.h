#pragma once

// The small pieces that the special production window is made of: its sort buttons, ship and case rows, rate boxes,
// and the buttons of its offers and pay boxes.

#include <string>

#include "app/goods.h"
#include "app/view.h"
#include "protocol/proto_goods_send.h"
#include "protocol/proto_rig_make_pro.h"
#include "protocol/proto_rig_make_sort_info.h"
#include "protocol/proto_rig_make_sort_pay_game_info.h"
#include "protocol/proto_rig_make_special_info.h"
#include "protocol/proto_shop_info.h"
#include "protocol/proto_special_shop.h"

namespace pelundo {

class Label;

/// The button of one way of adding points. It keeps the way as last drawn for the chosen ship, and the payment that
/// its box is putting together for the next request.
class UIButtonSpecialMakeWin final : public View {
 public:
  Ref<proto_rig_make_sort_info> prmsiVo;
  /// What the next request of this way pays. The request carries a copy.
  List<Ref<proto_goods_send>> goodsList;
  Handle<Node> unlockEff;
  Handle<Node> lockImg;

  /// The payment entry of this goods, made when there is none.
  proto_goods_send& entryOf(int goodsSortId, int goodsId = 0);
  void removeEntries(int goodsSortId, int goodsId = 0);

 private:
  void onCreate() override;
};

/// One ship of the list: locked while no way of it is open, with a red point when it can be unlocked or built.
class ItemSpecialMakeWinrigList final : public View {
 public:
  void initData(Ref<proto_rig_make_special_info> record);
  /// Draws again from the record it holds.
  void initData();
  void refChoose();

  Ref<proto_rig_make_special_info> dataVo;
  Ref<Goods> _gVo;
};

/// One case of offers for a while, counting down to its end.
class ItemSpecialMakeWinCaseList final : public View {
 public:
  /// Shows the time left, and gives it: below 1 the case has ended.
  int refEntTime();

  Ref<proto_special_shop> dataVo;
};

/// One multiple that the money may roll: its chance, and the points it would give.
class UseMoneyBox_rateBox_info final : public View {
 public:
  /// An empty chance of this multiple.
  void initData(int multiple);
  void initData(Ref<proto_rig_make_pro> chance, int number);

  int multiple = 0;
  Ref<proto_rig_make_pro> proto;
};

/// The buy button of an offer box, with the offer that it buys.
class UIButtonShop final : public Component {
 public:
  Ref<proto_shop_info> psiVo;
};

/// A pay box, with the pack that it stands for.
class UIButtonPayGameInfo final : public Component {
 public:
  Ref<proto_rig_make_sort_pay_game_info> payGame;
};

}  // namespace pelundo
