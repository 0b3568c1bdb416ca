#include "login/feature.h"

#include "app/registry.h"
#include "login/loading_win.h"

namespace pelundo {

void registerLogin() { registerWindows<LoadingWin>(); }

}  // namespace pelundo
