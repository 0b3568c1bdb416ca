// Tasks that move on: the main chain, achievements and daily tasks with their chests, the captain's seven days and
// the policy stages.

#include "app/constants/goods.h"
#include "protocol/105_tasks.h"
#include "protocol/131_hud.h"
#include "protocol/179_day_tasks.h"
#include "protocol/191_policy.h"
#include "standin/base/base.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "standin/rules/main_tasks.h"
#include "standin/rules/science_tasks.h"
#include "tables/log_type_config.h"
#include "tables/task_config.h"
#include "texts/results/general.h"

namespace pelundo::standin {
namespace {

using Task = Ref<proto_task_info>;

// The first two are the keys under which listOf keeps its lists; the main type is matched against
// the table's Task_TypeId and written into each new main task.
constexpr int kAchieve = 1;
constexpr int kDaily = 2;
constexpr int kMain = 3;
constexpr int kLastDay = 7;
/// A task of this sort asks for a building (its tool) of a level (its need).
constexpr int kRaiseBuilding = 1;
/// Achievements of these sorts count what the player holds now: the fire power that the HUD shows, and the captains
/// of the captains' window.
constexpr int kReachPower = 53;
constexpr int kRecruitCaptains = 21;
/// A new main task is done after this long, as if the player had played on.
constexpr double kMainTaskSeconds = 45;

recv_task_navigate_list& mainTasks(Game& game) { return game.kept<recv_task_navigate_list>(); }
// The type in the request picks the kept list, so achievements and daily tasks stay apart. Callers
// get a reference, and what they change in it is what a later send shows.
recv_task_list& listOf(Game& game, int type) {
  return game.kept<recv_task_list>(send_task_list{.task_type_id = static_cast<int8_t>(type)});
}

// Only claimed daily tasks count, not those merely finished: with 10 and 15 points claimed and a
// finished task of 20 unclaimed, the sum is 25.
int claimedPoints(Game& game) {
  int points = 0;
  for (const Task& task : listOf(game, kDaily).task_list) points += task->is_receive ? task->active_num : 0;
  return points;
}

/// What the table gives for a task.
List<Ref<proto_goods_info>> rewardOf(int taskId) {
  const auto row = task_config::GetObj(taskId);
  List<Ref<proto_goods_info>> goods;
  // Amounts of zero are left out, so a task whose row gives none of the three yields an empty
  // list.
  if (row->GameMoney > 0) goods.push_back(makeGoods(GoodsSort::GameMoney, 0, row->GameMoney));
  if (row->Metal > 0) goods.push_back(makeGoods(GoodsSort::Metal, 0, row->Metal));
  if (row->Money > 0) goods.push_back(makeGoods(GoodsSort::Money, 0, row->Money));
  return goods;
}

bool countsTheBase(const proto_task_info& task) { return task.task_sort_id == kRaiseBuilding; }

/// The highest level of the task's building that the base holds, up to what the task needs.
void countFromBase(Game& game, proto_task_info& task) {
  // Levels are not added up. With buildings of levels 3 and 5 and a need of 4, the level is 5, the
  // task shows 4 and is finished; with no such building it shows 0.
  int level = 0;
  for (const auto& building : game.state<Base>().buildings) {
    if (building->build_id == task.tool_id) level = std::max(level, building->lv);
  }
  task.now_num = std::min(level, task.need_num);
  task.is_finish = level >= task.need_num;
}

void listTasks(Game& game, const send_task_list& request) {
  recv_task_list& list = listOf(game, request.task_type_id);
  if (request.task_type_id == kAchieve) {
    // Achievements are counted only when the list is asked for, so this has to come before the
    // send.
    for (const Task& task : list.task_list) countFromPlayer(game, *task);
  }
  game.send(list);
}

// A building task is counted at once and gets no timer, so it finishes only through the base. Any
// other task is finished by the clock.
void finishSoon(Game& game, const Task& task) {
  if (countsTheBase(*task)) return countFromBase(game, *task);
  // The job holds its own Ref, so it finishes this very task even if the chain has been refilled
  // by then, and it pushes the chain itself because no request is waiting for it.
  game.jobs.after(kMainTaskSeconds, [&game, task] {
    task->now_num = task->need_num;
    task->is_finish = true;
    game.send(mainTasks(game));
  });
}

/// The main task after this one, or none.
Task nextMainTask(int taskId) {
  // Ids may have gaps and other types between them: after main task 12, with a daily 13 and a main
  // 15, the main 15 is taken.
  const auto row = task_config::findFirst(
      [taskId](const task_config& each) { return each.Task_TypeId == kMain && each.Id > taskId; });
  if (!row) return nullptr;
  // A need of 0 is raised to 1, or a building task would count as finished with no building at
  // all, since level 0 would meet it. The goods list stays empty, which sends claimMain to the
  // table for the reward.
  return makeRef(proto_task_info{.tool_id = row->Tool,
                                 .need_num = std::max(row->NeedNum, 1),
                                 .task_id = row->Id,
                                 .task_sort_id = static_cast<int16_t>(row->Task_SortId),
                                 .task_type_id = kMain,
                                 .rank = static_cast<int8_t>(row->Rank)});
}

/// Whether the task that the player began with has been set to finish.
struct MainChain {
  bool isStarted = false;
};

void sendMainTask(Game& game, const send_task_navigate_list&) {
  auto& chain = game.state<MainChain>();
  // The exchange returns the old flag, so this is true for the first request alone. Later requests
  // neither replace the chain nor set a second timer for the same task.
  const bool isFirst = !std::exchange(chain.isStarted, true);
  // A commander in the tutorial begins the chain at the new base's first level.
  if (isFirst && game.player().user.new_step > 0) {
    // The list is replaced before the loop below, so that the new tasks are the ones counted or
    // timed.
    mainTasks(game).task_list = game.namedList<proto_task_info>("@newMainTasks");
  }
  for (const Task& task : mainTasks(game).task_list) {
    if (countsTheBase(*task)) {
      // Building tasks are counted again with every request, not just the first, as the base may
      // have grown since.
      countFromBase(game, *task);
    } else if (isFirst && !task->is_finish) {
      finishSoon(game, task);
    }
  }
  game.send(mainTasks(game));
}

// The caller must pass a Ref of its own, not the chain's element: the chain is cleared below while
// the task's id is still needed to find the next one.
void claimMain(Game& game, const Task& task) {
  task->is_receive = true;
  game.player().gain(task->goods_list.empty() ? rewardOf(task->task_id) : task->goods_list, log_type_config_lib::Task);
  game.send(recv_ref_task{.task_list = {task}});
  auto& chain = mainTasks(game).task_list;
  chain.clear();
  if (const Task next = nextMainTask(task->task_id)) {
    chain.push_back(next);
    // This runs before the send, so a building task that the base already meets arrives finished.
    // At the end of the table the chain is sent empty.
    finishSoon(game, next);
  }
  game.send(mainTasks(game));
}

void claim(Game& game, const send_task_receive& request) {
  unlockSciencesOf(game, request.task_id);
  auto& special = game.player().user.special_task_list;
  // Special tasks are looked up first and end the search, finished or not. A claimed one is
  // removed from the list, which is what prevents a second claim.
  if (const Task task = special.find([&](const Task& each) { return each->task_id == request.task_id; })) {
    if (!task->is_finish) return;
    game.player().gain(task->goods_list, log_type_config_lib::Task);
    special.remove(task);
    return;
  }
  const auto matches = [&](const Task& task) { return task->task_id == request.task_id; };
  if (const Task task = mainTasks(game).task_list.find(matches); task && task->is_finish && !task->is_receive) {
    return claimMain(game, task);
  }
  for (const int type : {kAchieve, kDaily}) {
    const Task task = listOf(game, type).task_list.find(matches);
    // A task that is missing, unfinished or already claimed is passed over without a reply.
    if (!task || !task->is_finish || task->is_receive) continue;
    task->is_receive = true;
    game.player().gain(task->goods_list, log_type_config_lib::Task);
    game.send(recv_ref_task{.task_list = {task}});
  }
}

void openChest(Game& game, const send_receive_active& request) {
  auto& chests = listOf(game, kDaily).task_active_list;
  // A chest has no id here: the points it needs identify it.
  const auto chest = chests.find([&](const auto& each) { return each->need_active == request.active_num; });
  if (!chest) return game.send(recv_receive_active{.result = text::NotEnoughActivity});
  if (chest->is_get) return game.send(recv_receive_active{.result = text::TaskAlreadyClaimed});
  // Opening a chest uses up no points. With 60 claimed, the chests for 20, 40 and 60 can each be
  // opened once.
  if (claimedPoints(game) < chest->need_active)
    return game.send(recv_receive_active{.result = text::NotEnoughActivity});
  chest->is_get = true;
  game.player().gain(chest->goods_list, log_type_config_lib::ReceiveActive);
  game.send(recv_receive_active{});
}

// The captain's seven days.

recv_get_task_day_type_list& days(Game& game) { return game.kept<recv_get_task_day_type_list>(); }

Ref<proto_task_day_type_info> dayOf(Game& game, int dayNum) {
  return days(game).task_day_type_list.find([dayNum](const auto& day) { return day->day_num == dayNum; });
}

// Returns 0 when the task may be claimed. The null checks come first because the later lines read
// both the day and the task; an unknown task gets the same answer as a closed day.
int refusalOfTask(Game& game, const Ref<proto_task_day_type_info>& day, const Task& task) {
  if (!day || !task || day->day_num > days(game).max_day_num) return text::DayNotOpen;
  if (task->is_receive) return text::TaskAlreadyClaimed;
  return task->is_finish ? 0 : text::TaskNotFinished;
}

void claimDayTask(Game& game, const send_receive_task_day& request) {
  const auto day = dayOf(game, request.day_num);
  // Without a day there is no list to search, so the task is null and refusalOfTask turns it down.
  const Task task =
      day ? day->task_list.find([&](const Task& each) { return each->task_id == request.task_id; }) : nullptr;
  const int result = refusalOfTask(game, day, task);
  if (result == 0) {
    task->is_receive = true;
    game.player().gain(task->goods_list, log_type_config_lib::Task);
  }
  game.send(recv_receive_task_day{.task_id = request.task_id, .day_num = request.day_num, .result = result});
}

void claimDay(Game& game, const send_receive_task_day_type& request) {
  auto& list = days(game);
  const auto day = dayOf(game, request.day_num);
  int result = 0;
  if (!day || day->day_num > list.max_day_num) {
    result = text::DayNotOpen;
  } else if (day->is_receive) {
    // The day has its own claimed flag, apart from those of its tasks.
    result = text::TaskAlreadyClaimed;
  } else if (day->task_list.any([](const Task& task) { return !task->is_receive; })) {
    // Each task must have been claimed, not just finished, before the day's own goods are given.
    result = text::TaskNotFinished;
  }
  if (result == 0) {
    day->is_receive = true;
    game.player().gain(day->goods_list, log_type_config_lib::Task);
    // Each ship claimed brings the next day, one at a time.
    list.max_day_num = std::min(list.max_day_num + 1, kLastDay);
  }
  // Sent for refusals too; the highest open day is read after the raise, so a successful claim
  // already reports the new one.
  game.send(recv_receive_task_day_type{.day_num = request.day_num, .max_day_num = list.max_day_num, .result = result});
}

// The policy stages.

List<Ref<proto_policy_info>>& policies(Game& game) { return game.kept<recv_get_policy_task_list>().policy_list; }

void claimPolicyTask(Game& game, const send_receive_task_policy& request) {
  for (const auto& stage : policies(game)) {
    const Task task = stage->task_list.find([&](const Task& each) { return each->task_id == request.task_id; });
    // The search goes on through the other stages, and a task that cannot be claimed is skipped
    // without a reply.
    if (!task || !task->is_finish || task->is_receive) continue;
    task->is_receive = true;
    game.player().gain(task->goods_list, log_type_config_lib::receive_policy);
  }
}

void claimStage(Game& game, const send_receive_policy& request) {
  auto& list = policies(game);
  const auto stage =
      list.find([&](const auto& each) { return each->type == request.type && each->stage_num == request.stage_num; });
  // The empty list marks a kind that is complete. Without this check it would pass the test below,
  // as no task in it is unclaimed, and could be claimed again and again.
  if (!stage || stage->task_list.empty()) return game.send(recv_receive_policy{.result = text::TaskNotFinished});
  if (stage->task_list.any([](const Task& task) { return !task->is_receive; })) {
    return game.send(recv_receive_policy{.result = text::TaskNotFinished});
  }
  game.player().gain(stage->goods_list, log_type_config_lib::receive_policy);
  const auto stages = game.namedList<proto_policy_info>("@policy_stages");
  // Looks for the same kind with the number one higher: after stage 2 of a type comes its stage 3.
  auto next = stages.find(
      [&](const auto& each) { return each->type == request.type && each->stage_num == request.stage_num + 1; });
  // After the last stage the kind stays, with no tasks: it is complete.
  if (!next) next = makeRef(proto_policy_info{.type = request.type, .stage_num = request.stage_num + 1});
  // A stage carries no claimed flag that is checked here; taking it off the list is what stops a
  // second claim, which then finds no stage and is refused.
  list.remove(stage);
  list.push_back(next);
  game.send(recv_receive_policy{.policy_info = next});
}

const Rules kRules{sendMainTask, listTasks, claim, openChest, claimDayTask, claimDay, claimPolicyTask, claimStage};

}  // namespace

void countFromPlayer(Game& game, proto_task_info& task) {
  const Player& player = game.player();
  int held = 0;
  if (task.task_sort_id == kReachPower) {
    held = player.user.fire_power;
  } else if (task.task_sort_id == kRecruitCaptains) {
    held = static_cast<int>(player.captains.size());
  } else {
    return;
  }
  // A claimed task keeps what it showed when it was claimed. Power is shown as it stands, a count up to its need.
  if (task.is_receive) return;
  // With a power of 5200 against a need of 5000 the task shows 5200; with 12 captains against a
  // need of 10 it shows 10. Both are finished.
  task.now_num = task.task_sort_id == kReachPower ? held : std::min(held, task.need_num);
  task.is_finish = held >= task.need_num;
}

// Call this after the base's buildings have changed, since it reads their present levels. If the
// chain holds no building task, nothing is counted or sent.
void recountMainTasks(Game& game) {
  auto& chain = mainTasks(game).task_list;
  if (!chain.any([](const Task& task) { return countsTheBase(*task); })) return;
  for (const Task& task : chain) {
    if (countsTheBase(*task)) countFromBase(game, *task);
  }
  game.send(mainTasks(game));
}
}  // namespace pelundo::standin
