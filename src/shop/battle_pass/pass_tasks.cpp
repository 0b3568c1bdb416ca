// The weekly tasks of the battle pass: a group of tasks opens in each week of the season, and a claimed task's exp
// flies to the level badge as lights, one exp each.

#include <cmath>

#include "app/colors.h"
#include "app/contracts/quests.h"
#include "app/item_goods.h"
#include "app/navigation.h"
#include "app/rows.h"
#include "app/state/data.h"
#include "app/state/player.h"
#include "app/task_title.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "engine/tween.h"
#include "protocol/185_battle_pass.h"
#include "protocol/proto_task_info.h"
#include "protocol/proto_user_info.h"
#include "protocol/proto_war_order_task_info.h"
#include "shop/battle_pass/battle_pass_win.h"
#include "support/random.h"
#include "texts/shop/battle_pass.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {
namespace {

// Runs the weekly task box, from the list of weeks to the lights that carry a claimed task's exp.
// showTaskBox rebuilds the week rows from the loaded pass and the server clock, and showTaskList
// fills in the tasks of one chosen week. A locked week counts down in its own row and has the
// whole box rebuilt when its time is up. A claim marks its task at once, while the exp is added
// through refreshData one light at a time as they land. nowTaskTypeItem remembers the chosen row
// and is cleared whenever the rows are rebuilt.
constexpr std::string_view kTasks = "AnchorCenter/taskBox";
constexpr std::string_view kTrack = "AnchorCenter/passRewardBox";
constexpr std::string_view kWeekList = "AnchorCenter/taskBox/taskTypeListBox/taskTypeListGridBox/taskTypeList";
constexpr std::string_view kTaskList = "AnchorCenter/taskBox/taskListBox/taskListGridBox/taskList";
constexpr std::string_view kTimer = "timer";
constexpr std::string_view kMovieTask = "movieTimer";
constexpr int kSecondsAWeek = 604800;

bool hasClaimLeft(const proto_war_order_task_info& group) {
  return group.task_list.any([](const auto& task) { return task->is_finish && !task->is_receive; });
}

}  // namespace

// Needs a loaded pass. The times are subtracted before the cast, because a float holds whole
// numbers exactly only up to 16777216, which is about 27 weeks of seconds. Rounding up makes
// 604800 seconds week 1 and 604801 seconds week 2.
int BattlePassWin::seasonWeek() const {
  const float passed = static_cast<float>(Common::userVo->system_time - nowPassVo->open_time);
  return static_cast<int>(std::ceil(passed / static_cast<float>(kSecondsAWeek)));
}

void BattlePassWin::showTaskBox() {
  if (!nowPassVo) return;
  refreshData(0);
  setActive(kTrack, false);
  setActive(kTasks, true);
  setText(concat(kTasks, "/timeInfoLab"), Inter(text::SeasonEndsIn, IncClass::secondToDayTime(nowPassVo->last_time)));
  const int week = seasonWeek();
  Node& list = *get(kWeekList);
  list.destroyChildren();
  // The chosen row went with the old list, so the next choice must not treat it as the previous
  // one.
  nowTaskTypeItem = nullptr;
  Handle<ItemBattlePassWinTaskTypeList> current;
  for (const auto& group : nowPassVo->war_order_task_list) {
    const auto row = addRow<ItemBattlePassWinTaskTypeList>(list);
    if (group->open_week > week) {
      // Week n opens n - 1 weeks after the season does. At 864000 seconds, ten days in, the season
      // is in week 2; week 3 opens at 1209600, so its row starts with 345600 seconds, or four
      // days.
      row->lastTime =
          nowPassVo->open_time + group->open_week * kSecondsAWeek - Common::userVo->system_time - kSecondsAWeek;
    } else {
      row->isOpen = true;
    }
    // isOpen and lastTime have to be set by now, since initData draws the label from them and
    // starts the countdown.
    row->initData(group);
    if (group->open_week == week) current = row;
  }
  // When no group bears the number of this week, nothing is chosen and the task rows stay as they
  // were.
  if (current) showTaskList(*current);
  get<Button>(concat(kTasks, "/rewardBt"))->setEnabled(true);
  get<Button>(concat(kTrack, "/taskBt"))->setEnabled(true);
}

