// Wormhole raids: a few a day, each followed by a cool-down that gems can skip. A search finds another player's base;
// the fight is played against its towers.

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "protocol/182_wormhole.h"
#include "protocol/200_main.h"
#include "protocol/proto_team_atk.h"
#include "protocol/proto_user_convey_info.h"
#include "standin/battle/fights.h"
#include "standin/rules.h"
#include "tables/log_type_config.h"
#include "texts/results/general.h"
#include "texts/results/raids.h"
#include "texts/results/shop.h"

namespace pelundo::standin {
namespace {

/// What a won sneak attack takes from the wormhole's target.
const int kBootyReason = reasonOfFight(BattleType::Server_Sneak);

constexpr int kRaidsADay = 5;
// The wait runs from the start of an attack, not from the end of its fight.
constexpr int kCoolSeconds = 600;
constexpr int kSearchParticles = 2000;
constexpr int kSkipGems = 30;
// Ids are raised before use, so the first battle is 992001.
constexpr std::int64_t kFirstBattle = 992000;
/// The classes of the towers that defend a base.
const List<int> kTowerClasses = {5501, 5601, 5701};

// Shared by the handlers below: search sets the target, chooseFleet sets the captains, and attack
// needs both. An attack takes the target away, so the next one needs a new search.
struct Wormhole {
  // Starts at 1, so chooseFleet accepts a fleet until four attacks have brought it to 5.
  int used = 1;
  // Compared with now(), so the initial 0 lets the first attack start without a wait.
  int coolUntil = 0;
  int nextTarget = 0;
  std::int64_t lastBattleId = kFirstBattle;
  // 0 while no raid is being fought; onEnd clears it whether the fight is won or lost.
  std::int64_t runningBattleId = 0;
  List<std::int64_t> captainIds;
  Ref<proto_user_convey_info> target;
};

Wormhole& wormhole(Game& game) { return game.state<Wormhole>(); }

void tellInfo(Game& game, const send_get_convey_battle_info&) {
  const Wormhole& state = wormhole(game);
  game.send(recv_get_convey_battle_info{.now_num = state.used,
                                        .max_num = kRaidsADay,
                                        .last_time = std::max(0, state.coolUntil - now()),
                                        .need_game_money = kSearchParticles,
                                        .need_money = kSkipGems,
                                        .battle_id = state.runningBattleId});
}

void chooseFleet(Game& game, const send_edit_convey_team& request) {
  Wormhole& state = wormhole(game);
  if (state.used >= kRaidsADay) return game.send(recv_edit_convey_team{.result = text::NoPurchasesLeft});
  // A request without a fleet clears the earlier choice, and attack then refuses.
  state.captainIds = request.atk_info ? request.atk_info->hero_id_list : List<std::int64_t>{};
  game.send(recv_edit_convey_team{});
}

void search(Game& game, const send_collect_convey_info&) {
  Wormhole& state = wormhole(game);
  // The client checks the price first; a search that cannot be paid for finds nothing.
  if (game.player().spend({{GoodsSort::Particle, 0, kSearchParticles}}) != 0) {
    return game.send(recv_collect_convey_info{.need_game_money = kSearchParticles});
  }
  const auto targets = game.namedList<proto_user_convey_info>("@wormhole_targets");
  // Successive searches walk the list and start over: with three targets the indexes are 0, 1, 2,
  // 0. A target not yet attacked is replaced.
  state.target = targets[state.nextTarget++ % targets.size()];
  game.send(recv_collect_convey_info{.need_game_money = kSearchParticles, .user_info = state.target});
}

void attack(Game& game, const send_open_convey_battle& request) {
  Wormhole& state = wormhole(game);
  // Checked before any gems are spent, so an attack refused here costs nothing.
  if (!state.target || state.captainIds.empty()) return game.send(recv_open_convey_battle{.result = text::BadRequest});
  if (request.is_money) {
    // A result of 0 means paid; any other goes to the client as the reply's result.
    if (const int result = game.player().spend({{GoodsSort::Money, 0, kSkipGems}})) {
      return game.send(recv_open_convey_battle{.result = result});
    }
  } else if (now() < state.coolUntil) {
    return game.send(recv_open_convey_battle{.result = text::BadRequest});
  }
  ++state.used;
  state.coolUntil = now() + kCoolSeconds;
  const std::int64_t battleId = state.runningBattleId = ++state.lastBattleId;
  // onEnd runs when the state may hold no target or another one, so it keeps its own reference.
  const Ref<proto_user_convey_info> target = state.target;
  state.target = nullptr;
  beginFight(game, {.stage = {.battle_id = battleId, .battle_type = BattleType::Server_Sneak, .map_battle_id = 3},
                    .captainIds = state.captainIds,
                    .defenders = kTowerClasses,
                    .onEnd = [&game, target](bool isWin) {
                      wormhole(game).runningBattleId = 0;
                      if (isWin) {
                        // Whole-number division drops the rest: a target with 1259 yields 125.
                        game.player().gain({GoodsSort::GameMoney, 0, target->game_money / 10}, kBootyReason);
                        game.player().gain({GoodsSort::Metal, 0, target->metal / 10}, kBootyReason);
                      }
                    }});
  game.send(recv_open_convey_battle{});
  game.send(recv_battle_id{battleId});
}

const Rules kRules{tellInfo, chooseFleet, search, attack};

}  // namespace
}  // namespace pelundo::standin
