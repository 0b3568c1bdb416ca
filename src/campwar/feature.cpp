#include "campwar/feature.h"
#include "campwar/choose_world_camp_win.h"
#include "campwar/knockout/camp_knockout_win.h"

#include "app/registry.h"
#include "campwar/world_camp_win.h"

namespace pelundo {

void registerCampWar() {
  registerWindows<ChooseWorldCampWin, WorldCampWin>();
  registerWindows<CampKnockoutWin>();
}

}  // namespace pelundo
