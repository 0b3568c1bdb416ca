#pragma once

#include "app/goods.h"
#include "app/view.h"

namespace pelundo {

class Label;

/// The icon of a goods reference: picture, rank frame, name, count and expiry clock. A tap opens its details.
///
/// It draws into the children "goodsImg", "goodsBg", "goodsName" and "goodsNum", as far as its node has them: those of
/// the template "ItemGoods", or of the layout component `<GoodsIcon>`. It may be filled while hidden. A count mode,
/// once set, holds for every later `initData`.
///
///     fillRows<ItemGoods>(grid, reply.goods_list);                   // an icon for each reward
///     get("itemGoods")->ensure<ItemGoods>()->initData(offer->goods);  // the <GoodsIcon> of a row
class ItemGoods : public View {
 public:
  void initData(const Ref<proto_goods_info>& reference);
  void initData(int goodsSortId, int goodsId);
  /// Shares the caller's record.
  void initData(Ref<Goods> goods);
  /// Draws again, after the caller has changed the record's counts.
  void initData();

  /// Keeps the count shown when it is 0.
  void showNum();
  /// Hides the count, unless the record has a need.
  void hideNum();
  /// Shows `num` alone, in red when the player is short of the need.
  void showTheNum();
  /// Shows `needNum` alone, in red when the player is short of it.
  void showNeedNum();

  /// A tap does nothing any more.
  void removeEvent();
  /// Taps go through to what lies behind.
  void removeCollider();
  /// What a tap does.
  void showItemInfo();

  Ref<Goods> goodsVo = makeRef<Goods>();
  // For the owner's own use.
  int id = 0;
  bool isGet = false;

 protected:
  void onCreate() override;

 private:
  void drawClock();
  void drawCount(Label& count);
  void showAlone(int amount);

  Handle<Node> timeImg;
  bool isDrawn = false;
  bool isShowNum = false;
  bool isHideNum = false;
  bool isOnlyShowNum = false;
  bool isOnlyShowNeedNum = false;
  bool isNoListener = false;
};

/// An icon that can be marked as chosen or used up. Its owner drives the marks.
class ItemGoodsTween final : public ItemGoods {
 public:
  Handle<Node> chooseImg() const { return get("chooseImg"); }
  Handle<Node> usedImg() const { return get("usedImg"); }
  Handle<Label> addNum() const;

  Handle<Node> tween;  ///< What flies off when the icon is chosen.
};

}  // namespace pelundo
