/*
 * Runs the guild contest window and moves it from one phase to the next. Server messages enter
 * through requestData, which hands them to methods that redraw one part, while the buttons mostly
 * send a request and leave the redraw to the answer. The task list reply drives the rest: it sets
 * the countdowns, the scores and the task rows, and an event or cool-down countdown that runs out
 * asks for it again. _nowTaskItem, the row of the accepted task, is set by that redraw, and the
 * give-up, collect and go-to steps do nothing while it is empty.
 */
#include "guild/league_competition_win.h"

#include "app/amounts.h"
#include "app/common.h"
#include "app/constants/goods.h"
#include "app/item_goods.h"
#include "app/names.h"
#include "app/names/guild.h"
#include "app/navigation.h"
#include "app/task_title.h"
#include "app/time_formats.h"
#include "protocol/present.h"
#include "texts/guild/league_competition_win.h"
#include "ui/button.h"

namespace pelundo {
namespace {

constexpr std::string_view kContestBoxes[] = {"taskListBox",   "recieveTaskBox", "performTaskBox", "rankListBox",
                                              "rewardShowBox", "getRewardBox",   "activityEndBox", "cancelTipsBox"};
constexpr std::string_view kContestTabs[] = {"taskBt", "rankBt", "rewardBt"};
constexpr std::string_view kTaskList = "taskListBox/taskListGridBox/taskList";
constexpr std::string_view kGuildRewardBt = "mainBox/leagueIntegralBox/rewardBt";
constexpr std::string_view kNoTime = "--:--:--";

int serverTime() { return Common::userVo->system_time; }

// The cast comes before the division, so 50 of 200 gives 0.25 instead of an integer 0. A result
// above 1 is not cut off.
float share(int now, int max) { return max > 0 ? static_cast<float>(now) / static_cast<float>(max) : 0.0F; }

/// The guild honour that a task gives.
int honorOf(const proto_task_info& task) {
  int honor = 0;
  for (const auto& goods : task.goods_list) {
    if (goods && goods->goods_sort_id == GoodsSort::LeagueHonor) honor += goods->num;
  }
  return honor;
}

}  // namespace

// 2500 gives BoxIcon2, while 999 and 1000 both give BoxIcon1. There is no BoxIcon0, and the number
// has no upper limit here.
std::string rewardBoxSprite(int guildScore) { return concat("BoxIcon", guildScore >= 1000 ? guildScore / 1000 : 1); }

void LeagueCompetitionWin::created() {
  for (const std::string_view tab : kContestTabs) onTap(tab, [this, tab] { showBox(tab); });
  onClick(kGuildRewardBt, [this] { showBox("rewardBt"); });
  for (const char* closer : {"recieveTaskBox/clickBox", "recieveTaskBox/closeBt"}) {
    onClick(closer, [this] { setActive("recieveTaskBox", false); });
  }
  onTap("recieveTaskBox/recieveBt", [this] { sendRecieveTask(); });
  onTap("performTaskBox/giveUpBt", [this] { sendGiveUpTask(); });
  onTap("performTaskBox/receiveBt", [this] { sendRewardScore(); });
  onTap("performTaskBox/gotoTaskBt", [this] { gotoTask(); });
  onTap("getRewardBox/getRewardBt", [this] {
    setActive("getRewardBox", false);
    Net::send(send_receive_guild_goods{});
  });
}

void LeagueCompetitionWin::started() {
  hideBoxes();
  for (const std::string_view tab : kContestTabs) setOn(tab, tab == "taskBt");
  Net::send(send_get_user_guild_task_list{});
}

void LeagueCompetitionWin::destroyed() { Net::send(send_out_guild_task{}); }

void LeagueCompetitionWin::hideBoxes() {
  for (const std::string_view box : kContestBoxes) setActive(box, false);
}

// Hides the old boxes and sends the request; the box for the chosen tab comes up in the method
// that handles the reply.
void LeagueCompetitionWin::showBox(std::string_view button) {
  for (const std::string_view tab : kContestTabs) setOn(tab, tab == button);
  hideBoxes();
  if (button == "taskBt") {
    Net::send(send_get_user_guild_task_list{});
  } else if (button == "rankBt") {
    Net::send(send_get_user_score_list{});
  } else {
    Net::send(send_get_guild_task_reward{});
  }
}

void LeagueCompetitionWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_user_guild_task_list& reply) { getLeagueTaskList(reply); },
      [this](const recv_get_guild_task_reward& reply) { getLeagueTaskRewardList(reply); },
      [](const recv_ref_user_guild_task_info&) { Net::send(send_get_user_guild_task_list{}); },
      [this](const recv_ref_user_guild_task_list& push) { refreshTaskList(push); },
      [this](const recv_cancel_guild_task& reply) {
        if (IncClass::getBackResult(reply.result)) setActive("performTaskBox", false);
      },
      [this](const recv_get_user_score_list& reply) { getRankList(reply); },
      [this](const recv_get_guild_task_end_goods_list& push) { getAllowGetRewardList(push); });
}

