/*
 * Makes the quest feature known to the rest of the program: registers its six windows by type and
 * provides a TaskRoutes behind the ITaskRoutes interface.
 */
#include "quests/feature.h"

#include <memory>

#include "app/registry.h"
#include "quests/story/history_win.h"
#include "quests/story/story_win.h"
#include "quests/story/talk_win.h"
#include "quests/tasks/captain_assessment_win.h"
#include "quests/tasks/task_routes.h"
#include "quests/tasks/task_win.h"
#include "quests/tutorial/new_guide_win.h"

namespace pelundo {

void registerQuests() {
  registerWindows<TaskWin, CaptainAssessmentWin, HistoryWin, StoryWin, TalkWin, NewGuideWin>();
  provide<ITaskRoutes>(std::make_unique<TaskRoutes>());
}

}  // namespace pelundo
