#pragma once

#include "app/view.h"
#include "support/ref.h"

namespace pelundo {

struct proto_task_info;

/// The HUD's line for the current main task. A tap claims a finished task, and leads to where any other is done.
class ItemMainTask final : public View {
 public:
  void initData(Ref<proto_task_info> task);
  /// Hides the line and forgets its task, until the next `initData`.
  void hideLine();

  void clickItem();
  void getReward();
  void gotoTask();

  /// Absent while there is no main task.
  Ref<proto_task_info> dataVo;

 private:
  void onCreate() override;
  void onStep() override;
  void tipProgress(const std::string& line);

  /// A task has been shown before.
  bool isTip = false;
  bool isFinished = false;
  /// The progress that was last tipped.
  int preNum = 0;
  /// The task and its count that the line showed last.
  int shownTaskId = 0;
  int shownNum = 0;
  /// Steps for which unfinished tasks have been shown.
  int timeNum = 0;
};

}  // namespace pelundo