void LeagueCompetitionWin::setTabsEnabled(bool isEnabled) {
  get<Button>("rankBt")->setEnabled(isEnabled);
  get<Button>("rewardBt")->setEnabled(isEnabled);
}

void LeagueCompetitionWin::getLeagueTaskList(const recv_get_user_guild_task_list& reply) {
  const auto tasks = present(reply.task_list);
  // showTasks has to come last: for a task already taken it hides taskListBox again, which this
  // line has just shown.
  setActive("taskListBox", !tasks.empty());
  startCountdowns(reply);
  showScores(reply);
  showTasks(tasks);
}

/// The cool-down after a task given up, the end of the running event and the start of the next.
void LeagueCompetitionWin::startCountdowns(const recv_get_user_guild_task_list& reply) {
  // begin_time and end_time are points in time, while cool_time and next_need_time are used as
  // lengths. With begin 1000 and end 4600, a now of 900 gives 0 left to run and 100 to the start;
  // a now of 1000 gives 3600 and 0.
  const int now = serverTime();
  // An event that begins this very second is running.
  _nowTimeNum = reply.begin_time > now ? 0 : reply.end_time - now;
  _nowCoolTimeNum = reply.cool_time;
  _nextTimeNum = reply.begin_time - now;
  _nextNeedTimeNum = reply.next_need_time;

  setActive("cancelTipsBox", _nowCoolTimeNum > 0);
  // The old countdown may still be ticking. Without this cancel, a reply with no cool-down would
  // leave it running, and its next tick would ask for the state again.
  cancelTimer("coolTimer");
  if (_nowCoolTimeNum > 0) {
    every("coolTimer", 0, 1, [this] { coolTimer(); });
  } else {
    setText("cancelTipsBox/timeLab", kNoTime);
  }

  cancelTimer("nowTimer");
  // After the end the difference is negative. Starting no timer then keeps a finished event from
  // asking for its state over and over.
  if (_nowTimeNum >= 1) {
    every("nowTimer", 0, 1, [this] { nowTimer(); });
  } else {
    setText("mainBox/infoBox/overTimeLab", kNoTime);
  }

  cancelTimer("nextTimer");
  setActive("mainBox", _nextTimeNum < 1);
  setActive("activityEndBox", _nextTimeNum > 0);
  // The tabs are open exactly while the event is not waiting for its start.
  setTabsEnabled(_nextTimeNum < 1);
  if (_nextTimeNum < 1) {
    setText("activityEndBox/timeLab", kNoTime);
    setFill("activityEndBox/timeBarImg", 0);
  } else {
    every("nextTimer", 0, 1, [this] { nextTimer(); });
  }
}

