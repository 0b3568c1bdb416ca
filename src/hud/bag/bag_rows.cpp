/*
 * Fills a bag cell from its server entry: the goods are resolved first, since the icon, the level
 * label and the red point are all chosen from goodsVo.
 */
#include "hud/bag/bag_rows.h"

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/red_points.h"

namespace pelundo {

void GoodsCell::initData(Ref<proto_goods_info> entry) {
  dataVo = std::move(entry);
  goodsVo = IncClass::getGoodsVo(dataVo);
  ItemGoods& icon = itemGoods();
  icon.initData(goodsVo);
  icon.removeCollider();

  const bool isTactic = goodsVo->materialSortId == MaterialSort::Formation;
  setActive("lvNumLab", isTactic);
  if (isTactic) setText("lvNumLab", IncClass::showLevel(goodsVo->lv));
}

void ItemBagWinBagList::initData(Ref<proto_goods_info> entry) {
  GoodsCell::initData(std::move(entry));
  // Needs the goodsVo that the base call has just set.
  setActive("redPoint", isGiftSort(goodsVo->itemSortId));
}

}  // namespace pelundo
