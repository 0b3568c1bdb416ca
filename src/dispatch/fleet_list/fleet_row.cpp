/*
 * Shows one mission as a row and turns taps on it into orders. initData stores the mission in
 * dataVo and redraws the row from it, so it can be called again on the same row when newer data
 * comes. Between messages two repeating timers change dataVo itself: one counts need_time down,
 * the other counts now_pick_num up. When the countdown ends, a one-shot timer asks the server how
 * the mission really stands. Taps read dataVo when they happen, so they act on the newest data
 * that the row was given.
 */
#include "dispatch/fleet_list/fleet_row.h"

#include <cmath>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/hud.h"
#include "app/contracts/map.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/goods_counts.h"
#include "app/map_location.h"
#include "app/names.h"
#include "app/names/guild.h"
#include "app/navigation.h"
#include "app/openers.h"
#include "app/prefs_name.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/time_formats.h"
#include "dispatch/fleet_list/battle_list_win.h"
#include "protocol/112_missions.h"
#include "protocol/200_main.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "support/numbers.h"
#include "tables/battle_type_config.h"
#include "tables/map_area_config.h"
#include "tables/mission_type_config.h"
#include "texts/map/ring.h"
#include "ui/button.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

using Mission = proto_mission_info;

// Timers are started, cancelled and looked up by these names, so the three must stay different.
constexpr std::string_view kCountdownTimer = "countdown";
constexpr std::string_view kGatherTimer = "gather";
constexpr std::string_view kRefreshTimer = "refresh";
constexpr std::string_view kNoTime = "--:--:--";
/// A faster gatherer counts in larger steps.
constexpr float kMostGatherTicksPerSecond = 30;
/// Guild ids up to this are no player's guild, so their fleets keep no secrets.
constexpr std::int64_t kLastOpenGuildId = 99999;

// States that canRecall accepts whatever the mission type, once its refusals are passed.
const List<int> kRecallableStates = {ArmyState::Stand,       ArmyState::Mine,     ArmyState::Move,
                                     ArmyState::AtkArmyTeam, ArmyState::Discover, ArmyState::Trading,
                                     ArmyState::StandPlanet};
// Such fleets show no countdown, and while they have no battle, showButtons offers the way to
// their mode.
const List<int> kUntimedStates = {ArmyState::BaseBattle, ArmyState::LeagueRaid, ArmyState::LeagueBaseBattle};
/// The view goes to the place of such a fleet, and does not follow the fleet itself.
const List<int> kUnfollowedStates = {ArmyState::Mine, ArmyState::AtkArmyTeam, ArmyState::Discover, ArmyState::Support,
                                     ArmyState::StandPlanet};

bool isOwnMission(const Mission& mission) { return mission.user_id == Common::userId; }
std::int64_t ownGuildId() { return Common::userVo->short_guild_info->guild_id; }

bool isInBossArea(const Mission& mission) {
  return mission.map_area_id == MapAreaId::BossCross0 || mission.map_area_id == MapAreaId::BossCross1;
}

bool isInSpecialArea(const Mission& mission) {
  return mission.map_area_id == MapAreaId::AncientRelic || isInBossArea(mission);
}

// Empty for a mission type of 0 or below, so callers test the result before they use it.
RowRef<mission_type_config> typeOf(const Mission& mission) {
  return mission.mission_type > 0 ? mission_type_config::find(mission.mission_type) : RowRef<mission_type_config>{};
}

bool canRecall(const Mission& mission) {
  if (!isOwnMission(mission) || mission.mission_type <= 0 || isInSpecialArea(mission)) return false;
  const auto type = typeOf(mission);
  // A type that the table does not hold is let through; a known one has to be a map team. A fleet
  // on its way back is refused here and gets the quick return instead.
  if (mission.state == ArmyState::Back || (type && !type->IsMapTeam)) return false;
  // These two mission types can be recalled in any state that passed the tests above.
  return kRecallableStates.contains(mission.state) || mission.mission_type == MissionType::Battle_Walk ||
         mission.mission_type == MissionType::Battle_AtkStar;
}

std::string targetName(const Mission& mission) {
  // The battle type's name goes before the target's own, which serves when the tables give none.
  // Names of players and guilds are escaped, so that markup typed into them is shown as plain
  // text.
  if (const auto type = typeOf(mission)) {
    if (const auto battle = battle_type_config::find(type->Battle_Type_Id)) return battle->Name();
  }
  return mission.target_name ? escapeMarkup(IncClass::getUserOrGuildName(mission.target_name)) : "";
}

