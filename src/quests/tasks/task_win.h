#pragma once

#include <array>

#include "app/window.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

class Button;
class CaptainDays;
class ItemTaskWinAchieveTaskList;
class ItemTaskWinDailyTaskList;
class ItemTaskWinPolicyTaskList;
class Label;
class Sprite;
struct proto_policy_info;
struct proto_task_info;
struct recv_get_policy_task_list;
struct recv_receive_policy;
struct recv_ref_task;
struct recv_task_list;

/// The task numbers of task_type_config that the task window asks for and goes to.
namespace TaskType {
inline constexpr int Achieve = 1;
inline constexpr int Daily = 2;
inline constexpr int Main = 3;
inline constexpr int Interior = 4;
inline constexpr int LeagueInterior = 5;
inline constexpr int League = 6;
inline constexpr int LeagueBusiness = 9;
inline constexpr int StarRoad = 10;
inline constexpr int Event = 13;
}  // namespace TaskType

/// The tasks: the main task and achievements, daily tasks with their activity chests, the captain's seven days, and
/// the policy stages. Each tab asks the server for its list when chosen; claims show at once and the server's
/// replies and pushes correct them.
class TaskWin final : public Window<TaskWin> {
 public:
  static constexpr int kChests = 3;

  void requestData(const ServerData& frame) override;
  void refreshData() override;

  /// From a go-to: 1 the main tab, 2 the daily tab; other numbers do nothing.
  void chooseTaskType(int typeId);

  /// Activity points of the claimed daily tasks on show.
  int allActiveNum = 0;
  std::array<int, kChests> needActiveNumArr{};
  std::array<bool, kChests> isAllow{};

  // The policy tab.
  int policyTaskType = 1;
  List<Ref<proto_policy_info>> policyVos;
  Ref<proto_policy_info> nowPolicyVo;

 private:
  enum class Tab { Main, Daily, Captain, Policy };

  bool passesToAssessment(const ServerData& frame);

  void created() override;
  void started() override;

  void chooseTab(Tab tab);
  void showMainTask();

  // The main and daily tabs.
  void getTaskList(const recv_task_list& reply);
  void refreshTask(const recv_ref_task& push);
  void refreshAchieveTask(const Ref<proto_task_info>& task);
  void refreshDailyTask(const Ref<proto_task_info>& task);
  void showActiveNum(int from);
  void showChests();
  void getDailyReward(int chest);
  int claimedActiveNum() const;

  // The policy tab.
  void bindPolicyTab();
  void getPolicyTaskList(const recv_get_policy_task_list& reply);
  void clickChooseType(int type);
  void loadPolicyTask();
  void refreshPolicy();
  void getPolicyReward();
  void getPolicyRewardBack(const recv_receive_policy& reply);

  Tab nowTab = Tab::Main;
  Handle<Node> achieveTaskList;
  Handle<Node> dailyTaskList;
  Handle<Node> policyTaskList;
  Handle<CaptainDays> captainDays;
  /// Chests that the last task list named; the others stay closed.
  std::array<bool, kChests> isListed{};
};

}  // namespace pelundo
