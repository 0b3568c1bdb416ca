#pragma once

#include <cstdint>
#include <string>

#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

struct proto_area_x_y_info;

/// What the window that starts a fight hands to the dispatch window and the battle scene.
namespace Common {

inline int battleTypeClient = 1;  ///< A client BattleType.
inline int openBattleType = 1;    ///< 1 plays battleId live.
inline int64_t battleId = 0;
inline bool isIndex = false;        ///< The fight runs on the cross-server index server.
inline int battleMinePosition = 0;  ///< The player's side.
inline bool isBackFromBattle = false;
inline int64_t missionId = 0;    ///< The fleet chosen for the fight.
inline int needBattlePoint = 0;  ///< The fire power that the target asks for.
inline int battleTaskId = 0;

// The target on the map, and its owner.
inline int battleAreaId = 0;
inline int battleMapSortId = 0;
inline int64_t battleMapId = 0;
inline int battleMapX = 0;
inline int battleMapY = 0;
inline int battleMoveX = 0;
inline int battleMoveY = 0;
inline int battleTargetPower = 0;
inline List<Ref<proto_area_x_y_info>> battleTargetList;
inline std::string battleTUserName;
inline int64_t battleTUserId = 0;
inline int64_t battleTLeagueId = 0;
inline int battleTWorldCamp = 0;

inline int raidTypeId = 0;
inline int raidId = 0;
inline int raidIndex = 0;
inline int nowCHooseRaidHard = 0;
inline int64_t raidTeamToolId = 0;
inline int64_t roomId = 0;

inline int battleStoryLevelId = 0;
inline int64_t battleStoryId = 0;
inline bool battleStoryIsHard = false;
inline std::string storyName;
inline std::string storyWinInfo;
inline std::string storyLoseInfo;

// The target in each of the other modes.
inline int battleTradingGoodsId = 0;
inline int battleMarchPosition = 0;
inline int battleCampKnockoutPosition = 0;
inline int battleChallengeId = 0;
inline int battleBaseId = 0;
inline int battleLeagueBaseId = 0;
inline int battleTreasureId = 0;
inline int battleReadyPlanetId = 0;
inline List<int64_t> battleReadyPlanetArmyList;
inline int battleArenaType = 0;
inline int battleArenaIntervalId = 0;
inline int userGeneralId = 0;  ///< The famous captain chosen.

}  // namespace Common
}  // namespace pelundo
