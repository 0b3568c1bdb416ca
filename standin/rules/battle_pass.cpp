// The battle pass: two passes to choose by civilization level, a hundred levels with a free and an elite reward
// each, weekly tasks that give pass exp, and levels for gems.

#include "standin/rules/battle_pass.h"

#include "app/constants/goods.h"
#include "protocol/119_promotion.h"
#include "protocol/185_battle_pass.h"
#include "protocol/200_main.h"
#include "protocol/ids.h"
#include "protocol/proto_button_info.h"
#include "protocol/proto_task_info.h"
#include "protocol/proto_war_order_goods_info.h"
#include "protocol/proto_war_order_info.h"
#include "protocol/proto_war_order_task_info.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "tables/log_type_config.h"
#include "texts/results/general.h"
#include "texts/results/shop.h"

namespace pelundo::standin {
namespace {

// Answers the client's battle pass requests and gives the rest of the program three ways to act on
// the pass. One kept pass message holds level, exp, rewards and tasks, and passOf fills in its
// hundred levels before handing it out. Exp from a finished task or from addPassExp goes through
// raise, which turns it into levels; claimLevel then pays out what those levels opened. The elite
// track pays only after openHonor has set its flag.
constexpr int kTopLevel = 100;
constexpr int kRunning = 1;
constexpr int kGiftRedPoint = 21;
constexpr int kGiftGems = 50;

struct PassState {
  bool isBuilt = false;
  bool isGiftTaken = false;
};

Ref<proto_goods_info> goods(int sort, int id, int num) { return makeGoods(sort, id, num); }

/// The rewards of one level: gems at each tenth, supplies between, and the elite track twice as rich.
void fillLevel(proto_war_order_goods_info& level, int lv) {
  level.need_lv = lv;
  if (lv % 10 == 0) {
    level.goods_list = {goods(GoodsSort::Money, 0, 10 * lv)};
  } else {
    // Nine entries, one for each remainder of lv by 9. Level 9 wraps to entry 0 and gives item 1;
    // level 26 takes entry 8, item 17, and gives 1 + 26 / 25 = 2 of it.
    constexpr int kFree[] = {1, 5, 30, 15, 32, 16, 34, 6, 17};
    level.goods_list = {goods(GoodsSort::Item, kFree[lv % 9], 1 + lv / 25)};
  }
  // Tested before the multiples of five, since 100 is one of them and would get their reward
  // instead.
  if (lv == kTopLevel) {
    level.honor_goods_list = {goods(GoodsSort::Rig, 1505, 1), goods(GoodsSort::Money, 0, 2000)};
  } else if (lv % 5 == 0) {
    level.honor_goods_list = {goods(GoodsSort::Item, 7, 2), goods(GoodsSort::Money, 0, 5 * lv)};
  } else {
    level.honor_goods_list = {goods(GoodsSort::Item, lv % 2 == 0 ? 31 : 33, 2)};
  }
}

recv_get_war_order_base_info& passOf(Game& game) {
  auto& pass = game.kept<recv_get_war_order_base_info>();
  auto& state = game.state<PassState>();
  // The levels are appended, so without this flag each call would add another hundred.
  if (!state.isBuilt) {
    state.isBuilt = true;
    for (int lv = 1; lv <= kTopLevel; ++lv) {
      auto level = makeRef<proto_war_order_goods_info>();
      fillLevel(*level, lv);
      // Levels 1 to 9 start with their free reward already claimed; their elite reward is not
      // marked.
      level->is_receive = lv < 10;
      pass.war_order_goods_list.push_back(level);
    }
  }
  return pass;
}

// With 1000 exp a level, level 3 and 250 exp make 3250.
int totalExp(const recv_get_war_order_base_info& pass) { return pass.lv * pass.max_exp + pass.now_exp; }

void raise(recv_get_war_order_base_info& pass, int exp) {
  pass.now_exp += exp;
  // A max_exp of 0 would never end the loop, so exp then just piles up. At the top level whole
  // levels of exp are still taken off but raise nothing: from level 99 with 3100 of 1000, the pass
  // ends at level 100 with 100 exp.
  while (pass.max_exp > 0 && pass.now_exp >= pass.max_exp) {
    pass.now_exp -= pass.max_exp;
    pass.lv = std::min(kTopLevel, pass.lv + 1);
  }
}

void listPasses(Game& game, const send_get_war_order_list&) { game.send(game.kept<recv_get_war_order_list>()); }

void openPass(Game& game, const send_open_war_order& request) {
  auto& list = game.kept<recv_get_war_order_list>();
  const auto offer =
      list.war_order_list.find([&](const auto& each) { return each->war_order_id == request.war_order_id; });
  if (!offer || offer->civilization_Lv > 0 || offer->state == 3) {
    return game.send(recv_open_war_order{.result = text::SaleNotAllowed});
  }
  // The running pass steps down before the chosen one is set; the other way round, the loop would
  // demote the new one too.
  for (auto& each : list.war_order_list) {
    if (each->state == kRunning) each->state = 2;
  }
  offer->state = kRunning;
  // Only the id changes: level, exp and claimed rewards carry over.
  passOf(game).war_order_id = request.war_order_id;
  game.send(recv_open_war_order{});
}

void sendPass(Game& game, const send_get_war_order_base_info& request) {
  auto& pass = passOf(game);
  pass.war_order_id = request.war_order_id;
  game.send(pass);
}

/// A level not reached is refused; level 0 claims every reached level.
void claimLevel(Game& game, const send_receive_war_order_goods& request) {
  auto& pass = passOf(game);
  // Level 0 passes the first test at any pass level, but an elite claim without the elite track is
  // refused even then.
  if (request.goods_lv > pass.lv || (request.is_honor && !pass.is_open_honor)) {
    return game.send(recv_receive_war_order_goods{.result = text::PassLevelNotReached});
  }
  for (auto& level : pass.war_order_goods_list) {
    const bool isChosen = request.goods_lv == 0 ? level->need_lv <= pass.lv : level->need_lv == request.goods_lv;
    if (!isChosen) continue;
    // A single claim takes one track, as is_honor says; level 0 takes both, the elite one only if
    // open. A reward already claimed is skipped, yet the reply is still a success. At level 12
    // without the elite track, a first claim of level 0 pays levels 10, 11 and 12.
    if ((request.goods_lv == 0 || !request.is_honor) && !level->is_receive) {
      level->is_receive = true;
      game.player().gain(level->goods_list, log_type_config_lib::receive_war_order_goods);
    }
    if ((request.goods_lv == 0 || request.is_honor) && pass.is_open_honor && !level->is_receive_honor) {
      level->is_receive_honor = true;
      game.player().gain(level->honor_goods_list, log_type_config_lib::receive_war_order_goods);
    }
  }
  game.send(recv_receive_war_order_goods{});
}

void claimTask(Game& game, const send_receive_war_order_task_goods& request) {
  auto& pass = passOf(game);
  for (auto& group : pass.war_order_task_list) {
    const auto task = group->task_list.find([&](const auto& each) { return each->task_id == request.task_id; });
    if (!task) continue;
    if (!task->is_finish) return game.send(recv_receive_war_order_task_goods{.result = text::TaskNotFinished});
    if (task->is_receive) return game.send(recv_receive_war_order_task_goods{.result = text::TaskAlreadyClaimed});
    task->is_receive = true;
    game.player().gain(task->goods_list, log_type_config_lib::receive_war_order_goods);
    // Raises the pass without the exp message that addPassExp sends.
    raise(pass, task->active_num);
    return game.send(recv_receive_war_order_task_goods{});
  }
  // An id found in no group gets the same answer as an unfinished task.
  game.send(recv_receive_war_order_task_goods{.result = text::TaskNotFinished});
}

void takeGift(Game& game, const send_receive_war_order_gift_goods&) {
  auto& state = game.state<PassState>();
  if (state.isGiftTaken) return game.send(recv_receive_war_order_gift_goods{.result = text::DailyGoodsClaimed});
  state.isGiftTaken = true;
  game.player().gain({GoodsSort::Money, 0, kGiftGems}, log_type_config_lib::receive_war_order_goods);
  game.send(recv_receive_war_order_gift_goods{});
  game.send(
      recv_get_button_list{.button_list = {makeRef(proto_button_info{.main_id = kGiftRedPoint, .id = kGiftRedPoint})}});
}

// Nothing else here refers to these handlers, and they are local to this file, so one left out of
// the list is never called.
const Rules kRules{listPasses, openPass, sendPass, claimLevel, claimTask, takeGift};

}  // namespace

void addPassExp(Game& game, int exp) {
  auto& pass = passOf(game);
  raise(pass, exp);
  // Sends the new total, not the exp just added.
  game.send(recv_ref_war_order_exp{.exp = totalExp(pass)});
}

void openHonor(Game& game) {
  // Grants nothing itself; elite rewards of levels already reached become claimable through
  // claimLevel.
  passOf(game).is_open_honor = true;
  game.send(recv_ref_socket_head{.socket_head = proto_head_config::send_get_war_order_base_info});
}

bool isHonorOffer(Game& game, int payGameId) {
  return game.kept<recv_get_buy_war_order_list>().pay_list.any(
      [&](const auto& entry) { return entry->pay_game_id == payGameId; });
}

}  // namespace pelundo::standin
