/*
 * Answers the map's questions about a single record: whose it is, how long its shield holds and
 * how its owner stands towards the player. It keeps no state of its own; answers are worked out
 * afresh from the record, the player's data in userVo and two config tables. relationTo ties the
 * rest together: it tries ownership, guild, area and camp in turn, and only then turns the
 * player's favour with a camp into a standing and that into a relation. userVo is read without a
 * null check, so it must be set first.
 */
#include "map/map_objects.h"

#include "app/colors.h"
#include "app/map_location.h"
#include "app/state/player.h"
#include "protocol/proto_user_info.h"
#include "support/numbers.h"
#include "tables/map_area_config.h"
#include "tables/world_camp_status_config.h"

namespace pelundo {
namespace {

using Common::userVo;

constexpr int kTradeCamp = 1;
constexpr int kFreeCamp = 2;
constexpr int kHolyCamp = 3;

// Values of world_camp_status_config::State.
constexpr int kHated = -2;
constexpr int kNeutral = 0;
constexpr int kLiked = 1;

int favourWith(int campId) {
  switch (campId) {
    case kTradeCamp: return userVo->trade_good;
    case kFreeCamp: return userVo->free_good;
    case kHolyCamp: return userVo->holy_good;
    default: return 0;
  }
}

// Takes the camp's first row whose range from MinNum to MaxNum, both ends included, holds the
// favour. With no such row the standing is kLiked.
int standingWith(int campId) {
  const int favour = favourWith(campId);
  const auto status = world_camp_status_config::findFirst(
      [&](const auto& row) { return row.World_Camp_Id == campId && row.MinNum <= favour && favour <= row.MaxNum; });
  return status ? status->State : kLiked;
}

// One standing reads differently by sort. At 0 a fleet, a tower and a fortress are Friendly; at -1
// only the tower still is; at 1 the fortress counts as Own. Other sorts are Hostile at any
// standing.
Relation relationByStanding(int sortId, int standing) {
  if (isFleet(sortId)) return standing < kNeutral ? Relation::Hostile : Relation::Friendly;
  if (sortId == MapItemSort::ManorBuildTower) return standing == kHated ? Relation::Hostile : Relation::Friendly;
  if (sortId != MapItemSort::Fortress || standing < kNeutral) return Relation::Hostile;
  return standing == kNeutral ? Relation::Friendly : Relation::Own;
}

Vec2 shownCoordinates(Vec2 place) {
  return Vec2(IncClass::showMapLocationX(place.x), IncClass::showMapLocationY(place.y));
}

int secondsUntil(int time) { return time > serverTime() ? time - serverTime() : 0; }

}  // namespace

int sortOfArea(int areaId) { return map_area_config::GetObj(areaId)->Area_Sort; }

Vec2 homePlace() { return Vec2(userVo->my_x, userVo->my_y); }

int shownDistance(Vec2 from, Vec2 to) { return ceilToInt(glm::distance(shownCoordinates(from), shownCoordinates(to))); }

int serverTime() { return userVo->system_time; }

std::int64_t myGuildId() { return userVo->short_guild_info->guild_id; }

bool isMine(const proto_map_info& object) { return object.user_id == Common::userId; }

bool isMyCity(const proto_map_info& object) { return object.sort_id == MapItemSort::City && isMine(object); }

bool isOfMyGuild(const proto_map_info& object) { return guildOf(object) > 0 && guildOf(object) == myGuildId(); }

bool isOfMyCamp(const proto_map_info& object) { return campOf(object) > 0 && campOf(object) == userVo->world_camp_id; }

bool isMyBattle(const proto_map_info& object) {
  return object.battle_info->battle_user_list.any([](const auto& user) { return user->user_id == Common::userId; });
}

int cityShieldSeconds(const proto_map_info& object) {
  return object.city_info ? secondsUntil(object.city_info->shield_time) : 0;
}

int fleetShieldSeconds(const proto_map_info& object) {
  return object.team_info ? secondsUntil(object.team_info->shield_time) : 0;
}

// The order decides: a guild mate is Friendly even in an Active area, where a mere camp mate is
// already Hostile.
Relation relationTo(const proto_map_info& object) {
  if (isMine(object)) return Relation::Own;
  if (isAnyOf(object.sort_id, {MapItemSort::AncientRelicsSafeSpace, MapItemSort::SafeGate})) return Relation::Own;
  if (isOfMyGuild(object)) return Relation::Friendly;
  if (sortOfArea(object.map_area_id) == AreaSort::Active) return Relation::Hostile;
  if (isOfMyCamp(object)) return Relation::Friendly;
  // Past this line the guild id is below kFirstPlayerGuildId and the camp is set but not the
  // player's, so favour can decide.
  if (guildOf(object) >= kFirstPlayerGuildId || campOf(object) <= 0) return Relation::Hostile;
  return relationByStanding(object.sort_id, standingWith(campOf(object)));
}

Color colorOf(Relation relation) {
  if (relation == Relation::Own) return ColorType::GreenColor;
  return relation == Relation::Friendly ? ColorType::YellowColor : ColorType::RedColor;
}

}  // namespace pelundo
