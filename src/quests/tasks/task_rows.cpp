/*
 * Fills and runs the rows of the task window's lists: achievements, daily tasks and policy tasks.
 * A row's initData stores its task through keep, then sets each button and label from the task's
 * flags, so it can run again on the same row when newer data comes. Taps go two ways: goTask leads
 * to the place of the task, and getReward sends the claim at once and changes the row before an
 * answer comes.
 */
#include "quests/tasks/task_rows.h"

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/goods.h"
#include "app/goods_counts.h"
#include "app/item_goods.h"
#include "app/names/quests.h"
#include "app/navigation.h"
#include "app/sound.h"
#include "app/state/navigation.h"
#include "app/task_title.h"
#include "app/window.h"
#include "protocol/105_tasks.h"
#include "protocol/191_policy.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_task_info.h"
#include "quests/tasks/task_win.h"
#include "tables/task_config.h"
#include "tables/task_sort_config.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

// A task with a need of 0 gives an empty bar instead of a division by zero. The casts keep the
// fraction: 3 of 4 gives 0.75, where whole numbers would give 0.
float shareDone(const proto_task_info& task) {
  return task.need_num > 0 ? static_cast<float>(task.now_num) / static_cast<float>(task.need_num) : 0.0F;
}

void closeTaskWin() {
  if (TaskWin::Instance) (*TaskWin::Instance).closeWin();
}

}  // namespace

// The task must not be null, as its id is read at once. The id is read through dataVo because the
// move has already emptied the parameter.
void TaskRow::keep(Ref<proto_task_info> task) {
  dataVo = std::move(task);
  taskConfigVo = task_config::GetObj(dataVo->task_id);
}

void TaskRow::goTask() const { IncClass::gotoTask(dataVo->task_sort_id, dataVo->tool_id, dataVo->task_id); }

std::string TaskRow::progress() const {
  return concat(IncClass::conversionResNum(dataVo->now_num), "/", IncClass::conversionResNum(dataVo->need_num));
}

// The handlers read dataVo when tapped, not when bound, so one binding serves whatever task
// initData stores later.
void ItemTaskWinAchieveTaskList::onCreate() {
  onClick("goBt", [this] {
    closeTaskWin();
    goTask();
  });
  onClick("rewardBt", [this] { getReward(); });
}

// At most one button shows: goBt while unfinished, rewardBt once finished and unclaimed, neither
// after the claim.
void ItemTaskWinAchieveTaskList::initData(Ref<proto_task_info> task) {
  keep(std::move(task));
  setActive("goBt", !dataVo->is_finish);
  setActive("rewardBt", dataVo->is_finish && !dataVo->is_receive);
  setText("taskDesLab", IncClass::getTaskTitle(dataVo, *taskConfigVo));
  setFill("progressBox/progressBar", shareDone(*dataVo));
  setText("progressBox/taskProgressLab", progress());
  setActive("goodsBox", !dataVo->goods_list.empty());
  for (const auto& goods : dataVo->goods_list) {
    setText("goodsBox/goodsNum", IncClass::showCount(IncClass::getGoodsVo(goods)->num));
    const auto icon = get("goodsBox/goodsIcon")->ensure<ItemGoods>();
    icon->initData(goods);
    icon->hideNum();
  }
  setSprite("rankImg", concat("T2_Rank", dataVo->rank));
}

// The row goes without waiting for an answer. If the server later pushes this task again,
// TaskWin::refreshAchieveTask finds no row for it and adds a new one.
void ItemTaskWinAchieveTaskList::getReward() {
  playButtonSound();
  Net::send(send_task_receive{.task_id = dataVo->task_id});
  node().destroy();
}

void ItemTaskWinDailyTaskList::onCreate() {
  onClick("goBt", [this] {
    goTask();
    closeTaskWin();
  });
  onClick("rewardBt", [this] { getReward(); });
}

void ItemTaskWinDailyTaskList::initData(Ref<proto_task_info> task) {
  keep(std::move(task));
  setActive("goBt", !dataVo->is_finish);
  setActive("rewardBt", dataVo->is_finish && !dataVo->is_receive);
  setActive("receivedTips", dataVo->is_receive);
  setActive("taskProgressLab", !dataVo->is_receive);
  setText("activeNum", dataVo->active_num);
  setText("taskDesLab", IncClass::getTaskTitle(dataVo, *taskConfigVo));
  setText("taskProgressLab", progress());
  setText("gameMoneyNumLab",
          IncClass::conversionResNum(IncClass::getGoodsNum(dataVo->goods_list, GoodsSort::GameMoney)));
  setText("metalNumLab", IncClass::conversionResNum(IncClass::getGoodsNum(dataVo->goods_list, GoodsSort::Metal)));
}

// Only the view changes here; dataVo->is_receive stays as it was. TaskWin::claimedActiveNum
// therefore leaves these points out until a push from the server marks the task as claimed.
void ItemTaskWinDailyTaskList::getReward() {
  playButtonSound();
  Net::send(send_task_receive{.task_id = dataVo->task_id});
  setActive("rewardBt", false);
  setActive("receivedTips", true);
}

void ItemTaskWinPolicyTaskList::onCreate() {
  onTap("rewardBt", [this] { getReward(); });
  onTap("goBt", [this] { gotoPolicyTask(); });
}

void ItemTaskWinPolicyTaskList::initData(Ref<proto_task_info> task, int stage, int policyType) {
  keep(std::move(task));
  stageNum = stage;
  type = policyType;
  // The sprite name ends in 1 once claimed: type 2 gives T3_Tips2_1, and T3_Tips2_0 before that.
  // The type has to be stored first.
  setSprite("iconImg", concat("T3_Tips", type, "_", dataVo->is_receive ? 1 : 0));
  setActive("rewardBt", dataVo->is_finish && !dataVo->is_receive);
  setActive("receivedTips", dataVo->is_receive);
  setActive("goBt", !dataVo->is_finish);
  setText("infoLab", IncClass::getTaskProgressTitle(dataVo, *taskConfigVo));
}

void ItemTaskWinPolicyTaskList::getReward() {
  Net::send(send_receive_task_policy{.task_id = dataVo->task_id});
  // The flag is set on the task that the window's stage also holds, so the refresh below counts
  // this claim when it decides on the stage's reward and the red points.
  dataVo->is_receive = true;
  initData(dataVo, stageNum, type);
  Windows::refresh(WinName::TaskWin);
}

void ItemTaskWinPolicyTaskList::gotoPolicyTask() {
  if (dataVo->task_sort_id == task_sort_config_lib::Task_SortRepair) {
    // The repairs still missing, 3 for a task at 2 of 5, are stored before goTask sets off. Other
    // kinds of task leave the earlier number in place.
    Common::taskNeedRepairRigNum = dataVo->need_num - dataVo->now_num;
  }
  goTask();
}

}  // namespace pelundo
