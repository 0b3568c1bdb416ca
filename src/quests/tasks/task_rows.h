#pragma once

#include "app/view.h"
#include "config/table_row.h"
#include "support/ref.h"

namespace pelundo {

struct proto_task_info;
struct task_config;

/// Shows the task's wording, and leads to where it is done.
class TaskRow : public View {
 public:
  Ref<proto_task_info> dataVo;
  RowRef<task_config> taskConfigVo;

 protected:
  void keep(Ref<proto_task_info> task);
  void goTask() const;
  std::string progress() const;
};

/// An achievement: its rank, progress and reward. A claim removes it.
class ItemTaskWinAchieveTaskList final : public TaskRow {
 public:
  void initData(Ref<proto_task_info> task);

 private:
  void onCreate() override;
  void getReward();
};

/// A daily task and the activity points that it gives once claimed.
class ItemTaskWinDailyTaskList final : public TaskRow {
 public:
  void initData(Ref<proto_task_info> task);

 private:
  void onCreate() override;
  void getReward();
};

/// A task of a policy stage.
class ItemTaskWinPolicyTaskList final : public TaskRow {
 public:
  void initData(Ref<proto_task_info> task, int stageNum, int type);

  int stageNum = 0;
  int type = 0;

 private:
  void onCreate() override;
  void getReward();
  void gotoPolicyTask();
};

}  // namespace pelundo
