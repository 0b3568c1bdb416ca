/*
 * Holds the state of a fort battle map and decides what a player can do on it. A fort list goes
 * through showSchedule, which sets isOpen and the timers, then into the rows, and
 * setPositionIsEnable derives the clickable positions and lit lines from who holds what. A click
 * enters at showInfo, which remembers the position in nowBaseItem and picks the next step from its
 * state and holder. What differs between the windows, such as requests, battle type and line
 * pictures, comes from virtual methods.
 */
#include "guild/fort/fort_map.h"

#include "app/common.h"
#include "app/contracts/base.h"
#include "app/contracts/map.h"
#include "app/dialogs.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/window.h"
#include "config/texts.h"
#include "protocol/proto_guild_rank_info.h"
#include "texts/guild/fort.h"
#include "texts/quests/story_win.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr std::string_view kCountdownTimer = "timer";
constexpr std::string_view kRequestTimer = "timerSend";
constexpr float kAttackTipSeconds = 1;

// A server id of 0 counts as the player's own server.
bool isOwnServer(int serverId) { return serverId == 0 || serverId == Common::serverId; }

// The order of the ids matters: 3001 and 3002 give "3001_3002", the reverse "3002_3001". A search
// for a line has to try both.
std::string lineName(int oneId, int otherId) { return concat(oneId, "_", otherId); }

}  // namespace

void FortMap::showChatLine(const std::string& text) {
  if (const auto line = find<Label>("AnchorBottomLeft/chatBt/chatTxt")) line->setText(text);
  if (const auto hint = find("AnchorBottomLeft/chatBt/chatHint")) hint->setActive(text.empty());
}

void FortMap::showRepairMarker(bool isShown) {
  if (const auto point = find("AnchorBottomLeft/repairTipBt/redPoint")) point->setActive(isShown);
}

// Gives an empty handle when no row has the id, which callers must test.
Handle<FortPosition> FortMap::rowOf(int fortId) const {
  return itemList.find([&](const auto& row) { return row && row->id == fortId; });
}

void FortMap::updateRows(const List<Ref<proto_battle_fort_info>>& forts) {
  for (const auto& fort : forts) {
    if (const auto row = rowOf(fort->id)) row->initData(fort, isOpen);
  }
}

// Times are in seconds and compared with Common::systemTime. With a begin of 1060 and an end of
// 4600, a list at 1000 shows the battle as ahead; one at 1060 already opens it, with 3540 seconds
// left.
void FortMap::showSchedule(int beginTime, int endTime, const std::string& beforeBegin) {
  const Node& anchor = *get(scheduleAnchor);
  const auto startTime = anchor.get<Label>("startTime");
  const auto endLabel = anchor.get<Label>("endTime");
  const auto money = get(moneyAnchor)->get("leagueMoney");
  const std::int64_t now = IncClass::DateTimeToLinuxTime(Common::systemTime);
  if (beginTime - now > 0) {
    isOpen = false;
    startTime->node().setActive(true);
    startTime->setText(beforeBegin);
    endLabel->node().setActive(false);
    money->setActive(false);
    cancelTimer(kCountdownTimer);
    // One ask is pending at most, however many lists come before the begin.
    cancelTimer(kRequestTimer);
    // The list that answers this ask comes back here and arms the next one, so the asking goes on
    // until a list finds the begin reached. It is that list that opens the battle, not a local
    // countdown.
    after(kRequestTimer, kRequestAgainSeconds, [this] { requestList(); });
  } else if (endTime - now > 0) {
    isOpen = true;
    startTime->node().setActive(false);
    endLabel->node().setActive(true);
    money->setActive(true);
    timeNum = static_cast<int>(endTime - now);
    // Every list restarts the countdown from the system time, so only one runs and any drift is
    // corrected.
    cancelTimer(kCountdownTimer);
    every(kCountdownTimer, 0, 1, [this] { countDown(); });
  } else {
    isOpen = false;
    startTime->node().setActive(true);
    startTime->setText(Inter(text::FortBattleOver));
    endLabel->node().setActive(false);
    cancelTimer(kCountdownTimer);
  }
}

// The label is written before the step down: from 2 it shows 2, then 1, and the third call finds
// 0, stops the timer and shows that the battle is over.
void FortMap::countDown() {
  const Node& anchor = *get(scheduleAnchor);
  if (timeNum <= 0) {
    cancelTimer(kCountdownTimer);
    anchor.get("startTime")->setActive(true);
    anchor.get<Label>("startTime")->setText(Inter(text::FortBattleOver));
    anchor.get("endTime")->setActive(false);
    return;
  }
  anchor.get<Label>("endTime")->setText(Inter(text::FortEndsIn, IncClass::secondToTime(timeNum)));
  --timeNum;
}

