/*
 * Fills the rows for the guild's rallies and for an area's fortresses. A rally row keeps its
 * message in dataVo, which the taps set up in onCreate read later; a fortress row keeps no field
 * and hands its message to the tap handler instead. For a battle or a look at the map, the rally
 * row first writes the target into Common, where the battle and the move have separate fields.
 */
#include "dispatch/fleet_list/place_rows.h"

#include <fmt/format.h>

#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/map.h"
#include "app/map_location.h"
#include "app/names.h"
#include "app/names/war.h"
#include "app/navigation.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "app/window.h"
#include "protocol/112_missions.h"
#include "protocol/proto_user_info.h"
#include "support/numbers.h"
#include "tables/map_area_config.h"
#include "tables/planet_config.h"
#include "tables/world_camp_config.h"
#include "texts/dispatch/fleet_list.h"
#include "texts/results/fleets.h"
#include "ui/button.h"
#include "ui/markup.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

// Values of a fortress's state. The look button is offered in these two, and a standing fortress
// also switches its background on.
constexpr int kFortressRising = 1;
constexpr int kFortressStanding = 2;

}  // namespace

void ItemBattleListWinGatherList::onCreate() {
  onTap("joinBt", [this] { join(); });
  onClick("positionLab", [this] { lookAtPlanet(); });
  onTap("lookBt", [this] {
    // The planet id is copied when the tap comes, so the window's set-up does not reach back into
    // the row.
    openWindow<IGatherInfoWin>([planetId = dataVo->planet_id](auto& window) { window.initData(planetId); });
  });
}

void ItemBattleListWinGatherList::initData(Ref<proto_mass_info> rally) {
  dataVo = std::move(rally);
  const auto planet = planet_config::GetObj(dataVo->planet_id);
  setText("planetNameLab", planet->Name());
  setSprite("planetImg", planet->Pic);
  setText(
      "positionLab",
      concat("[u]", IncClass::placeTextAt(map_area_config::GetObj(dataVo->map_area_id)->Name(), dataVo->x, dataVo->y),
             "[-]"));
  setActive("battleImg", dataVo->battle_id > 0);
  // Greyed, not dimmed to black; a tap still says that a fleet of the player's is in this attack already.
  get<Button>("joinBt")->setGreyed(dataVo->is_atk);
  showDefender();
}

void ItemBattleListWinGatherList::showDefender() {
  const Ref<proto_short_guild_info> guild = dataVo->def_guild_info;
  setText("leagueNameLab", escapeMarkup(IncClass::getGuildName(guild)));
  setSprite("leagueImg", fmt::format("league{}", guild->guild_icon_id));
  // Camps are compared here, not guilds: a planet of another guild gets the player's own
  // background if both belong to the same camp.
  setSprite("bg", guild->world_camp_id == Common::userVo->world_camp_id ? "RightMyBgGather" : "RightOtherBgGather");

  const auto camp = world_camp_config::GetObj(guild->world_camp_id);
  // A guild with camp id 0 belongs to no camp, and the box with picture and name is hidden.
  setActive("campBox", guild->world_camp_id > 0);
  setSprite("campBox/campImg", camp->CampImg);
  setText("campBox/campNameLab", camp->Name());
}

void ItemBattleListWinGatherList::join() {
  if (dataVo->is_atk) return IncClass::tipTextWin(text::AlreadyInThisAttack);
  // The whole target is in place before WarWin opens at the end, so the window does not start with
  // the fields of an earlier battle.
  Common::battleAreaId = dataVo->map_area_id;
  Common::battleTUserName = planet_config::GetObj(dataVo->planet_id)->Name();
  Common::battleId = dataVo->battle_id;
  Common::battleMapSortId = MapItemSort::Planet;
  Common::battleMapId = dataVo->planet_id;
  // The battle fields take converted coordinates, while lookAtPlanet stores x and y as they came.
  // The two pairs must not be mixed up.
  Common::battleMapX = IncClass::showMapLocationX(dataVo->x);
  Common::battleMapY = IncClass::showMapLocationY(dataVo->y);
  Common::battleTypeClient = BattleType::Sigle;
  openWindow(WinName::WarWin);
}

void ItemBattleListWinGatherList::lookAtPlanet() {
  Windows::close(WinName::BattleListWin);
  // Planet id and sort go into Common and are also passed to the call below, so both have to name
  // the same planet.
  Common::moveTargetId = dataVo->planet_id;
  Common::moveTargetSortId = MapItemSort::Planet;
  Common::moveMapX = dataVo->x;
  Common::moveMapY = dataVo->y;
  IncClass::gotoMoveToMap(dataVo->map_area_id, MapItemSort::Planet, std::int64_t{dataVo->planet_id});
}

void ItemBattleListWinFortressList::initData(const Ref<proto_world_camp_fort_info>& fortress) {
  const int state = fortress->state;
  setOn("bg", state == kFortressStanding);
  setSprite("fortressImg", fmt::format("FortressImg{}", fortress->world_camp_id));
  setSprite("campImg", fmt::format("league{}", fortress->guild_icon));
  setText("campNameLab", world_camp_config::GetObj(fortress->world_camp_id)->Name());
  setFill("barImg", ratio(fortress->now_num, fortress->max_num));

  const auto stateNames = split(Inter(text::FortressStates), '|');
  // The state is used as an index into the names, so it is checked at both ends. With three names,
  // states 0 to 2 are shown, and a state of 3 or -1 hides the box instead of reading outside the
  // list.
  const bool isKnownState = state >= 0 && state < std::ssize(stateNames);
  setActive("stateBox", isKnownState);
  if (isKnownState) {
    setSprite("stateBox/stateImg", fmt::format("FortressState_{}", state));
    setText("stateBox/stateLab", stateNames[state]);
  }

  setActive("lookBt", state == kFortressRising || state == kFortressStanding);
  // The handler holds its own reference to the fortress, which keeps the message alive for as long
  // as the button can be tapped.
  onTap("lookBt", [fortress] {
    IncClass::gotoMoveToMap(fortress->area_id, fortress->x, fortress->y);
    Windows::close(WinName::BattleListWin);
  });
}

}  // namespace pelundo
