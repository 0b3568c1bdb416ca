/*
 * Answers from the shared player, world and table data whether an action is open to the player.
 * The camp rules build on each other: `checkIsAllowAttackPlanet` asks `checkIsFriend` and then
 * `checkIsReadyBattle`, whose times are reckoned from `todayAt`. Most refusals show a tip only
 * when `isTip` is set, but `checkIsAllowWar` and `checkBuildIsUnlock` can do so at any call, so
 * they suit a player's action rather than the drawing of a control.
 */
#include "app/rules.h"

#include <array>

#include "app/base_ui.h"
#include "app/constants/guild.h"
#include "app/constants/map.h"
#include "app/contracts/base.h"
#include "app/contracts/hud.h"
#include "app/contracts/modes.h"
#include "app/main.h"
#include "app/names/app.h"
#include "app/navigation.h"
#include "app/state/base.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "config/texts.h"
#include "protocol/200_main.h"
#include "protocol/proto_build_info.h"
#include "protocol/proto_planet_info.h"
#include "tables/build_config.h"
#include "tables/guild_post_config.h"
#include "tables/map_area_config.h"
#include "tables/planet_config.h"
#include "tables/planet_line_config.h"
#include "tables/world_camp_config.h"
#include "texts/app/rules.h"

namespace pelundo::IncClass {
namespace {

using Common::userVo;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

/// The column of each LeaguePower, from power 1 on.
constexpr std::array kPowerColumns{
    &guild_post_config::Crown,
    &guild_post_config::Job_Change,
    &guild_post_config::IsUpdate_GuildInfo,
    &guild_post_config::Recommend_Planet,
    &guild_post_config::IsExE_App,
    &guild_post_config::Fired,
    &guild_post_config::Talk_Notice,
    &guild_post_config::Activity_Stronghold,
    &guild_post_config::Shop_Buff,
    &guild_post_config::Rename,
    &guild_post_config::Manor_App,
    &guild_post_config::Stargate_App,
    &guild_post_config::Manor_Gather,
    &guild_post_config::Stargate_Gather,
    &guild_post_config::Manor_Money,
    &guild_post_config::War_Command,
    &guild_post_config::Civilization_Promotion,
    &guild_post_config::Agreement,
    &guild_post_config::Set_AncientRelicArea,
    &guild_post_config::Attack_CampKnockout,
};

// `checkIsAllowScale` compares these with node names, so a window is let through only while its
// node bears its WinName.
const List<std::string_view> kWindowsThatAllowZoom = {
    WinName::SysWin, WinName::AncientRelicSysWin, WinName::BossCrossSysWin, WinName::MapTipWin, WinName::WordTipWin};

// Null when the list has no truce for this camp; callers take that as 0 seconds.
Ref<proto_world_camp_truce_info> truceOf(int worldCampId) {
  return Common::worldCampInfoVo->truce_list.find([&](const auto& each) { return each->world_camp_id == worldCampId; });
}

/// The server second at which the game clock shows `hour` today.
std::int64_t todayAt(int hour) {
  const DateTime& now = Common::systemTime;
  // Midnight of the game clock's date plus whole hours, a value that can be set against
  // `userVo->system_time`.
  return DateTimeToLinuxTime({.year = now.year, .month = now.month, .day = now.day}) + hour * kHour;
}

// With a truce from 22 to 6, at 23:00 the end is tomorrow's 6:00 and 25200 seconds are left. At
// 3:00 today's has not begun, so yesterday's end, today's 6:00, leaves 10800. At noon that end has
// passed and the result is 0. Equal hours count as crossing midnight and make a truce of a full
// day.
std::int64_t secondsLeftOf(const proto_world_camp_truce_info& truce) {
  const std::int64_t now = userVo->system_time;
  const bool crossesMidnight = truce.no_atk_being_hour >= truce.no_atk_end_hour;
  const std::int64_t begin = todayAt(truce.no_atk_being_hour);
  const std::int64_t end = todayAt(truce.no_atk_end_hour) + (crossesMidnight ? kDay : 0);
  // Until today's truce begins, yesterday's may still be running.
  return std::max<std::int64_t>((begin < now ? end : end - kDay) - now, 0);
}

// Passes the seconds through, so that a caller can tell and return them in one step; at 0 there is
// no tip.
int toldTruceTime(std::int64_t seconds, bool isTip) {
  if (seconds >= 1 && isTip) tipWin(Inter(text::TruceTimeLeft, secondToTime(seconds)));
  return clampToInt(seconds);
}

// The result is false with or without the tip, which lets a rule end in one return.
bool refuse(bool isTip, const std::string& reason) {
  if (isTip) tipWin(reason);
  return false;
}

bool isOfSort(int areaId, int areaSort) { return map_area_config::GetObj(areaId)->Area_Sort == areaSort; }

/// Recommending a planet is granted to no post, whatever its column says.
bool hasPower(const guild_post_config& post, int power) {
  // The range is tested before the column is read, as the index is one less than the power: 1
  // reads the first of the 20 columns, while 0 and 21 give false.
  return power >= 1 && power <= std::ssize(kPowerColumns) && power != LeaguePower::Recommend_Planet &&
         post.*kPowerColumns[power - 1];
}

}  // namespace

int checkIsReadyBattle(int worldCampId, bool isTip) {
  if (worldCampId == 0 || userVo->world_camp_id == 0) return 0;
  const auto truce = truceOf(worldCampId);
  return truce ? toldTruceTime(secondsLeftOf(*truce), isTip) : 0;
}

int checkIsOverBattle(int worldCampId, bool isTip) {
  const auto truce = truceOf(worldCampId);
  if (!truce) return 0;
  // For a truce that begins at 22, 20:00 gives 7200. At 23:00 the difference is -3600, and a day
  // more makes it 82800, the time until tomorrow's.
  const std::int64_t untilTodays = todayAt(truce->no_atk_being_hour) - userVo->system_time;
  return toldTruceTime(untilTodays < 0 ? untilTodays + kDay : untilTodays, isTip);
}

// Two guilds without a camp both have 0, so the first test keeps them from passing as friends.
bool checkIsFriend(const Ref<proto_short_guild_info>& guild) {
  return userVo->world_camp_id >= 1 && guild->world_camp_id == userVo->world_camp_id &&
         guild->server_language == userVo->server_language;
}

bool checkIsAllowAttackPlanet(const Ref<proto_planet_info>& planet, bool isTip) {
  if (!planet) return false;
  const int ownCamp = userVo->world_camp_id;
  // A planet of the own camp is refused only while no battle is on there. `checkIsFriend` holds
  // only for a camp of 1 or more, so the name is not looked up for camp 0.
  if (checkIsFriend(planet->short_guild_info) && planet->battle_id == 0) {
    return refuse(isTip, Inter(text::PlanetOfOwnCamp, world_camp_config::GetObj(ownCamp)->Name()));
  }
  // The silent check passes over this rule, so that the attack button stays there to tell it.
  if (isTip && isOfSort(planet_config::GetObj(planet->id)->Map_Area_Id, AreaSort::Camp)) {
    return refuse(isTip, Inter(text::CampAreaPlanet));
  }
  // A player without a camp skips this rule, and the truce below as well, since
  // `checkIsReadyBattle` gives 0 for camp 0.
  if (ownCamp > 0 && !planet->world_camp_id_list.contains(ownCamp)) return refuse(isTip, Inter(text::PlanetOutOfReach));
  // The truce tells its own tip with the time left, so it does not go through `refuse`.
  return checkIsReadyBattle(planet->short_guild_info->world_camp_id, isTip) < 1;
}

bool checkisAllowChooseRoad(int fromAreaId, int toAreaId) {
  // Comparing the two answers lets a route pass when both ends are in exile or neither is.
  return isOfSort(fromAreaId, AreaSort::Exile) == isOfSort(toAreaId, AreaSort::Exile);
}

bool checkIsAllowWar(int fromAreaId, int toAreaId) {
  if (isOfSort(fromAreaId, AreaSort::Safe) == isOfSort(toAreaId, AreaSort::Safe)) return true;
  tipTalkWin(text::NoWarAcrossSafeArea);
  return false;
}

bool checkIsNearArea(int fromAreaId, int toAreaId) {
  const auto joins = [&](const planet_line_config& lane) {
    // Ordering both pairs makes a lane count in either direction: one from 3 to 7 also joins 7 to
    // 3.
    return std::minmax(lane.FromAreaId, lane.ToAreaId) == std::minmax(fromAreaId, toAreaId);
  };
  return fromAreaId == toAreaId || planet_line_config::findFirst(joins);
}

bool checkIsIndexArea(int mapAreaId) { return map_area_config::GetObj(mapAreaId)->Is_Index; }

bool checkLeaguePower(int post, int power, bool isTip) {
  if (hasPower(*guild_post_config::GetObj(post), power)) return true;
  if (!isTip) return false;
  tipTextWin(Inter(text::PostLacksPower, postsWithPower(power)));
  return false;
}

std::string postsWithPower(int power) {
  std::string posts;
  for (const auto row : guild_post_config::GetList()) {
    if (!hasPower(*row, power)) continue;
    // The wording joins two parts at a time, so a third name is joined to the text already made of
    // the first two.
    posts = posts.empty() ? row->Name() : Inter(text::ListJoin, posts, row->Name());
  }
  return posts;
}

bool checkIsAllowScale() {
  if (!Main::Instance) return false;
  // Only direct children of Main's node count, and of these only active windows; one that is
  // hidden does not block the zoom.
  for (Node& child : Main::Instance->node().children()) {
    const auto window = child.component<BaseUI>();
    if (window && window->activeAndEnabled() && !kWindowsThatAllowZoom.contains(child.name())) return false;
  }
  return true;
}

bool checkBuildIsUnlock(int buildId) {
  const IBuild* build = findBuild(buildId);
  if (!build) return false;
  if (build->lv != 0 || build->id != 0) return true;

  const auto row = build_config::GetObj(buildId);
  // No tip is shown when the row names no needed building, as there is nothing to lead to.
  if (row->Need_Build_Id < 1) return false;
  tipBuildCondition(build_config::GetObj(row->Need_Build_Id)->BuildSortId, row->NeedUserLv);
  if (IBuild* needed = findBuild(row->Need_Build_Id)) guideToBuild(*needed);
  return false;
}

int getBuildingMissionNum() {
  int jobs = 0;
  for (const auto& tower : Common::buildFortressVos) {
    // Each position of a tower can hold a job of its own, so one tower may add several, a building
    // at most one.
    for (const auto& position : tower->posi_list) jobs += position->mission_id > 0;
  }
  for (const IBuild* build : allBuilds()) jobs += build->missionId > 0;
  return jobs;
}

}  // namespace pelundo::IncClass
