/*
 * Shows the current main task as one tappable HUD line and tips its progress. `initData` takes
 * each update, compares it with the task and count shown last, and then remembers the new ones. A
 * tap runs `clickItem`, which claims a finished task through `getReward` and otherwise leads on
 * through `gotoTask`. `onStep` flashes the line now and then for players with little experience.
 */
#include "hud/rows/item_main_task.h"

#include "app/constants/map.h"
#include "app/constants/pictures.h"
#include "app/effects.h"
#include "app/hints.h"
#include "app/navigation.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/task_title.h"
#include "app/tips.h"
#include "app/window.h"
#include "protocol/105_tasks.h"
#include "protocol/proto_user_info.h"
#include "tables/map_area_config.h"
#include "tables/task_sort_config.h"
#include "texts/hud/hud.h"

namespace pelundo {
namespace {

/// Progress is tipped each time it has grown by one of this many parts.
constexpr int64_t kTippedParts = 10;
constexpr int kFlashEverySteps = 600;
constexpr float kFlashSeconds = 2;
constexpr int kMaxFlashExp = 19999;
constexpr float kClaimEffectSeconds = 2;

bool isInTutorial() { return Common::userVo->new_step != 0 || Common::userVo->new_step_sortid != 0; }

bool livesInStartingArea() {
  return map_area_config::GetObj(Common::userVo->my_area_id)->Area_Sort == AreaSort::NewGuide;
}

}  // namespace

void ItemMainTask::onCreate() {
  onClick(node(), [this] { clickItem(); });
}

// What was shown last is kept, so the same task coming back with the same count gives no tip.
void ItemMainTask::hideLine() {
  dataVo = nullptr;
  node().parent()->setActive(false);
  setText("", Inter(text::NoTasks));
}

void ItemMainTask::initData(Ref<proto_task_info> task) {
  dataVo = task;
  node().parent()->setActive(true);
  setActive("finishImg", task->is_finish);
  // `gotoTask` reads `dataVo`, so the new task has to be stored before this call.
  if (!task->is_finish && task->task_sort_id == task_sort_config_lib::Task_SortUpdate_Name) gotoTask();
  // A flash begun by `onStep` may still be due to end. Left running, its timer would hide the
  // effect that the next line turns on.
  cancelTimers();
  setActive("effImg", task->is_finish || (livesInStartingArea() && !isInTutorial()));

  const std::string line = IncClass::getTaskProgressTitle(task);
  // The HUD asks for the task again on each arrival and reconnection: the same count again is no progress to tip.
  const bool hasMoved = task->task_id != shownTaskId || task->now_num != shownNum;
  if (isTip && !isFinished && hasMoved) tipProgress(line);
  setText("", line);
  isTip = true;
  isFinished = task->is_finish;
  shownTaskId = task->task_id;
  shownNum = task->now_num;
}

void ItemMainTask::tipProgress(const std::string& line) {
  // Small gains add up, because `preNum` moves only when a tip is shown. With 50 needed and 10
  // last tipped, a count of 14 stays silent (4 * 10 < 50) and 15 is tipped. The 64-bit type keeps
  // the product from overflowing.
  const int64_t gained = int64_t{dataVo->now_num} - preNum;
  if (gained <= 0 || gained * kTippedParts < dataVo->need_num) return;
  IncClass::tipTextWin(line);
  preNum = dataVo->now_num;
}

void ItemMainTask::onStep() {
  if (!dataVo || dataVo->is_finish) return;
  // The first flash falls on step 1200, since 600 itself is not above the limit; the next is on
  // 1800.
  const bool isDue = ++timeNum > kFlashEverySteps && timeNum % kFlashEverySteps == 0;
  if (!isDue || Common::userVo->exp > kMaxFlashExp || isInTutorial()) return;
  setActive("effImg", true);
  after(kFlashSeconds, [this] { setActive("effImg", false); });
}

void ItemMainTask::clickItem() {
  if (!dataVo) return;
  if (dataVo->is_finish) return getReward();
  gotoTask();
}

void ItemMainTask::getReward() {
  playButtonSound();
  IncClass::loadParticleMovie(MovieName::TaskFinishEffect, SoundName::TaskFinishSound, 1, kClaimEffectSeconds);
  Net::send(send_task_receive{.task_id = dataVo->task_id});
  // The next task's progress is measured from zero again.
  preNum = 0;
}

void ItemMainTask::gotoTask() {
  IncClass::setFalseAllTip();
  if (dataVo->task_sort_id == task_sort_config_lib::Task_SortRepair) {
    // What is still to be done: 5 needed and 2 done gives 3.
    Common::taskNeedRepairRigNum = dataVo->need_num - dataVo->now_num;
  } else if (dataVo->task_sort_id == task_sort_config_lib::Task_SortUpRigRank) {
    Common::autoOpenUpRigRank = dataVo->need_num + 1;
  }
  IncClass::gotoTask(dataVo->task_sort_id, dataVo->tool_id, dataVo->task_id);
}

}  // namespace pelundo
