#include "social/feature.h"

#include "app/registry.h"
#include "social/mailbox/battle_report_list_win.h"
#include "social/report/battle_report_win.h"

namespace pelundo {

void registerSocial() { registerWindows<BattleReportWin, BattleReportListWin>(); }

}  // namespace pelundo
