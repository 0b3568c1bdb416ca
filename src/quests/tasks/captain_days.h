#pragma once

#include <span>
#include <string_view>

#include "app/view.h"
#include "config/table_row.h"
#include "quests/tasks/task_rows.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

struct proto_task_day_type_info;
struct recv_get_task_day_type_list;
struct recv_receive_task_day;
struct recv_receive_task_day_type;
struct rig_config;
struct rig_sort_config;
struct rig_type_config;

/// One of the seven days: the ship that it gives, its lock, its claimed mark and a red point while something waits.
class ItemTaskWinCaptainTypeList final : public View {
 public:
  void initData(Ref<proto_task_day_type_info> day);
  void choose(bool isChoose);
  void getReward();
  int dayNum() const;

  Ref<proto_task_day_type_info> dataVo;
  RowRef<rig_config> rigConfigVo;
  RowRef<rig_sort_config> rigSortConfigVo;
  RowRef<rig_type_config> rigTypeConfigVo;
  /// The last day that the player has reached.
  int nowDay = 0;
  /// Every task of the day is claimed.
  bool isFinish = false;
  int finishTaskNum = 0;
  bool isHaveFinishNoReceive = false;

 private:
  void onCreate() override;
  void clickChooseRig();
};

/// A task of the chosen day.
class ItemTaskWinCaptainTaskList final : public TaskRow {
 public:
  void initData(Ref<proto_task_info> task);

  int dayNum = 0;

 private:
  void onCreate() override;
  void reward();
};

/// The seven days of captain tasks, each with a ship for a reward: the task window's captain tab, and the whole of
/// the captain assessment window. Both send the same requests and take the same replies.
class CaptainDays final : public View {
 public:
  /// Where the box lives: its row template, its list and the builds that may ask for a store rating.
  struct Kind {
    std::string_view taskRow;
    std::string_view taskList;
    std::span<const int> ratingPlatforms;
  };
  static const Kind kTaskWin;
  static const Kind kAssessment;

  explicit CaptainDays(const Kind& kind) : kind_(kind) {}

  void getCaptainDayInfo(Ref<recv_get_task_day_type_list> reply);
  void chooseRig(ItemTaskWinCaptainTypeList& day);
  void rewardCaptainTaskBack(const recv_receive_task_day& reply);
  void rewardCaptainDayBack(const recv_receive_task_day_type& reply);

  Ref<recv_get_task_day_type_list> captainInfoVo;
  List<Handle<ItemTaskWinCaptainTypeList>> allDayVos;
  Handle<ItemTaskWinCaptainTypeList> nowTypeItem;

 private:
  void onCreate() override;
  void getCaptainReward();
  void showVideoBox();
  void showRigInfoWin();
  void offerRating();
  Handle<ItemTaskWinCaptainTypeList> dayOf(int dayNum) const;

  const Kind& kind_;
};

}  // namespace pelundo
