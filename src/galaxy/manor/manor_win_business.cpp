// The planet's business errands: escorts that members take through the dispatch window, their rewards, and the
// reroll of the errands below five stars.

#include "app/amounts.h"
#include "app/common.h"
#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/dialogs.h"
#include "app/item_goods.h"
#include "app/map_location.h"
#include "app/names/war.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/store.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "galaxy/manor/manor_win.h"
#include "platform/preferences.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "texts/galaxy/manor.h"
#include "texts/hud/hud.h"
#include "ui/grid.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

// Errands arrive in businessVo and are rebuilt as rows by refreadAddTaskList, both after the first
// reply and after a reroll. A row either hands its escort to the war window through fields of
// Common or asks ManorWin to collect its reward. The reroll counts the errands below the highest
// rank, prices them, and sends the request at once or after a confirmation, depending on a stored
// preference. Requests name the planet by nowVo, so nothing is sent without one.
constexpr int kStarWidth = 24;
constexpr int kHighestRank = 5;
constexpr std::string_view kBox = "AnchorCenter/businessBox";
constexpr std::string_view kScroll = "AnchorCenter/businessBox/businessTaskBox/businessTaskGridBox";
constexpr std::string_view kList = "AnchorCenter/businessBox/businessTaskBox/businessTaskGridBox/businessTaskList";

// The same key is read in clickRefreshTask and handed to confirmWin, so both must go on using this
// one function.
std::string noAskKey() { return PrefsName::ofPlayer(PrefsName::IsNoTipRefreshBusinessUseMoney); }

}  // namespace

void ItemManorWinBusinessTaskList::initData(Ref<proto_task_info> task, int planet) {
  dataVo = task;
  planetId = planet;
  planetConfigVo = planet_config::GetObj(planetId);
  // One of three states shows: finished gives getBt, unfinished with now_num 0 gives escortBt, and
  // unfinished with now_num above 0 gives underWayLab.
  setActive("escortBt", !task->is_finish && task->now_num == 0);
  setActive("getBt", task->is_finish);
  setActive("underWayLab", !task->is_finish && task->now_num > 0);
  Node& stars = *get("rankImg");
  // The width decides how many stars are seen: rank 3 gives 3 * 24 = 72, and the height is left as
  // it was.
  stars.setSize({static_cast<float>(task->rank * kStarWidth), stars.size().y});
  setActive("needPowerNumLab", task->now_num == 0);
  setActive("powerIcon", task->now_num == 0);
  setText("needPowerNumLab", IncClass::showGrouped(task->active_num));
  fillRows<ItemGoods>(*get("goodsList"), present(task->goods_list));
  // Rewards to collect go first, errands that nobody has taken last.
  if (task->is_finish)
    node().setSiblingIndex(0);
  else if (task->now_num == 0)
    node().setSiblingIndex(node().parent()->childCount() - 1);
  onTap("escortBt", [this] { openWarWin(); });
  onTap("getBt", [this] { getReward(); });
}

void ItemManorWinBusinessTaskList::openWarWin() {
  Common::battleTypeClient = BattleType::LeagueBusiness;
  // The target comes from the planet's config row, not from the live planet, so a row can open the
  // window without asking ManorWin for anything.
  Common::battleMapId = planetConfigVo->Id;
  Common::battleMapSortId = MapItemSort::Planet;
  Common::battleMapX = IncClass::showMapLocationX(static_cast<float>(planetConfigVo->MapX));
  Common::battleMapY = IncClass::showMapLocationY(static_cast<float>(planetConfigVo->MapY));
  Common::battleTUserName = planetConfigVo->Name();
  Common::battleAreaId = planetConfigVo->Map_Area_Id;
  // This is the same number the row shows as the power needed.
  Common::needBattlePoint = dataVo->active_num;
  Common::battleTaskId = dataVo->tool_id;
  Common::battleTargetList = dataVo->target_list;
  openWindow(WinName::WarWin);
}

