#pragma once

// What every part of the map asks about an object's record.

#include <cstdint>
#include <initializer_list>

#include "app/constants/map.h"
#include "protocol/proto_map_info.h"
#include "support/geometry.h"

namespace pelundo {

/// Guilds from this id on are never the computer's, whose camps the player may be on good terms with.
inline constexpr std::int64_t kFirstPlayerGuildId = 100000;

inline bool isAnyOf(int value, std::initializer_list<int> values) { return std::ranges::count(values, value) > 0; }

/// A fleet stays the same object whether it moves or stands.
inline bool isSameSort(int one, int other) { return one == other || (isFleet(one) && isFleet(other)); }
inline bool isResourcePoint(int sortId) {
  return isAnyOf(sortId, {MapItemSort::Metal, MapItemSort::Particle, MapItemSort::Money});
}
/// What a guild may build and tear down.
inline bool isGuildBuilding(int sortId) {
  using namespace MapItemSort;
  return isAnyOf(sortId, {ManorBuildMetal, ManorBuildParticle, ManorBuildBattery, ManorPortal});
}

inline bool isBossArea(int areaId) { return areaId == MapAreaId::BossCross0 || areaId == MapAreaId::BossCross1; }
/// The relic and the boss areas, in which the player has one fleet and no city.
inline bool isModeArea(int areaId) { return areaId == MapAreaId::AncientRelic || isBossArea(areaId); }
/// An AreaSort.
int sortOfArea(int areaId);

inline Vec2 placeOf(const proto_map_info& object) { return Vec2(object.x, object.y); }
inline std::int64_t guildOf(const proto_map_info& object) { return object.short_guild_info->guild_id; }
inline int campOf(const proto_map_info& object) { return object.short_guild_info->world_camp_id; }

/// Where the player's city stands in its area.
Vec2 homePlace();
/// Between two places in map units, as the player reads it: in shown coordinates, rounded up.
int shownDistance(Vec2 from, Vec2 to);

int serverTime();
std::int64_t myGuildId();

bool isMine(const proto_map_info& object);
bool isMyCity(const proto_map_info& object);
/// False while the player has no guild.
bool isOfMyGuild(const proto_map_info& object);
/// False while the player has no camp.
bool isOfMyCamp(const proto_map_info& object);
bool isMyBattle(const proto_map_info& object);

// The seconds for which a shield still holds; 0 without one.
int cityShieldSeconds(const proto_map_info& object);
int fleetShieldSeconds(const proto_map_info& object);

enum class Relation { Hostile = -1, Friendly = 0, Own = 1 };

Relation relationTo(const proto_map_info& object);
Color colorOf(Relation relation);

}  // namespace pelundo
