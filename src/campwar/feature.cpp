/*
 * Registers the window classes of the camp war feature, so that the rest of the app can work with
 * them.
 */
#include "campwar/feature.h"

#include "app/registry.h"
#include "campwar/choose_world_camp_win.h"
#include "campwar/events/event_win.h"
#include "campwar/events/fortress_event_win.h"
#include "campwar/forts/fortress_info_list_win.h"
#include "campwar/forts/fortress_info_win.h"
#include "campwar/knockout/camp_knockout_win.h"
#include "campwar/wanted/wanted_win.h"
#include "campwar/world_camp_win.h"

namespace pelundo {

// Row classes are not listed here, since their windows create them through addRow.
void registerCampWar() {
  registerWindows<ChooseWorldCampWin, WorldCampWin>();
  registerWindows<CampKnockoutWin>();
  registerWindows<EventWin, FortressEventWin, FortressInfoListWin, FortressInfoWin, WantedWin>();
}

}  // namespace pelundo
