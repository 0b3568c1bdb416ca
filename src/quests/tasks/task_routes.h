#pragma once

#include "app/contracts/quests.h"

namespace pelundo {

/// Leads the player to where a task is done. A task's kind picks what to do: open a window at once, or leave the
/// window and the building to go to in Common. The last step then opens it here, or first takes the player to the
/// base or the map, whose loading finishes the journey. It keeps nothing between calls.
class TaskRoutes final : public ITaskRoutes {
 public:
  void gotoTask(int taskSortId, int toolId, int taskId) override;
};

}  // namespace pelundo
