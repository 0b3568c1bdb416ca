#pragma once

#include <set>

#include "app/rows.h"
#include "app/window.h"
#include "protocol/162_guild_competition.h"
#include "tables/task_config.h"

namespace pelundo {

class ItemLeagueCompetitionWinTaskList;

/// The guild contest: its phase and countdowns, the tasks on offer and the one taken, the scores, the members'
/// ranking, the reward tiers and, once it is over, the goods to collect.
class LeagueCompetitionWin final : public Window<LeagueCompetitionWin> {
 public:
  void requestData(const ServerData& frame) override;

  void showTaskInfo(ItemLeagueCompetitionWinTaskList& row);

 private:
  void created() override;
  void started() override;
  void destroyed() override;

  void showBox(std::string_view button);
  void hideBoxes();
  void getLeagueTaskList(const recv_get_user_guild_task_list& reply);
  void startCountdowns(const recv_get_user_guild_task_list& reply);
  void showScores(const recv_get_user_guild_task_list& reply);
  void showTasks(const List<Ref<proto_task_info>>& tasks);
  void showTakenTask();
  void getLeagueTaskRewardList(const recv_get_guild_task_reward& reply);
  void refreshTaskList(const recv_ref_user_guild_task_list& push);
  void getRankList(const recv_get_user_score_list& reply);
  void getAllowGetRewardList(const recv_get_guild_task_end_goods_list& push);
  void setTabsEnabled(bool isEnabled);

  void nowTimer();
  void coolTimer();
  void nextTimer();
  void taskTimer();
  /// Asks for the event's state when a countdown runs out.
  void askState();

  void sendRecieveTask();
  void sendGiveUpTask();
  void sendRewardScore();
  void collectScore();
  void gotoTask();

  int _nowTimeNum = 0;
  int _nowCoolTimeNum = 0;
  int _nextTimeNum = 0;
  int _nextNeedTimeNum = 0;
  Handle<ItemLeagueCompetitionWinTaskList> _nowTaskItem;
  Handle<ItemLeagueCompetitionWinTaskList> _nowChooseTaskItem;
  /// The tasks whose score has been asked for: a task whose time is up is collected once, not at every redraw.
  std::set<int> collected;
};

/// A task on offer, or the one taken.
class ItemLeagueCompetitionWinTaskList final : public View {
 public:
  void initData(Ref<proto_task_info> task);

  Ref<proto_task_info> dataVo;
  RowRef<task_config> taskConfigVo;
};

/// A member's score.
class ItemLeagueCompetitionWinRankList final : public View {
 public:
  void initData(Ref<proto_guild_task_user_score_info> entry);
};

/// A reward tier of the guild's score.
class ItemLeagueCompetitionWinRewardList final : public View {
 public:
  void initData(Ref<proto_guild_task_reward_info> tier, int guildScore, int position);
};

/// The badge of a guild score: "BoxIcon" with a number that grows by the thousand.
std::string rewardBoxSprite(int guildScore);

}  // namespace pelundo