std::string_view statePicture(const Mission& mission) {
  // The order matters: these three states win over a battle. A mining fleet with battle id 5 gets
  // ShipState_3, a moving one with the same id gets ShipState_2.
  if (mission.state == ArmyState::Support) return "ShipState_0";
  if (mission.state == ArmyState::Mine) return "ShipState_3";
  if (mission.state == ArmyState::Back) return "ShipState_4";
  return mission.battle_id > 0 ? "ShipState_2" : "ShipState_1";
}

std::string placeLink(int areaId, int x, int y) {
  return concat("[u]",
                IncClass::placeTextAt(map_area_config::GetObj(areaId)->Name(), static_cast<float>(x),
                                      static_cast<float>(y), ColorType::Yellow),
                "[-]");
}

/// Brings the view to the target that waits in Common.
void showMoveTarget(int areaId) {
  // A target in another area needs a change of area first, so the rest deals with the area that is
  // already loaded.
  if (areaId != Common::mapAreaId) return IncClass::jumpMapAreaById(areaId);
  auto* map = shown<IMap>();
  if (!map) {
    if (auto* hud = opened<ISysWin>()) hud->goMap();
    return;
  }
  const bool hasObject = Common::moveTargetSortId >= 1 && Common::moveTargetId >= 1;
  // An object is tried first, and its coordinates serve when there is none or the map cannot move
  // to it. lookAtMap writes 0 into both ids to ask for the coordinates.
  if (hasObject && map->moveToTarget(Common::moveTargetId, Common::moveTargetSortId, true)) return;
  map->moveToXY(Common::moveMapX, Common::moveMapY);
}

}  // namespace

void ItemBattleListWinBattleList::onCreate() {
  onTap("callBackBt", [this] { askRecall(); });
  onTap("quickBackBt", [this] { quickReturn(); });
  onTap("enterBattleBt", [this] { enterBattle(); });
  onTap("goBt", [this] { goToMode(); });
  onClick("nowPositionLab", [this] { lookAtMap(false); });
  onClick("goPositionLab", [this] { lookAtMap(true); });
  onPress("heroImg", [this](bool isPressed) { showShips(isPressed); });
}

// A row that goes under the finger never hears the release.
void ItemBattleListWinBattleList::onDestroy() { showShips(false); }

void ItemBattleListWinBattleList::initData(Ref<proto_mission_info> mission) {
  dataVo = std::move(mission);
  showCaptain();
  showPlaces();
  showState();
  showButtons();
  startTimers();
}

void ItemBattleListWinBattleList::showCaptain() {
  const bool isOwn = isOwnMission(*dataVo);
  // Without the test for a guild, two players with guild id 0 would count as allies.
  const bool isAllied = ownGuildId() > 0 && dataVo->user_guild_id == ownGuildId();
  setSprite("bg", isOwn || isAllied ? "RightMyBg" : "RightOtherBg");
  setActive("teamNumLab", isOwn && dataVo->team_num > 0);
  setText("teamNumLab", dataVo->team_num);

  const auto captains = present(dataVo->hero_list);
  // A convoy shows the trade ship even when it has captains. The same test keeps front() below
  // from running on an empty list.
  if (captains.empty() || dataVo->state == ArmyState::Trading) {
    setSprite("heroImg", "TradeShip");
  } else {
    setSprite("heroImg", captains.front()->hero_pic);
  }
  // An own fleet goes by its first captain, any other by its owner's name in red, an ally's too.
  if (isOwn) {
    setText("nameLab", captains.empty() ? "" : IncClass::getHeroName(captains.front()));
  } else {
    setText("nameLab", colored(ColorType::Red, escapeMarkup(IncClass::getUserName(dataVo->atk_short_user_name))));
  }
}

void ItemBattleListWinBattleList::showPlaces() {
  const auto type = typeOf(*dataVo);
  const bool isOnMap = type && type->IsMapTeam;
  // Coordinates of 0 and 0 stand for no destination; one of them above 0 is enough. A standing
  // fleet has none, whatever its coordinates say.
  const bool hasDestination = dataVo->state != ArmyState::Stand && (dataVo->tx > 0 || dataVo->ty > 0);
  setActive("nowPositionLab", isOnMap);
  setText("nowPositionLab", placeLink(dataVo->map_area_id, dataVo->x, dataVo->y));
  setActive("goPositionLab", isOnMap && hasDestination && !isInSpecialArea(*dataVo));
  setText("goPositionLab", placeLink(dataVo->tmap_area_id, dataVo->tx, dataVo->ty));
  setActive("battlePlaceLab", !isInSpecialArea(*dataVo));
  setText("battlePlaceLab", targetName(*dataVo));
}

