#include "galaxy/feature.h"

#include "app/registry.h"
#include "galaxy/civilization/civilization_transfer_win.h"
#include "galaxy/civilization/civilization_win.h"

namespace pelundo {

void registerGalaxy() { registerWindows<CivilizationWin, CivilizationTransferWin>(); }

}  // namespace pelundo
