#pragma once

#include <cstdint>
#include <string>

/// What one window tells the next to open, choose or point at.
namespace pelundo::Common {

inline std::string autoOpenWin;  ///< The window to open once the base or the map has loaded.

// What a window selects when it opens; the window resets the one that it uses.
inline int autoOpenCoreId = 0;
inline int autoOpenBuildId = 0;
inline int autoOpenScienceId = 0;
inline int autoOpenSpaceTowerBuildId = 0;
inline int autoOpenBaseBattlePosition = 0;
inline int64_t autoOpenRigId = 0;
inline int autoOpenNearMapWinSort = 1;
inline int autoOpenStrengthenRigType = 0;
inline int autoOpenHeroRigType = 0;
inline int64_t autoOpenHeroRigId = 0;
inline int autoOpenEquipTypeId = 0;
inline int autoOpenSkillUpRigType = 0;
inline int autoOpenUpRigTypeId = 0;
inline int autoOpenUpRigRank = 0;
inline int autoOpenManorPlanetId = 0;
inline int autoOpenStargateId = 0;
inline int autoOpenMapManorPlanetId = 0;
inline int autoOpenMapStargateId = 0;
inline int autoOpenExplorationPlanetId = 0;
inline int autoOpenManorTypeId = 0;
inline int64_t autoOpenManorBusinessHeroId = 0;
inline int autoOpenBattleListType = 0;
inline int autoOpenExplorationType = 0;
inline int autoOpenActivityType = 0;
inline int autoOpenBoxWinType = 0;
inline int autoOpenArenaType = 0;
inline int autoOpenWorldCampType = 0;
inline int autoOpenleagueWinType = 0;
inline int autoOpenRaidTeamWinType = 0;
inline int autoOpenMapType = 1;
inline int64_t chooseHeroId = 0;
inline int shopType = 0;
inline int showRankType = 1;
inline int taskNeedRepairRigNum = 0;
inline bool isUseAddRepair = false;
inline bool isTipStronger = false;  ///< The HUD's next automatic opening is StrongerWin.

// The button that gets the hint frame when its window opens.
inline bool isTipMinLvBuildButton = false;
inline bool isTipBuildUpButton = false;
inline bool isTipTradeButton = false;
inline bool isTipStrengthenButton = false;
inline bool isTipRigFactoryButton = false;
inline bool isTipScienceButton = false;
inline bool isTipEmployButton = false;
inline bool isTipDiscoverButton = false;
inline bool isTipStoryHardButton = false;

}  // namespace pelundo::Common
