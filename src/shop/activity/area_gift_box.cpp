/*
 * Fills the gift list with one goods row for each present entry of the reply, then lays the grid
 * out again.
 */
#include "app/item_goods.h"
#include "app/rows.h"
#include "protocol/144_activities.h"
#include "protocol/present.h"
#include "shop/activity/gift_boxes.h"
#include "ui/grid.h"

namespace pelundo {

void AreaGiftBox::draw(const recv_get_new_gift_info& reply) {
  Grid& gifts = *get<Grid>("AnchorBottom/giftListBox/giftCutBox/giftList");
  fillRows<ItemGoods>(gifts, present(reply.goods_list));
  gifts.reposition();
}

}  // namespace pelundo
