/*
 * Answers questions about a window from its name alone, using fixed lists that nothing changes at
 * run time. For a window that is already open, openWindow asks first whether it is guarded; if a
 * new one is to be made, it then asks whether to make it at once or load it in the background. The
 * lists are independent, so a name may stand in several: ChessWin is guarded, immediate and closed
 * by closeAllWin.
 */
#include "app/window_rules.h"

#include <algorithm>

#include "app/contracts/base.h"
#include "app/contracts/battle.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/fleet.h"
#include "app/contracts/galaxy.h"
#include "app/contracts/guild.h"
#include "app/contracts/hud.h"
#include "app/contracts/login.h"
#include "app/contracts/map.h"
#include "app/contracts/modes.h"
#include "app/contracts/quests.h"
#include "app/contracts/shop.h"
#include "app/contracts/social.h"
#include "app/names/app.h"
#include "app/names/base.h"
#include "app/names/campwar.h"
#include "app/names/dispatch.h"
#include "app/names/fleet.h"
#include "app/names/galaxy.h"
#include "app/names/guild.h"
#include "app/names/hud.h"
#include "app/names/login.h"
#include "app/names/map.h"
#include "app/names/modes.h"
#include "app/names/quests.h"
#include "app/names/shop.h"
#include "app/names/social.h"
#include "app/names/war.h"

namespace pelundo::WindowRules {
namespace {

using namespace WinName;

// clang-format off
constexpr std::string_view kGuarded[] = {
    ActiveCenterWin, ActivityWin, BagWin, BaseBattleWin, BattleReportListWin, BuildingSpeedUpWin, CaptainAssessmentWin,
    CheckIdWin, ChessWin, ChooseWorldCampWin, CityWin, CivilizationTransferWin, ConfirmYesWin, ExitGameWin,
    FormationWin, HeroWin, LeagueWin, LoadingWin, ManorArmyWin, NearMapWin, RepairWin, ServerTransferWaitWin,
    StarExplorationWin, StoryWin, SupportWin, SysWin, TalkWin, TaskWin, UnlockFunWin,
};

// A window belongs here if callers use the pointer that openWindow<T>() returns: for a window
// still loading in the background that pointer is null.
constexpr std::string_view kImmediate[] = {
    ApplyFriendWin, BattleReportWin, BuffTipWin, BuffWin, BuildInfoWin, BuildListWin, BuildingSpeedUpWin, BuyResWin,
    CheckIdWin, ChessWin, ChooseWorldCampWin, CityWin, CivilizationTransferWin, CivilizationTravelWin, CodeNameWin,
    ConfirmYesWin, DesTipWin, ExitGameWin, FortressInfoListWin, GatherInfoWin, GetResTipsWin, HeadFunctionWin, HelpWin,
    InviteLeagueWin, LeagueInfoChangeWin, LoadingWin, ManorArmyWin, ManorBuildWin, ManorBuildingSpeedUpWin,
    ManorPortalWin, MapTipWin, MemberBoxWin, NewGuideWin, NewHeroWin, NewItemWin, NoticeWin, PositionListWin,
    RaidConfirmWin, RaidEndWin, RaidInvadeSkillWin, RaidRewardWin, RaidRoomWin, RaidTeamWin, ReportWin, RichWin,
    SafeWin, ShipInfoWin, SpecialSkillWin, SupportWin, SysWin, TalkWin, TipWin, UnderAttackWin, UnlockFunWin,
    UserInfoWin, VipExpWin, VipUpgradeWin,
};

// Those that closeAllWin closes. The route picker is one: once the dispatch and trading windows have closed, its route has nowhere to go.
constexpr std::string_view kFeatureWindows[] = {
    ArenaWin, ActivityWin, AutoShopWin, BuyResWin, BaseBattleWin, BattleReportWin, BattlePassWin, BagWin,
    BattleReportListWin, BattleListWin, BattleScienceWin, BossWin, BuildInfoWin, BattleWarningWin, ChatWin,
    CivilizationMapWin, ChallengeWin, CityWin, ChangeUserHeadWin, CampKnockoutWin, CoreDeviceWin, ChessWin, CodeNameWin,
    EmployHeroWin, EventWin, EtherGiftWin, FormationWin, GeneralWin, HeroWin, InteriorWin, JoinLeagueWin, LeagueWin,
    LeagueBaseWin, LeagueGiftWin, MemberBoxWin, MarchWin, ModuleWin, ManorWin, NearMapWin, NewItemWin, NpcInfoWin,
    OperationWin, PromotionWin, RigFactoryWin, RaidWin, RepairWin, LeagueInfoChangeWin, SpaceTowerChooseWin, SupportWin,
    ShipInfoWin, ScienceCivilizedWin, StrengthenWin, SpecialShopWin, StoryWin, StarExplorationWin, CaptainAssessmentWin,
    TaskWin, TradingWin, UserInfoWin, UserRankWin, VipWin, WarWin, ChooseRoadWin, WorldCampWin, SpecialMakeWin,
    CancelAccountWin, HelpWin,
};
// clang-format on

/// The scenes and their HUDs, which nothing would bring back; the floating tip, which goes by itself; and the window
/// that waits for the reply to a server transfer.
constexpr std::string_view kStayOnEscape[] = {LoginWin,        LoadingWin, CityWin,
                                              Battle,          SysWin,     AncientRelicSysWin,
                                              BossCrossSysWin, WordTipWin, ServerTransferWaitWin};

// Compares whole names one by one, so a name that is on no list simply gives false and takes the
// default behaviour.
bool holds(std::span<const std::string_view> names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

// With another window as NowWin, a request for an open BagWin only runs its setUp on the existing
// object, while one for an open ChatWin, which is not listed, makes a second object.
bool isGuarded(std::string_view name) { return holds(kGuarded, name); }

// False does not ensure a background load: openWindow also makes the window at once while Main's
// isLockLoad is set, as during another window's load.
bool isImmediate(std::string_view name) { return holds(kImmediate, name); }

// Says nothing about closeAllWin, which works from its own list.
bool staysOnEscape(std::string_view name) { return holds(kStayOnEscape, name); }

// The span views a constant array that lasts for the whole run, so callers may keep it. A new
// feature window has to be added there, or closeAllWin will leave it open when a battle starts.
// Map is absent because openScene closes it separately.
std::span<const std::string_view> featureWindows() { return kFeatureWindows; }

}  // namespace pelundo::WindowRules
