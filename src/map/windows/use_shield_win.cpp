/*
 * Lists each item of the Shield sort with a button to use or buy it. Both buttons lead to
 * useShield(), which decides by the number held.
 */
#include "map/windows/use_shield_win.h"

#include "app/constants/goods.h"
#include "app/goods_counts.h"
#include "app/item_goods.h"
#include "app/rows.h"
#include "protocol/127_bag.h"
#include "tables/item_config.h"

namespace pelundo {

void UseShieldWin::started() {
  for (const auto item : item_config::GetList()) {
    if (item->Item_Sort_Id == ItemSort::Shield) addShield(item->Id);
  }
}

void UseShieldWin::addShield(int itemId) {
  const Ref<Goods> shield = IncClass::getGoodsVo(GoodsSort::Item, itemId);
  View& row = addRowFrom<View>("ItemUseShieldWinUseList", get("useShieldListBox/useShieldGridBox/useShieldList"));
  row.get("itemGoods")->ensure<ItemGoods>()->initData(shield);
  row.setText("itemInfoLab", shield->info);
  row.setText("buyBt/saleNumLab", shield->buyPrice);
  // The two conditions are opposites, so one button shows: with 1 held it is use, with 0 it is
  // buy.
  row.setActive("useBt", shield->nowNum > 0);
  row.setActive("buyBt", shield->nowNum < 1);
  for (const char* button : {"useBt", "buyBt"}) onTap(row.get(button), [this, itemId] { useShield(itemId); });
}

void UseShieldWin::useShield(int itemId) {
  const Callback<> use{this, [this, itemId] {
                         Net::send(send_use_goods{.goods_id = itemId, .num = 1});
                         closeWin();
                       }};
  // Looked up again at the tap, not kept from when the row was built. The same callback then runs
  // directly or is handed to the purchase.
  const Ref<Goods> shield = IncClass::getGoodsVo(GoodsSort::Item, itemId);
  if (shield->nowNum != 0) return use();
  IncClass::buyAndUse(*shield, use, "");
}

}  // namespace pelundo
