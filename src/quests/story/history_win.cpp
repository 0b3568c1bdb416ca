/*
 * Shows the history chapters as a row of buttons and the story, rewards and tasks of the chosen
 * one. Opening the window requests the list; the reply rebuilds the buttons and chooses one, and
 * chooseHistoryItem fills the rest from that button's data. A claim marks the chapter as received
 * before the server answers; success requests the whole list again, while a refusal clears the
 * mark. The buttons and the window share the chapter records, so a change to one shows up in both.
 */
#include "quests/story/history_win.h"

#include "app/amounts.h"
#include "app/item_goods.h"
#include "app/names.h"
#include "app/names/galaxy.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "app/task_title.h"
#include "app/tips.h"
#include "protocol/169_history.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_task_info.h"
#include "protocol/proto_world_task_info.h"
#include "support/strings.h"
#include "tables/task_config.h"
#include "tables/task_history_story_config.h"
#include "texts/modes/raid.h"
#include "texts/quests/history_win.h"
#include "texts/social/mailbox.h"
#include "ui/button.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

constexpr int kTaskLines = 2;

// The share of the task's bar to fill: 3 of 4 gives 0.75. A task that needs nothing gives 0
// instead of dividing by zero, and the casts keep integer division from cutting the share down to
// 0.
float shareDone(const proto_task_info& task) {
  return task.need_num > 0 ? static_cast<float>(task.now_num) / static_cast<float>(task.need_num) : 0.0F;
}

}  // namespace

void ItemHistoryChapterBt::onCreate() {
  setActive("redPoint", false);
  onTap(node(), [this] { clickChoose(); });
}

// Needs nowChapter to be set beforehand, because the lock is worked out from it: with 3 as the
// highest claimed chapter, chapter 4 is open and chapter 5 is locked.
void ItemHistoryChapterBt::initData(Ref<proto_world_task_info> chapter) {
  dataVo = std::move(chapter);
  isLock = nowChapter + 1 < dataVo->chapter;
  isFinish = !dataVo->task_list.any([](const auto& task) { return !task->is_finish; });
  // The first task supplies the help text. Without tasks the row stays empty, so users of
  // mainTaskConfigVo test it first.
  mainTaskConfigVo =
      dataVo->task_list.empty() ? RowRef<task_config>{} : task_config::GetObj(dataVo->task_list.front()->task_id);
  historyConfigVo = task_history_story_config::GetObj(dataVo->history_story_id);
  setText("btLab", historyConfigVo->Name());
  setActive("redPoint", !dataVo->is_receive && isFinish && !isLock);
  setActive("lockImg", isLock);
  choose(false);
}

// A locked chapter keeps its locked look whatever isChoose says.
void ItemHistoryChapterBt::choose(bool isChoose) {
  if (isLock) return setState("", LookState::Locked);
  setOn("", isChoose);
}

void ItemHistoryChapterBt::clickChoose() {
  if (isLock) return IncClass::tipTextWin(Inter(text::HistoryChapterLocked));
  if (HistoryWin::Instance) (*HistoryWin::Instance).chooseHistoryItem(*this);
}

void HistoryWin::created() {
  btList = get("btListBox/btListGridBox/btList");
  onTap("taskBox/taskLab1/helpBt", [this] { showTaskTip(); });
  onClick("taskBox/taskLab1/helpInfoLab/clickBox",
          [this] { IncClass::closeMiniWin(*get("taskBox/taskLab1/helpInfoLab/clickBox")); });
  onTap("rankBt", [this] {
    openWindow(WinName::CivilizationWin);
    closeWin();
  });
  onTap("taskBox/getBt", [this] { getReward(); });
}

void HistoryWin::started() {
  setText("rankBt/rankNameLab", IncClass::getCivilizationName(Common::civilizationLv));
  setActive("taskBox/taskLab1/helpInfoLab", false);
  Net::send(send_get_world_task_list{});
}

void HistoryWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_world_task_list& reply) { getHistoryList(reply); },
      [this](const recv_receive_world_task& reply) {
        // The fresh list moves the highest claimed chapter up, which opens the next one.
        if (reply.result == 0) return Net::send(send_get_world_task_list{});
        IncClass::getBackResult(reply.result);
        // Refused: the chapter may be claimed again.
        if (nowChapterItem) {
          nowChapterItem->dataVo->is_receive = false;
          chooseHistoryItem(*nowChapterItem);
        }
      });
}

