/*
 * Puts the client's global variables back to their starting values, so that tests in one process
 * do not affect each other. The first reset copies every listed variable and keeps a closure for
 * each that writes the copy back; later resets run the same closures. Cached data and two records
 * are handled apart from the list, by clearing or rebuilding them.
 */
#include "harness/shared_state.h"

#include <functional>
#include <vector>

#include "app/sound.h"
#include "app/state/base.h"
#include "app/state/battle.h"
#include "app/state/build.h"
#include "app/state/chat.h"
#include "app/state/data.h"
#include "app/state/login.h"
#include "app/state/navigation.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/web.h"
#include "app/state/world.h"
#include "net/net.h"
#include "protocol/200_main.h"

namespace pelundo {
namespace {

using Restorers = std::vector<std::function<void()>>;

/// A new variable of app/state/ is added here too.
Restorers rememberInitialValues() {
  using namespace Common;
  // A variable missing from these lists keeps what the previous test wrote to it.
  Restorers restorers;
  // Makes one closure per variable, holding its address and a copy of its present value. Variables
  // of different types can share a call, because each gets its own closure type. The closures
  // capture nothing local by reference, so they stay valid after this function returns; the
  // variables themselves must live as long as the process.
  const auto remember = [&](auto&... variables) {
    (restorers.push_back([variable = &variables, initial = variables] { *variable = initial; }), ...);
  };
  remember(allBuildItemVos, allFortressBuildItemVos, nowBuild, buildFortressVos, buildModuleVos, maxTowerNum);
  remember(battleTypeClient, openBattleType, battleId, isIndex, battleMinePosition, isBackFromBattle, missionId,
           needBattlePoint, battleTaskId, battleAreaId, battleMapSortId, battleMapId, battleMapX, battleMapY,
           battleMoveX, battleMoveY, battleTargetPower, battleTargetList, battleTUserName, battleTUserId,
           battleTLeagueId, battleTWorldCamp, raidTypeId, raidId, raidIndex, nowCHooseRaidHard, raidTeamToolId, roomId,
           battleStoryLevelId, battleStoryId, battleStoryIsHard, storyName, storyWinInfo, storyLoseInfo,
           battleTradingGoodsId, battleMarchPosition, battleCampKnockoutPosition, battleChallengeId, battleBaseId,
           battleLeagueBaseId, battleTreasureId, battleReadyPlanetId, battleReadyPlanetArmyList, battleArenaType,
           battleArenaIntervalId, userGeneralId);
  remember(Ver, AppKeyId, PlatCode, CPSCode, QuickPlatCode, ChanelIdAD, ChanelId, GoogleChanelId, IsTest, userCountry);
  remember(chatChannel, preChatChannel, chatInfo, friendUserId, chatMapSortId, chatMapId, chatResId);
  // serverLanguage is among those that logging a test player in overwrites.
  remember(accountStr, password, openId, myOnlyOpenId, isAcccount, isVisitorUnkept, isMyAccount, isAutoLogin,
           isBindMail, BindMail, isBindPhone, BindPhone, gamecenterUserName, gamecenterUserId, loginResult, loginState,
           isAllowEnterGame, isNeedCheckId, checkIdOnlineTime, userAge, userCodePi, serverId, preServerId, initServerId,
           serverState, serverName, serverVerStr, serverLanguage, areaCode, autoLoginServerIp, autoLoginServerPort,
           allServerVos, allRoleVos, noticeVos, pushClientId, pushServerClientId, UpdateDownloadUrl, shareInfo, QQGroup,
           QQGroupKey, Connect_Info);
  remember(autoOpenWin, autoOpenCoreId, autoOpenBuildId, autoOpenScienceId, autoOpenSpaceTowerBuildId,
           autoOpenBaseBattlePosition, autoOpenRigId, autoOpenNearMapWinSort, autoOpenStrengthenRigType,
           autoOpenHeroRigType, autoOpenHeroRigId, autoOpenEquipTypeId, autoOpenSkillUpRigType, autoOpenUpRigTypeId,
           autoOpenUpRigRank, autoOpenManorPlanetId, autoOpenStargateId, autoOpenMapManorPlanetId,
           autoOpenMapStargateId, autoOpenExplorationPlanetId, autoOpenManorTypeId, autoOpenManorBusinessHeroId,
           autoOpenBattleListType, autoOpenExplorationType, autoOpenActivityType, autoOpenBoxWinType, autoOpenArenaType,
           autoOpenWorldCampType, autoOpenleagueWinType, autoOpenRaidTeamWinType, autoOpenMapType, chooseHeroId,
           shopType, showRankType, taskNeedRepairRigNum, isUseAddRepair, isTipStronger, isTipMinLvBuildButton,
           isTipBuildUpButton, isTipTradeButton, isTipStrengthenButton, isTipRigFactoryButton, isTipScienceButton,
           isTipEmployButton, isTipDiscoverButton, isTipStoryHardButton);
  remember(productIdList, limitPayVos, discount, payType, isPaying, payGameId, payPrice, productId, productName,
           receipt, orderId);
  // Covers what givePlayer changes here: userId, userName, systemTime and the open flags in
  // funList.
  remember(userId, userName, vipLv, civilizationLv, systemTime, gameMoneyPre, metalPre, particlePre, newStepSortId,
           newStep, newNextStep, isSpecialNewStep, talkStep, talkStepSortId, funList, unlockFun, newUnlockFunId,
           redTipList, activeList, newRigList, newHeroList, myFriendVos, myBlackVos);
  // mapSize has to be restored because ZoomingMapFake puts it into its notes.
  remember(ScreenWidth, ScreenHeight, ScreenPx, mapSize, preMapSize, PreScence, NowLoadScene, ReadyLoadScene, NowWin,
           isShowEffect, isFirstLoad, isInitSysWin);
  remember(mapAreaId, areaName, isSafeArea, MapWidth, MapHeight, mapDataVo, myCityVo, nowMapVo, nowAreaGateVos,
           allMapItemVos, nowMapItem, moveTargetId, moveTargetSortId, moveMapX, moveMapY, agreementAttackInfo);
  // logIn points serverIp and serverPort at the test's own server. The last two variables live
  // outside Common and need their qualified names.
  remember(ShareUrl, serverIp, serverPort, JumpIp, JumpPort, Net::sendNum, SoundAction::nowMusicName);
  return restorers;
}

}  // namespace

// Has to run before the app starts and before a test changes any state. ClientTest calls it from
// its constructor for that reason.
void resetSharedState() {
  // Initialised once, on the first call in the process. Whatever the variables hold at that moment
  // becomes the starting state for all later tests, so a change made earlier would be kept as if
  // it were a default.
  static const Restorers restorers = rememberInitialValues();
  // The order does not matter, as each closure writes only its own variable. On the first call
  // this changes nothing, since the copies have just been taken.
  for (const auto& restore : restorers) restore();
  Data::clearCache();
  // These two get a new, empty record at each reset instead of a remembered one, so nothing that a
  // test wrote into the old record carries over.
  Common::worldCampInfoVo = makeRef<recv_get_world_camp_state>();
  Common::ancientRelicTeamVo = makeRef<recv_get_ancient_team_state>();
}

}  // namespace pelundo
