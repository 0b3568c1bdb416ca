/*
 * Sets up the task window, switches its tabs and hands server messages to the code of each tab.
 * Choosing a tab shows its box and asks the server for its list; the reply comes back through
 * requestData, which passes it on by message type. The main task is the exception: it is read from
 * the HUD's line and not asked for here. created has to run before started, since it finds the
 * lists and makes the objects that the replies and refreshes use.
 */
#include "quests/tasks/task_win.h"

#include "app/names/quests.h"
#include "app/sound.h"
#include "app/task_title.h"
#include "app/windows.h"
#include "hud/rows/item_main_task.h"
#include "hud/sys_win.h"
#include "protocol/105_tasks.h"
#include "protocol/179_day_tasks.h"
#include "protocol/191_policy.h"
#include "protocol/proto_policy_info.h"
#include "protocol/proto_task_info.h"
#include "quests/tasks/captain_days.h"
#include "texts/hud/hud.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

struct TabParts {
  std::string_view button;
  std::string_view box;
};

// The order must match the Tab enum, because an index here is cast to a Tab and back: index 2 is
// both the captain's entry and Tab::Captain.
constexpr TabParts kTabs[] = {
    {"AnchorTop/typeBox/typeList/mainTaskBt", "AnchorTop/mainTaskBox"},
    {"AnchorTop/typeBox/typeList/dailyTaskBt", "AnchorTop/dailyTaskBox"},
    {"AnchorTop/typeBox/typeList/captainTaskBt", "AnchorTop/captainTaskBox"},
    {"AnchorTop/typeBox/typeList/policyTaskBt", "AnchorTop/policyTaskBox"},
};

constexpr std::string_view kMainBox = "AnchorTop/mainTaskBox/mainBox";

/// The HUD's main-task line, when the ordinary HUD shows one.
Handle<ItemMainTask> mainTaskLine() {
  // The cast gives null both when no such window is found and when the one found is of another
  // class, so callers need just one check.
  auto* hud = dynamic_cast<SysWin*>(Windows::find(WinName::SysWin));
  return hud ? hud->mainTaskItem : nullptr;
}

}  // namespace

void TaskWin::created() {
  achieveTaskList = get("AnchorTop/mainTaskBox/achieveBox/achieveTaskBox/achieveTaskGridBox/achieveTaskList");
  dailyTaskList = get("AnchorTop/dailyTaskBox/dailyTaskListBox/dailyTaskGridBox/dailyTaskList");
  policyTaskList = get("AnchorTop/policyTaskBox/policyBox/policyTaskListBox/policyTaskListGridBox/policyTaskList");
  captainDays = get("AnchorTop/captainTaskBox")->attach<CaptainDays>(CaptainDays::kTaskWin);
  // An empty stage stands in until the first policy reply, as refreshPolicy reads nowPolicyVo
  // without a null check.
  nowPolicyVo = makeRef<proto_policy_info>();
}

void TaskWin::started() {
  for (int index = 0; index < 4; ++index) {
    onClick(kTabs[index].button, [this, index] {
      playButtonSound();
      chooseTab(static_cast<Tab>(index));
    });
  }
  // The line is looked up at each tap instead of being kept, so the tap reaches the HUD of that
  // moment. Both buttons call the same clickItem, and without a line they do nothing.
  const auto mainTaskTap = [] {
    if (const auto line = mainTaskLine()) line->clickItem();
  };
  onClick(concat(kMainBox, "/goBt"), mainTaskTap);
  onClick(concat(kMainBox, "/rewardBt"), mainTaskTap);
  // Chests count from 1 to match their node names; getDailyReward turns the number into an array
  // index. The red points stay off until a task list says which chests can be opened.
  for (int chest = 1; chest <= kChests; ++chest) {
    onClick(concat("AnchorTop/dailyTaskBox/rewardBox/dailyGoodsBt", chest), [this, chest] { getDailyReward(chest); });
    setActive(concat("AnchorTop/dailyTaskBox/rewardBox/dailyGoodsBt", chest, "/redPoint"), false);
  }
  bindPolicyTab();
  setFill("AnchorTop/dailyTaskBox/rewardBox/activeBall/dailyPro", 0);
  // Comes last because it sends the first request, when the buttons and starting state are already
  // in place.
  chooseTab(Tab::Main);
}