void ItemBattleListWinBattleList::showState() {
  setSprite("battleStateImg", statePicture(*dataVo));
  setText("battleStateLab", isInBossArea(*dataVo) ? map_area_config::GetObj(dataVo->map_area_id)->Name()
                                                  : IncClass::getTeamState(dataVo->state));
}

void ItemBattleListWinBattleList::showButtons() {
  const bool isHeldByMode = kUntimedStates.contains(dataVo->state) || dataVo->state == ArmyState::RaidRoom;
  setActive("enterBattleBt", dataVo->battle_id > 0);
  // Asks for battle id 0, so this button and the one for entering the battle do not show together.
  // A fleet in a raid room has this one until its battle id rises above 0.
  setActive("goBt", dataVo->battle_id == 0 && (isHeldByMode || isInSpecialArea(*dataVo)));
  setActive("callBackBt", canRecall(*dataVo));
  setActive("quickBackBt", dataVo->state == ArmyState::Back);
}

// Timers

void ItemBattleListWinBattleList::startTimers() {
  // Both repeating timers stop before the new data is looked at, so that a fleet that has turned
  // from mining to returning does not go on counting its load. A pending refresh is kept, as it
  // reads dataVo when it fires.
  cancelTimer(kCountdownTimer);
  cancelTimer(kGatherTimer);
  const int state = dataVo->state;
  if (state == ArmyState::Support) {
    // Counts down to the start and not to an arrival: start time 1000 at system time 940 gives 60
    // seconds. The subtraction is done in 64 bits and then clamped, so it cannot overflow; a start
    // that has passed falls into the branch without a time.
    dataVo->need_time = clampToInt(std::int64_t{dataVo->start_time} - Common::userVo->system_time);
  }
  if (dataVo->need_time < 1 || dataVo->map_area_id == MapAreaId::AncientRelic || kUntimedStates.contains(state)) {
    setText("battleTimeLab", kNoTime);
    // No countdown will run to its end here and ask for news, so returning and mining fleets ask
    // now.
    if (state == ArmyState::Back || state == ArmyState::Mine) refreshSoon();
    return;
  }
  every(kCountdownTimer, 0, 1, [this] { countDown(); });
  if (state == ArmyState::Mine) startGathering();
}

void ItemBattleListWinBattleList::startGathering() {
  const float speed = dataVo->pick_speed_num;
  // Keeps out zero, negative, infinite and undefined speeds, which would give the timer below no
  // usable interval.
  if (!std::isfinite(speed) || speed <= 0) return;
  // Rounds up to whole units, which bounds the ticks at 30 a second. A speed of 75 gives steps of
  // 3 every 0.04 seconds, so 25 ticks; a speed of 0.5 gives a step of 1 every 2 seconds.
  const float step = std::ceil(speed / kMostGatherTicksPerSecond);
  every(kGatherTimer, 0, step / speed, [this, step] {
    // The sum is made in double and capped at the most that can be picked, so it neither overflows
    // nor runs past the limit while the server is silent.
    dataVo->now_pick_num = toInt(std::min<double>(dataVo->now_pick_num + double{step}, dataVo->max_pick_num));
    showGathered();
  });
}

void ItemBattleListWinBattleList::countDown() {
  const bool isGathering = dataVo->state == ArmyState::Mine;
  // Tests the old value and then lowers it. From 3 the ticks show 2, 1 and 0, and the fourth tick
  // finds 0 and ends the countdown.
  if (dataVo->need_time-- < 1) {
    if (!isGathering) {
      setText("battleTimeLab", kNoTime);
      get<Button>("enterBattleBt")->setEnabled(true);
    }
    cancelTimer(kCountdownTimer);
    refreshSoon();
  } else if (isGathering) {
    // A mining fleet shows its load in the same label, so its remaining time is counted but not
    // written.
    showGathered();
  } else {
    setText("battleTimeLab", IncClass::secondToTime(dataVo->need_time));
  }
}

void ItemBattleListWinBattleList::showGathered() {
  setText("battleTimeLab", IncClass::showGroupedOf(dataVo->now_pick_num, dataVo->max_pick_num));
}

