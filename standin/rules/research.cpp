// The two kinds of research: the one that is fed, and the battle tree that is bought with points.

#include "app/constants/goods.h"
#include "protocol/111_research.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "standin/rules/science_tasks.h"
#include "tables/log_type_config.h"
#include "tables/material_config.h"

namespace pelundo::standin {
namespace {

using Science = Ref<proto_science_info>;

// Keeps the two research lists and answers the requests that feed, raise and reset them. Each list
// is kept state, found by its type, and handlers change its entries in place. `setLevel` works out
// all that depends on a level, so a change of level takes full effect only once it has run:
// `raise` calls it at once, while `reset` leaves it to the next `sendList`. A civil research may
// also wait for a task, until `unlockSciencesOf` opens it.
constexpr int kCivil = 1;
constexpr int kBattle = 2;
constexpr int kResetPrice = 200;
constexpr int kExperiencePerLevel = 100;
constexpr int kPercentPerLevel = 2;

recv_science_science_list& listOf(Game& game, int type) {
  return game.kept<recv_science_science_list>(send_science_science_list{.type = type});
}

// The civil list is searched first and the first match wins, so an id must not occur in both
// lists. An unknown id gives null.
Science find(Game& game, int scienceId) {
  for (const int type : {kCivil, kBattle}) {
    const auto science =
        listOf(game, type).science_list.find([&](auto& each) { return each->science_id == scienceId; });
    if (science) return science;
  }
  return nullptr;
}

/// The fixtures name a research's effect and level; the rest follows from these.
void setLevel(proto_science_info& science, int level) {
  // The effect's id has to be read before `eff_list` is replaced below, and the list needs at
  // least one entry. At level 3 the effect becomes 0.06, the next one 0.08, and 400 points are
  // needed; at the highest level the next effect stays empty.
  const int effectId = science.eff_list.front()->eff_id;
  const auto effectAt = [effectId](int lv) {
    return makeRef(proto_eff_info{.eff_id = effectId, .eff_num = lv * kPercentPerLevel / 100.0F});
  };
  science.lv = science.use_ys_sp = level;
  science.need_num = (level + 1) * kExperiencePerLevel;
  science.eff_list = {effectAt(level)};
  science.eff_list_next.clear();
  if (level < science.maxlv) science.eff_list_next.push_back(effectAt(level + 1));
}

void sendList(Game& game, const send_science_science_list& request) {
  for (const Science& science : listOf(game, request.type).science_list) setLevel(*science, science->lv);
  game.send(listOf(game, request.type));
}

void raise(Game& game, const send_science_up_science& request) {
  const Science science = find(game, request.science_id);
  if (science->lv >= science->maxlv) return;
  // This uses the need of the old level, so it must come before `setLevel`. At level 1 with 250
  // points, 200 are used up and 50 carry over towards the 300 of the next level.
  science->now_num = std::max(science->now_num - science->need_num, 0);
  setLevel(*science, science->lv + 1);
  game.send(recv_science_ref{.science_list = {science}});
}

void feed(Game& game, const send_science_use_mar& request) {
  recv_science_science_list& list = listOf(game, kCivil);
  const bool isParticles = request.goods_id == 0;
  const int result =
      game.player().spend({{isParticles ? GoodsSort::Particle : GoodsSort::Material, request.goods_id, request.num}},
                          log_type_config_lib::UpScience);
  if (result == 0) {
    const Science science = find(game, request.science_id);
    science->now_num += isParticles ? list.add_par_exp : material_config::GetObj(request.goods_id)->Num;
    // Only feeding with particles counts here; materials leave the counter as it is.
    list.counter_info->now_num += isParticles ? 1 : 0;
    game.send(recv_science_ref{.science_list = {science}});
  }
  // The result is sent in either case, after the research itself if the feeding was paid for.
  // Feeding never raises a level: that takes a request of its own.
  game.send(recv_science_use_mar{.result = result, .counter_info = list.counter_info});
}

void renewCounter(Game& game, const send_science_counter&) {
  listOf(game, kCivil).counter_info->now_num = 0;
  game.send(recv_science_counter{.counter_info = listOf(game, kCivil).counter_info});
}

void reset(Game& game, const send_reset_science& request) {
  // Asking only tells the price; nothing is spent or reset.
  if (request.is_ask) return game.send(recv_reset_science{.need_money = kResetPrice});
  const int result =
      game.player().spend({{GoodsSort::Money, 0, kResetPrice}}, log_type_config_lib::Reset_Science_Money);
  if (result == 0) {
    for (const Science& science : listOf(game, kBattle).science_list) science->lv = 0;
  }
  game.send(recv_reset_science{.result = result});
}

const Rules kRules{sendList, raise, feed, renewCounter, reset};

}  // namespace

void unlockSciencesOf(Game& game, int taskId) {
  for (const Science& science : listOf(game, kCivil).science_list) {
    // A research without `open_task_info` is open already. Several may wait for the same task, so
    // the loop goes on after a match.
    if (!science->open_task_info || science->open_task_info->task_id != taskId) continue;
    science->open_task_info = nullptr;
    game.send(recv_science_ref{.science_list = {science}});
  }
}

}  // namespace pelundo::standin
