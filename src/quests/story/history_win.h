#pragma once

#include "app/view.h"
#include "app/window.h"
#include "config/table_row.h"
#include "support/ref.h"

namespace pelundo {

struct proto_world_task_info;
struct recv_get_world_task_list;
struct task_config;
struct task_history_story_config;

/// A chapter of the annals. Only the chapter after the last claimed one, and those before it, are open.
class ItemHistoryChapterBt final : public View {
 public:
  void initData(Ref<proto_world_task_info> chapter);
  void choose(bool isChoose);

  Ref<proto_world_task_info> dataVo;
  /// The highest claimed chapter.
  int nowChapter = 0;
  bool isLock = false;
  /// No task of the chapter is still under way.
  bool isFinish = false;
  RowRef<task_config> mainTaskConfigVo;
  RowRef<task_history_story_config> historyConfigVo;

 private:
  void onCreate() override;
  void clickChoose();
};

/// The annals: chapters of the galaxy's history, each with a story, two tasks and a reward that opens the next.
class HistoryWin final : public Window<HistoryWin> {
 public:
  void requestData(const ServerData& frame) override;
  void chooseHistoryItem(ItemHistoryChapterBt& item);

 private:
  void created() override;
  void started() override;
  void getHistoryList(const recv_get_world_task_list& reply);
  void showTasks(const proto_world_task_info& chapter);
  void showTaskTip();
  void getReward();

  Handle<Node> btList;
  Handle<ItemHistoryChapterBt> nowChapterItem;
};

}  // namespace pelundo
