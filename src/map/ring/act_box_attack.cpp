// What the ring's attack button does, by area and by target.

#include "app/constants/battle.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/galaxy.h"
#include "app/contracts/modes.h"
#include "app/dialogs.h"
#include "app/map_location.h"
#include "app/names/modes.h"
#include "app/names/war.h"
#include "app/openers.h"
#include "app/rules.h"
#include "app/state/battle.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "app/window.h"
#include "map/item/map_item.h"
#include "map/ring/map_item_act_box.h"
#include "map/ring/ring_buttons.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "tables/world_camp_config.h"
#include "texts/app/rules.h"
#include "texts/map/orders.h"
#include "texts/map/ring.h"
#include "texts/results/fleets.h"

namespace pelundo {
namespace {

using IncClass::tipTalkWin;
using IncClass::tipTextWin;

/// The battle type that lets the target's kind decide.
constexpr int kByTarget = 0;

bool isFightingThere(const Handle<MapItem>& item) { return item && item->battleId > 0 && isMyBattle(*item->dataVo); }

void watch(const MapItem& item, int battleType) {
  IncClass::openLiveBattle(item.battleId, battleType, IncClass::checkIsIndexArea(item.dataVo->map_area_id));
}

// Leaves the target in the shared Common::battle fields, so callers run it before openDispatch.
// The coordinates are stored as the player reads them, not in map units.
void aimAt(const MapItem& item) {
  Common::battleMapId = item.id;
  Common::battleMapSortId = item.sortId;
  Common::battleAreaId = item.dataVo->map_area_id;
  Common::battleMapX = IncClass::showMapLocationX(item.mapX);
  Common::battleMapY = IncClass::showMapLocationY(item.mapY);
  Common::battleTUserName = item.name;
}

void openDispatch(int battleType) {
  Common::battleTypeClient = battleType;
  openWindow(WinName::WarWin);
}

/// The first character of a name that has more than one; else nothing.
std::string initialOf(const std::string& name) {
  // In UTF-8 a byte of the form 10xxxxxx continues a character. For the bytes C3 89 76 the search
  // starts at 89, skips it and stops at 76, so the initial is C3 89. A one-character name has no
  // second start and gives nothing.
  const auto startsACharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
  const auto second = name.empty() ? name.end() : std::find_if(name.begin() + 1, name.end(), startsACharacter);
  return second == name.end() ? "" : std::string(name.begin(), second);
}

/// Tells the player of a shield, or of the truce between exiles whose names begin alike.
bool isProtected(const proto_map_info& record) {
  if (cityShieldSeconds(record) > 0 || fleetShieldSeconds(record) > 0) {
    tipTextWin(cityShieldSeconds(record) > 0 ? text::CityIsShielded : text::FleetIsShielded);
    return true;
  }
  if (record.sort_id != MapItemSort::City || !record.city_info || sortOfArea(Common::mapAreaId) != AreaSort::Exile) {
    return false;
  }
  const std::string initial = initialOf(record.city_info->short_user_name->user_nickname());
  // Two names of one character each would both give an empty initial, so that case must be ruled
  // out before the comparison. Bytes are compared as they are: A and a do not match.
  if (initial.empty() || initial != initialOf(Common::userVo->user_nickname())) return false;
  tipTextWin(Inter(text::ExilesOfOneBand, initial));
  return true;
}

void offerRecall(const MapItem& fleet) {
  // Built before the question is asked, so the answer needs only this copy and not the fleet,
  // which may be gone by then.
  const send_re_call request{.is_index = IncClass::checkIsIndexArea(fleet.dataVo->map_area_id), .mission_id = fleet.id};
  IncClass::confirmWin(Inter(fleet.state == ArmyState::Trading ? text::RecallConvoy : text::RecallFleet),
                       Callback<>::unowned([request] { Net::send(request); }));
}

void explore(const MapItem& planet) {
  if (!IncClass::tipUnlockFun(FunId::isOpenStarExplore)) return;
  if (!Common::mapDataVo->is_unlock) {
    return openWindow<ICivilizationTravelWin>([](ICivilizationTravelWin& window) { window.initData(); });
  }
  aimAt(planet);
  openDispatch(BattleType::Discover);
}

void intercept(const MapItem& fleet) {
  aimAt(fleet);
  Common::battleTargetPower = fleet.dataVo->power;
  const bool isMoving = fleet.sortId == MapItemSort::ArmyTeam;
  if (isMoving && fleet.dataVo->map_area_id != Common::mapAreaId) return tipTextWin(text::FleetInOtherArea);
  openDispatch(kByTarget);
  if (isMoving) tipTalkWin(text::InterceptAdvice);
}

void besiege(const proto_map_info& planet) {
  if (planet.atk_info->atk_user_list.contains(Common::userId)) return tipTextWin(text::AlreadyInThisAttack);
  Common::autoOpenManorPlanetId = clampToInt(planet.id);
  openWindow(WinName::ManorWin);
}

void assault(const MapItem& item) {
  const proto_map_info& record = *item.dataVo;
  const bool isPlanet = item.sortId == MapItemSort::Planet;
  // A battle the player already takes part in comes first, so it can be watched even where a check
  // below would refuse a new attack.
  if (isMyBattle(record)) return watch(item, kByTarget);
  if (isOfMyCamp(record)) {
    return tipTextWin(Inter(text::PlanetOfOwnCamp, world_camp_config::GetObj(campOf(record))->Name()));
  }
  if (isPlanet && myGuildId() < 1) return tipTalkWin(text::PlanetsNeedAGuild);
  // Planets and portals are let through although they are the guild's own. A planet that also
  // passes the next check goes on to besiege, a portal to the dispatch window.
  if (isOfMyGuild(record) && !isPlanet && item.sortId != MapItemSort::ManorPortal)
    return tipTalkWin(text::OwnGuildsObject);
  if (Common::isSafeArea && (isPlanet || item.sortId == MapItemSort::City)) return tipTalkWin(text::NoWarInSafeArea);
  if (isPlanet) return besiege(record);

  aimAt(item);
  // aimAt does not set these; without them the fields would keep the last target's values.
  Common::battleId = item.battleId;
  Common::battleTUserId = record.user_id;
  Common::battleTLeagueId = guildOf(record);
  Common::battleTWorldCamp = campOf(record);
  Common::battleTargetPower = record.power;
  openDispatch(BattleType::Sigle);
}

void challengeBoss(const Handle<MapItem>& boss) {
  if (isFightingThere(boss)) return watch(boss, kByTarget);
  Common::battleTargetPower = boss->dataVo->power;
  openWindow(WinName::BossWin);
}

Handle<MapItem> relicFleet() {
  const auto* hud = opened<IAncientRelicSysWin>();
  return hud ? hud->myTeam : nullptr;
}

}  // namespace

// The order of the tests matters. In the relic area its own rules apply to whatever was tapped;
// elsewhere a tapped boss goes to its window before the boss-area rules can treat it as a goal for
// the fleet. An empty handle means open space, so the lines after stationFleet may use the item.
void MapItemActBox::attack() {
  const Handle<MapItem> item = Common::nowMapItem;
  if (Common::mapAreaId == MapAreaId::AncientRelic) return attackInRelic(item);
  if (item && item->sortId == MapItemSort::Boss) return challengeBoss(item);
  if (isBossArea(Common::mapAreaId)) return attackInBossArea(item);

  Common::battleTypeClient = kByTarget;
  if (!item) return stationFleet();
  if (isProtected(*item->dataVo)) return;
  if (isRecallable(item) || (isMine(*item->dataVo) && item->state == ArmyState::Support)) return offerRecall(item);
  if (item->sortId == MapItemSort::SmallPlanet) return explore(item);
  if (isFleet(item->sortId)) return intercept(item);
  assault(item);
}

// With no object to aim at, the sort and user ids are set to 0 so that an earlier target does not
// linger. battleMoveX and battleMoveY take moveX and moveY as they are; battleMapX and battleMapY
// hold the spot in shown coordinates.
void MapItemActBox::stationFleet() {
  Common::battleMoveX = moveX;
  Common::battleMoveY = moveY;
  Common::battleMapX = IncClass::showMapLocationX(spot().x);
  Common::battleMapY = IncClass::showMapLocationY(spot().y);
  Common::battleTUserName = Inter(text::OpenSpace);
  Common::battleMapSortId = 0;
  Common::battleTUserId = 0;
  Common::battleAreaId = Common::mapAreaId;
  openDispatch(BattleType::Stand);
}

void MapItemActBox::attackInRelic(const Handle<MapItem>& item) {
  if (item && item->sortId == MapItemSort::AncientRelicsWarDebris) return chant(false);
  if (isFightingThere(item)) return watch(item, kByTarget);
  if (const Handle<MapItem> fleet = relicFleet()) orderModeFleet(fleet, item, static_cast<bool>(item));
}

void MapItemActBox::attackInBossArea(const Handle<MapItem>& item) {
  if (isFightingThere(item)) return watch(item, BattleType::BossCross);
  const auto* hud = opened<IBossCrossSysWin>();
  if (!hud) return;
  // A fleet on the map gets the order. Without one, a battle noted in the HUD brings only a tip,
  // and with neither the player is asked whether to send a fleet.
  if (hud->myTeam) return orderModeFleet(hud->myTeam, item, true);
  if (hud->myBattleVo) return tipTextWin(text::BossFleetIsFighting);
  IncClass::confirmWin(Inter(text::SendBossFleet), [] { openDispatch(BattleType::BossCross); });
}

// The spot is written to the fleet before go can run, since with no item the goal is null and
// carries no place. go captures the fleet by reference and so names it as its owner.
void MapItemActBox::orderModeFleet(MapItem& fleet, const Handle<MapItem>& item, bool asksAboutShield) {
  fleet.dragX = spot().x;
  fleet.dragY = spot().y;
  const Callback<> go{&fleet, [&fleet, goal = item ? item->dataVo : nullptr] { fleet.doGoBattle(goal); }};
  if (!asksAboutShield || fleetShieldSeconds(*fleet.dataVo) == 0) return go();
  IncClass::confirmWin(Inter(text::AttackEndsFleetShield), go);
}

// Debris is approached at once. At a transition of the player's guild the window opens if the
// fleet is nearer than atkArea: with 300, a distance of 300 is still too far. Otherwise the fleet
// sets out, after a question when isFlying is set, as it is from the fly button. Other sorts do
// nothing.
void MapItemActBox::chant(bool isFlying) {
  const Handle<MapItem> item = Common::nowMapItem;
  const Handle<MapItem> fleet = relicFleet();
  if (!item || !fleet) return;
  const Callback<> go{fleet.ticket(), [fleet, goal = item->dataVo] { fleet->doGoBattle(goal); }};
  if (item->sortId == MapItemSort::AncientRelicsWarDebris) return go();
  if (item->sortId != MapItemSort::AncientRelicsTransition) return;

  const bool isInRange = glm::distance(fleet->position(), item->position()) < static_cast<float>(item->atkArea);
  if (isInRange && isOfMyGuild(*item->dataVo)) return openWindow(WinName::AncientRelicMapWin);
  if (isFlying) return IncClass::confirmWin(Inter(text::FlyToTransition), go);
  go();
}

}  // namespace pelundo
