/*
 * Turns the player's choice into at most one start request, and derives from the battle context in
 * `Common` which ships and how much fire power a battle admits. sendOrder picks the request by
 * battle type and leaves types without a case to sendToTarget, which picks by the target's map
 * sort. record fills the part that these requests share. The context is read at the moment of each
 * call, so it must still be filled when sendOrder and refreshOpeners run; the window resets it
 * after both.
 */
#include "dispatch/war/order.h"

#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/modes.h"
#include "app/names/dispatch.h"
#include "app/names/galaxy.h"
#include "app/names/modes.h"
#include "app/prefs_name.h"
#include "app/rules.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "app/window.h"
#include "platform/preferences.h"
#include "protocol/106_dispatch.h"
#include "protocol/112_missions.h"
#include "protocol/117_exploration.h"
#include "protocol/142_camp_knockout.h"
#include "protocol/164_manors.h"
#include "protocol/168_defence.h"
#include "protocol/180_arena.h"
#include "protocol/182_wormhole.h"
#include "protocol/186_raid_hall.h"
#include "protocol/193_relic_sign_up.h"
#include "protocol/proto_active_remind_type_info.h"
#include "protocol/proto_user_info.h"
#include "tables/arena_service_config.h"
#include "tables/fb_config.h"
#include "texts/dispatch/war.h"

namespace pelundo {
namespace {

using namespace BattleType;

constexpr int kAncientRelicEvent = 17;

/// The ship ranks that a battle admits.
struct RankRange {
  int least = 0;
  int most = 0;