void ItemBattleListWinBattleList::refreshSoon() {
  // The countdown's end and a new message can both ask for a refresh; one pending timer answers
  // both. The delay of one second also spaces the requests if the server keeps answering with no
  // time left.
  if (isTimerPending(kRefreshTimer)) return;
  after(kRefreshTimer, 1, [this] {
    // A returning fleet whose time is up has arrived, so its row goes without waiting for the
    // server's word.
    if (dataVo->state == ArmyState::Back) node().destroy();
    Net::send(send_ref_mission_list{.mission_id = dataVo->id});
  });
}

// Orders

void ItemBattleListWinBattleList::askRecall() {
  // The player can switch this question off, and the choice is kept per player.
  IncClass::confirmUnlessSkipped(Inter(dataVo->state == ArmyState::Trading ? text::RecallConvoy : text::RecallFleet),
                                 {this, [this] { recall(); }}, PrefsName::ofPlayer(PrefsName::IsNoTipCallBackArmy));
}

void ItemBattleListWinBattleList::recall() {
  Net::send(send_re_call{.is_index = dataVo->is_index, .mission_id = dataVo->id});
  // Hidden so that the order is not sent twice; initData shows it again if the fleet can still be
  // recalled.
  setActive("callBackBt", false);
  if (dataVo->state == ArmyState::Discover) node().destroy();
}

void ItemBattleListWinBattleList::quickReturn() {
  const Ref<Goods> beacon = IncClass::getGoodsVo(GoodsSort::Item, GoodsIdEum::CallBackQuick);
  // A beacon in stock is used without a question. Otherwise buyAndUse gets the order as its
  // callback.
  if (beacon->nowNum >= 1) return sendQuickReturn();
  IncClass::buyAndUse(*beacon, {this, [this] { sendQuickReturn(); }},
                      PrefsName::ofPlayer(PrefsName::IsNoTipQuickBackUseMoney));
}

void ItemBattleListWinBattleList::sendQuickReturn() {
  Net::send(send_come_back_fast{.is_index = dataVo->is_index, .mission_id = dataVo->id});
  setActive("quickBackBt", false);
}

void ItemBattleListWinBattleList::enterBattle() {
  Windows::close(WinName::BattleListWin);
  IncClass::openLiveBattle(dataVo->battle_id, 0, dataVo->is_index);
}

void ItemBattleListWinBattleList::lookAtMap(bool isDestination) {
  Windows::close(WinName::BattleListWin);
  // Only the present place of a fleet can be followed. For a destination, or a state in the list
  // above, both ids become 0 and the view goes to the coordinates.
  const bool isFollowed = !isDestination && !kUnfollowedStates.contains(dataVo->state);
  Common::moveTargetId = isFollowed ? dataVo->id : 0;
  Common::moveTargetSortId = isFollowed ? dataVo->sort_id : 0;
  Common::moveMapX = isDestination ? dataVo->tx : dataVo->x;
  Common::moveMapY = isDestination ? dataVo->ty : dataVo->y;
  showMoveTarget(isDestination ? dataVo->tmap_area_id : dataVo->map_area_id);
}

void ItemBattleListWinBattleList::goToMode() {
  // Comes before the states, as a fleet in a special area is reached by going to that area,
  // whatever it is doing there.
  if (isInSpecialArea(*dataVo)) {
    IncClass::jumpMapAreaById(dataVo->map_area_id);
  } else if (dataVo->state == ArmyState::RaidRoom) {
    Net::send(send_get_room_id{.is_index = true});
  } else if (dataVo->state == ArmyState::LeagueBaseBattle) {
    openWindow(WinName::LeagueBaseWin);
  } else if (dataVo->state == ArmyState::BaseBattle) {
    openWindow(WinName::BaseBattleWin);
  }
  Windows::close(WinName::BattleListWin);
}

void ItemBattleListWinBattleList::showShips(bool isPressed) {
  auto* list = opened<BattleListWin>();
  if (!list) return;
  if (!isPressed) {
    // Only the row that opened the box closes it. Otherwise the end of any other row, which also
    // comes here through onDestroy, would hide ships that the player is still looking at.
    if (std::exchange(isShowingShips_, false)) list->hideRigList();
    return;
  }
  // Foreign fleets hide their ships if their guild id is above 99999. For a player of guild
  // 100005, a fleet of guild 100200 stays hidden, while fleets of guild 100005 or 500 are shown.
  const bool isSecret = dataVo->user_guild_id != ownGuildId() && dataVo->user_guild_id > kLastOpenGuildId;
  if (isSecret || dataVo->state == ArmyState::Trading || dataVo->hero_list.empty()) return;
  playButtonSound();
  isShowingShips_ = true;
  list->showRigList(*dataVo);
}

}  // namespace pelundo
