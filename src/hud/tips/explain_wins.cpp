/*
 * Fills the small windows that explain things from text handed in, from the config tables or from
 * shared state. A help text can be given directly or looked up by window and box name, and the
 * lookup ends in the direct form. The area banner takes no arguments, so Common::mapDataVo must be
 * set before it is filled.
 */
#include "hud/tips/explain_wins.h"

#include "app/constants/map.h"
#include "app/names.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "tables/area_sort_config.h"
#include "tables/help_win_config.h"
#include "tables/map_area_config.h"
#include "texts/hud/hud.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

constexpr Vec2 kDescriptionPlace{20, -50};
constexpr float kBannerSeconds = 1.8F;

std::string holderLine(const recv_map_ui_get_city_list& area) {
  const auto planet = area.map_list.find([](const auto& item) { return item->sort_id == MapItemSort::Planet; });
  // No planet in the list, or a holder id of 0 or less, counts as unclaimed.
  if (!planet || planet->short_guild_info->guild_id <= 0) return Inter(text::AreaUnclaimed);
  return Inter(text::AreaHeldBy, escapeMarkup(IncClass::getGuildName(planet->short_guild_info)));
}

}  // namespace

void DesTipWin::started() { get("box")->setPosition(kDescriptionPlace); }

void DesTipWin::initData(const std::string& name, const std::string& description) {
  setText("box/nameLab", name);
  setText("box/desLab", description);
}

void HelpWin::started() {
  for (const auto path : {"clickBox", "plate", "infoListBox", "infoListBox/infoListGridBox/infoLab"}) {
    onClick(path, [this] { clickCloseWin(); });
  }
}

void HelpWin::onUpdate() {
  // Gives way as soon as a tutorial step is pending, unless isNoCheck is set.
  if (!isNoCheck && Common::userVo->new_step > 0) closeWin();
}

void HelpWin::initData(const std::string& text) {
  // Turns a backslash followed by the letter n into a real line break.
  setText("infoListBox/infoListGridBox/infoLab", replaceAll(text, "\\n", "\n"));
}

void HelpWin::initData(const std::string& winName, const std::string& boxName) {
  const auto help = help_win_config::findFirst(
      [&](const auto& row) { return row.Win_Name == winName && (boxName.empty() || row.Box_Name == boxName); });
  if (!help) return closeWin();
  initData(help->Help_Info());
}

void MapTipWin::initData() {
  // Scheduled before the check below, so the banner disappears even when there is no area to show.
  node().destroyAfter(kBannerSeconds);
  if (!Common::mapDataVo) return;
  const auto area = map_area_config::GetObj(Common::mapDataVo->map_area_id);
  setText("nameLab", area->Name() + Inter(text::AreaNameSuffix));
  setText("areaTipLab", area_sort_config::GetObj(area->Area_Sort)->Name());
  setText("occupyLab", holderLine(*Common::mapDataVo));
}

}  // namespace pelundo
