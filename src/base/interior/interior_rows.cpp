/*
 * Fills and runs the rows of timed tasks in the two interior lists. Both initData methods look up
 * their nodes, hook the buttons to InteriorWin::Instance, draw the task and call showProgress,
 * which needs those node handles already set. showProgress derives the buttons and the bar from
 * now_num and is_finish, and starts a timer while the task runs. The timer advances the task
 * record itself, so the window sees the new count through dataVo.
 */
#include "base/interior/interior_rows.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/goods_counts.h"
#include "app/time_formats.h"
#include "base/interior/interior_win.h"
#include "protocol/proto_goods_info.h"
#include "tables/task_config.h"
#include "ui/widgets.h"

namespace pelundo {

void InteriorTaskRow::showProgress() {
  drawProgress();
  taskBarImg->setActive(isRunning());
  countDownNumLab->setActive(isRunning());
  startTaskBt->setActive(!occupiesLine());
  getRewardBt->setActive(dataVo->is_finish);
  // initData can run again on a live row, as from updateTasks; without this a second timer would
  // count the task twice as fast.
  cancelTimers();
  if (isRunning()) every("timer", 0, 1, [this] { timer(); });
}

void InteriorTaskRow::drawProgress() {
  taskBarImg->get<Sprite>()->setFill(ratio(dataVo->now_num, dataVo->need_num));
  countDownNumLab->get<Label>()->setText(IncClass::secondToTime2(dataVo->need_num - dataVo->now_num));
}

// With need_num 3 and now_num 2, one tick draws 3 of 3 and the next sets is_finish and calls
// initData, whose showProgress cancels this timer.
void InteriorTaskRow::timer() {
  if (dataVo->now_num < dataVo->need_num) {
    ++dataVo->now_num;
    drawProgress();
  } else {
    dataVo->is_finish = true;
    initData(dataVo);
  }
}

void ItemInteriorWinInteriorTaskList::initData(Ref<proto_task_info> task) {
  constexpr int kResourceKinds = 3;
  dataVo = task;
  startTaskBt = get("AnchorRight/startTaskBt");
  getRewardBt = get("AnchorRight/getRewardBt");
  taskBarImg = get("AnchorLeft/taskBarImg");
  countDownNumLab = taskBarImg->get("countDownNumLab");
  onTap("", [this] { InteriorWin::Instance->showRewarInfo(*this); });
  onTap(startTaskBt, [this] { InteriorWin::Instance->startTask(*this); });
  onTap(getRewardBt, [this] { InteriorWin::Instance->claimTask(*this); });

  setText("AnchorLeft/taskNameLab", IncClass::rankColor(task_config::GetObj(task->task_id)->StrTitle(), task->rank));
  setSprite("AnchorLeft/rankImg", concat("TaskRank", task->rank));
  setText("AnchorLeft/needNumLab", IncClass::secondToTime2(task->need_num));
  setActive("AnchorLeft/needNumLab", task->now_num == 0);
  // The mark shows for a fourth entry in the goods list, or for an entry with a goods_id other
  // than 0.
  setActive("AnchorLeft/extraRewardImg",
            task->goods_list.size() > kResourceKinds ||
                task->goods_list.any([](const auto& goods) { return goods->goods_id != 0; }));
  showProgress();
  if (task->is_finish) node().setSiblingIndex(0);
}

void ItemInteriorWinLeagueTaskList::initData(Ref<proto_task_info> task) {
  constexpr int kBackgrounds = 5;
  dataVo = task;
  startTaskBt = get("startTaskBt");
  getRewardBt = get("getRewardBt");
  taskBarImg = get("taskBarImg");
  countDownNumLab = get("countDownNumLab");
  onClick(startTaskBt, [this] { InteriorWin::Instance->startTask(*this); });
  onClick(getRewardBt, [this] { InteriorWin::Instance->claimTask(*this); });

  const auto config = task_config::GetObj(task->task_id);
  // Id 7 gives background 3 and Id 10 gives 1, so the pictures repeat after five.
  setSprite("bgImg", concat("LeagueTask", config->Id % kBackgrounds + 1));
  // Ranks 1 and 2 both give 1, rank 3 gives 2.
  setSprite("titleImg", concat("TitleImg_", std::max(task->rank - 1, 1)));
  setText("taskNameLab", config->StrTitle());
  setText("leagueHonorNumLab", IncClass::showGrouped(IncClass::getGoodsNum(task->goods_list, GoodsSort::LeagueHonor)));
  setText("leagueMoneyNumLab",
          IncClass::showGrouped(IncClass::getGoodsNum(task->goods_list, GoodsSort::LeagueGameMoney)));
  setText("gameMoneyNumLab", IncClass::showGrouped(IncClass::getGoodsNum(task->goods_list, GoodsSort::GameMoney)));
  showProgress();
}

}  // namespace pelundo
