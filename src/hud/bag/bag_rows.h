#pragma once

#include "app/item_goods.h"

namespace pelundo {

/// A cell of the bag or of its choice box: an icon, the level of a tactic, and the frame of the chosen one.
class GoodsCell : public View {
 public:
  void initData(Ref<proto_goods_info> entry);
  void setChosen(bool isChosen) { setActive("chooseImg", isChosen); }
  ItemGoods& itemGoods() const { return *get("itemGoods")->ensure<ItemGoods>(); }

  Ref<proto_goods_info> dataVo;
  Ref<Goods> goodsVo;
};

/// One entry of the bag. A gift that waits to be opened has a red point.
class ItemBagWinBagList final : public GoodsCell {
 public:
  void initData(Ref<proto_goods_info> entry);
};

}  // namespace pelundo
