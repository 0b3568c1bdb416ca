#include "hud/feature.h"

#include "app/registry.h"
#include "hud/bag/bag_win.h"
#include "hud/buffs/buff_win.h"
#include "hud/goods/get_res_tips_win.h"
#include "hud/goods/item_goods_win.h"
#include "hud/goods/share_win.h"
#include "hud/sys_win.h"
#include "hud/tips/explain_wins.h"
#include "hud/tips/unlock_fun_win.h"

namespace pelundo {

void registerHud() {
  registerWindows<SysWin, BuffWin, BuffTipWin, UnlockFunWin>();
  registerWindows<BagWin, GetResTipsWin, ItemGoodsWin, ShareWin>();
  registerWindows<DesTipWin, HelpWin, MapTipWin>();
}

}  // namespace pelundo