/// The player's score and the guild's, and the guild's reward box.
void LeagueCompetitionWin::showScores(const recv_get_user_guild_task_list& reply) {
  // The cap holds for the text, the bar, the button and the badge alike: 5200 of 5000 is treated
  // as 5000.
  const int guildScore = std::min(reply.guild_score, reply.guild_max_score);
  setText("mainBox/infoBox/myIntegralNumLab", IncClass::showGroupedOf(reply.my_score, reply.my_max_score));
  setFill("mainBox/infoBox/myIntegralBarImg", share(reply.my_score, reply.my_max_score));
  setText("mainBox/leagueIntegralBox/leagueNameLab", Common::userVo->short_guild_info->guild_name());
  setFill("mainBox/leagueIntegralBox/leagueIntegralBarImg", share(guildScore, reply.guild_max_score));
  setText("mainBox/leagueIntegralBox/integralNumLab", IncClass::showGroupedOf(guildScore, reply.guild_max_score));
  // The button opens at 2000, the same score at which rewardBoxSprite first gives BoxIcon2; at
  // 1999 it is off and shows BoxIcon1.
  get<Button>(kGuildRewardBt)->setEnabled(guildScore > 1999);
  get<Button>(kGuildRewardBt)->setNormalSprite(rewardBoxSprite(guildScore));
}

/// The tasks on offer, or the one the player has taken.
void LeagueCompetitionWin::showTasks(const List<Ref<proto_task_info>>& tasks) {
  auto grid = get(kTaskList);
  grid->destroyChildren();
  // The old handle belongs to a row just destroyed, and a list without an accepted task must leave
  // it empty so that performTaskBox goes.
  _nowTaskItem = {};
  for (const auto& task : tasks) {
    const auto row = addRow<ItemLeagueCompetitionWinTaskList>(grid, task);
    // If more than one task is marked accepted, the last is kept. A task on offer loses its mark
    // in collected, so it can be collected by itself again after being retaken.
    if (task->is_accept) {
      _nowTaskItem = row;
    } else {
      collected.erase(task->task_id);
    }
  }
  setActive("performTaskBox", static_cast<bool>(_nowTaskItem));
  if (_nowTaskItem) showTakenTask();
}

void LeagueCompetitionWin::showTakenTask() {
  setActive("taskListBox", false);
  const auto& task = *_nowTaskItem->dataVo;
  const auto& row = *_nowTaskItem->taskConfigVo;
  setActive("performTaskBox/giveUpBt", !task.is_finish);
  setActive("performTaskBox/gotoTaskBt", !task.is_finish);
  setActive("performTaskBox/receiveBt", task.is_finish);
  setSprite("performTaskBox/taskBox/taskBg", row.TaskBg);
  setText("performTaskBox/taskBox/integralNumLab", IncClass::showGrouped(task.active_num));
  setText("performTaskBox/taskBox/titleLab", row.StrTitle());
  const int honor = honorOf(task);
  setActive("performTaskBox/honorNumLab", honor > 0);
  setText("performTaskBox/honorNumLab", concat("+", IncClass::showGrouped(honor)));
  setText("performTaskBox/taskInfoLab", IncClass::getTaskTitle(_nowTaskItem->dataVo, row));
  setText("performTaskBox/taskProgressLab", IncClass::showGroupedOf(task.now_num, task.need_num));
  setText("performTaskBox/missionTimeLab", IncClass::secondToTime(std::max(0, task.last_time)));
  cancelTimer("taskTimer");
  // A task already out of time is collected during the redraw, without waiting for a tick;
  // collected stops repeated redraws from sending repeated requests.
  if (task.last_time < 1) {
    collectScore();
  } else {
    every("taskTimer", 0, 1, [this] { taskTimer(); });
  }
}

void LeagueCompetitionWin::askState() { Net::send(send_get_user_guild_task_list{}); }

// The test reads the old value, then lowers it. From 3, the ticks show 2, 1 and 0, and the fourth
// asks for the state. coolTimer and nextTimer count the same way.
void LeagueCompetitionWin::nowTimer() {
  if (_nowTimeNum-- < 1) {
    cancelTimer("nowTimer");
    return askState();
  }
  setText("mainBox/infoBox/overTimeLab", IncClass::secondToTime(_nowTimeNum));
}

void LeagueCompetitionWin::coolTimer() {
  if (_nowCoolTimeNum-- < 1) {
    cancelTimer("coolTimer");
    return askState();
  }
  setText("cancelTipsBox/timeLab", IncClass::secondToTime(_nowCoolTimeNum));
}

