/*
 * Runs the window of timed tasks, with one list for the player's own and one for the guild.
 * Choosing a tab asks the server for that list; showList rebuilds the rows and restarts the
 * countdown, which asks again when it runs out. Taps in the rows come back as startTask and
 * claimTask: a start leaves the row's data alone until updateTasks brings the server's numbers,
 * while a claim removes the row at once. linesInUse and offerStarts tie the start buttons to the
 * number of free lines.
 */
#include "base/interior/interior_win.h"

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/dialogs.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "tables/task_type_config.h"
#include "texts/base/interior.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

constexpr int kOwn = task_type_config_lib::Inside;
constexpr int kGuild = task_type_config_lib::Guild_Inside;
constexpr char kNoTime[] = "--:--:--";
constexpr std::pair<int, const char*> kTabs[] = {{kOwn, "AnchorLeft/interiorTaskBt"},
                                                 {kGuild, "AnchorLeft/leagueTaskBt"}};
constexpr std::pair<int, const char*> kRewardLabels[] = {{GoodsSort::GameMoney, "AnchorLeft/rewardBox/gameMoneyNumLab"},
                                                         {GoodsSort::Metal, "AnchorLeft/rewardBox/metalNumLab"},
                                                         {GoodsSort::Particle, "AnchorLeft/rewardBox/particleNumLab"}};

int linesInUse(const Node& list) {
  return list.componentsBelow<InteriorTaskRow>().filter([](const auto& row) { return row->occupiesLine(); }).size();
}

/// Shows or hides the start buttons of the idle tasks but `except`.
void offerStarts(const Node& list, bool isOffered, const InteriorTaskRow* except = nullptr) {
  for (const Handle<InteriorTaskRow>& row : list.componentsBelow<InteriorTaskRow>()) {
    if (row.get() != except && !row->occupiesLine()) row->showStartBt(isOffered);
  }
}

void sendStart(const InteriorTaskRow& row) { Net::send(send_build_lib_begion_task{.task_id = row.dataVo->task_id}); }

// Order matters: the message reads the row's task and the parent is reached through its node, so
// both come before destroy. Callers must not use the row afterwards. The claimed task held a line,
// so at least one is free and the starts can be offered again.
void claimAndRemove(InteriorTaskRow& row) {
  Net::send(send_build_lib_receive_goods{.task_id = row.dataVo->task_id});
  Node& list = row.node().parent();
  row.node().destroy();
  offerStarts(list, true);
}

/// The tasks of a list that are there, each without the goods that its list holds absent.
List<Ref<proto_task_info>> presentTasks(const List<Ref<proto_task_info>>& tasks) {
  const auto kept = present(tasks);
  for (const auto& task : kept) task->goods_list = present(task->goods_list);
  return kept;
}

}  // namespace

void InteriorWin::created() {
  interiorTaskBox = get("interiorTaskBox")->attach<View>();
  leagueTaskBox = get("leagueTaskBox");
  interiorList = interiorTaskBox->get("AnchorRight/interiorBox/interiorGridBox/interiorList");
  leagueTaskList = leagueTaskBox->get("leagueBox/leagueGridBox/leagueTaskList");
}

void InteriorWin::started() {
  for (const auto& [taskType, path] : kTabs) onTap(path, [this, type = taskType] { chooseType(type); });
  interiorTaskBox->onTap("AnchorRight/refreshBt", [this] { refreshEarly(); });
  interiorTaskBox->onTap("AnchorRight/buyTaskBt", [this] { buyTasks(); });
  chooseType(kOwn);
}

void InteriorWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_build_task_list& reply) { showList(reply); },
      [this](const recv_ref_build_task& push) { updateTasks(push); });
}

void InteriorWin::refreshData() {
  BaseUI::refreshData();
  interiorTaskBox->setActive("noTaskTips", interiorList->childCount() == 0);
  leagueTaskBox->get("noTaskTips")->setActive(leagueTaskList->childCount() == 0);
  if (interiorList->childCount() == 0) showReward({});
}