  // Both ends belong to the range: ranks 3 to 5 admit 3, 4 and 5.
  bool holds(int rank) const { return rank >= least && rank <= most; }
  // The stars shown are one below the rank, so ranks 2 to 6 read "1~5".
  std::string stars() const { return concat(least - 1, "~", most - 1); }
};

// An empty result means that the battle sets no limit. lockReason then lets through even a captain
// without a ship, as far as this range is concerned.
std::optional<RankRange> rankRange() {
  if (isBattleType({ArenaSet})) {
    const auto division = arena_service_config::GetObj(Common::battleArenaIntervalId);
    return RankRange{division->MinRank, division->MaxRank};
  }
  if (isBattleType({RaidTeam, RaidTeamEdit})) {
    const auto raid = fb_config::GetObj(Common::raidId);
    return RankRange{raid->MinRank, raid->MaxRank};
  }
  // The fortress's limits live in its open window; if that is closed, no range applies.
  if (const auto* fortress = opened<IBaseBattleWin>(); fortress && isBattleType({BaseBattle})) {
    return RankRange{fortress->minRank, fortress->maxRank};
  }
  if (isBattleType({AncientRelic})) {
    const auto event = Common::activeList.find([](const auto& each) { return each->type == kAncientRelicEvent; });
    // Without a matching event in the list the function falls through to "no limit".
    if (event) return RankRange{event->min_rank, event->max_rank};
  }
  return std::nullopt;
}

/// How much of the choice a request carries. Each level includes those before it.
enum Carries { kLineUp, kTeam, kItem, kRoute, kStandBy };

// The levels of Carries are compared as numbers, so kItem fills the team and the item but leaves
// the route and the stand-by flag alone. What one2, one3 and one4 mean depends on the request: a
// target id in one, a raid type, difficulty and auto flag in another.
Ref<proto_team_atk> record(const FleetChoice& choice, Carries carries, std::int64_t one2 = 0, int one3 = 0,
                           int one4 = 0) {
  const auto order = makeRef(proto_team_atk{.hero_id_list = choice.heroIds, .one2 = one2, .one3 = one3, .one4 = one4});
  order->formation_id = choice.formationId;
  order->is_formation = choice.keepsFormation;
  if (carries >= kTeam) order->team_id = choice.teamId;
  if (carries >= kItem) order->item_id = choice.itemId;
  if (carries >= kRoute) {
    order->map_area_id = Common::battleAreaId;
    order->to_map_area_id_list = choice.route;
  }
  if (carries >= kStandBy) order->is_garrison = choice.standsBy;
  return order;
}

// The suffix is added after the player's own key, so one player can hold several flags: raid type
// 3 is looked up under a key ending in "_3".
int autoBattleFlag(std::string_view prefix, const std::string& suffix = "") {
  return platform::preferences().getInt(PrefsName::ofPlayer(prefix) + suffix);
}

// The first matching branch wins, and a sort that matches none sends nothing.
void sendToTarget(const FleetChoice& choice) {
  using namespace MapItemSort;
  const bool isIndex = IncClass::checkIsIndexArea(Common::battleAreaId);
  const int sort = Common::battleMapSortId;
  const std::int64_t id = Common::battleMapId;
  if (sort == City) {
    Net::send(send_team_atk_city{isIndex, record(choice, kRoute, id)});
  } else if (isTargetSort({NPC, Planet, StarGate, Boss}) || (sort >= MapItemSort::Event && sort <= ManorPortal)) {
    Net::send(send_team_atk_map_goods{isIndex, record(choice, kStandBy, id, Common::battleMinePosition)});
  } else if (isDepositTarget()) {
    const auto order = record(choice, kRoute);
    // Here the deposit's id travels in this field, and one2 stays 0. sendToSpot uses the same
    // request but puts its treasure id and coordinates into one2 to one4.
    order->wormhole_end_id = id;
    Net::send(send_team_garrison{isIndex, order});
  } else if (sort == MapItemSort::Battle) {
    // Joining a battle under way names the battle by battleId, not the map object by battleMapId.
    Net::send(send_team_add_battle{record(choice, kStandBy, Common::battleId)});
  } else if (isFleet(sort)) {
    Net::send(send_team_atk_head_off{isIndex, record(choice, kStandBy, id)});
  }
}

void sendToSpot(const FleetChoice& choice, int treasureId) {
  Net::send(send_team_garrison{IncClass::checkIsIndexArea(Common::battleAreaId),
                               record(choice, kRoute, treasureId, Common::battleMoveX, Common::battleMoveY)});
}

void sendToRaid(const FleetChoice& choice) {
  const auto* raid = opened<IRaidWin>();
  // The difficulty is known to the open raid window alone, so without it no request can be built.
  if (!raid) return;
  const int isAuto = autoBattleFlag(PrefsName::RaidAutoBattle, concat("_", Common::raidTypeId));
  // raidHard is sent one higher: 0 goes out as 1.
  Net::send(send_team_atk_fb{record(choice, kTeam, Common::raidTypeId, raid->raidHard + 1, isAuto)});
  // With auto battle on, the raid window stays. It is destroyed after the difficulty has been read
  // from it.
  if (isAuto == 0) Windows::get(WinName::RaidWin).node().destroy();
}

void sendToStory(const FleetChoice& choice) {
  const bool isHard = Common::battleStoryIsHard;
  // A story battle that is not hard sends 0, whatever flag the player has stored.
  const int isAuto = isHard ? autoBattleFlag(PrefsName::StoryAutoBattle) : 0;
  Net::send(send_team_atk_chapte{record(choice, kTeam, Common::battleStoryId, isHard ? 1 : 0, isAuto)});
}

void sendToBoss(const FleetChoice& choice) {
  const auto order = record(choice, kItem);
  order->wormhole_end_id = choice.gatePlanetId;
  Net::send(send_boss_join_map{order});
}

}  // namespace

// Compares the list with the current client battle type; an empty list matches nothing.
bool isBattleType(std::initializer_list<int> types) { return std::ranges::count(types, Common::battleTypeClient) > 0; }

bool isTargetSort(std::initializer_list<int> sorts) { return std::ranges::count(sorts, Common::battleMapSortId) > 0; }

bool isDepositTarget() { return isTargetSort({MapItemSort::Metal, MapItemSort::Particle, MapItemSort::Money}); }

// The first group has a minimum, the arena and the fortress a maximum. With a minimum of 5000,
// 4999 is refused and 5000 passes; with a maximum of 5000, 5001 is refused. Empty means no limit.
std::optional<PowerLimit> powerLimit() {
  if (isBattleType({Discover, Invade, LeagueBusiness, BattleType::Event}))
    return PowerLimit{Common::needBattlePoint, true};
  if (isBattleType({ArenaSet})) return PowerLimit{arena_service_config::GetObj(Common::battleArenaIntervalId)->Power};
  const auto* fortress = opened<IBaseBattleWin>();
  if (fortress && isBattleType({BaseBattle})) return PowerLimit{fortress->allowPower};
  return std::nullopt;
}

// Two tests in order: the civilization's range, which a captain without a ship skips, then the
// battle's range, which such a captain fails. user_rig_info is read even when user_rig_id is 0, so
// it must be set beforehand.
std::string lockReason(const proto_hero_info& captain) {
  const int rank = captain.user_rig_info->rig_rank;
  const bool hasShip = captain.user_rig_id != 0;
  const RankRange civilization{Common::userVo->civilization_min_rank, Common::userVo->civilization_max_rank};
  if (hasShip && !civilization.holds(rank)) return Inter(text::RankOutsideCivilization, civilization.stars());
  const auto range = rankRange();
  return range && !(hasShip && range->holds(rank)) ? Inter(text::RankOutsideBattle, range->stars()) : "";
}

void sendOrder(const FleetChoice& choice) {
  using namespace Common;
  switch (battleTypeClient) {
    case Stand: return sendToSpot(choice, 0);
    case AttackLocation: return sendToSpot(choice, battleTreasureId);
    case Raid: return sendToRaid(choice);
    case Story: return sendToStory(choice);
    case BossCross: return sendToBoss(choice);
    case March:
      return Net::send(send_team_atk_expedition{
          false, record(choice, kTeam, battleMarchPosition, autoBattleFlag(PrefsName::MarchAutoBattle))});
    case Trading: return Net::send(send_team_atk_cargo{record(choice, kRoute, battleMapId, battleTradingGoodsId)});
    case Challenge: return Net::send(send_team_atk_famous{record(choice, kItem, battleChallengeId)});
    case Discover: return Net::send(send_team_begin_explore{record(choice, kRoute, battleMapId)});
    case ArenaSet:
      // Arena and city defence line-ups travel without a parked team, item or route.
      return Net::send(send_set_arena_server_team{battleArenaType, record(choice, kLineUp, battleArenaIntervalId)});
    case BaseBattle: return Net::send(send_team_atk_battle_fort{isIndex, record(choice, kItem, battleBaseId)});
    case CityDef: return Net::send(send_set_city_def{record(choice, kLineUp)});
    case LeagueBusiness:
      Net::send(send_planet_acc_task{battleMapId, battleTaskId, record(choice, kRoute)});
      return IncClass::tipTalkWin(text::BusinessFleetLeft);
    case LeagueBase: return Net::send(send_atk_guild_battle_fort{record(choice, kItem, battleLeagueBaseId)});
    case Sneak: return Net::send(send_edit_convey_team{record(choice, kLineUp)});
    case RaidTeam: return Net::send(send_create_room{.fb_id = raidId, .atk_info = record(choice, kLineUp)});
    case RaidTeamEdit:
      // The room id comes from the open room window; if that has gone, the edit is dropped without
      // a request.
      if (const auto* room = opened<IRaidRoomWin>()) {
        Net::send(send_set_user_room_team{room->roomId, raidId, record(choice, kLineUp)});
      }
      return;
    case AncientRelic: return Net::send(send_ancient_join_map{record(choice, kTeam)});
    case CampKnockout: return Net::send(send_guild_sign_up{record(choice, kTeam)});
    case CampKnockoutSupport:
      return Net::send(send_support_world_camp{battleCampKnockoutPosition, record(choice, kTeam)});
    // Battle types without a case of their own are told apart by what stands on the map.
    default: return sendToTarget(choice);
  }
}

// Called while the window closes, whether or not an order went out. The tests are independent, so
// several windows may be served in one call. battleMapId is still needed here, hence the call
// before the context is reset.
void refreshOpeners() {
  if (isBattleType({ArenaSet}) && Windows::isOpen(WinName::ArenaWin)) {
    Net::send(send_get_my_arena_service_info{Common::battleArenaType});
  }
  if (isBattleType({CityDef})) Windows::refresh(WinName::DefensSettingWin);
  if (Windows::isOpen(WinName::StarExplorationWin)) {
    Net::send(send_get_explore_planet_info{static_cast<int>(Common::battleMapId)});
  }
  if (const auto* manor = opened<IManorWin>()) {
    if (manor->showsBusiness()) {
      Net::send(send_get_planet_shop_info{Common::battleMapId});
    } else if (manor->showsUserArmy()) {
      Net::send(send_get_planet_user_team{Common::battleMapId});
    }
  }
  if (const auto* list = opened<IBattleListWin>(); list && list->showsGatherings()) Net::send(send_get_mass_list{});
}

}  // namespace pelundo