void ItemManorWinBusinessTaskList::getReward() {
  auto* window = ManorWin::Instance.get();
  if (!window) return;
  window->getTaskReward(dataVo->tool_id);
  // The parent is taken before the row is destroyed, since node() cannot be relied on afterwards.
  // The grid then closes the gap, with no wait for the server's answer.
  const Handle<Node> parent = node().parent();
  node().destroy();
  if (const auto grid = parent->component<Grid>()) grid->reposition();
}

void ManorWin::bindBusiness() {
  onTap("AnchorCenter/adminBox/cocBt", [this] { showBusinessBox(true); });
  onTap(concat(kBox, "/resetBt"), [this] { clickRefreshTask(); });
}

void ManorWin::showBusinessBox(bool) {
  if (!hasPlanet()) return;
  setActive(kBox, true);
  Net::send(send_get_planet_shop_info{.map_goods_id = nowVo->id});
}

void ManorWin::getBusinessInfo(Ref<recv_get_planet_shop_info> reply) {
  setActive(kBox, true);
  businessVo = reply;
  setActive(concat(kBox, "/noTaskTips"), reply->task_list.empty());
  // A reply can come again while the window is open, and this test keeps a second timer from being
  // started beside the first.
  if (!isTimerPending("resetTimer")) {
    every("resetTimer", 0, 1, [this] {
      // The time left is worked out anew on each tick, not counted down: 5000 against 4940 gives
      // 60 seconds. Once the reset time has passed, the label stays at zero.
      const int left = Common::userVo->ref_day_time - Common::userVo->system_time;
      setText(concat(kBox, "/resetTimeLab"), Inter(text::NewErrandsIn, IncClass::secondToTime(std::max(0, left))));
    });
  }
  refreadAddTaskList();
}

void ManorWin::refreadAddTaskList() {
  get(kScroll)->component<ScrollView>()->scrollToStart();
  Node& list = *get(kList);
  list.destroyChildren();
  for (const auto& task : businessVo->task_list) {
    if (task && hasPlanet()) addRow<ItemManorWinBusinessTaskList>(list, task, nowVo->id);
  }
  list.component<Grid>()->reposition();
  // Rows are counted rather than entries of the reply, so a list of nulls leaves the reroll button
  // and the red point hidden.
  const bool hasRows = list.childCount() > 0;
  setActive(concat(kBox, "/resetBt"), hasRows);
  setActive("AnchorCenter/adminBox/cocBt/redPoint", hasRows);
}

void ManorWin::getTaskReward(int toolId) {
  if (hasPlanet()) Net::send(send_planet_finsh_task{.map_goods_id = nowVo->id, .posi = toolId});
}

void ManorWin::clickRefreshTask() {
  if (!hasPlanet()) return;
  // Ranks 5, 3, 4, 2 and a null give a count of 3; at a need_money of 10 the reroll costs 30.
  const int count =
      businessVo->task_list.filter([](const auto& task) { return task && task->rank < kHighestRank; }).size();
  if (count == 0) return IncClass::tipTextWin(text::NoTasks);
  const int cost = count * businessVo->need_money;
  // A stored 1 skips the question, so the balance is checked here: with 20 in hand and a cost of
  // 30, the purchase window is asked for the missing 10.
  if (platform::preferences().getInt(noAskKey()) == 1) {
    if (Common::userVo->money < cost) return IncClass::tipBuyRmbWin(cost - Common::userVo->money);
    return sendRefreshTask();
  }
  IncClass::confirmWin(Inter(text::RerollErrandsAsk, cost), {this, [this] { sendRefreshTask(); }}, noAskKey());
}

void ManorWin::sendRefreshTask() {
  if (hasPlanet()) Net::send(send_ref_planet_task_list{.map_goods_id = nowVo->id});
}

void ManorWin::refreshTaskList(const recv_ref_planet_task_list& reply) {
  // Only the list is replaced; need_money stays from the last full reply and prices the next
  // reroll.
  businessVo->task_list = reply.task_list;
  refreadAddTaskList();
}

}  // namespace pelundo
