/*
 * Lets the player choose the fleet at a portal's far end and then requests the portal. A tap asks
 * the server for the fleets, the reply fills the rows, and a row's button calls back into
 * chooseTeam(), which keeps the record in chosenTeam and reveals the build button. build() joins
 * that team with the start spot, building and standing time received from the building list.
 * Asking for the list again and picking another fleet replaces the earlier choice.
 */
#include "galaxy/manor/manor_portal_win.h"

#include "app/amounts.h"
#include "app/constants/map.h"
#include "app/contracts/hud.h"
#include "app/contracts/map.h"
#include "app/map_location.h"
#include "app/names/war.h"
#include "app/navigation.h"
#include "app/rows.h"
#include "app/state/world.h"
#include "app/windows.h"
#include "config/texts.h"
#include "fleet/cards/item_rig_hero.h"
#include "galaxy/manor/placing.h"
#include "protocol/192_manor_buildings.h"
#include "protocol/present.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_team_info.h"
#include "support/strings.h"
#include "tables/map_area_config.h"
#include "texts/dispatch/war.h"

namespace pelundo {
namespace {

constexpr int kCells = 5;
constexpr char kTips[] = "tipsLab";
constexpr char kChoose[] = "chooseBt";
constexpr char kShipList[] = "chooseBox/shipListBox/shipListGridBox/shipList";

// The one condition for being a far end; a fleet on any other mission shows the busy notice
// instead of a button.
bool isStationed(const proto_team_info& team) { return team.mission_type == MissionType::Battle_Stand; }

}  // namespace

std::string placeName(int areaId, int mapX, int mapY) {
  return IncClass::placeTextAt(map_area_config::GetObj(areaId)->Name(), mapX, mapY);
}

void ItemManorPortalWinShipList::initData(Ref<proto_team_info> team) {
  dataVo = std::move(team);
  areaName = map_area_config::GetObj(dataVo->map_area_id)->Name();
  setActive(kTips, false);
  setSprite("listBg", "ChooseShipListImg0");
  // All cells are hidden first because the row may be filled again with a smaller fleet: three
  // captains then show cells 1 to 3 and leave 4 and 5 dark.
  for (int cell = 1; cell <= kCells; ++cell) setActive(concat("teamHeroList/teamHero", cell), false);

  setText("teamNumLab", dataVo->team_num);
  setText("locationLab", concat("[u]",
                                Inter(text::TeamLocation, areaName, IncClass::showMapLocationX(dataVo->x),
                                      IncClass::showMapLocationY(dataVo->y)),
                                "[-]"));
  const bool canChoose = isStationed(*dataVo);
  setActive(kChoose, canChoose);
  setActive(kTips, !canChoose);
  if (!canChoose) setText(kTips, Inter(text::TeamIsBusy));

  // Captains that the list holds absent are left out.
  const auto captains = present(dataVo->hero_list);
  int firePower = 0;
  // Stops at five cells, and only the cards shown count towards the power: cards of 300, 250 and
  // 450 give 1000.
  for (int index = 0; index < std::min<int>(kCells, captains.size()); ++index) {
    Node& cell = *get(concat("teamHeroList/teamHero", index + 1));
    cell.setActive(true);
    const Handle<ItemRigHero> card = cell.ensure<ItemRigHero>();
    card->initData(captains[index]);
    card->hideState();
    firePower += card->power;
  }
  setText("firePowerLab", IncClass::showGrouped(firePower));

  onTap(kChoose, [this] {
    // The row finds its window through Instance and does nothing if that is gone.
    if (auto* window = ManorPortalWin::Instance.get()) window->chooseTeam(*this);
  });
  onTap("locationLab", [this] { lookAtTeam(); });
}

// Button and notice trade places, so a chosen row cannot be chosen again until its mark is taken
// off.
void ItemManorPortalWinShipList::choose(bool isChosen) {
  setActive(kChoose, !isChosen);
  setActive(kTips, isChosen);
  setText(kTips, Inter(isChosen ? text::TeamChosen : text::TeamAwaitsOrders));
  setSprite("listBg", isChosen ? "ChooseShipListImg1" : "ChooseShipListImg0");
}

void ItemManorPortalWinShipList::lookAtTeam() {
  Windows::close(WinName::WarWin);
  // The target goes into Common ahead of the branches below, because a jump to another area
  // returns from here without moving the map itself.
  Common::moveMapX = dataVo->x;
  Common::moveMapY = dataVo->y;
  if (dataVo->map_area_id != Common::mapAreaId) return IncClass::jumpMapAreaById(dataVo->map_area_id);
  auto* map = shown<IMap>();
  // In the right area but with no map on screen, the HUD is asked to bring the map up and the move
  // is not made here.
  if (!map) {
    if (auto* hud = opened<ISysWin>()) hud->goMap();
    return;
  }
  if (Common::moveTargetId >= 1 && Common::moveTargetSortId >= 1) {
    map->moveToTarget(Common::moveTargetId, Common::moveTargetSortId, false);
  } else {
    map->moveToXY(Common::moveMapX, Common::moveMapY);
  }
}

void ManorPortalWin::created() {
  mapAreaId = Common::mapAreaId;
  onClick("chooseBox/closeBt", [this] { IncClass::closeMiniWin(*get("chooseBox/closeBt")); });
  // Each tap requests the fleets afresh, so the rows show their present missions and places.
  onTap("portalBox/chooseBt", [] { Net::send(send_get_planet_team_list{}); });
  onTap("portalBox/buildBt", [this] { build(); });
}

void ManorPortalWin::started() {
  // Reads the area and spot, which must therefore be set by the time this runs.
  setText("portalBox/startPositionLab", placeName(mapAreaId, mapX, mapY));
  setActive("portalBox/buildBt", false);
  setActive("portalBox/chooseBt/addImg", true);
  setActive("portalBox/chooseBt/rechooseImg", false);
  setActive("portalBox/chooseBt/toolPositionLab", false);
}

void ManorPortalWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_get_planet_team_list& reply) { showTeams(reply); });
}

void ManorPortalWin::showTeams(const recv_get_planet_team_list& reply) {
  setActive("chooseBox", true);
  // Fleets that the list holds absent are left out.
  const auto teams = present(reply.team_list);
  setActive("chooseBox/noTips", teams.empty());
  fillRows<ItemManorPortalWinShipList>(get(kShipList), teams);
}

// Turns the panel from "add" to "choose again" and closes the list. This is where the build button
// appears, so it cannot be tapped before there is a team.
void ManorPortalWin::chooseTeam(ItemManorPortalWinShipList& row) {
  chooseRow(nowTeam, row);
  chosenTeam = row.dataVo;
  setActive("chooseBox", false);
  setActive("portalBox/chooseBt/addImg", false);
  setActive("chooseTipsLab", false);
  setActive("portalBox/chooseBt/rechooseImg", true);
  setActive("portalBox/chooseBt/toolPositionLab", true);
  setActive("portalBox/buildBt", true);
  setText("portalBox/chooseBt/toolPositionLab", placeName(row.dataVo->map_area_id, row.dataVo->x, row.dataVo->y));
}

void ManorPortalWin::build() {
  // Nothing is sent and the window stays open while no team has been chosen.
  if (!chosenTeam) return;
  sendMakePlanetBuild(
      send_make_planet_build{
          .map_area_id = mapAreaId, .map_res_id = mapResId, .x = mapX, .y = mapY, .team_id = chosenTeam->team_id},
      destroyTimeNum);
  closeWin();
}

}  // namespace pelundo
