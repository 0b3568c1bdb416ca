// Entering, running and leaving a battle.

#include "battle/battle.h"

#include "app/constants/battle.h"
#include "app/contracts/base.h"
#include "app/contracts/battle.h"
#include "app/contracts/hud.h"
#include "app/contracts/login.h"
#include "app/contracts/map.h"
#include "app/contracts/modes.h"
#include "app/contracts/quests.h"
#include "app/contracts/social.h"
#include "app/dialogs.h"
#include "app/main.h"
#include "app/names.h"
#include "app/names/app.h"
#include "app/names/battle.h"
#include "app/openers.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "battle/actions/action_player.h"
#include "battle/hud/battle_settings.h"
#include "battle/hud/invasion_panel.h"
#include "battle/hud/item_battle_hero_head.h"
#include "battle/hud/plunder_box.h"
#include "battle/scene/battle_camera.h"
#include "battle/scene/meteorites.h"
#include "battle/units/rig.h"
#include "protocol/156_invasion.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "support/random.h"
#include "tables/new_guide_config.h"
#include "texts/battle/scene.h"

namespace pelundo {
namespace {

constexpr float kRefusalSeconds = 1;
constexpr float kReportDelaySeconds = 3;
constexpr float kFirstAliveCheckSeconds = 8;
constexpr float kAliveCheckSeconds = 6;
// The timer has a name so that askWhoIsAlive can ask whether it is already pending.
constexpr std::string_view kAliveCheckTimer = "checkBackTimer";

/// A kind of battle that can be left early only from a VIP level on.
struct VipExit {
  // The client's battle type, not the server's: reasonToStay compares it with
  // Common::battleTypeClient.
  int battleType;
  int vipLv;
};
constexpr VipExit kVipExits[] = {{BattleType::Story, 2}, {BattleType::Raid, 3}, {BattleType::March, 4}};

/// Why the player may not leave a running battle; empty when he may.
std::string reasonToStay(int serverType) {
  // Two numberings meet here. The server's type serves just to recognise the tutorial; the other
  // checks read the client's type, which loadRes sets.
  const int type = Common::battleTypeClient;
  if (Common::isSpecialNewStep || serverType == BattleType::Server_NewGuide) return Inter(text::CannotLeaveTutorial);
  if (type == BattleType::Arena || type == BattleType::Challenge) return Inter(text::CannotLeaveArena);
  for (const VipExit& exit : kVipExits) {
    // The level itself is enough: for a raid, VIP 2 is refused since 2 < 3, while VIP 3 passes the
    // loop and, a raid not being chess, gets the empty reason.
    if (type == exit.battleType && Common::userVo->vip_lv < exit.vipLv) {
      return Inter(text::LeavingNeedsVip, IncClass::getVipTitle(exit.vipLv));
    }
  }
  return type == BattleType::Chess ? Inter(text::CannotLeaveBattle) : "";
}

// Looks up the row that matches both the player's tutorial step and its sort id. A step below 1
// skips the lookup, and a step without a row holds nothing.
bool isHeldByTutorial() {
  const proto_user_info& user = *Common::userVo;
  if (user.new_step < 1) return false;
  const auto step = new_guide_config::findFirst(
      [&](const auto& row) { return row.Step == user.new_step && row.NewGuideSortId == user.new_step_sortid; });
  return step && step->IsStopBattle;
}

void playBattleMusic() {
  const List<std::string_view> pieces{"pvp", "pvb", "pvn"};
  SoundAction::PlayMusic(pieces[Random::shared().range(0, pieces.size())]);
}

void getTalkStep(const recv_battle_send_new_step& push) {
  Common::talkStep = push.new_step;
  Common::talkStepSortId = push.sort_id;
  openWindow(WinName::TalkWin);
}

}  // namespace

// Runs the lookups that later battles reuse, since the object outlives its scene. The mini map
// must be found before the camera is attached, because the camera takes it by reference.
void Battle::created() {
  node().outlivesScene = true;
  mainLayer = get("mainLayer");
  rigLayer = get("rigLayer");
  effectLayer = get("effectLayer");
  mapSkillLayer = get("mapSkillLayer");
  miniMap = get("BattleWin/TopRight/miniMapBox/miniMap");
  camera = node().attach<BattleCamera>(*this, *miniMap);
  node().attach<Meteorites>(*this);
  bindHud();
  bindCommands();
}

void Battle::started() { initData(); }

// The order matters. The base battle's flag is set in Common before resetState copies it into
// isIndex, and requestBattle sends that copy together with battleId. The field is opened before
// the request, so a reply finds an action player in place.
void Battle::initData() {
  setActive(true);
  Common::mapSize = 1;
  Main::Instance->setScale();
  Common::isShowEffect = !BattleSettings::areEffectsHidden();
  if (Common::battleTypeClient == BattleType::BaseBattle) Common::isIndex = true;
  resetState();
  openField();
  resetHud();
  playBattleMusic();
  requestBattle();
  resetCommands();
}

void Battle::resetState() {
  // Both ids start equal. loadRes may replace battleId by the server's, while enteredId keeps the
  // opener's, so onUpdate can tell a newly opened battle from a mere difference between the two.
  battleId = enteredId = Common::battleId;
  isIndex = Common::isIndex;
  userCamps = 0;
  battleType = 0;
  battleTimeSecond = 0;
  mapAreaId = 0;
  ruleList.clear();
  userCampsList.clear();
  userInfoVos.clear();
  isFirstLoad = true;
  isArmyMade = false;
  isHaveHelpArmy = false;
  isCheckBack = false;
}

// A live battle asks for its present state, a replay for its recording. With another open type
// nothing is sent.
void Battle::requestBattle() {
  if (isLiveBattle()) Net::send(send_get_battle_info{.is_index = isIndex, .battle_id = battleId});
  if (!isReplay()) return;
  Net::send(send_get_battle_video{.is_index = isIndex,
                                  .battle_id = battleId,
                                  .chapter_level_id = Common::battleStoryLevelId,
                                  .parent_fb_id = Common::raidTypeId,
                                  .hard = Common::nowCHooseRaidHard});
}

void Battle::requestData(const ServerData& frame) {
  // The object stays alive while hidden, so a frame that comes between battles is dropped here
  // before it can touch an emptied field.
  if (!active()) return;
  // The report waits three seconds after the server's word. The message is captured by value,
  // since the timer fires long after this call has returned.
  const auto readyBattleOver = [this](const recv_battle_over& end) {
    after(kReportDelaySeconds, [this, end] { battleOverGetReport(end.battle_id, end.is_index); });
  };
  handle(
      frame, readyBattleOver, [](const recv_battle_send_new_step& push) { getTalkStep(push); },
      [this](const recv_get_battle_info& reply) { loadRes(reply); },
      [this](const recv_battle_ref_team_info& wave) { getReinforcements(wave); },
      [this](const recv_battle_action& message) { actions->battleAction(message); },
      [this](const recv_get_battle_video& video) { getBattleVideo(video); },
      [this](const recv_battle_move_x_y& reply) { moveActionBack(reply); },
      [this](const recv_battle_skill_hit& reply) { getSkillNum(reply); },
      [this](const recv_ref_battle_rig& reply) { checkIsDead(reply); },
      [this](const recv_get_battle_goods_list& reply) { plunder->getRewardInfo(reply); },
      [this](const recv_ref_battle_army_cooltime& push) { invasion->refreshInvadeCoolTime(push); },
      [this](const recv_get_invade_user_list& reply) { invasion->getInvadeInfo(reply); },
      [this](const recv_get_battle_skill& reply) { invasion->getInvadeScience(reply); },
      [this](const recv_get_invade_army_info& reply) { invasion->refreshInvadeRigInfo(reply); },
      [this](const recv_ref_invade_user_list& push) { invasion->refreshInvadeInfo(push); });
}

void Battle::loadRes(const recv_get_battle_info& reply) {
  if (reply.is_over) return refuseBattle(text::BattleIsOver);
  if (!reply.battle_info) return leaveUndescribed();
  // This changes the message's own record, although the reply is const, so startLoad below reads
  // the lists already filtered.
  keepPresent(*reply.battle_info);
  battleId = reply.battle_info->battle_id;
  // The table gives a challenge no client type, and the HUD needs that type to lead back to the famous captains.
  const int serverType = reply.battle_info->battle_type;
  const bool isOwnChallenge = serverType == BattleType::Server_General && Common::battleChallengeId != 0;
  // The choice also counts when the player wants to leave: reasonToStay refuses a Challenge just
  // as it refuses an Arena battle.
  Common::battleTypeClient = isOwnChallenge ? BattleType::Challenge : IncClass::convertBattleType(serverType);
  Common::battleChallengeId = 0;  // spent: a battle watched later is no challenge of the player's
  showOrderSwitches(reply);
  startLoad(*reply.battle_info);
}

// A battle whose description is absent cannot be set up, and leaves at once; one that is set up goes on as it is.
void Battle::leaveUndescribed() {
  if (isFirstLoad) closeWin();
}

// Closing at once would take the scene away under the tip, so the player gets a second to read it.
void Battle::refuseBattle(int textId) {
  IncClass::tipTextWin(textId);
  after(kRefusalSeconds, [this] { closeWin(); });
}

void Battle::getReinforcements(const recv_battle_ref_team_info& wave) {
  // Camps and players that the wave holds absent are left out.
  const auto camps = present(wave.camps_list);
  // A wave that names a camp replaces the whole list of players; one that names none leaves the
  // known players as they are.
  if (!camps.empty()) userInfoVos.clear();
  for (const auto& camp : camps) userInfoVos.append(present(camp->user_list));
  spawnReinforcements(wave.army_list);
}

void Battle::onUpdate() {
  // The server has begun another battle. The loading window starts it once this one is out of the way.
  if (Common::battleId != enteredId && Windows::isActive(WinName::LoadingWin)) return clearAway();
  using namespace WinName;
  // Repeated on each update, so one of these windows that is opened during the battle is hidden
  // again at the next.
  for (const auto name : {CityWin, SysWin, AncientRelicSysWin, BossCrossSysWin}) Windows::setActive(name, false);
  Windows::close(Map);
  if (isLiveBattle()) askWhoIsAlive();
}

void Battle::mapChange() { camera->mapChange(); }

void Battle::mapMoveTo(Vec2 point, float seconds) { camera->mapMoveTo(point, seconds); }

void Battle::battleTimer() {
  // The return comes before the countdown, so the clock stands still while the tutorial holds the
  // battle.
  if (isHeldByTutorial()) return;
  // With one second left, this call shows 0 and the next reaches -1 and ends the battle. The id 0
  // tells battleOverGetReport to keep the current battle's id.
  if (--battleTimeSecond < 0) return battleOverGetReport(0, false);
  setText("BattleWin/TopRight/miniMapBox/battleTime", IncClass::secondToTime99(battleTimeSecond));
}

// A unit that has been quiet for long may have died unseen.
void Battle::askWhoIsAlive() {
  const auto allowCheck = [this] { isCheckBack = true; };
  if (!isCheckBack) {
    // Without the pending test, each update during the wait would set the timer anew.
    if (!isTimerPending(kAliveCheckTimer)) after(kAliveCheckTimer, kFirstAliveCheckSeconds, allowCheck);
    return;
  }
  send_ref_battle_rig request{.is_index = isIndex, .battle_id = battleId};
  for (const Handle<Rig>& rig : allRigList) {
    if (rig && rig->checkIsDeadNum < 1 && !rig->isCopy) request.bid_list.push_back(rig->id);
  }
  // The flag stays set when there is no unit to ask about, so the next update looks again without
  // another wait.
  if (request.bid_list.empty()) return;
  isCheckBack = false;
  after(kAliveCheckTimer, kAliveCheckSeconds, allowCheck);
  Net::send(request);
}

// The first naming only marks a unit, since the shot that kills it may still be on its way.
void Battle::checkIsDead(const recv_ref_battle_rig& reply) {
  for (const int id : reply.bid_list) {
    // The exchange sets the mark and yields its old value: a unit named for the first time gives
    // false and stays, and one named while still marked gives true and goes to readyDead. Ids
    // without a unit are skipped.
    if (const Handle<Rig> rig = selectRig(id); rig && std::exchange(rig->checkIsDead, true)) rig->readyDead();
  }
}

void Battle::chooseRig(int armyId) {
  // Silencing all units first leaves at most one bubble. When no unit has this army id, none
  // talks.
  cancelAllTalk();
  if (const Handle<Rig> speaker = selectRigByArmyId(armyId)) speaker->chooseAndTalk();
}

Handle<Node> Battle::unitOfArmy(std::int64_t armyId) const {
  const Handle<Rig> rig = selectRigByArmyId(armyId);
  return rig ? Handle<Node>(&rig->node()) : nullptr;
}

void Battle::cancelAllTalk() {
  for (const Handle<Rig>& rig : allRigList) {
    if (rig) rig->cancelTalk();
  }
}

// Drops the handles of units that are gone, then looks for an owner other than the first one's.
// Owners 5, 5, 9 mean the battle goes on; 5, 5 mean it is over. An empty field also counts as
// over, and front() is then not reached, because any() has nothing to test.
bool Battle::checkBattleIsOver() const {
  const auto left = allRigList.filter([](const Handle<Rig>& rig) { return static_cast<bool>(rig); });
  return !left.any([&](const Handle<Rig>& rig) { return rig->userId != left.front()->userId; });
}

void Battle::battleOverGetReport(std::int64_t endedId, bool isEndedIndex) {
  // Several paths lead here, the clock and the server's message among them, so an open report
  // stops the second. A replay that still awaits reinforcements is not over either.
  if (!active() || Windows::isOpen(WinName::BattleReportWin) || (isReplay() && isHaveHelpArmy)) return;
  // The tutorial has no report: its guide, if open, hears of the end before the scene closes.
  if (battleType == BattleType::Server_NewGuide) {
    if (auto* guide = opened<INewGuideWin>()) guide->battleEnded();
    return closeWin();
  }
  // An open raid result takes the place of the report, but the clocks below are stopped all the
  // same.
  if (!Windows::isOpen(WinName::RaidEndWin)) {
    if (endedId > 0) {
      battleId = endedId;
      isIndex = isEndedIndex;
    }
    openReport();
  }
  cancelTimer("battleTimer");
  invasion->stopRoundTimer();
}

void Battle::openReport() {
  openWindow<IBattleReportWin>([id = battleId, isOnIndex = isIndex](auto& report) {
    report.battleId = id;
    report.isIndex = isOnIndex;
  });
}

// A replay closes without a question, as no running battle is being given up.
void Battle::clickCloseWin() {
  if (isReplay()) return closeWin();
  IncClass::confirmWin(Inter(text::ConfirmLeaveBattle), {this, [this] { leaveIfAllowed(); }});
}

void Battle::leaveIfAllowed() {
  // Once the battle is decided or its report is open, the tutorial, arena and VIP limits no longer
  // hold the player.
  const bool isDecided = checkBattleIsOver() || Windows::isOpen(WinName::BattleReportWin);
  const std::string reason = isDecided ? "" : reasonToStay(battleType);
  reason.empty() ? closeWin() : IncClass::tipTextWin(reason);
}

// The closing message goes out first, with the ids of this battle. The story and raid choices are
// zeroed because requestBattle would otherwise send them with the next replay.
void Battle::leave() {
  Net::send(send_close_battle{.is_index = isIndex, .battle_id = battleId});
  Common::battleStoryLevelId = 0;
  Common::raidTypeId = 0;
  Common::nowCHooseRaidHard = 0;
  Common::isBackFromBattle = true;
  // initData sets this flag for a base battle but does not lower it, and resetState would copy a
  // leftover into the next battle.
  Common::isIndex = false;
  clearAway();
  openScene(Common::PreScence);
}

void Battle::clearAway() {
  // Timers and tasks stop before the field is emptied, so that none goes on with units that
  // closeField destroys.
  cancelTimers();
  stopTasks();
  closeField();
  // closeField empties just the unit and effect layers, so this layer has to be emptied here.
  mapSkillLayer->destroyChildren();
  camera->reset();
  resetHeads();
  invasion->reset();
  get("BattleWin/BottomLeft/chatBox")->destroyChildren();
  // From here on requestData drops frames and battleOverGetReport returns at once, until initData
  // shows the scene again.
  setActive(false);
}

}  // namespace pelundo
