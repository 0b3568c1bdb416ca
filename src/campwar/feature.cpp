#include "campwar/feature.h"
#include "campwar/choose_world_camp_win.h"

#include "app/registry.h"

namespace pelundo {

void registerCampWar() { registerWindows<ChooseWorldCampWin>(); }

}  // namespace pelundo