void InteriorWin::chooseType(int taskType) {
  if (taskType == nowTaskType) return;
  // Checked before nowTaskType changes, so a player without a guild stays on the open tab and no
  // request is sent.
  if (taskType == kGuild && Common::userVo->short_guild_info->guild_id < 1)
    return IncClass::tipTextWin(text::GuildTasksNeedGuild);
  nowTaskType = taskType;
  interiorTaskBox->setActive(taskType == kOwn);
  leagueTaskBox->setActive(taskType == kGuild);
  for (const auto& [each, path] : kTabs) setOn(path, each == taskType);
  askForList();
}

void InteriorWin::askForList() const { Net::send(send_get_build_task_list{.task_type = nowTaskType}); }

void InteriorWin::showList(const recv_get_build_task_list& reply) {
  // A negative ref_time means no countdown: the label shows kNoTime and the value kept is 0, so no
  // timer starts. A ref_time of 0 starts none either.
  refreshTime = std::max(reply.ref_time, 0);
  setText("refreshTimeLab",
          Inter(text::NewTasksIn, reply.ref_time < 0 ? kNoTime : IncClass::secondToTime(refreshTime)));
  cancelTimers();
  if (refreshTime > 0) every("timer", 0, 1, [this] { timer(); });
  refreshNeedMoney = reply.need_money;
  buyTaskNeedMoney = reply.buy_task_need_money;
  if (nowTaskType == kOwn) {
    showOwnTasks(reply);
  } else {
    fillRows<GuildRow>(leagueTaskList, presentTasks(reply.task_list));
    // Guild tasks run one at a time, so a single occupied row hides the starts of the rest.
    offerStarts(leagueTaskList, linesInUse(leagueTaskList) == 0);
  }
  refreshData();
}

void InteriorWin::showOwnTasks(const recv_get_build_task_list& reply) {
  // Set before the rows are filled, because showRewarInfo below ends in showCounts, which prints
  // both limits.
  maxTaskNum = reply.task_num;
  maxMissionNum = reply.line_num;
  auto tasks = presentTasks(reply.task_list);
  // False sorts before true, so finished tasks come last here; a finished own row then moves
  // itself to the top in its initData.
  tasks.sortBy([](const auto& task) { return task->is_finish; });
  const auto rows = fillRows<OwnRow>(interiorList, tasks);
  if (!rows.empty()) showRewarInfo(rows.front());
  offerStarts(interiorList, linesInUse(interiorList) < maxMissionNum);
  showCounts(linesInUse(interiorList));
  interiorList->componentAbove<ScrollView>()->scrollToStart();
}

void InteriorWin::updateTasks(const recv_ref_build_task& push) {
  for (const Ref<proto_task_info>& task : present(push.task_list)) {
    if (task->task_type_id != kOwn && task->task_type_id != kGuild) continue;
    const auto rows = (task->task_type_id == kOwn ? interiorList : leagueTaskList)->componentsBelow<InteriorTaskRow>();
    const auto row = rows.find([&](const auto& each) { return each->dataVo->task_id == task->task_id; });
    if (!row) continue;
    // Just the progress is copied into the row's own record; its goods and rank stay, and initData
    // then restarts or stops the row's timer to match.
    row->dataVo->now_num = task->now_num;
    row->dataVo->is_finish = task->is_finish;
    row->initData(row->dataVo);
  }
}

void InteriorWin::showRewarInfo(OwnRow& row) {
  chooseRow(nowInteriorItem, row);
  if (row.dataVo->is_finish) row.node().setSiblingIndex(0);
  showReward(row.dataVo->goods_list);
  showCounts(linesInUse(interiorList));
}

