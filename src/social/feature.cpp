#include "social/feature.h"

#include "app/registry.h"
#include "social/report/battle_report_win.h"

namespace pelundo {

void registerSocial() { registerWindows<BattleReportWin>(); }

}  // namespace pelundo
