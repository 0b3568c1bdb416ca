#pragma once

#include "app/window.h"
#include "config/table_row.h"
#include "support/ref.h"

namespace pelundo {

struct proto_map_info;
struct proto_task_info;
struct task_config;
struct task_sort_config;

/// A task at a camp's fortress: what it takes and asks, what the fortress gains, the fame both camps stand to win or
/// lose, and the attack that takes it on.
class FortressEventWin final : public Window<FortressEventWin> {
 public:
  FortressEventWin() { isCreatedAtMapSizeOne = true; }

  void requestData(const ServerData& frame) override;

  RowRef<task_config> taskConfigVo;
  RowRef<task_sort_config> taskSortConfigVo;
  int needRigNum = 0;
  /// The object whose task this is.
  Ref<proto_map_info> mapVo;

 private:
  void created() override;
  void started() override;
  void destroyed() override;
  void getEventInfo(const proto_task_info& task);
  void showEffect(const proto_task_info& task);
  void showFame(const proto_task_info& task);
  void showRewards(const proto_task_info& task);
  void openWarWin();
};

}  // namespace pelundo
