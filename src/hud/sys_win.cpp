/*
 * Finds the HUD's widgets, keeps them in step with the player's record, and takes the player back
 * to the right window on arrival in the base or on the map. Widgets are looked up in `created`,
 * which has to run before `started` binds the buttons and does the work owed once per login. Each
 * arrival then goes through `initData`, while `refreshData` redraws from `Common::userVo`. What
 * happened in the last battle comes in through flags in `Common`, which are read first and cleared
 * afterwards, so the order of those steps matters. The small setters at the end let scenes and
 * other windows change single parts of the frame.
 */
#include "hud/sys_win.h"

#include "app/amounts.h"
#include "app/constants/battle.h"
#include "app/constants/guild.h"
#include "app/constants/map.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/login.h"
#include "app/contracts/modes.h"
#include "app/contracts/shop.h"
#include "app/dialogs.h"
#include "app/feature_pushes.h"
#include "app/game_clock.h"
#include "app/goods_counts.h"
#include "app/main.h"
#include "app/names.h"
#include "app/names/campwar.h"
#include "app/names/dispatch.h"
#include "app/names/galaxy.h"
#include "app/names/guild.h"
#include "app/names/modes.h"
#include "app/names/quests.h"
#include "app/names/social.h"
#include "app/navigation.h"
#include "app/openers.h"
#include "app/red_points.h"
#include "app/rules.h"
#include "app/state/battle.h"
#include "app/state/build.h"
#include "app/state/login.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "app/store.h"
#include "app/unlock.h"
#include "engine/camera.h"
#include "hud/fortress_areas.h"
#include "hud/rows/item_main_task.h"
#include "hud/rows/push_stack.h"
#include "hud/settings/operation_win.h"
#include "hud/tips/unlock_fun_win.h"
#include "protocol/ids.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_task_info.h"
#include "protocol/proto_user_info.h"
#include "tables/map_area_config.h"
#include "texts/app/notices.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/label.h"