// Achievements live on the main tab, so type 1 opens Tab::Main, while TaskType::Main, which is 3,
// is ignored.
void TaskWin::chooseTaskType(int typeId) {
  if (typeId != TaskType::Achieve && typeId != TaskType::Daily) return;
  playButtonSound();
  chooseTab(typeId == TaskType::Achieve ? Tab::Main : Tab::Daily);
}

// The tab and its boxes change before the request goes out, because replies are judged by them.
// getTaskList adds rows only to a box that is active, so a daily reply that arrives after a switch
// to the main tab adds none. Choosing the same tab again asks for its list again.
void TaskWin::chooseTab(Tab tab) {
  nowTab = tab;
  for (int index = 0; index < 4; ++index) {
    setOn(kTabs[index].button, static_cast<Tab>(index) == tab);
    setActive(kTabs[index].box, static_cast<Tab>(index) == tab);
  }
  switch (tab) {
    case Tab::Main: Net::send(send_task_list{.task_type_id = TaskType::Achieve}); break;
    case Tab::Daily: Net::send(send_task_list{.task_type_id = TaskType::Daily}); break;
    case Tab::Policy: Net::send(send_get_policy_task_list{}); break;
    case Tab::Captain: Net::send(send_get_task_day_type_list{}); break;
  }
}

// The main task is redrawn whichever tab shows. The policy tab is redrawn only while chosen, and
// choosing it later asks for a new list anyway.
void TaskWin::refreshData() {
  BaseUI::refreshData();
  showMainTask();
  if (nowTab == Tab::Policy) refreshPolicy();
}

// Without a task, both buttons and the progress box are hidden and the label says so; the return
// keeps the code below from reading a null task.
void TaskWin::showMainTask() {
  const Handle<ItemMainTask> line = mainTaskLine();
  const Ref<proto_task_info> task = line ? line->dataVo : nullptr;
  setActive(concat(kMainBox, "/rewardBt"), task && task->is_finish);
  setActive(concat(kMainBox, "/goBt"), task && !task->is_finish);
  setActive(concat(kMainBox, "/progressBox"), static_cast<bool>(task));
  if (!task) {
    setText(concat(kMainBox, "/taskDesLab"), Inter(text::NoTasks));
    return;
  }
  setText(concat(kMainBox, "/taskDesLab"), IncClass::getTaskTitle(task));
  const float done = task->need_num > 0 ? static_cast<float>(task->now_num) / static_cast<float>(task->need_num) : 0;
  setFill(concat(kMainBox, "/progressBox/progressBar"), done);
  setText(concat(kMainBox, "/progressBox/taskProgressLab"), concat(task->now_num, "/", task->need_num));
}

/// The captain assessment shares the captain tab's replies. An assessment window that is open takes them too, since
/// it may be the one that asked; the tab takes them only while it shows, as its days are made when it first shows.
bool TaskWin::passesToAssessment(const ServerData& frame) {
  const MessageId id = frame.HeadData;
  const bool isCaptains = id == recv_get_task_day_type_list::kId || id == recv_receive_task_day::kId ||
                          id == recv_receive_task_day_type::kId;
  if (!isCaptains) return false;
  if (WindowBase* assessment = Windows::find(WinName::CaptainAssessmentWin)) assessment->requestData(frame);
  // True ends the handling in requestData. With the captain tab chosen it is false, so an open
  // assessment window and this tab both take the message.
  return nowTab != Tab::Captain;
}

// The type of each handler's parameter picks the message it takes. The reply to a chest claim only
// has its result checked, since getDailyReward has already marked the chest as taken.
void TaskWin::requestData(const ServerData& frame) {
  if (passesToAssessment(frame)) return;
  handle(
      frame, [this](const recv_task_list& reply) { getTaskList(reply); },
      [this](const recv_ref_task& push) { refreshTask(push); },
      [](const recv_receive_active& reply) { IncClass::getBackResult(reply.result); },
      [this](Ref<recv_get_task_day_type_list> reply) { captainDays->getCaptainDayInfo(reply); },
      [this](const recv_receive_task_day& reply) { captainDays->rewardCaptainTaskBack(reply); },
      [this](const recv_receive_task_day_type& reply) { captainDays->rewardCaptainDayBack(reply); },
      [this](const recv_get_policy_task_list& reply) { getPolicyTaskList(reply); },
      [this](const recv_receive_policy& reply) { getPolicyRewardBack(reply); });
}

}  // namespace pelundo
