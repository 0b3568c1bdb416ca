// The planets of the player's camp, in the camp window.

#include "app/amounts.h"
#include "app/contracts/dispatch.h"
#include "app/map_location.h"
#include "app/names.h"
#include "app/names/campwar.h"
#include "app/navigation.h"
#include "app/rows.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "app/windows.h"
#include "campwar/world_camp_win.h"
#include "config/texts.h"
#include "protocol/181_world_camps.h"
#include "protocol/present.h"
#include "protocol/proto_planet_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "texts/base/science.h"
#include "texts/campwar/world_camp_win.h"
#include "texts/guild/league_shop.h"
#include "ui/grid.h"

namespace pelundo {
namespace {

constexpr std::string_view kAreaGrid = "manorBox/areaListBox/areaListGridBox/areaList";

}  // namespace

// A camp id of 0 means the player has no camp: they get a tip and no request goes out. Otherwise
// this only asks for the list, and the box stays as it was until getManorList handles the reply.
void WorldCampWin::showManorBox() {
  if (Common::userVo->world_camp_id == 0) return IncClass::tipTextWin(Inter(text::CampNeeded));
  Net::send(send_get_camp_planet_list{});
}

void WorldCampWin::getManorList(const recv_get_camp_planet_list& reply) {
  setActive("manorBox", true);
  auto grid = get(kAreaGrid);
  // The old rows go first, so that a repeated reply replaces the list instead of adding to it.
  grid->destroyChildren();
  // Planets that the list holds absent are left out.
  fillRows<ItemWorldCampWinManorBoxAreaList>(grid, present(reply.planet_list));
  get<Grid>(kAreaGrid)->reposition();
}

// The planet's id leads to its config row, and that row's Map_Area_Id leads to the area's row, so
// the three assignments must keep this order.
void ItemWorldCampWinManorBoxAreaList::initData(Ref<proto_planet_info> planet) {
  dataVo = std::move(planet);
  planetConfigVo = planet_config::GetObj(dataVo->id);
  mapAreaConfigVo = map_area_config::GetObj(planetConfigVo->Map_Area_Id);
  setSprite("starImg", planetConfigVo->Pic);
  setText("nameLab", concat(mapAreaConfigVo->Name(), "-", planetConfigVo->Name()));
  setText("gloryLab", Inter(text::PlanetGlory, IncClass::showGrouped(dataVo->glory)));
  // A user_id of 0 marks a planet without a leader, which gets a fixed text instead of a name.
  setText("leaderLab",
          dataVo->user_id == 0 ? Inter(text::NoEffectYet) : IncClass::getUserName(dataVo->short_user_name));
  setText("leagueLab", IncClass::getGuildName(dataVo->short_guild_info));
  setSprite("leagueLab/leagueIconImg", concat("league", dataVo->short_guild_info->guild_icon_id));
  setText("positionLab", concat("[u]", IncClass::showMapLocationX(static_cast<float>(dataVo->x)), ",",
                                IncClass::showMapLocationY(static_cast<float>(dataVo->y)), "[/u]"));
  onTap(node(), [this] { openManorWin(); });
  onTap("positionLab", [this] { gotoMap(); });
}

void ItemWorldCampWinManorBoxAreaList::openManorWin() {
  // The window is opened by name alone, so the planet's id is handed over through Common and has
  // to be set before the call.
  Common::autoOpenManorPlanetId = dataVo->id;
  openWindow(WinName::ManorWin);
}

void ItemWorldCampWinManorBoxAreaList::gotoMap() {
  // The row belongs to the window closed below, so its data is used before the close.
  IncClass::gotoMoveToMap(planetConfigVo->Map_Area_Id, dataVo->x, dataVo->y);
  Windows::close(WinName::WorldCampWin);
}

}  // namespace pelundo
