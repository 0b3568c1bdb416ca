#pragma once

#include "app/contracts/hud.h"
#include "app/window.h"
#include "hud/goods/ways.h"

namespace pelundo {

/// Explains one goods and lists the ways to get it. IncClass::showItemInfo makes it, or fills the open one anew.
class ItemGoodsWin final : public Window<ItemGoodsWin>, public IItemGoodsWin {
 public:
  void show(Ref<Goods> goods) override;
  /// As for a record, with the button that leads to the ways.
  void show(ItemGoods& item) override;
  void showGetWayBox() override;

  void gotoGet(const Way& way);

 private:
  void created() override;
  void showPicture();
  /// Makes the ways box as tall as its rows, up to the height of its layout.
  void fitWaysBox();

  Handle<View> goodsInfoBox;
  Handle<Node> getWaysBox;
  float waysListHeight = 0;  ///< The height of the list's clip in the layout: the most that the rows are given.
  Ref<Goods> goodsVo;
  List<Way> ways;
};

}  // namespace pelundo
