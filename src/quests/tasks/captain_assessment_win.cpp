/*
 * Hosts a CaptainDays box in a window of its own: created attaches the box, started asks the
 * server for the days, and the replies go on to the box, which keeps the state and draws it.
 */
#include "quests/tasks/captain_assessment_win.h"

#include "protocol/179_day_tasks.h"
#include "quests/tasks/captain_days.h"

namespace pelundo {

void CaptainAssessmentWin::created() { days = get("AnchorCenter")->attach<CaptainDays>(CaptainDays::kAssessment); }

void CaptainAssessmentWin::started() { Net::send(send_get_task_day_type_list{}); }

void CaptainAssessmentWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](Ref<recv_get_task_day_type_list> reply) { days->getCaptainDayInfo(reply); },
      [this](const recv_receive_task_day& reply) { days->rewardCaptainTaskBack(reply); },
      [this](const recv_receive_task_day_type& reply) { days->rewardCaptainDayBack(reply); });
}

}  // namespace pelundo
