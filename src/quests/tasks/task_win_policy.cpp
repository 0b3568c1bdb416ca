// The policy tab: three kinds of policy, each a chain of stages whose tasks are claimed before the stage's reward.

#include "app/item_goods.h"
#include "app/rows.h"
#include "app/sound.h"
#include "protocol/191_policy.h"
#include "protocol/present.h"
#include "protocol/proto_policy_info.h"
#include "protocol/proto_task_info.h"
#include "quests/tasks/task_rows.h"
#include "quests/tasks/task_win.h"
#include "texts/modes/raid.h"
#include "texts/quests/task_win.h"
#include "texts/social/mailbox.h"
#include "ui/button.h"

namespace pelundo {
namespace {

// Kinds are numbered from 1, and the numbers are part of the node and sprite names.
constexpr int kPolicyTypes = 3;
constexpr std::string_view kBox = "AnchorTop/policyTaskBox";

// For type 2, the part "redPoint" gives a path ending in typeBt2/redPoint; without a part it is
// the button itself.
std::string typeButton(int type, std::string_view part = {}) {
  return part.empty() ? concat(kBox, "/typeBox/typeList/typeBt", type)
                      : concat(kBox, "/typeBox/typeList/typeBt", type, "/", part);
}

// Tasks and rewards that a stage holds absent are left out.
void leaveOutAbsent(proto_policy_info& stage) {
  // Changes the stage in place, so the checks and loops below can read each task without a null
  // test. It has to run on a stage before that stage is shown.
  stage.task_list = present(stage.task_list);
  stage.goods_list = present(stage.goods_list);
}

// Also true for a stage without tasks, so callers must test for an empty list themselves.
bool isAllClaimed(const proto_policy_info& stage) {
  return !stage.task_list.any([](const auto& task) { return !task->is_receive; });
}

/// Its reward can be taken, or one of its tasks claimed.
bool hasSomethingToClaim(const proto_policy_info& stage) {
  // Without this test a finished kind, which has no tasks, would count as all claimed and keep its
  // red point.
  if (stage.task_list.empty()) return false;
  return isAllClaimed(stage) ||
         stage.task_list.any([](const auto& task) { return task->is_finish && !task->is_receive; });
}

}  // namespace

void TaskWin::bindPolicyTab() {
  for (int type = 1; type <= kPolicyTypes; ++type) {
    onTap(typeButton(type), [this, type] { clickChooseType(type); });
    setActive(typeButton(type, "chooseImg"), false);
  }
  onTap(concat(kBox, "/rewardBox/AnchorRight/rewardBt"), [this] { getPolicyReward(); });
  setActive(concat(kBox, "/finishBox"), false);
}

void TaskWin::getPolicyTaskList(const recv_get_policy_task_list& reply) {
  // Kinds that the list holds absent are left out.
  policyVos = present(reply.policy_list);
  for (const auto& policy : policyVos) leaveOutAbsent(*policy);
  const auto hasType = [this](int type) {
    return policyVos.any([type](const auto& each) { return each->type == type; });
  };
  // Opens the first kind that has a stage, in the order 1, 2, 3. With none at all it falls to 3,
  // where loadPolicyTask puts an empty stage in place. A new list thus doesn't keep the kind
  // chosen before.
  clickChooseType(hasType(1) ? 1 : hasType(2) ? 2 : 3);
}

void TaskWin::clickChooseType(int type) {
  for (int each = 1; each <= kPolicyTypes; ++each) setActive(typeButton(each, "chooseImg"), each == type);
  // Set before loadPolicyTask, which finds the stage by this number.
  policyTaskType = type;
  setSprite(concat(kBox, "/rewardBox/AnchorRight/typeImg"), concat("TypeIcon", type, "_1"));
  loadPolicyTask();
}

// Rebuilds the rows and rewards of the chosen kind from policyVos, then lets refreshData set the
// buttons and boxes.
void TaskWin::loadPolicyTask() {
  nowPolicyVo = policyVos.find([this](const auto& each) { return each->type == policyTaskType; });
  if (!nowPolicyVo) {
    // A kind with no stage left: its stages are all done, and no reward can be asked for with another's stage.
    nowPolicyVo = makeRef<proto_policy_info>();
    nowPolicyVo->type = static_cast<int8_t>(policyTaskType);
  }
  policyTaskList->destroyChildren();
  const bool hasTasks = !nowPolicyVo->task_list.empty();
  setActive(concat(kBox, "/policyBox"), hasTasks);
  for (const auto& task : nowPolicyVo->task_list) {
    addRow<ItemTaskWinPolicyTaskList>(policyTaskList, task, nowPolicyVo->stage_num, policyTaskType);
  }
  const Handle<Node> goodsList = get(concat(kBox, "/rewardBox/AnchorLeft/goodsList"));
  goodsList->destroyChildren();
  for (const auto& goods : nowPolicyVo->goods_list) addRow<ItemGoods>(goodsList, goods);
  refreshData();
}

// Sets states without rebuilding rows, so a row can ask for it right after its own claim.
void TaskWin::refreshPolicy() {
  const bool hasTasks = !nowPolicyVo->task_list.empty();
  const bool isDone = isAllClaimed(*nowPolicyVo);
  setActive(concat(kBox, "/finishBox"), !hasTasks);
  setActive(concat(kBox, "/rewardBox"), hasTasks);
  setActive(concat(kBox, "/policyBox"), hasTasks);
  const std::string rewardBt = concat(kBox, "/rewardBox/AnchorRight/rewardBt");
  setActive(rewardBt, hasTasks);
  setText(concat(rewardBt, "/btLab"), Inter(isDone ? text::MailTakeGoods : text::GoalNotReached));
  // Both tests are needed, since isDone is true for an empty stage as well.
  get<Button>(rewardBt)->setEnabled(hasTasks && isDone);
  setText(concat(kBox, "/policyBox/titleLab"), Inter(text::PolicyStage, nowPolicyVo->stage_num));
  // Looks through the stages of all three kinds, so a reward waiting in a kind that isn't chosen
  // still shows its red point.
  for (int type = 1; type <= kPolicyTypes; ++type) {
    const bool isWaiting =
        policyVos.any([type](const auto& each) { return each->type == type && hasSomethingToClaim(*each); });
    setActive(typeButton(type, "redPoint"), isWaiting);
  }
}

// An empty stage has nothing to ask for. Otherwise nothing changes on screen until
// getPolicyRewardBack gets the answer.
void TaskWin::getPolicyReward() {
  if (nowPolicyVo->task_list.empty()) return;
  Net::send(send_receive_policy{.type = static_cast<int8_t>(policyTaskType), .stage_num = nowPolicyVo->stage_num});
}

// A failed result, or a reply without a stage, leaves everything as it was.
void TaskWin::getPolicyRewardBack(const recv_receive_policy& reply) {
  if (!IncClass::getBackResult(reply.result) || !reply.policy_info) return;
  const int type = reply.policy_info->type;
  // The old stage goes before the new one is added, so that each search by kind finds the new one.
  policyVos.removeIf([type](const auto& each) { return each->type == type; });
  leaveOutAbsent(*reply.policy_info);
  policyVos.push_back(reply.policy_info);
  // Loads the chosen kind, which may differ from the reply's if the player has switched meanwhile;
  // the new stage then waits in policyVos.
  loadPolicyTask();
}

}  // namespace pelundo
