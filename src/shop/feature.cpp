/*
 * Makes the shop's windows known to the application in one call, together with its receipts and a
 * warm-up step, so a new shop window has to be added to registerShop.
 */
#include "shop/feature.h"

#include "app/registry.h"
#include "shop/activity/active_center_win.h"
#include "shop/activity/activity_win.h"
#include "shop/activity/box_win.h"
#include "shop/battle_pass/battle_pass_win.h"
#include "shop/buy_res_win.h"
#include "shop/go_buy_rmb_win.h"
#include "shop/lottery/auto_shop_win.h"
#include "shop/lottery/ether_gift_win.h"
#include "shop/promotion/promotion_win.h"
#include "shop/receipts.h"
#include "shop/special/special_shop_win.h"
#include "shop/vip/vip_win.h"

namespace pelundo {

void registerShop() {
  registerWindows<ActiveCenterWin, ActivityWin, BoxWin>();
  registerWindows<AutoShopWin, EtherGiftWin>();
  registerWindows<BattlePassWin, BuyResWin, GoBuyRmbWin, PromotionWin, SpecialShopWin, VipWin, VipExpWin,
                  VipUpgradeWin>();
  registerReceipts();
  // The function itself is handed over, not called, so its work is left to the warm-up.
  onWarmUp(expectPassBackdrops);
}

}  // namespace pelundo
