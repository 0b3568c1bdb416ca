/*
 * Creates the shared records that the state headers only declare, and resets the per-login state
 * that is spread over those headers. The records are built here because makeRef needs the complete
 * protocol types, which the headers merely forward-declare.
 */
#include "app/state/data.h"
#include "app/prefs_name.h"
#include "app/state/base.h"
#include "app/state/battle.h"
#include "app/state/login.h"
#include "app/state/navigation.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "app/state/raids.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "protocol/103_buildings.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"

namespace pelundo {

Ref<proto_user_info> Common::userVo = makeRef<proto_user_info>();
Ref<recv_get_world_camp_state> Common::worldCampInfoVo = makeRef<recv_get_world_camp_state>();
Ref<recv_get_ancient_info> Common::ancientRelicVo = makeRef<recv_get_ancient_info>();
Ref<recv_get_ancient_team_state> Common::ancientRelicTeamVo = makeRef<recv_get_ancient_team_state>();

// The player's id follows the prefix directly: "x_" for player 42 gives "x_42". The id is read at
// the time of the call, so a key made before login ends in 0.
std::string PrefsName::ofPlayer(std::string_view prefix) { return concat(prefix, Common::userId); }

void Data::clearCache() {
  using namespace Common;
  // Takes lists of different types in one call and clears them from left to right.
  const auto clear = [](auto&... lists) { (lists.clear(), ...); };
  clear(unlockFun, funList, newRigList, activeList, redTipList, myFriendVos, myBlackVos, userBagGoodsVos);
  clear(allMapItemVos, nowAreaGateVos, allBuildItemVos, allFortressBuildItemVos, buildFortressVos, buildModuleVos);
  clear(productIdList, allServerVos, gamecenterUserName, gamecenterUserId);

  // Replaced by an empty record and not by null, because code such as tipBuyRmbWin reads its
  // fields without a check.
  userVo = makeRef<proto_user_info>();
  ancientRelicVo = makeRef<recv_get_ancient_info>();
  // An automatic login keeps the id of the player who is coming back.
  if (!isAutoLogin) userId = 0;
  loginResult = 0;
  isPaying = false;
  isTipStronger = false;
  battleStoryIsHard = false;
  isInitSysWin = true;
  mapDataVo = nullptr;
  nowBuild = nullptr;
  // A raid told to the last player before his base opened is not the next one's.
  untoldAttacks = nullptr;
  nowMapItem = nullptr;
}

}  // namespace pelundo
