#pragma once

#include "app/view.h"
#include "app/window.h"

namespace pelundo {

struct proto_ancient_score_info;
struct proto_task_info;
struct recv_get_ancient_score_list;
struct recv_get_ancient_task_list;

/// One exploration task of the relic and how far it has come.
class ItemAncientRelicTaskWinExplorationTaskList final : public View {
 public:
  void initData(Ref<proto_task_info> task);

  Ref<proto_task_info> dataVo;
};

/// One score target of the relic, green and ticked once the player's score has reached it, with its rewards.
class ItemAncientRelicTaskWinCollectionTaskList final : public View {
 public:
  void initData(Ref<proto_ancient_score_info> target);

  Ref<proto_ancient_score_info> dataVo;
  int _codeNum = 0;  ///< The row's place in the list, from 1.
};

/// The relic's goals in two tabs: the exploration tasks, and the score targets against the player's score. Each
/// opening of a tab asks for its list again.
class AncientRelicTaskWin final : public Window<AncientRelicTaskWin> {
 public:
  AncientRelicTaskWin() { isCreatedAtMapSizeOne = true; }

  /// Shows one tab and asks for its list.
  void showBox(bool isExploration);
  void getTaskInfo(const recv_get_ancient_task_list& reply);
  void getScoreInfo(const recv_get_ancient_score_list& reply);

 private:
  void started() override;
};

}  // namespace pelundo
