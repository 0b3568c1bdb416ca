#include "net/router.h"

#include <algorithm>
#include <vector>

#include "net/net.h"
#include "protocol/ids.h"

namespace pelundo {
namespace {

constexpr int kIdsPerGroup = 100;

struct Route {
  int key;
  std::vector<std::string_view> windows;
};

/// Groups whose windows may be open together and ask alike: each open one takes every frame, and keeps its own.
constexpr int kSharedGroups[] = {
    // The tasks of a map event and of a fortress event, each asked for by its object.
    134,
};

/// Ids that leave their group's road. They never fall back on it.
const Route kRoutesById[] = {
    {proto_head_config::recv_fast_build_up, {"BuildingSpeedUpWin"}},
    {proto_head_config::recv_fast_repair_build, {"RepairSpeedUpWin"}},
    {proto_head_config::recv_receive_unlock_goods, {"CivilizationTravelWin", "CivilizationMapWin"}},
    {proto_head_config::recv_get_area_explore_info, {"CivilizationTravelWin", "CivilizationMapWin"}},
    {proto_head_config::recv_update_guild_nickname, {"LeagueWin", "CodeNameWin"}},
    {proto_head_config::recv_get_use_icon_list, {"LeagueInfoChangeWin"}},
    // The answer to placing a guild building comes after its window has closed: the main object tells it.
    {proto_head_config::recv_make_planet_build, {}},
    // Helping every member may be asked from the HUD's row with the guild's help window closed: the main object tips a
    // refusal, as the window would.
    {proto_head_config::recv_build_help, {}},
    // The three lotteries share a group, and each may be open over another: each takes its own replies.
    {proto_head_config::recv_lottery_prize, {"BoxWin"}},
    {proto_head_config::recv_get_score_goos_list, {"BoxWin"}},
    {proto_head_config::recv_get_prize_info_1, {"BoxWin"}},
    {proto_head_config::recv_lottery_prize_game_money, {"AutoShopWin"}},
    {proto_head_config::recv_lottery_get_prize_list, {"AutoShopWin"}},
    {proto_head_config::recv_get_pond_goods, {"EtherGiftWin"}},
    {proto_head_config::recv_open_pond_goods, {"EtherGiftWin"}},
    {proto_head_config::recv_open_pond_item, {"EtherGiftWin"}},
    {proto_head_config::recv_ref_pond_goods_log, {"EtherGiftWin"}},
    {proto_head_config::recv_quit_pond_item, {"EtherGiftWin"}},
    {proto_head_config::recv_receive_pond_goods, {"EtherGiftWin"}},
    // The fleets for a portal: the building list that opened it may not have finished closing.
    {proto_head_config::recv_get_planet_team_list, {"ManorPortalWin"}},
    // A raid on the base may come before the base has opened: the main object keeps it for the base.
    {proto_head_config::recv_get_user_atk_info, {"CityWin", Net::kMainObject}},
};

const Route kRoutesByGroup[] = {
    {100, {"LoginWin"}},
    {101, {"CreateRoleWin"}},
    {102, {"Battle"}},
    {103, {"CityWin"}},
    {104, {"ModuleWin"}},
    {105, {"TaskWin"}},
    {106, {"WarWin"}},
    {107, {"RigFactoryWin"}},
    {108, {"Map"}},
    {109, {"BoxWin", "AutoShopWin", "EtherGiftWin"}},
    {110, {"HeroWin"}},
    {111, {"ScienceCivilizedWin", "BattleScienceWin"}},
    {112, {"BattleListWin"}},
    {113, {"BattleReportWin"}},
    {114, {"BattleReportListWin"}},
    {115, {"StrengthenWin"}},
    {116, {"RepairWin"}},
    {117, {"StarExplorationWin"}},
    {118, {"EmployHeroWin"}},
    {119, {"PromotionWin"}},
    {120, {"ChooseRoadWin", "CivilizationMapWin"}},
    {121, {"RaidWin"}},
    {122, {"LeagueWin"}},
    {123, {"ChatWin"}},
    {124, {"FortressInfoListWin"}},
    {125, {"ChatWin"}},
    {127, {"BagWin"}},
    {128,
     {"UserInfoWin", "NpcInfoWin", "ResourceCollectionWin", "BossWin", "FortressInfoWin", "ManorBuildInfoWin",
      "ManorWin", "AncientRelicRepairWin", "AncientRelicShipsWin"}},
    {129, {"NewGuideWin"}},
    {130, {"VipWin"}},
    {131, {"SysWin"}},
    {132, {"SpecialMakeWin"}},
    {134, {"EventWin", "FortressEventWin"}},
    {135, {"MarchWin"}},
    {136, {"SpecialShopWin"}},
    {137, {"TradingWin"}},
    {138, {"LeagueAgreementWin"}},
    {139, {"GeneralWin", "ChallengeWin"}},
    {140, {"InteriorWin"}},
    {141, {"StoryWin"}},
    {142, {"CampKnockoutWin"}},
    {143, {"TalkWin"}},
    {144, {"ActivityWin"}},
    {145, {"CivilizationTransferWin", "CivilizationWin"}},
    {146, {"SafeWin", "OperationWin"}},
    {147, {"ActiveCenterWin"}},
    {148, {"ServerTransferWaitWin", "ServerTransferWin", "ServerCountdownWin"}},
    {149, {"UserRankWin"}},
    {150, {"ChooseWorldCampWin"}},
    {151, {"BuyResWin"}},
    {152, {"BaseBattleWin"}},
    {153, {"CancelAccountWin"}},
    {155, {"FormationWin"}},
    {156, {"Battle"}},
    {158, {"ChessWin"}},
    {162, {"LeagueCompetitionWin"}},
    {164, {"ManorWin", "ManorPortalWin"}},
    {165, {"PositionListWin"}},
    {166, {"ChangeUserHeadWin"}},
    {168, {"DefensSettingWin"}},
    {169, {"HistoryWin"}},
    {170, {"LeagueHelpWin"}},
    {171, {"LeagueGiftWin"}},
    {174, {"BaseBattleWin"}},
    {175, {"LeagueBaseWin"}},
    {176, {"GatherInfoWin"}},
    {177, {"CoreDeviceWin"}},
    {179, {"TaskWin", "CaptainAssessmentWin"}},
    {180, {"ArenaWin"}},
    {181, {"WorldCampWin"}},
    {182, {"WormholeBattleWin"}},
    {183, {"WantedWin"}},
    {184, {"ShareWin"}},
    {185, {"BattlePassWin"}},
    {186, {"RaidTeamWin"}},
    {187, {"RaidRoomWin"}},
    {188, {"JoinLeagueWin"}},
    {189, {"RaidEndWin"}},
    {190, {"TeamChatWin", "ChatWin"}},
    {191, {"TaskWin"}},
    {192, {"ManorBuildWin", "ManorPortalWin"}},
    {193, {"AncientRelicReadyWin"}},
    {194, {"AncientRelicSysWin", "BossCrossSysWin"}},
};

const Route* findRoute(std::span<const Route> routes, int key) {
  const auto found = std::ranges::find(routes, key, &Route::key);
  return found != routes.end() ? &*found : nullptr;
}

}  // namespace

std::span<const std::string_view> candidateWindows(MessageId id) {
  if (const Route* route = findRoute(kRoutesById, id)) return route->windows;
  if (const Route* route = findRoute(kRoutesByGroup, id / kIdsPerGroup)) return route->windows;
  return {};
}

std::vector<std::string_view> chooseReceivers(MessageId id, const std::function<bool(std::string_view)>& isOpen) {
  const auto candidates = candidateWindows(id);
  if (candidates.empty()) return {Net::kMainObject};
  const bool isShared = std::ranges::count(kSharedGroups, id / kIdsPerGroup) > 0;
  std::vector<std::string_view> receivers;
  for (const std::string_view window : candidates) {
    if (window != Net::kMainObject && !isOpen(window)) continue;
    receivers.push_back(window);
    if (!isShared) break;
  }
  return receivers;
}

}  // namespace pelundo