void LeagueCompetitionWin::nextTimer() {
  if (_nextTimeNum-- < 1) {
    cancelTimer("nextTimer");
    return askState();
  }
  setText("activityEndBox/timeLab", IncClass::secondToTime(_nextTimeNum));
  // The bar fills as the start comes nearer: with 600 seconds needed and 150 left, it stands at
  // 450 / 600 = 0.75.
  setFill("activityEndBox/timeBarImg", share(_nextNeedTimeNum - _nextTimeNum, _nextNeedTimeNum));
}

void LeagueCompetitionWin::taskTimer() {
  // The remaining time is kept in the row's own task record, not in a member of the window. If the
  // handle is empty, the timer ends here and collectScore sends nothing.
  if (_nowTaskItem && _nowTaskItem->dataVo->last_time > 0) {
    auto& task = *_nowTaskItem->dataVo;
    task.last_time -= 1;
    setText("performTaskBox/missionTimeLab", IncClass::secondToTime(task.last_time));
    return;
  }
  cancelTimer("taskTimer");
  collectScore();
}

void LeagueCompetitionWin::showTaskInfo(ItemLeagueCompetitionWinTaskList& row) {
  _nowChooseTaskItem = Handle<ItemLeagueCompetitionWinTaskList>(row);
  setActive("recieveTaskBox", true);
  const auto& task = *row.dataVo;
  const auto& config = *row.taskConfigVo;
  setSprite("recieveTaskBox/taskBox/taskBg", config.TaskBg);
  setText("recieveTaskBox/taskBox/integralNumLab", IncClass::showGrouped(task.active_num));
  setText("recieveTaskBox/taskBox/titleLab", config.StrTitle());
  const std::string goal = IncClass::getTaskTitle(row.dataVo, config);
  setText("recieveTaskBox/taskInfoLab",
          task.is_accept ? goal : concat(config.StrDescription(), "\n[FFFF00](", goal, ")[-]"));
  setText("recieveTaskBox/taskProgressLab", IncClass::showGroupedOf(0, task.need_num));
  setText("recieveTaskBox/missionTimeLab", IncClass::secondToTime(task.last_time));
}

void LeagueCompetitionWin::sendRecieveTask() {
  if (!_nowChooseTaskItem) return;
  Net::send(send_accept_guild_task{.task_id = _nowChooseTaskItem->dataVo->task_id});
  setActive("recieveTaskBox", false);
}

// Unlike collecting, giving up keeps the handle and the box until recv_cancel_guild_task answers,
// so a refused request leaves the task on screen.
void LeagueCompetitionWin::sendGiveUpTask() {
  if (!_nowTaskItem) return;
  Net::send(send_cancel_guild_task{.task_id = _nowTaskItem->dataVo->task_id});
}

void LeagueCompetitionWin::sendRewardScore() {
  if (!_nowTaskItem) return;
  // The id is copied before the handle is cleared. The empty handle makes further taps on the
  // task's buttons do nothing until the next redraw.
  const int taskId = _nowTaskItem->dataVo->task_id;
  _nowTaskItem = {};
  collected.insert(taskId);
  Net::send(send_receive_guild_task{.task_id = taskId});
}

/// A task whose time is up is collected by itself, once: until the server offers it again, the next redraws of the
/// same task leave it be.
void LeagueCompetitionWin::collectScore() {
  // This automatic path alone checks collected; the receive button calls sendRewardScore directly,
  // so it can ask again after a redraw.
  if (_nowTaskItem && collected.contains(_nowTaskItem->dataVo->task_id)) {
    _nowTaskItem = {};
    return;
  }
  sendRewardScore();
}

void LeagueCompetitionWin::gotoTask() {
  if (!_nowTaskItem) return;
  // This reference keeps the task record alive while closeWin takes the window down; after that
  // call no member of the window is touched.
  const auto task = _nowTaskItem->dataVo;
  Windows::close(WinName::LeagueWin);
  closeWin();
  IncClass::gotoTask(task->task_sort_id, task->tool_id, task->task_id);
}

