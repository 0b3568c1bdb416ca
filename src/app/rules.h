#pragma once

#include <string>

#include "support/ref.h"

namespace pelundo {

struct proto_planet_info;
struct proto_short_guild_info;

/// What windows ask before they send a request or enable a control. With `isTip`, a refusal tells the player why.
namespace IncClass {

/// The seconds left of the camp's daily truce; 0 outside it, and for a player without a camp.
int checkIsReadyBattle(int worldCampId, bool isTip);
/// The seconds until the camp's next truce begins; 0 when it has none.
int checkIsOverBattle(int worldCampId, bool isTip);
/// The guild is of the player's camp and server language.
bool checkIsFriend(const Ref<proto_short_guild_info>& guild);
bool checkIsAllowAttackPlanet(const Ref<proto_planet_info>& planet, bool isTip);

/// No route leads into or out of exile.
bool checkisAllowChooseRoad(int fromAreaId, int toAreaId);
/// No war reaches into or out of a safe area; the refusal is always told.
bool checkIsAllowWar(int fromAreaId, int toAreaId);
/// The areas are one, or joined by a lane.
bool checkIsNearArea(int fromAreaId, int toAreaId);
/// The area runs on the cross-server index server: the `is_index` of requests about it.
bool checkIsIndexArea(int mapAreaId);

/// Whether the post has a LeaguePower. The refusal names the posts that have it.
bool checkLeaguePower(int post, int power, bool isTip);
/// The names of the guild posts that have a LeaguePower, in the table's order, listed as the language lists them.
std::string postsWithPower(int power);

/// Nothing but HUDs and floating tips lies over the map or the base.
bool checkIsAllowScale();
/// The building is built or unlocked. When it is not, this names the building that it needs and leads there.
bool checkBuildIsUnlock(int buildId);
/// The jobs under way on buildings and towers.
int getBuildingMissionNum();

}  // namespace IncClass
}  // namespace pelundo