void InteriorWin::showReward(const List<Ref<proto_goods_info>>& reward) {
  // Dashes first, so a kind missing from this reward does not keep the amount of the task chosen
  // before.
  for (const auto& [sort, path] : kRewardLabels) interiorTaskBox->setText(path, "-");
  bool hasExtra = false;
  for (const Ref<proto_goods_info>& goods : reward) {
    const auto* label = std::ranges::find(kRewardLabels, goods->goods_sort_id, &std::pair<int, const char*>::first);
    if (label == std::end(kRewardLabels)) {
      hasExtra = true;
    } else {
      interiorTaskBox->setText(label->second, IncClass::showGrouped(goods->num));
    }
  }
  interiorTaskBox->setActive("AnchorLeft/rewardBox/extraRewardImg", hasExtra);
}

// inUse is passed in because startTask counts a task that its row does not show yet. With 5 lines
// and 2 in use the label reads 3/5.
void InteriorWin::showCounts(int inUse) {
  interiorTaskBox->setText("AnchorRight/taskNumLab",
                           Inter(text::TasksHeld, concat(interiorList->childCount(), "/", maxTaskNum)));
  interiorTaskBox->setText("AnchorRight/missionNumLab",
                           Inter(text::CrewsFree, concat(maxMissionNum - inUse, "/", maxMissionNum)));
}

// The row itself changes only when the server's update comes.
void InteriorWin::startTask(OwnRow& row) {
  showRewarInfo(row);
  sendStart(row);
  // The task just sent is added by hand, since its row still counts as idle. With 3 lines and 2 in
  // use this makes 3, so the free count drops to 0/3 and the other idle rows lose their start
  // buttons.
  const int inUse = linesInUse(interiorList) + 1;
  showCounts(inUse);
  if (inUse >= maxMissionNum) offerStarts(interiorList, false, &row);
}

void InteriorWin::claimTask(OwnRow& row) {
  claimAndRemove(row);
  // The removed row may have been the chosen one, so the first remaining row takes its place. With
  // none left, refreshData resets the reward.
  if (interiorList->childCount() > 0) showRewarInfo(rowsOf<OwnRow>(interiorList).front());
  showCounts(linesInUse(interiorList));
  refreshData();
}

void InteriorWin::startTask(GuildRow& row) {
  sendStart(row);
  offerStarts(leagueTaskList, false, &row);
}

void InteriorWin::claimTask(GuildRow& row) {
  claimAndRemove(row);
  refreshData();
}

// From 2 the ticks show 2, then 1, then kNoTime; the last finds 0, stops the timer and asks for a
// new list.
void InteriorWin::timer() {
  setText("refreshTimeLab", Inter(text::NewTasksIn, refreshTime > 0 ? IncClass::secondToTime(refreshTime) : kNoTime));
  if (refreshTime-- > 0) return;
  cancelTimers();
  askForList();
}

void InteriorWin::refreshEarly() {
  if (Common::userVo->money < refreshNeedMoney) return IncClass::tipBuyRmbWin(refreshNeedMoney);
  IncClass::confirmWin(Inter(text::AskRefreshTasks, refreshNeedMoney),
                       {this, [this] { Net::send(send_ref_money_build_task{.task_type = nowTaskType}); }});
}

void InteriorWin::buyTasks() {
  if (buyTaskNeedMoney < 1) return IncClass::tipTextWin(text::NoMoreTasksToBuy);
  // The price is captured when the question is asked, so the check matches the figure the player
  // saw even if a new list changes buyTaskNeedMoney meanwhile. The money is compared at the
  // confirmation, as it may have changed by then.
  IncClass::confirmWin(Inter(text::AskBuyTasks, buyTaskNeedMoney),
                       {this, [price = buyTaskNeedMoney] {
                          if (Common::userVo->money < price) return IncClass::tipBuyRmbWin(price);
                          Net::send(send_buy_task_type{.task_type_id = kOwn});
                        }});
}

}  // namespace pelundo