/// The tasks of the pass as now loaded, in the week that was chosen, so that a refused claim is claimable again.
void BattlePassWin::reloadTaskBox() {
  // Read before showTaskBox, which clears the choice. With -1 for no choice, the loop below finds
  // no match and the current week stays chosen.
  const int chosenWeek = nowTaskTypeItem ? nowTaskTypeItem->dataVo->open_week : -1;
  showTaskBox();
  for (const auto& row : rowsOf<ItemBattlePassWinTaskTypeList>(get(kWeekList))) {
    if (row->isOpen && row->dataVo->open_week == chosenWeek) return showTaskList(*row);
  }
}

void BattlePassWin::showTaskList(ItemBattlePassWinTaskTypeList& row) {
  chooseRow(nowTaskTypeItem, row);
  auto tasks = row.dataVo->task_list;
  // False sorts before true, so tasks ready to claim come first, unfinished ones next and claimed
  // ones last.
  tasks.sortBy([](const auto& task) { return std::pair{task->is_receive, !task->is_finish}; });
  row.dataVo->task_list = tasks;
  fillRows<ItemBattlePassWinTaskList>(get(kTaskList), tasks);
}

void BattlePassWin::refreshTaskRedPoints() {
  const int week = seasonWeek();
  const auto rows = rowsOf<ItemBattlePassWinTaskTypeList>(get(kWeekList));
  const auto& groups = nowPassVo->war_order_task_list;
  // Rows and groups are paired by position, as showTaskBox adds one row for each group in order.
  // The double bound covers the time when the rows are not built yet or the counts differ.
  for (int index = 0; index < rows.size() && index < groups.size(); ++index) {
    // A week still locked shows no point, even if one of its tasks is already finished.
    rows[index]->setActive("redPoint", week >= groups[index]->open_week && hasClaimLeft(*groups[index]));
  }
  const bool anyTask = groups.any([](const auto& group) { return hasClaimLeft(*group); });
  setActive(concat(kTrack, "/taskBt/redPoint"), anyTask);
  setActive(concat(kTasks, "/taskBt/redPoint"), anyTask);
}

void BattlePassWin::playTaskMovie(int count, Vec2 worldPosition) {
  launch(kMovieTask, movieTimer(count, worldPosition));
}

/// Each light starts at the claim button, swerves through a point a little above it and lands on the level badge.
Task BattlePassWin::movieTimer(int count, Vec2 worldPosition) {
  Node& box = *get("AnchorCenter/effectBox");
  // Both ends of the flight are converted to the effect box's own coordinates, because the lights
  // are its children.
  const Vec2 start = box.fromWorld(worldPosition);
  const Vec2 badge = box.fromWorld(get(concat(kTasks, "/lvBgImg"))->worldPosition());
  auto& random = Random::shared();
  // The coroutine keeps its own reference to the pass, since nowPassVo may be replaced during the
  // waits; resFlyEnd compares the two.
  const auto pass = nowPassVo;
  constexpr float kWorldUnit = 375;
  for (int light = 0; light < count; ++light) {
    const auto node = addTemplate("ItemMissionCompletedLight", box);
    node->setPosition(start);
    node->setScale(random.range(0.8F, 1.0F));
    // The swerve point lies between 225 units left and 187.5 right of the start, and 37.5 to 112.5
    // units above it.
    const Vec2 middle{start.x + random.range(-0.6F, 0.5F) * kWorldUnit,
                      start.y + random.range(0.1F, 0.3F) * kWorldUnit};
    Node& flying = *node;
    tween::moveAlong(flying, {start, middle, badge}, random.range(1.0F, 1.6F),
                     {.ease = Ease::InOut, .onDone = {this, [this, &flying, pass] { resFlyEnd(flying, pass); }}});
    // This only spaces the starts; a light does not wait for the one before it to land.
    co_await waitSeconds(Data::waitFixTime);
  }
}

void BattlePassWin::resFlyEnd(Node& light, const Ref<recv_get_war_order_base_info>& pass) {
  constexpr float kFadeSeconds = 0.15F;
  tween::fade(light, 0, kFadeSeconds);
  tween::scale(light, 3, kFadeSeconds);
  // Slightly longer than the 0.15 seconds of the fade, so that both tweens finish before the node
  // goes.
  light.destroyAfter(0.2F);
  // After a change of pass the light still fades out, but its exp is dropped.
  if (pass == nowPassVo) refreshData(1);
}

// Week rows.

void ItemBattlePassWinTaskTypeList::onCreate() {
  View::onCreate();
  setOn("thisBt", false);
  onTap("thisBt", [this] { clickChooseItem(); });
}

