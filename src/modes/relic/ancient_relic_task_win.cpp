/*
 * Fills the relic's two goal tabs, exploration tasks and score targets. showBox switches the tabs
 * and requests the list of the one shown; getTaskInfo and getScoreInfo build the rows when the
 * replies come. Score rows compare their target with the shared score at the moment they are
 * filled, so a later change shows once the list is requested again.
 */
#include "modes/relic/ancient_relic_task_win.h"

#include "app/amounts.h"
#include "app/item_goods.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/world.h"
#include "app/task_title.h"
#include "protocol/194_event_huds.h"
#include "protocol/200_main.h"
#include "protocol/present.h"
#include "protocol/proto_ancient_score_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_task_info.h"
#include "support/strings.h"
#include "texts/modes/ancient_relic.h"

namespace pelundo {
namespace {

constexpr char kExplorationList[] =
    "explorationBox/explorationTaskListBox/explorationTaskListGridBox/explorationTaskList";
constexpr char kCollectionList[] = "collectionBox/collectionTaskListBox/collectionTaskListGridBox/collectionTaskList";

}  // namespace

void ItemAncientRelicTaskWinExplorationTaskList::initData(Ref<proto_task_info> task) {
  // The parameter is empty after the move, so everything below reads dataVo.
  dataVo = std::move(task);
  setText("taskLab", IncClass::getTaskTitle(dataVo));
  setText("toolLab", IncClass::showGroupedOf(dataVo->now_num, dataVo->need_num));
  // The count and the finished mark exclude each other: one gives way to the other.
  setActive("toolLab", !dataVo->is_finish);
  setActive("completeImg", dataVo->is_finish);
}

void ItemAncientRelicTaskWinCollectionTaskList::initData(Ref<proto_ancient_score_info> target) {
  dataVo = std::move(target);
  const int score = Common::ancientRelicVo->score;
  // Meeting the target exactly counts: a score of 500 reaches a target of 500.
  const bool isReached = score >= dataVo->need_score;
  setText("rankLab", _codeNum);
  // The bracketed codes colour the count, green once reached and red before; "[-]" ends the
  // colour.
  setText("taskLab", Inter(text::ScoreTarget, concat(isReached ? "[46C714]" : "[CD3D3D]",
                                                     IncClass::showGroupedOf(score, dataVo->need_score), "[-]")));
  setActive("completeImg", isReached);
  fillRows<ItemGoods>(get("goodsList"), present(dataVo->goods_list));
}

void AncientRelicTaskWin::started() {
  onTap("explorationBt", [this] { showBox(true); });
  onTap("collectionBt", [this] { showBox(false); });
  // Written once on opening; switching tabs does not renew this number.
  setText("collectionBox/haveNumLab", IncClass::showGrouped(Common::ancientRelicVo->score));
  // Besides choosing the first tab, this sends the window's first request.
  showBox(true);
}

void AncientRelicTaskWin::showBox(bool isExploration) {
  setOn("explorationBt", isExploration);
  setOn("collectionBt", !isExploration);
  setActive("explorationBox", isExploration);
  setActive("collectionBox", !isExploration);
  if (isExploration) return Net::send(send_get_ancient_task_list{});
  Net::send(send_get_ancient_score_list{});
}

void AncientRelicTaskWin::getTaskInfo(const recv_get_ancient_task_list& reply) {
  // Tasks and goods that the lists hold absent are left out.
  fillRows<ItemAncientRelicTaskWinExplorationTaskList>(get(kExplorationList), present(reply.task_list));
  fillRows<ItemGoods>(get("explorationBox/goodsList"), present(reply.goods_list));
}

void AncientRelicTaskWin::getScoreInfo(const recv_get_ancient_score_list& reply) {
  Node& list = *get(kCollectionList);
  // Rows are appended below, so without clearing the list a second reply would add its targets
  // under the old ones.
  list.destroyChildren();
  // Each target is numbered by its place in the list: one that the list holds absent is left out and keeps its number.
  for (int place = 0; place < reply.score_list.size(); ++place) {
    // With the second of three targets absent, the rows shown are numbered 1 and 3.
    if (!reply.score_list[place]) continue;
    const auto row = addRow<ItemAncientRelicTaskWinCollectionTaskList>(list);
    // The number must be set before initData, which writes it into the row's label.
    row->_codeNum = place + 1;
    row->initData(reply.score_list[place]);
  }
}

}  // namespace pelundo
