#include "hud/feature.h"

#include "app/registry.h"
#include "hud/buffs/buff_win.h"
#include "hud/sys_win.h"
#include "hud/tips/explain_wins.h"
#include "hud/tips/unlock_fun_win.h"

namespace pelundo {

void registerHud() {
  registerWindows<SysWin, BuffWin, BuffTipWin, UnlockFunWin>();
  registerWindows<DesTipWin, HelpWin, MapTipWin>();
}

}  // namespace pelundo
