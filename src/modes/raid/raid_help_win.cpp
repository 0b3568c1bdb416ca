/*
 * Fills the help text from the invasion's table row, turning each written backslash-n pair into a
 * real line break.
 */
#include "modes/raid/raid_battle_wins.h"
#include "support/strings.h"
#include "tables/fb_type_config.h"

namespace pelundo {

void RaidHelpWin::started() {
  onClick(clickBox, [this] { clickCloseWin(); });
  const auto invasion = fb_type_config::GetObj(fb_type_config_lib::Intrusion_Fb);
  setText("infoListBox/infoListGridBox/infoLab", replaceAll(invasion->Info(), "\\n", "\n"));
}

}  // namespace pelundo
