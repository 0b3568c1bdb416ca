/*
 * Shows the money reward of the guild-joining task and claims it on closing. The task is looked up
 * by id in the player's special_task_list.
 */
#include "guild/join_league_gift_win.h"

#include "app/common.h"
#include "app/constants/goods.h"
#include "app/constants/guild.h"
#include "app/item_goods.h"
#include "protocol/105_tasks.h"

namespace pelundo {

using Common::userVo;

void JoinLeagueGiftWin::created() {
  onTap("okBt", [this] { closeWin(); });
}

void JoinLeagueGiftWin::started() {
  const auto task = userVo->special_task_list.find([](const auto& each) { return each->task_id == kJoinGuildTaskId; });
  // With no such task, or no money among its goods, the window stays open without a reward drawn.
  if (!task) return;
  const auto reward = task->goods_list.find([](const auto& goods) { return goods->goods_sort_id == GoodsSort::Money; });
  if (reward) get("itemGoods")->ensure<ItemGoods>()->initData(reward);
}

/// However the window closes, the reward is claimed and the task is not offered again.
void JoinLeagueGiftWin::closing() {
  Net::send(send_task_receive{.task_id = kJoinGuildTaskId});
  // Removed locally at once, without waiting for a reply.
  userVo->special_task_list.removeIf([](const auto& each) { return each->task_id == kJoinGuildTaskId; });
}

}  // namespace pelundo
