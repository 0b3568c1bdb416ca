#pragma once

#include "app/rows.h"
#include "protocol/proto_task_info.h"

namespace pelundo {

/// A timed task, which counts itself up once it has been started.
class InteriorTaskRow : public BaseItem {
 public:
  virtual void initData(Ref<proto_task_info> task) = 0;

  /// It runs, or waits to be claimed.
  bool occupiesLine() const { return dataVo->now_num >= 1 || dataVo->is_finish; }
  void showStartBt(bool isShown) { startTaskBt->setActive(isShown); }

  Ref<proto_task_info> dataVo;

 protected:
  bool isRunning() const { return dataVo->now_num >= 1 && !dataVo->is_finish; }
  /// Draws the progress and the two buttons, and counts on while the task runs.
  void showProgress();

  Handle<Node> startTaskBt;
  Handle<Node> getRewardBt;
  Handle<Node> taskBarImg;
  Handle<Node> countDownNumLab;

 private:
  void drawProgress();
  void timer();
};

class ItemInteriorWinInteriorTaskList final : public InteriorTaskRow {
 public:
  void initData(Ref<proto_task_info> task) override;
  void choose(bool isChosen) { setActive("chooseImg", isChosen); }
};

class ItemInteriorWinLeagueTaskList final : public InteriorTaskRow {
 public:
  void initData(Ref<proto_task_info> task) override;
};

}  // namespace pelundo