// Shows the teams still free, not those in use: 2 of 5 sent reads "3/5".
void FortMap::showTeams(int maxNum, int nowNum) {
  get(moneyAnchor)->get<Label>("shipNum")->setText(concat(maxNum - nowNum, "/", maxNum));
}

// Everything is first set back to dark and closed, except positions without fronts, and then
// opened anew, so a position that the guild has lost closes its neighbours again. If 3002 has the
// fronts 3001 and 3003 and the guild holds 3001, then 3002 becomes clickable and only its line to
// 3001 is lit.
void FortMap::setPositionIsEnable() {
  for (const auto& line : lineList) {
    if (line) line->setSprite(darkLine());
  }
  for (const auto& row : itemList) {
    row->setClickable(row->needIdArr.empty());
    row->isShowState();
  }
  const auto mine = itemList.filter([&](const auto& row) { return isMine(*row); });
  for (const auto& row : itemList) {
    for (const int front : row->needIdArr) {
      if (!mine.any([&](const auto& held) { return held->id == front; })) continue;
      row->setClickable(true);
      // Called again after each change of clickability, because the first pass has already drawn
      // the row as closed.
      row->isShowState();
      lightLinesBetween(row->id, front);
    }
  }
  showGuildMoney();
}

// A line bears the name of whichever row drew it first, so either order may be the right one.
void FortMap::lightLinesBetween(int oneId, int otherId) {
  const std::string forth = lineName(oneId, otherId);
  const std::string back = lineName(otherId, oneId);
  for (const auto& line : lineList) {
    if (line && (line->node().name() == forth || line->node().name() == back)) line->setSprite(litLine());
  }
}

void FortMap::showInfo(FortPosition& row) {
  if (!row.dataVo) return;
  // Set before the branches, because the dispatch and the member reply read it later. The search
  // by address turns the reference into a handle.
  nowBaseItem = itemList.find([&](const auto& each) { return &*each == &row; });
  switch (row.state) {
    case FortPosition::kIdle:
      // The player's own presence comes before the holder: whoever has ships here sees the
      // members. Holders below kFirstPlayersGuild get the holder's box instead of the direct
      // dispatch.
      if (row.isHaveMe) return sendMembers(row);
      if (row.holderId() < kFirstPlayersGuild) return showEnemyBox(row);
      if (row.holderId() == ownGuildId()) return IncClass::tipTextWin(Inter(text::FortHeldByOwnGuild));
      return openWarWin();
    case FortPosition::kDeclared: return sendMembers(row);
    case FortPosition::kFighting:
      if (!row.isHaveMe) return sendMembers(row);
      // The battle id is copied when the dialog opens, so a push that updates the row while the
      // player decides does not change which battle is entered.
      IncClass::confirmWin(Inter(text::StoryFightRunning), {this, [this, battleId = row.battleId] {
                                                              Common::battleTypeClient = battleType();
                                                              Common::battleId = battleId;
                                                              Common::openBattleType = 1;
                                                              openScene("Battle");
                                                            }});
      return;
    default: return;
  }
}

void FortMap::showAttackTip(FortPosition& row, bool isOwnAttack) {
  const Handle<Node> tip =
      addTemplate(isOwnAttack ? "ItemBaseBattleWinReinforceTips" : "ItemBaseBattleWinEnemyTips", row.node());
  // Drawn first among the row's children: over the post's picture, beneath its marks, names and countdown.
  tip->setSiblingIndex(0);
  // Each attack adds its own tip, which removes itself, so quick attacks on one position may
  // overlap.
  tip->destroyAfter(kAttackTipSeconds);
  SoundAction::PlayUISound("makeShip");
}

// The city is tested first. With neither window active the music is left as it is.
void FortMap::playLeavingMusic() {
  if (Windows::isActive(WinName::CityWin)) {
    SoundAction::PlayMusic("city");
  } else if (Windows::isActive(WinName::Map)) {
    SoundAction::PlayMusic("bigmap");
  }
}

// The user id alone is not enough, since the ranks hold players of several servers.
Ref<proto_guild_rank_info> FortMap::ownEntry(const List<Ref<proto_guild_rank_info>>& ranks) {
  return ranks.find([](const auto& each) { return isOwnServer(each->server_id) && each->user_id == Common::userId; });
}

std::string FortMap::rankText(int rank) { return Inter(text::FortOwnRank, rank); }

std::string FortMap::ownRankText(const List<Ref<proto_guild_rank_info>>& ranks) {
  const auto own = ownEntry(ranks);
  return own ? rankText(own->rank) : "-";
}

}  // namespace pelundo
