#pragma once

#include <string>

#include "app/window.h"
#include "config/table_row.h"
#include "support/ref.h"

namespace pelundo {

struct proto_map_info;
struct proto_task_info;
struct recv_get_map_event_info;
struct task_config;
struct task_sort_config;

/// A camp's task on the map: what it asks, the commander it may name as the target, what it brings the camp and the
/// fleet, and the attack that takes it on.
class EventWin final : public Window<EventWin> {
 public:
  EventWin() { isCreatedAtMapSizeOne = true; }

  void requestData(const ServerData& frame) override;

  RowRef<task_config> taskConfigVo;
  RowRef<task_sort_config> taskSortConfigVo;
  int needPower = 0;
  int targetMapAreaId = 0;
  int targetX = 0;
  int targetY = 0;
  /// The object whose task this is.
  Ref<proto_map_info> mapVo;

 private:
  void created() override;
  void started() override;
  void destroyed() override;
  void getEventInfo(const proto_task_info& task);
  void showTarget(const proto_task_info& task);
  void showRewards(const proto_task_info& task, const std::string& campName);
  void openWarWin();
  void gotoTarget();
};

}  // namespace pelundo
