/*
 * Hands the HUD's window classes to registerWindows as template arguments. The includes above
 * bring in the class definitions behind those lists, so a window that is added here needs its
 * header there too. The split into several calls only groups the types; each class is named once.
 */
#include "hud/feature.h"

#include "app/registry.h"
#include "hud/bag/bag_win.h"
#include "hud/buffs/buff_win.h"
#include "hud/dialogs/language_change_win.h"
#include "hud/dialogs/small_wins.h"
#include "hud/dialogs/support_win.h"
#include "hud/goods/get_res_tips_win.h"
#include "hud/goods/item_goods_win.h"
#include "hud/goods/share_win.h"
#include "hud/settings/change_user_head_win.h"
#include "hud/settings/change_user_name_win.h"
#include "hud/settings/operation_win.h"
#include "hud/sys_win.h"
#include "hud/tips/explain_wins.h"
#include "hud/tips/unlock_fun_win.h"

namespace pelundo {

void registerHud() {
  registerWindows<SysWin, BuffWin, BuffTipWin, UnlockFunWin>();
  registerWindows<BagWin, GetResTipsWin, ItemGoodsWin, ShareWin>();
  registerWindows<DesTipWin, HelpWin, MapTipWin>();
  registerWindows<OperationWin, ChangeUserNameWin, ChangeUserHeadWin>();
  registerWindows<SupportWin, LanguageChangeWin, ExitGameWin, EvaluateWin, GmWin>();
}

}  // namespace pelundo