void HistoryWin::getHistoryList(const recv_get_world_task_list& reply) {
  // The chapters, tasks and goods that the lists hold absent are left out.
  const auto chapters = present(reply.world_task_list);
  // The filtered lists are written back into the records, so later code can take front() or an
  // index without testing for null.
  for (const auto& chapter : chapters) {
    chapter->task_list = present(chapter->task_list);
    chapter->goods_list = present(chapter->goods_list);
  }
  // The highest claimed number, not a count. It stays 0 when nothing is claimed, which leaves
  // chapter 1 open.
  int lastClaimed = 0;
  for (const auto& chapter : chapters) {
    if (chapter->is_receive) lastClaimed = std::max(lastClaimed, int{chapter->chapter});
  }
  // Dropped before the old buttons are destroyed, so that chooseHistoryItem has no former button
  // to switch off.
  nowChapterItem = nullptr;
  btList->destroyChildren();
  Handle<ItemHistoryChapterBt> next;
  for (const auto& chapter : chapters) {
    const auto button = addTemplate("ItemHistoryChapterBt", btList)->attach<ItemHistoryChapterBt>();
    button->nowChapter = lastClaimed;
    button->initData(chapter);
    if (chapter->chapter == lastClaimed + 1 && !next) next = button;
  }
  const auto buttons = rowsOf<ItemHistoryChapterBt>(btList);
  // Prefers the chapter right after the last claimed one. If there is none, the last button is
  // taken, and an empty list chooses nothing.
  const Handle<ItemHistoryChapterBt> chosen = next || buttons.empty() ? next : buttons.back();
  if (chosen) chooseHistoryItem(*chosen);
}

void HistoryWin::chooseHistoryItem(ItemHistoryChapterBt& item) {
  // Switching off comes first, so choosing the same chapter again still leaves it on.
  if (nowChapterItem) nowChapterItem->choose(false);
  item.choose(true);
  nowChapterItem = Handle<ItemHistoryChapterBt>(&item);
  const proto_world_task_info& chapter = *item.dataVo;

  get<ScrollView>("storyBox/storyInfoBox/storyInfoGridBox")->scrollToStart();
  setActive("taskBox/taskLab1/helpBt", item.mainTaskConfigVo && !item.mainTaskConfigVo->StrDescription().empty());
  get<Button>("taskBox/getBt")->setEnabled(!chapter.is_receive && item.isFinish);
  const int label = chapter.is_receive ? text::MailGoodsTaken
                    : item.isFinish    ? text::MailTakeGoods
                                       : text::GoalNotReached;
  setText("taskBox/getBt/btLab", Inter(label));

  const auto& story = *item.historyConfigVo;
  setSprite("storyBox/storyImg", story.ChapterImg);
  setText("storyBox/storyTitleLab", story.Title());
  setText("storyBox/storyChapterLab", story.Name());
  // The table holds line breaks as a backslash followed by an n, which become real ones here.
  setText("storyBox/storyInfoBox/storyInfoGridBox/storyInfoLab", replaceAll(story.Info(), "\\n", "\n"));

  const Handle<Node> goodsList = get("taskBox/goodsListBox/goodsListGridBox/goodsList");
  goodsList->destroyChildren();
  for (const auto& goods : chapter.goods_list) addRow<ItemGoods>(goodsList, goods);
  showTasks(chapter);
}

// Lines count from 1, as their nodes are named, and tasks from 0: taskLab2 shows task_list[1].
void HistoryWin::showTasks(const proto_world_task_info& chapter) {
  for (int line = 1; line <= kTaskLines; ++line) {
    const std::string path = concat("taskBox/taskLab", line);
    // A chapter with fewer tasks hides the lines that it has no task for.
    const bool hasTask = line <= chapter.task_list.size();
    setActive(path, hasTask);
    if (!hasTask) continue;
    const auto& task = chapter.task_list[line - 1];
    // A claimed task shows as complete, whatever count came with it: 2 of 5 becomes 5 of 5. This
    // changes the record itself, and must precede the bar and the number that read it.
    if (task->is_receive) task->now_num = task->need_num;
    setText(path, IncClass::getTaskTitle(task));
    setFill(concat(path, "/barImg"), shareDone(*task));
    setText(concat(path, "/numLab"), IncClass::showGroupedOf(task->now_num, task->need_num));
  }
}

void HistoryWin::showTaskTip() {
  if (!nowChapterItem || !nowChapterItem->mainTaskConfigVo) return;
  setActive("taskBox/taskLab1/helpInfoLab", true);
  setText("taskBox/taskLab1/helpInfoLab", nowChapterItem->mainTaskConfigVo->StrDescription());
}

void HistoryWin::getReward() {
  if (!nowChapterItem) return;
  Net::send(send_receive_world_task{.history_story_id = nowChapterItem->dataVo->history_story_id});
  // Marked and disabled without waiting for the answer, so a second tap can't send the claim again
  // meanwhile.
  nowChapterItem->dataVo->is_receive = true;
  get<Button>("taskBox/getBt")->setEnabled(false);
}

}  // namespace pelundo