void LeagueCompetitionWin::getLeagueTaskRewardList(const recv_get_guild_task_reward& reply) {
  setActive("rewardShowBox", true);
  // Tiers, tasks, ranks and goods that the lists hold absent are left out.
  auto tiers = present(reply.reward_list);
  // Sorting must come before numbering, as a row's position becomes its badge number: tiers at
  // 3000, 1000 and 2000 are shown as 1000, 2000, 3000 with positions 1, 2, 3.
  tiers.sortBy([](const auto& tier) { return tier->need_score; });
  auto grid = get("rewardShowBox/rewardShowListGridBox/rewardShowList");
  grid->destroyChildren();
  int position = 0;
  for (const auto& tier : tiers) addRow<ItemLeagueCompetitionWinRewardList>(grid, tier, reply.guild_score, ++position);
}

void LeagueCompetitionWin::refreshTaskList(const recv_ref_user_guild_task_list& push) {
  auto grid = get(kTaskList);
  for (const auto& row : rowsOf<ItemLeagueCompetitionWinTaskList>(grid)) {
    // The accepted row stays because _nowTaskItem refers to it and taskTimer still counts in its
    // record. Pushed tasks are added after it, and neither the handle nor collected changes.
    if (!row->dataVo->is_accept) row->node().destroy();
  }
  for (const auto& task : present(push.task_info_list)) addRow<ItemLeagueCompetitionWinTaskList>(grid, task);
}

void LeagueCompetitionWin::getRankList(const recv_get_user_score_list& reply) {
  setActive("rankListBox", true);
  fillRows<ItemLeagueCompetitionWinRankList>(get("rankListBox/rankListGridBox/rankList"), present(reply.score_list));
}

// The two tabs go off here and come on again when a task list reply reaches startCountdowns and
// finds no wait for a start.
void LeagueCompetitionWin::getAllowGetRewardList(const recv_get_guild_task_end_goods_list& push) {
  setActive("getRewardBox", true);
  setActive("taskListBox", false);
  setText("mainBox/infoBox/overTimeLab", kNoTime);
  setText("mainBox/infoBox/myIntegralNumLab", "-/-");
  setFill("mainBox/infoBox/myIntegralBarImg", 0);
  setTabsEnabled(false);
  get<Button>("getRewardBox/getRewardBt")->setEnabled(true);
  // Goods that the list holds absent are left out.
  fillRows<ItemGoods>(get("getRewardBox/goodsList"), present(push.goods_list));
}

void ItemLeagueCompetitionWinTaskList::initData(Ref<proto_task_info> task) {
  dataVo = std::move(task);
  // The window reads dataVo and taskConfigVo back through the row, so both are set before a tap
  // can reach showTaskInfo.
  taskConfigVo = task_config::GetObj(dataVo->task_id);
  setSprite("taskBg", taskConfigVo->TaskBg);
  setText("integralNumLab", IncClass::showGrouped(dataVo->active_num));
  setText("titleLab", taskConfigVo->StrTitle());
  onTap("", [this] {
    if (LeagueCompetitionWin::Instance) LeagueCompetitionWin::Instance->showTaskInfo(*this);
  });
}

void ItemLeagueCompetitionWinRankList::initData(Ref<proto_guild_task_user_score_info> entry) {
  setText("rankNumLab", entry->rank);
  setSprite("rankImg", entry->rank < 4 ? concat("RankNumBg", entry->rank) : std::string("RankNumBg"));
  setText("integralNumLab", IncClass::showGrouped(entry->score));
  setText("nameLab", IncClass::getUserName(entry->short_user_name));
}

void ItemLeagueCompetitionWinRewardList::initData(Ref<proto_guild_task_reward_info> tier, int guildScore,
                                                  int position) {
  setText("integralNumLab", IncClass::showGrouped(tier->need_score));
  // A score equal to the need counts as reached. The badge number below follows the tier's place
  // in the sorted list, not its score.
  setText("stateLab", guildScore >= tier->need_score ? Inter(text::TierReached) : Inter(text::TierNotReached));
  setSprite("rankImg", concat("BoxIcon", position));
  fillRows<ItemGoods>(get("goodsList"), present(tier->goods_list));
}

}  // namespace pelundo
