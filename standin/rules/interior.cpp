// Interior tasks, which run by the clock and pay when they are claimed.

#include "app/constants/goods.h"
#include "protocol/140_interior.h"
#include "standin/rules.h"
#include "tables/log_type_config.h"

namespace pelundo::standin {
namespace {

using Task = Ref<proto_task_info>;

constexpr int kOwn = 4;
constexpr int kGuild = 5;

/// When each running task was started.
struct Starts {
  std::map<int, int> byTaskId;
};

recv_get_build_task_list& listOf(Game& game, int type) {
  return game.kept<recv_get_build_task_list>(send_get_build_task_list{.task_type = type});
}

Task find(Game& game, int taskId) {
  const auto isIt = [taskId](const Task& task) { return task->task_id == taskId; };
  const Task own = listOf(game, kOwn).task_list.find(isIt);
  return own ? own : listOf(game, kGuild).task_list.find(isIt);
}

void sendList(Game& game, const send_get_build_task_list& request) {
  const auto& starts = game.state<Starts>().byTaskId;
  for (const Task& task : listOf(game, request.task_type).task_list) {
    if (!starts.contains(task->task_id)) continue;
    task->now_num = std::clamp(now() - starts.at(task->task_id), 1, task->need_num);
    task->is_finish = task->now_num == task->need_num;
  }
  game.send(listOf(game, request.task_type));
}

// A task that the stand-in does not hold, which a client may name after a list from elsewhere, does nothing.

void start(Game& game, const send_build_lib_begion_task& request) {
  const Task task = find(game, request.task_id);
  if (!task) return;
  game.state<Starts>().byTaskId[task->task_id] = now();
  task->now_num = 1;
  game.send(recv_build_lib_begion_task{});
  game.send(recv_ref_build_task{.task_list = {task}});
}

void claim(Game& game, const send_build_lib_receive_goods& request) {
  const Task task = find(game, request.task_id);
  if (!task) return;
  game.state<Starts>().byTaskId.erase(task->task_id);
  listOf(game, task->task_type_id).task_list.remove(task);
  game.player().gain(task->goods_list, log_type_config_lib::Task);
}

/// Brings back the player's own tasks that have been claimed.
void restock(Game& game, int price) {
  if (game.player().spend({{GoodsSort::Money, 0, price}}) != 0) return;
  for (const Task& task : game.namedList<proto_task_info>("@interior_tasks")) {
    if (!find(game, task->task_id)) listOf(game, kOwn).task_list.push_back(task);
  }
  sendList(game, {.task_type = kOwn});
}

void refresh(Game& game, const send_ref_money_build_task&) { restock(game, listOf(game, kOwn).need_money); }
void buy(Game& game, const send_buy_task_type&) { restock(game, listOf(game, kOwn).buy_task_need_money); }

const Rules kRules{sendList, start, claim, refresh, buy};

}  // namespace
}  // namespace pelundo::standin