namespace pelundo {
namespace {

namespace ids = proto_head_config;

// Together with the test flag this decides about `gmBt`: server 999 can show it, server 1000
// cannot.
constexpr int kFirstLiveServerId = 1000;

/// The window that a fight of each kind returns to.
constexpr std::pair<int, std::string_view> kModeWindows[] = {
    {BattleType::March, WinName::MarchWin},
    {BattleType::Raid, WinName::RaidWin},
    {BattleType::Arena, WinName::ArenaWin},
    {BattleType::Challenge, WinName::ChallengeWin},
    {BattleType::Story, WinName::StoryWin},
    {BattleType::ReplayReportPVP, WinName::BattleReportListWin},
    {BattleType::ReplayReportGVG, WinName::BattleReportListWin},
    {BattleType::BaseBattle, WinName::BaseBattleWin},
    {BattleType::LeagueBase, WinName::LeagueBaseWin},
    {BattleType::CampKnockout, WinName::CampKnockoutWin},
};

// False for an empty task list as well as for one whose join-guild task is finished.
bool hasOpenJoinGuildTask() {
  return Common::userVo->special_task_list.any(
      [](const auto& task) { return task->task_id == kJoinGuildTaskId && !task->is_finish; });
}

/// What happens once for each login.
void reportEntry() {
  // Both services are optional and are skipped where the platform offers none.
  if (auto* sdk = service<ISdkClass>()) sdk->onEnterGame();
  if (auto* receipts = service<IReceipts>()) receipts->payTimer();
  for (const MessageId id : {ids::send_get_bag_list, ids::send_get_shop_rebate, ids::send_get_button_list,
                             ids::send_get_world_camp_state, ids::send_friend_ask, ids::send_ref_index_room}) {
    Net::send(id);
  }
  refreshActiveCenterTimer();
  // Cleared so that a HUD started later in the same login does not report the entry again.
  Common::isInitSysWin = false;
  IncClass::onRoleUpLv();
  if (Common::userVo->estimate_time > 0) openWindow(WinName::CivilizationTransferWin);
}

void enterCityBattle() {
  IncClass::openLiveBattle(Common::userVo->battle_id, BattleType::Sigle,
                           IncClass::checkIsIndexArea(Common::userVo->my_area_id));
}

void reopenChess() {
  // A positive tool id is handed to the chess window, and no room is asked for. Otherwise the
  // window opens plain and the room id is requested from the server.
  const int64_t toolId = Common::raidTeamToolId;
  if (toolId >= 1) return openWindow<IChessWin>([toolId](IChessWin& chess) { chess.fbToolId = toolId; });
  openWindow(WinName::ChessWin);
  Net::send(ids::send_get_room_id);
}

void reopenModeWindow(int battleType) {
  if (battleType == BattleType::Chess) return reopenChess();
  // A `new_step` other than 0 keeps the story window shut; `started` opens the guide from the same
  // counter.
  if (battleType == BattleType::Story && Common::userVo->new_step != 0) return;
  // A battle type without a row, including the 0 left after a reset, opens nothing.
  for (const auto& [type, window] : kModeWindows) {
    if (type == battleType) openWindow(window);
  }
}

/// Takes the player back to where the last fight was started.
void autoOpenWin() {
  // The exchange comes first in the condition, so the flag is used up even in the Ancient Relic
  // area, where the window is not shown.
  if (std::exchange(Common::isTipStronger, false) && Common::mapAreaId != MapAreaId::AncientRelic) {
    openWindow(WinName::StrongerWin);
  }
  // Must come before the reset below, which wipes the battle type that picks the window.
  reopenModeWindow(Common::battleTypeClient);
  // The mailbox chooses its tab by the kind of replay that was left, and clears it itself.
  const bool isReportReplay = Common::battleTypeClient == BattleType::ReplayReportPVP ||
                              Common::battleTypeClient == BattleType::ReplayReportGVG;
  // Reset so that the next arrival does not open the same window again.
  if (!isReportReplay) Common::battleTypeClient = 0;
  IncClass::getFunList();
}

}  // namespace

void SysWin::created() {
  taskBox = get("AnchorTopLeft/taskBox");
  taskOpenBt = taskBox->get("taskOpenBt");
  taskClose = taskBox->get("taskClose");
  // The main task's row is a component on the label's node; `mainTask` and the click on the task
  // box both go through it.
  mainTaskItem = taskOpenBt->get("infoBox/taskInfoLab")->attach<ItemMainTask>();
  buffListBox = get<Grid>("AnchorTopLeft/buffListBox");
  coordinateLab = get<Label>("AnchorTopLeft/coordinateLab");

  systemTipWin = get("AnchorTop/systemTipWin");
  tipInfo = systemTipWin->get<Label>("tipInfoPanel/tipInfo");
  gameMoneyIcon = get("AnchorTopRight/topResBox/gameMoney/icon");
  metalIcon = get("AnchorTopRight/topResBox/metal/icon");
  particleIcon = get("AnchorTopRight/topResBox/particle/icon");

  functionSecondList = get("AnchorBottomRight/functionSecondList");
  teamBt = get<Button>("AnchorBottomRight/functionFirstList/teamBt");
  leagueTipsImg = get("AnchorBottomRight/functionFirstList/leagueBt/tipsImg");
  moveTipsBox = get("AnchorBottom/moveTipsBox");
  moveTipsLab = moveTipsBox->get<Label>("moveTipsLab");

  chatTxt = get<Label>("AnchorBottomLeft/chatBt/chatTxt");
  cityBt = get("AnchorBottomLeft/cityBt");
  mapBt = get("AnchorBottomLeft/mapBt");
  nearMapBt = get("AnchorBottomLeft/nearMapBt");
  pushMessageList = get<Grid>("AnchorBottomLeft/pushMessageList");
  repairTipBt = pushMessageList->get("repairTipBt");
  // The stack manages the rows of the message list and is given the repair button and the "more"
  // button to work with.
  pushStack = pushMessageList->node().attach<PushStack>(repairTipBt, get("AnchorBottomLeft/pushMoreBt"));
  locationArrowBt = get("AnchorBottomLeft/locationArrowBt");
  arrowImg = locationArrowBt->get("arrowImg");
  arrowNum = locationArrowBt->get<Label>("arrowNum");

  taskBox->setActive(false);
}

void SysWin::started() {
  bindButtons();
  // Both values must be positive: step 3 with sort id 0 opens no guide.
  if (Common::userVo->new_step > 0 && Common::userVo->new_step_sortid > 0) IncClass::openNewGuideWin();
  if (Common::isInitSysWin) reportEntry();
  Main::Instance->SkyBoxCamera->setActive(true);
  setActive("AnchorTopLeft/gmBt", Common::IsTest && Common::serverId < kFirstLiveServerId);
  // The clock ticks once a second; until its next tick the plate would stand empty.
  ::pelundo::showServerTime();
  // Returns at once unless a visitor account was left unkept, so it can be called at every start.
  offerToKeepVisitor();
}

// Polled on every update, so a waiting announcement appears once the unlock window finds the
// moment idle.
void SysWin::onUpdate() { UnlockFunWin::announceWhenIdle(); }

void SysWin::initData() {
  // Without a logged-in user nothing below applies, and no request is sent.
  if (Common::userId == 0) return;
  IncClass::checkShowSysWin();
  // A player who has just left a battle is not asked to watch one again straight away.
  if (Common::userVo->battle_id > 0 && !Common::isBackFromBattle) {
    IncClass::confirmWin(Inter(text::WatchBaseBattle), &enterCityBattle);
  }
  // Cleared only after the check above, so the question can come up at the next arrival.
  Common::isBackFromBattle = false;

  Net::send(ids::send_task_navigate_list);
  Net::send(ids::send_get_guild_eff_list);
  leagueTipsImg->setActive(hasOpenJoinGuildTask());
  autoOpenWin();
  startArrivalTimers();
  IncClass::refreshRedPoint();
}

void SysWin::refreshData() {
  BaseUI::refreshData();
  showPlayer();

  const proto_user_info& player = *Common::userVo;
  // Stored after the base refresh and `showPlayer`, so code running inside those calls still finds
  // the amounts of the previous refresh.
  Common::gameMoneyPre = player.game_money;
  Common::metalPre = player.metal;
  Common::particlePre = player.particle;

  // The hint needs both an unfinished join-guild task and no guild, so it goes away on joining
  // even if the task is still listed as open.
  leagueTipsImg->setActive(hasOpenJoinGuildTask() && player.short_guild_info->guild_id == 0);
  // The same field that `openOwnPlanet` tests: below 1 the button would lead nowhere.
  functionSecondList->get("myManorBt")->setActive(player.map_area_id > 0);
  // Lit when experience is full and `civilizationLv` is 0: 1200 of 1000 lights it, 999 of 1000
  // does not.
  functionSecondList->get("civilizationBt/redPoint")
      ->setActive(player.exp >= player.exp_max && Common::civilizationLv == 0);
  // Passes the present visibility back in. Buttons hidden by the battle list stay hidden, while
  // the fortress button is decided anew for the current area.
  showBattleListButtons(get("AnchorRight/battleListBt")->active());

  refreshExile();
  startDestroyTimer();
  IncClass::setAreaCode(map_area_config::GetObj(player.my_area_id)->Language);
}

void SysWin::showPlayer() {
  const proto_user_info& player = *Common::userVo;
  setSprite("AnchorTopLeft/playerBox/userImg", player.user_pic);
  setText("AnchorTopLeft/playerBox/allBattlePoint", IncClass::showGrouped(player.fire_power));
  setSprite("AnchorTopLeft/playerBox/vipBt", IncClass::getVipIcon(player.vip_lv));
}

void SysWin::showTravelButtons(bool isCityBtShown, bool isMapBtShown) {
  cityBt->setActive(isCityBtShown);
  mapBt->setActive(isMapBtShown);
}

void SysWin::showBattleListButtons(bool isShown) {
  setActive("AnchorRight/battleListBt", isShown);
  setActive("AnchorRight/gatherBt", isShown);
  // The fortress button also needs an area that has fortresses, so it can stay hidden when the
  // other two appear.
  setActive("AnchorRight/fortressBt", isShown && areaHasFortresses());
}

void SysWin::showActiveCenterRedPoint(bool isShown) {
  setActive("AnchorTopRight/payActiveList/activeCenterBt/redPoint", isShown);
}

void SysWin::showBagRedPoint(bool isShown) { setActive("AnchorBottomRight/functionFirstList/bagBt/redPoint", isShown); }

// Lays the grid out again after buttons in it were shown or hidden.
void SysWin::showSystemButton() { get<Grid>("AnchorTopRight/payActiveList")->reposition(); }

void SysWin::showServerTime(const std::string& text) { setText("AnchorTopRight/utcTimeLab", text); }

void SysWin::showChatLine(const std::string& text) {
  chatTxt->setText(text);
  // The hint fills the place of the chat line and shows only while there is none.
  setActive("AnchorBottomLeft/chatBt/chatHint", text.empty());
}

}  // namespace pelundo
