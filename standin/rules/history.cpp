// The annals: a chapter's reward once its tasks are done, which opens the chapter after it.

#include "protocol/169_history.h"
#include "standin/rules.h"
#include "standin/rules/main_tasks.h"
#include "tables/log_type_config.h"
#include "texts/results/general.h"

namespace pelundo::standin {
namespace {

void claimChapter(Game& game, const send_receive_world_task& request) {
  auto& chapters = game.kept<recv_get_world_task_list>().world_task_list;
  int lastClaimed = 0;
  for (const auto& each : chapters)
    lastClaimed = each->is_receive ? std::max(lastClaimed, int{each->chapter}) : lastClaimed;
  const auto chapter =
      chapters.find([&](const auto& each) { return each->history_story_id == request.history_story_id; });
  int result = 0;
  if (!chapter || chapter->chapter > lastClaimed + 1) {
    result = text::DayNotOpen;
  } else if (chapter->is_receive) {
    result = text::TaskAlreadyClaimed;
  } else if (chapter->task_list.any([](const auto& task) { return !task->is_finish; })) {
    result = text::TaskNotFinished;
  }
  if (result == 0) {
    chapter->is_receive = true;
    for (const auto& task : chapter->task_list) task->is_receive = true;
    game.player().gain(chapter->goods_list, log_type_config_lib::receive_world_task);
  }
  game.send(recv_receive_world_task{.result = result});
}

/// A chapter's tasks that count what the player holds count it as the list goes out.
void listChapters(Game& game, const send_get_world_task_list&) {
  auto& list = game.kept<recv_get_world_task_list>();
  for (const auto& chapter : list.world_task_list) {
    for (const auto& task : chapter->task_list) countFromPlayer(game, *task);
  }
  game.send(list);
}

const Rules kRules{claimChapter, listChapters};

}  // namespace
}  // namespace pelundo::standin
