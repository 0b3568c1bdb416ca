/*
 * Draws the captain's day buttons, the ship of the chosen day and its task rows, and claims the
 * rewards of tasks and days. The server's list fills the buttons, and chooseRig takes a button's
 * record to fill the ship box and rebuild the rows. Buttons and rows share records through Ref, so
 * a claim marked in a record shows wherever it is drawn next. A claim is painted at the tap, but
 * the record changes when the server agrees; on a refusal initData paints the old state again. A
 * button needs its nowDay and then initData before chooseRig may read it.
 */
#include "quests/tasks/captain_days.h"

#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/goods.h"
#include "app/item_goods.h"
#include "app/names/hud.h"
#include "app/openers.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/build.h"
#include "app/task_title.h"
#include "app/tips.h"
#include "app/window.h"
#include "platform/preferences.h"
#include "protocol/179_day_tasks.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_task_day_type_info.h"
#include "protocol/proto_task_info.h"
#include "tables/rig_config.h"
#include "tables/rig_sort_config.h"
#include "tables/rig_type_config.h"
#include "texts/quests/task_win.h"
#include "texts/social/mailbox.h"
#include "ui/button.h"
#include "ui/scroll_view.h"
#include "ui/sprite_animation.h"

namespace pelundo {
namespace {

constexpr int kDays = 7;
constexpr float kGoodsListSeconds = 0.2F;

/// The App Store and Google Play builds.
constexpr int kStoreBuilds[] = {1880, 1888, 1890, 1891, 5888, 5889, 5890};
/// The Google Play builds.
constexpr int kPlayBuilds[] = {5888, 5889, 5890};

Ref<proto_goods_info> shipOf(const proto_task_day_type_info& day) {
  return day.goods_list.find([](const auto& goods) { return goods->goods_sort_id == GoodsSort::Rig; });
}

/// A day that has a button and a ship to show.
bool isShown(const proto_task_day_type_info& day) {
  // The button's initData uses the ship and its table row without testing them again, so a day
  // that fails here must not reach it. The range matches the buttons typeBt1 to typeBt7.
  const auto ship = shipOf(day);
  return day.day_num >= 1 && day.day_num <= kDays && ship && rig_config::find(ship->goods_id);
}

/// Unclaimed first, finished first within each; the server's order otherwise.
void sortTasks(proto_task_day_type_info& day) {
  // False sorts before true: a finished, unclaimed task has the key (false, false) and leads, an
  // unfinished one (false, true) follows, and claimed ones start with true and come last.
  day.task_list.sortBy([](const auto& task) { return std::pair(task->is_receive, !task->is_finish); });
}

// Works on the day's record and not on a row, because the reply may be for a day whose rows are no
// longer on screen.
void markClaimed(proto_task_day_type_info& day, int taskId) {
  for (const auto& task : day.task_list) {
    if (task->task_id == taskId) task->is_receive = true;
  }
}

}  // namespace

// A CaptainDays keeps a reference to its Kind, so a Kind has to outlive the box; these two are
// static for that reason.
const CaptainDays::Kind CaptainDays::kTaskWin{
    "ItemTaskWinCaptainTaskList", "captainBox/captainTaskListBox/captainTaskListGridBox/captainTaskList", kStoreBuilds};
const CaptainDays::Kind CaptainDays::kAssessment{"ItemCaptainAssessmentWinTaskList",
                                                 "taskBox/taskListBox/taskListGridBox/taskList", kPlayBuilds};

// The day button.

void ItemTaskWinCaptainTypeList::onCreate() {
  setActive("chooseImg", false);
  setActive("lockImg", false);
  onTap(node(), [this] { clickChooseRig(); });
}

int ItemTaskWinCaptainTypeList::dayNum() const { return dataVo ? dataVo->day_num : 0; }

void ItemTaskWinCaptainTypeList::initData(Ref<proto_task_day_type_info> day) {
  dataVo = std::move(day);
  // The ship's goods id leads to its rig row, that one to the rig's sort and the sort to its type.
  // chooseRig reads the names and pictures from all three.
  rigConfigVo = rig_config::GetObj(shipOf(*dataVo)->goods_id);
  rigSortConfigVo = rig_sort_config::GetObj(rigConfigVo->RigSortId);
  rigTypeConfigVo = rig_type_config::GetObj(rigSortConfigVo->RigTypeId);
  setSprite("rigImg", rigConfigVo->RigPic);

  const bool isReached = nowDay >= dataVo->day_num;
  // A claimed day shows no lock, even if its number lies above nowDay.
  setActive("lockImg", !isReached && !dataVo->is_receive);
  // Counted afresh, because initData runs again on the same button after a claim.
  finishTaskNum = 0;
  isHaveFinishNoReceive = false;
  for (const auto& task : dataVo->task_list) {
    // Despite its name this counts claimed tasks. With five tasks, four claimed and the fifth
    // finished but unclaimed, it ends at 4: isFinish stays false, and isHaveFinishNoReceive lights
    // the red point if the day is reached.
    finishTaskNum += task->is_receive ? 1 : 0;
    isHaveFinishNoReceive = isHaveFinishNoReceive || (task->is_finish && !task->is_receive);
  }
  // A day without tasks counts as finished, since 0 equals 0.
  isFinish = finishTaskNum == dataVo->task_list.size();
  setActive("redPoint", isReached && ((isFinish && !dataVo->is_receive) || isHaveFinishNoReceive));
  setActive("getImg", dataVo->is_receive);
}

void ItemTaskWinCaptainTypeList::choose(bool isChoose) { setActive("chooseImg", isChoose); }

// Paints the mark and leaves is_receive alone, so that initData can take the mark away if the
// server refuses.
void ItemTaskWinCaptainTypeList::getReward() { setActive("getImg", true); }

void ItemTaskWinCaptainTypeList::clickChooseRig() {
  if (nowDay < dayNum()) return IncClass::tipTextWin(Inter(text::DayNotReached));
  if (const auto days = node().componentAbove<CaptainDays>()) days->chooseRig(*this);
}

// The task row.

void ItemTaskWinCaptainTaskList::onCreate() {
  onTap("AnchorRight/goBt", [this] { goTask(); });
  onTap("AnchorRight/rewardBt", [this] { reward(); });
}

void ItemTaskWinCaptainTaskList::initData(Ref<proto_task_info> task) {
  keep(std::move(task));
  setActive("AnchorRight/goBt", !dataVo->is_finish);
  setActive("AnchorRight/rewardBt", dataVo->is_finish && !dataVo->is_receive);
  setActive("AnchorRight/receivedTips", dataVo->is_receive);
  setText("taskDes", IncClass::getTaskProgressTitle(dataVo, *taskConfigVo));
  const Handle<Node> goodsList = get("AnchorRight/goodsList");
  // The row may be filled again after a claim reply, so the goods of the last filling go first.
  goodsList->destroyChildren();
  for (const auto& goods : present(dataVo->goods_list)) {
    addRowFrom<ItemGoods>("ItemCaptainTaskGoods", goodsList, goods);
  }
  // A second filling finds the timer running and must not start another. Each tick puts the list
  // back to height 0 and leaves its horizontal position as it is.
  if (!isTimerPending("goodsList")) {
    every("goodsList", 0, kGoodsListSeconds, [goodsList] { goodsList->setPosition({goodsList->position().x, 0}); });
  }
}

void ItemTaskWinCaptainTaskList::reward() {
  Net::send(send_receive_task_day{.task_id = dataVo->task_id, .day_num = dayNum});
  // Hiding the button stops a second tap while the reply is on its way. The record is untouched,
  // so a refusal can bring the button back.
  setActive("AnchorRight/rewardBt", false);
  setActive("AnchorRight/receivedTips", true);
}

// The days.

void CaptainDays::onCreate() {
  // No day shows until the server's list of them has come, so that none is chosen before it has a record.
  for (int day = 1; day <= kDays; ++day) {
    get(concat("typeList/typeBt", day))->attach<ItemTaskWinCaptainTypeList>();
    setActive(concat("typeList/typeBt", day), false);
  }
  onTap("rigInfoBox/playBt", [this] { showVideoBox(); });
  onTap("rigInfoBox/infoBt", [this] { showRigInfoWin(); });
  onTap("rigInfoBox/getBt", [this] { getCaptainReward(); });
  for (const char* closer : {"videoBox/clickBox", "videoBox/closeBt"}) {
    // The path is captured by value, since the loop variable is gone by the time of a tap.
    onClick(closer, [this, closer] { IncClass::closeMiniWin(*get(closer)); });
  }
  setActive("videoBox", false);
}

Handle<ItemTaskWinCaptainTypeList> CaptainDays::dayOf(int dayNum) const {
  return allDayVos.find([dayNum](const auto& day) { return day->dayNum() == dayNum; });
}

void CaptainDays::getCaptainDayInfo(Ref<recv_get_task_day_type_list> reply) {
  // The days, goods and tasks that the lists hold absent are left out.
  reply->task_day_type_list = present(reply->task_day_type_list);
  for (const auto& day : reply->task_day_type_list) {
    day->goods_list = present(day->goods_list);
    day->task_list = present(day->task_list);
  }
  captainInfoVo = reply;
  allDayVos.clear();
  // A later list may lack a day that an earlier one had, so the buttons are hidden before the
  // listed ones come back.
  for (int day = 1; day <= kDays; ++day) setActive(concat("typeList/typeBt", day), false);
  for (const auto& day : reply->task_day_type_list) {
    if (!isShown(*day)) continue;
    const auto button = get<ItemTaskWinCaptainTypeList>(concat("typeList/typeBt", day->day_num));
    button->setActive(true);
    // Must precede initData, which compares it with the day's number for the lock and the red
    // point.
    button->nowDay = reply->max_day_num;
    button->initData(day);
    allDayVos.push_back(button);
    // With max_day_num 3, day 3 is opened and later unclaimed days are locked. If no shown day has
    // that number, the choice stays as it was.
    if (day->day_num == reply->max_day_num) chooseRig(*button);
  }
}

void CaptainDays::chooseRig(ItemTaskWinCaptainTypeList& day) {
  // The chosen day may be passed in again to redraw it after a claim, so the old mark goes off
  // before the new one comes on.
  if (nowTypeItem) nowTypeItem->choose(false);
  nowTypeItem = Handle<ItemTaskWinCaptainTypeList>(&day);
  day.choose(true);

  const bool isClaimed = day.dataVo->is_receive;
  // The ship can be claimed once the tasks of the day are claimed, not merely finished, and the
  // day itself is not.
  get<Button>("rigInfoBox/getBt")->setEnabled(day.isFinish && !isClaimed);
  setText("rigInfoBox/getBt/btLab", Inter(isClaimed ? text::MailGoodsTaken : text::MailTakeGoods));
  setText("rigInfoBox/nameLab", day.rigSortConfigVo->StrName());
  setText("rigInfoBox/typeLab", day.rigTypeConfigVo->Name());
  setSprite("rigInfoBox/typeLab/rigTypeIcon", day.rigTypeConfigVo->RigTypeIcon);
  setSprite("rigInfoBox/rigImg", day.rigConfigVo->BigPic);

  setActive("rigInfoBox/taskNumLab", day.nowDay >= day.dayNum() && !isClaimed);
  const std::string count = concat(day.finishTaskNum, "/", day.dataVo->task_list.size());
  // Three claimed of five reads 3/5; a full count such as 5/5 is wrapped in a colour tag.
  setText("rigInfoBox/taskNumLab",
          Inter(text::DayRewardsClaimed, day.isFinish ? concat("[46C714]", count, "[-]") : count));

  const Handle<Node> list = get(kind_.taskList);
  if (const auto scroll = list->parent()->component<ScrollView>()) scroll->scrollToStart();
  list->destroyChildren();
  // Sorts the record's own list in place, so the shared record keeps this order.
  sortTasks(*day.dataVo);
  for (const auto& task : day.dataVo->task_list) {
    const auto row = addTemplate(kind_.taskRow, list)->attach<ItemTaskWinCaptainTaskList>();
    row->dayNum = day.dayNum();
    row->initData(task);
  }
}

void CaptainDays::rewardCaptainTaskBack(const recv_receive_task_day& reply) {
  const auto rows = rowsOf<ItemTaskWinCaptainTaskList>(get(kind_.taskList));
  const auto row = rows.find([&](const auto& each) { return each->dataVo->task_id == reply.task_id; });
  if (!IncClass::getBackResult(reply.result)) {
    // Refused: the row offers its claim again.
    if (row) row->initData(row->dataVo);
    return;
  }
  if (row) {
    row->dataVo->is_receive = true;
    row->initData(row->dataVo);
    row->node().setSiblingIndex(get(kind_.taskList)->childCount());
  }
  if (const auto day = dayOf(reply.day_num)) {
    // The row's record and the day's are both marked; the day's initData then counts the claims
    // again.
    markClaimed(*day->dataVo, reply.task_id);
    day->initData(day->dataVo);
  }
  // Comes after the day's initData, because it reads the isFinish and finishTaskNum counted there.
  // It rebuilds the rows in sorted order.
  if (nowTypeItem) chooseRig(*nowTypeItem);
}

void CaptainDays::rewardCaptainDayBack(const recv_receive_task_day_type& reply) {
  const auto day = dayOf(reply.day_num);
  if (!IncClass::getBackResult(reply.result)) {
    // Refused: the day loses the claimed mark that the tap gave it.
    if (day) day->initData(day->dataVo);
    return;
  }
  if (day) {
    day->dataVo->is_receive = true;
    // Claiming a day can move the last reached day on, so the new number goes to the buttons
    // before the loop below redraws their locks and red points.
    for (const auto& each : allDayVos) each->nowDay = reply.max_day_num;
    // May run before initData here: isFinish depends on the tasks alone, and is_receive is read
    // straight from the record.
    chooseRig(*day);
    offerRating();
  }
  for (const auto& each : allDayVos) each->initData(each->dataVo);
}

void CaptainDays::offerRating() {
  if (std::ranges::find(kind_.ratingPlatforms, Common::PlatCode) == kind_.ratingPlatforms.end()) return;
  auto& prefs = platform::preferences();
  if (prefs.getInt(PrefsName::IsHadEvalute) != 0) return;
  // Stored before the window opens, so that later claims find it set and do not offer the rating
  // again.
  prefs.setInt(PrefsName::IsHadEvalute, 1);
  openWindow(WinName::EvaluateWin);
}

void CaptainDays::getCaptainReward() {
  if (!nowTypeItem) return;
  Net::send(send_receive_task_day_type{.day_num = nowTypeItem->dayNum()});
  // Shows the day as claimed ahead of the reply; rewardCaptainDayBack then confirms the mark or
  // removes it.
  nowTypeItem->getReward();
}

void CaptainDays::showVideoBox() {
  if (!nowTypeItem) return;
  setActive("videoBox", true);
  const auto player = get("videoBox/videoPlayer")->ensure<SpriteAnimation>();
  player->play(nowTypeItem->rigSortConfigVo->VideoName);
  player->restart();
}

void CaptainDays::showRigInfoWin() {
  if (!nowTypeItem) return;
  IncClass::showShipInfoWin(*IncClass::getGoodsVo(shipOf(*nowTypeItem->dataVo)), true);
}

}  // namespace pelundo
