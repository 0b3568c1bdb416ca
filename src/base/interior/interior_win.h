#pragma once

#include "app/window.h"
#include "base/interior/interior_rows.h"
#include "protocol/140_interior.h"

namespace pelundo {

/// Timed tasks that pay when they are done: the player's own, several at a time, and the guild's, one at a time.
class InteriorWin final : public Window<InteriorWin> {
 public:
  using OwnRow = ItemInteriorWinInteriorTaskList;
  using GuildRow = ItemInteriorWinLeagueTaskList;

  void refreshData() override;
  void showRewarInfo(OwnRow& row);
  void startTask(OwnRow& row);
  void claimTask(OwnRow& row);
  void startTask(GuildRow& row);
  void claimTask(GuildRow& row);

 private:
  void created() override;
  void started() override;
  void requestData(const ServerData& frame) override;

  void chooseType(int taskType);
  void askForList() const;
  void showList(const recv_get_build_task_list& reply);
  void showOwnTasks(const recv_get_build_task_list& reply);
  void updateTasks(const recv_ref_build_task& push);
  void showReward(const List<Ref<proto_goods_info>>& reward);
  void showCounts(int linesInUse);
  void timer();
  void refreshEarly();
  void buyTasks();

  Handle<View> interiorTaskBox;
  Handle<Node> leagueTaskBox;
  Handle<Node> interiorList;
  Handle<Node> leagueTaskList;
  Handle<OwnRow> nowInteriorItem;
  int nowTaskType = 0;
  int maxTaskNum = 0;
  int maxMissionNum = 0;  ///< How many of the player's own tasks may run at once.
  int refreshNeedMoney = 0;
  int buyTaskNeedMoney = 0;
  int refreshTime = 0;
};

}  // namespace pelundo