void ItemBattlePassWinTaskTypeList::initData(Ref<proto_war_order_task_info> group) {
  dataVo = std::move(group);
  drawLabel();
  // An open week has lastTime 0 and needs no timer. The pending check keeps a second initData from
  // starting another countdown, which would make the time run twice as fast.
  if (lastTime > 0 && !isTimerPending(kTimer)) every(kTimer, 0, 1, [this] { timer(); });
}

void ItemBattlePassWinTaskTypeList::drawLabel() {
  auto& label = *get<Label>("typeLab");
  const int week = dataVo->open_week;
  if (isOpen) {
    label.setColor(ColorType::NoColor);
    setText("typeLab", Inter(text::PassWeek, week));
    setActive("redPoint", hasClaimLeft(*dataVo));
    return;
  }
  label.setColor(ColorType::BlueColor);
  setText("typeLab", lastTime >= 1 ? Inter(text::PassWeekOpensIn, week, IncClass::secondToDayTime(lastTime))
                                   : Inter(text::PassWeekLocked, week));
  setActive("redPoint", false);
}

/// At its end the whole box is built again, so that the week that opened is chosen when it is this week.
void ItemBattlePassWinTaskTypeList::timer() {
  // The value before the decrement decides. From 1, this tick leaves 0 and redraws the label; the
  // next one finds 0 and ends the countdown.
  const int before = lastTime--;
  if (before < 1) {
    setText("typeLab", Inter(text::PassWeek, dataVo->open_week));
    cancelTimer(kTimer);
    // showTaskBox destroys the week rows, this one among them, so nothing of the row may be used
    // after the call.
    if (auto* window = opened<BattlePassWin>()) window->showTaskBox();
    return;
  }
  setText("typeLab", Inter(text::PassWeekOpensIn, dataVo->open_week, IncClass::secondToDayTime(lastTime)));
}

void ItemBattlePassWinTaskTypeList::clickChooseItem() {
  if (isOpen) {
    if (auto* window = opened<BattlePassWin>()) window->showTaskList(*this);
    return;
  }
  // A locked week only tells how long it still has to wait; the chosen week stays as it is.
  IncClass::tipTextWin(Inter(text::PassWeekNotYet, dataVo->open_week, IncClass::secondToDayTime(lastTime)));
}

void ItemBattlePassWinTaskTypeList::choose(bool isChosen) { setOn("thisBt", isChosen); }

// Task rows.

void ItemBattlePassWinTaskList::onCreate() {
  View::onCreate();
  onTap("goBt", [this] { gotoTask(); });
  onTap("getBt", [this] { getReward(); });
}

void ItemBattlePassWinTaskList::initData(Ref<proto_task_info> task) {
  dataVo = std::move(task);
  const auto& each = *dataVo;
  setText("taskInfoLab", IncClass::getTaskTitle(dataVo));
  setText("progressNumLab", concat("(", each.now_num, "/", each.need_num, ")"));
  setFill("barImg", ratio(each.now_num, each.need_num));
  setActive("itemGoods", !each.goods_list.empty());
  if (!each.goods_list.empty()) get("itemGoods")->ensure<ItemGoods>()->initData(each.goods_list.front());
  // The flags decide, not the numbers: an unfinished task offers the way to it, a finished one its
  // claim, and a claimed one just the mark.
  setActive("goBt", !each.is_finish);
  setActive("getBt", each.is_finish && !each.is_receive);
  setActive("getImg", each.is_receive);
}

void ItemBattlePassWinTaskList::gotoTask() {
  IncClass::gotoTask(dataVo->task_sort_id, dataVo->tool_id, dataVo->task_id);
  // Closing comes last, because the call before it still reads this row's task.
  Windows::close(WinName::BattlePassWin);
}

void ItemBattlePassWinTaskList::getReward() {
  auto* window = opened<BattlePassWin>();
  if (!window || !window->nowPassVo) return;
  Net::send(send_receive_war_order_task_goods{.war_order_id = static_cast<std::int8_t>(window->nowPassVo->war_order_id),
                                              .task_id = dataVo->task_id});
  // Marking the task before the redraw hides the claim button, so a second tap cannot send the
  // claim again.
  dataVo->is_receive = true;
  initData(dataVo);
  // The button is hidden by now, but its position still serves as the start. An active_num of 20
  // sends 20 lights, which add 20 exp in all.
  window->playTaskMovie(dataVo->active_num, get("getBt")->worldPosition());
}

}  // namespace pelundo
