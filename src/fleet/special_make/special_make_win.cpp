#include "fleet/special_make/special_make_win.h"

namespace pelundo {

void SpecialMakeWin::created() { onTap("okBt", [this] { closeWin(); }); }

}  // namespace pelundo
