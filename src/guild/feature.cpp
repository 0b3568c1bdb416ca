#include "guild/feature.h"

#include "app/registry.h"
#include "guild/league_win.h"

namespace pelundo {

void registerGuild() { registerWindows<LeagueWin>(); }

}  // namespace pelundo
