// The main tab's achievements and the daily tab: the lists of tasks, the activity points and their chests.

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/effects.h"
#include "app/goods_counts.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "protocol/105_tasks.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_task_active_info.h"
#include "protocol/proto_task_info.h"
#include "quests/tasks/task_rows.h"
#include "quests/tasks/task_win.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr std::string_view kRewardBox = "AnchorTop/dailyTaskBox/rewardBox";
constexpr float kBarSeconds = 0.3F;
/// The points that fill the bar.
constexpr float kFullActiveNum = 100;

bool isClaimable(const proto_task_info& task) { return task.is_finish && !task.is_receive; }

/// Claimable first, then those under way, then the claimed; the server's order within each.
/// Tasks that a list holds absent are left out, and so are the rewards that a task holds absent.
List<Ref<proto_task_info>> inShownOrder(const List<Ref<proto_task_info>>& listed) {
  auto tasks = present(listed);
  for (const auto& task : tasks) task->goods_list = present(task->goods_list);
  tasks.sortBy([](const auto& task) { return std::pair(!isClaimable(*task), task->is_finish); });
  return tasks;
}

std::string chestPath(int chest, std::string_view part = {}) {
  return part.empty() ? concat(kRewardBox, "/dailyGoodsBt", chest)
                      : concat(kRewardBox, "/dailyGoodsBt", chest, "/", part);
}

}  // namespace

int TaskWin::claimedActiveNum() const {
  int64_t sum = 0;
  for (const auto& row : rowsOf<ItemTaskWinDailyTaskList>(dailyTaskList)) {
    if (row->dataVo->is_receive) sum += row->dataVo->active_num;
  }
  return clampToInt(sum);
}

void TaskWin::getTaskList(const recv_task_list& reply) {
  allActiveNum = 0;
  achieveTaskList->destroyChildren();
  dailyTaskList->destroyChildren();
  SoundAction::PlayUISound(SoundName::OpenUI);

  const bool showsDaily = find(concat("AnchorTop/dailyTaskBox"))->active();
  const bool showsAchieve = find(concat("AnchorTop/mainTaskBox"))->active();
  int place = 0;
  for (const auto& task : inShownOrder(reply.task_list)) {
    ++place;
    if (task->task_type_id == TaskType::Daily && showsDaily) {
      addRow<ItemTaskWinDailyTaskList>(dailyTaskList, task)->node().setName(concat("ItemTaskWinDailyTaskList", place));
      allActiveNum = claimedActiveNum();
      showActiveNum(allActiveNum);
    } else if (task->task_type_id == TaskType::Achieve && showsAchieve) {
      addRow<ItemTaskWinAchieveTaskList>(achieveTaskList, task);
    }
  }

  // Each chest is the entry of its place in the list, and the last holds the big reward: a chest that the list holds
  // absent stays closed rather than handing its place to the chest after it.
  const auto& chests = reply.task_active_list;
  for (int index = 0; index < kChests && index < chests.size(); ++index) {
    const auto& chest = chests[index];
    const int number = index + 1;
    if (!chest) {
      isListed[index] = isAllow[index] = false;
      get<Button>(chestPath(number))->setEnabled(false);
      setActive(chestPath(number, "redPoint"), false);
      continue;
    }
    isListed[index] = true;
    needActiveNumArr[index] = chest->need_active;
    isAllow[index] = !chest->is_get && allActiveNum >= chest->need_active;
    get<Button>(chestPath(number))->setEnabled(isAllow[index]);
    setActive(chestPath(number, "redPoint"), isAllow[index]);
    setActive(chestPath(number, "pickImg"), chest->is_get);
    setText(chestPath(number, "needNum"), chest->need_active);
    const int gems = IncClass::getGoodsNum(chest->goods_list, GoodsSort::Money);
    setText(chestPath(number, "goodsNum"), number < kChests ? IncClass::showCount(gems) : IncClass::showCount(1));
  }
}

void TaskWin::refreshTask(const recv_ref_task& push) {
  SoundAction::PlayUISound(SoundName::OpenUI);
  for (const auto& task : inShownOrder(push.task_list)) {
    if (task->task_type_id == TaskType::Achieve) refreshAchieveTask(task);
    if (task->task_type_id == TaskType::Daily) refreshDailyTask(task);
  }
  showChests();
}

void TaskWin::refreshAchieveTask(const Ref<proto_task_info>& task) {
  auto row = rowsOf<ItemTaskWinAchieveTaskList>(achieveTaskList).find([&](const auto& each) {
    return each->dataVo->task_id == task->task_id;
  });
  if (row) return row->initData(task);
  row = addRow<ItemTaskWinAchieveTaskList>(achieveTaskList, task);
  if (isClaimable(*task)) row->node().setSiblingIndex(0);
}

void TaskWin::refreshDailyTask(const Ref<proto_task_info>& task) {
  const auto row = rowsOf<ItemTaskWinDailyTaskList>(dailyTaskList).find([&](const auto& each) {
    return each->dataVo->task_id == task->task_id;
  });
  if (!row) return;
  row->initData(task);
  if (task->is_finish && task->is_receive) row->node().setSiblingIndex(dailyTaskList->childCount());
  if (isClaimable(*task)) row->node().setSiblingIndex(0);

  // The points are those of the claimed rows, so a task pushed as claimed twice counts once.
  const int before = allActiveNum;
  allActiveNum = claimedActiveNum();
  if (allActiveNum != before) {
    IncClass::changeNumMovie(*get<Label>(concat(kRewardBox, "/activeBall/activeNum")), before, allActiveNum - before);
  } else {
    setText(concat(kRewardBox, "/activeBall/activeNum"), allActiveNum);
  }
  tween::fill(*get<Sprite>(concat(kRewardBox, "/activeBall/dailyPro")), allActiveNum / kFullActiveNum, kBarSeconds);
}

void TaskWin::showActiveNum(int shown) {
  setText(concat(kRewardBox, "/activeBall/activeNum"), shown);
  tween::fill(*get<Sprite>(concat(kRewardBox, "/activeBall/dailyPro")), shown / kFullActiveNum, kBarSeconds);
}

void TaskWin::showChests() {
  for (int index = 0; index < kChests; ++index) {
    const int number = index + 1;
    // A chest that the server never listed has no threshold to reach.
    isAllow[index] =
        isListed[index] && allActiveNum >= needActiveNumArr[index] && !find(chestPath(number, "pickImg"))->active();
    setActive(chestPath(number, "redPoint"), isAllow[index]);
    get<Button>(chestPath(number))->setEnabled(isAllow[index]);
  }
}

void TaskWin::getDailyReward(int chest) {
  const int index = chest - 1;
  if (!isAllow[index]) return;
  setActive(chestPath(chest, "redPoint"), false);
  Net::send(send_receive_active{.active_num = static_cast<int16_t>(needActiveNumArr[index])});
  get<Button>(chestPath(chest))->setEnabled(false);
  setActive(chestPath(chest, "pickImg"), true);
  isAllow[index] = false;
}

}  // namespace pelundo
