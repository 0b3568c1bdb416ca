// The expedition: twelve towns held by raiders, beaten in order. Each beaten town gives a reward, and enough of them
// the big one; a refresh starts the chain again.

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "protocol/106_dispatch.h"
#include "protocol/135_expedition.h"
#include "protocol/200_main.h"
#include "protocol/proto_expedition_info.h"
#include "protocol/proto_team_atk.h"
#include "standin/battle/fights.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "tables/log_type_config.h"
#include "texts/results/fleets.h"
#include "texts/results/general.h"
#include "texts/results/shop.h"

namespace pelundo::standin {
namespace {

// Keeps one chain of towns for the game and moves it on in a fixed cycle: attack starts a fight,
// the fight's end marks the town beaten, and taking its reward opens the next town. The running
// battle's id acts as a lock, since both a second attack and a refresh are refused while it is
// set. The windows are fed from the same town objects that the handlers change, so each new reply
// shows the current progress.
constexpr int kTowns = 12;
constexpr int kTownsForBigReward = 6;
constexpr int kRefreshes = 2;
constexpr int kFirstTownsBeaten = 3;
// Ids are raised before use, so the first battle is 993001.
constexpr std::int64_t kFirstBattle = 993000;
/// Raiders, marauders, dreadnoughts; a freighter now and then.
constexpr int kRaiderClasses[] = {51, 52, 53, 51, 54, 52, 53};

// Positions count from 1, while the list counts from 0: town p sits at index p - 1.
Ref<proto_expedition_info> makeTown(int position) {
  auto town = makeRef(proto_expedition_info{.lv = 6 + 3 * position, .position = position});
  // As 5 and 12 share no factor, the twelve towns get twelve different pictures: town 1 has 10006,
  // town 2 has 10011, town 12 has 10001.
  town->pic = std::to_string(10000 + (position * 5) % 12 + 1);
  // The rank rises every second town and stops at 6, which town 10 reaches.
  const int rank = std::min(6, 1 + position / 2);
  // The last town is the strongest, with seven ships.
  const int ships = position == kTowns ? 7 : 2 + position % 4;
  for (int n = 0; n < ships; ++n) {
    // A ship's id is its class times 100 plus the rank: the first ship of town 1 is class 52 at
    // rank 1, so 5201. The 7 is the length of kRaiderClasses and must change with it.
    const auto ship = makeShip(100 * kRaiderClasses[(position + n) % 7] + rank);
    // Hulls run at 100, 90 and 80 percent in turn. Multiplying before dividing keeps the integer
    // division from dropping the fraction to zero.
    ship->now_hp = ship->base_info->max_hp * (10 - n % 3) / 10;
    town->rig_list.push_back(ship);
  }
  // Town 5 gives 25000 game money and two of material 105.
  town->goods_list = {makeGoods(GoodsSort::GameMoney, 0, 5000 * position),
                      makeGoods(GoodsSort::Material, 100 + position, 1 + position / 4)};
  return town;
}

struct Expedition {
  /// The player has come a little way already.
  Expedition() {
    // The towns must exist before the loop marks them. Both flags are set, because the next town
    // opens on is_receive and not on is_pass alone.
    restart();
    for (int n = 0; n < kFirstTownsBeaten; ++n) towns[n]->is_pass = towns[n]->is_receive = true;
  }

  // Puts back the towns and the big reward, but not the refreshes left or the battle ids, which
  // must run on across restarts.
  void restart() {
    towns.clear();
    for (int position = 1; position <= kTowns; ++position) towns.push_back(makeTown(position));
    isBigBoxTaken = false;
  }

  List<Ref<proto_expedition_info>> towns;
  int refreshesLeft = kRefreshes;
  bool isBigBoxTaken = false;
  std::int64_t lastBattleId = kFirstBattle;
  // Zero means that no fight is running.
  std::int64_t runningBattleId = 0;
};

Expedition& expedition(Game& game) { return game.state<Expedition>(); }

// Counts beaten towns whether or not their reward was taken. The three from the start count too,
// so three more wins reach the big reward.
int beaten(const Expedition& state) {
  return static_cast<int>(std::ranges::count_if(state.towns, [](const auto& each) { return each->is_pass; }));
}

recv_get_expedition_info info(Game& game) {
  Expedition& state = expedition(game);
  recv_get_expedition_info reply{.user_list = state.towns,
                                 .total_num = kTownsForBigReward,
                                 .is_big_box = state.isBigBoxTaken,
                                 .ref_num = state.refreshesLeft,
                                 .battle_id = state.runningBattleId};
  // takeBigReward pays out this same list, so what is shown and what is given cannot drift apart.
  reply.goods_list = {makeGoods(GoodsSort::Money, 0, 200), makeGoods(GoodsSort::Material, 116, 2),
                      makeGoods(GoodsSort::Material, 306, 3)};
  return reply;
}

void showExpedition(Game& game, const send_get_expedition_info&) { game.send(info(game)); }

/// The expedition's fleet is the player's own, whatever else it is doing.
void listCaptains(Game& game, const send_team_expedition_hero_list&) {
  recv_team_expedition_hero_list reply;
  for (const auto& captain : game.player().captains) reply.hero_list.push_back(game.player().withShip(captain));
  game.send(reply);
}

void attack(Game& game, const send_team_atk_expedition& request) {
  Expedition& state = expedition(game);
  const int position = static_cast<int>(request.atk_info->one2);
  // The range is checked before indexing; a position outside it gives null and is refused below.
  const auto town = position >= 1 && position <= kTowns ? state.towns[position - 1] : nullptr;
  // Beating town 3 is not enough to attack town 4: the reward of town 3 must be taken first. Town
  // 1 has none before it.
  const bool isNext = town && !town->is_pass && (position == 1 || state.towns[position - 2]->is_receive);
  if (!isNext) return game.send(recv_team_atk_expedition{.result = text::TargetNotAttackable});
  if (state.runningBattleId > 0) return game.send(recv_team_atk_expedition{.result = text::AlreadyInThisAttack});
  List<int> raiders;
  for (const auto& ship : town->rig_list) raiders.push_back(ship->rig_id);
  // The id is set before the fight begins, as onEnd sets it back to zero; set afterwards, it could
  // outlive a fight that had already ended.
  const std::int64_t battleId = state.runningBattleId = ++state.lastBattleId;
  const bool isAuto = request.atk_info->one3 == 1;
  beginFight(game, {.stage = {.battle_id = battleId, .battle_type = BattleType::Server_March, .map_battle_id = 4},
                    .captainIds = request.atk_info->hero_id_list,
                    .defenders = raiders,
                    .unwatchedSeconds = isAuto ? 20.0 : 10.0,
                    // The town's reward, which its box gives once it is beaten.
                    .loot = town->goods_list,
                    .onEnd = [&game, town](bool isWin) {
                      // A loss just frees the lock, so the same town can be tried again.
                      expedition(game).runningBattleId = 0;
                      if (isWin) town->is_pass = true;
                    }});
  game.send(recv_team_atk_expedition{});
  // An automatic fight is not announced for watching, so its battle id stays unsent.
  if (!isAuto) game.send(recv_battle_id{battleId});
}

void takeTownReward(Game& game, const send_expedition_receive_goods& request) {
  Expedition& state = expedition(game);
  // Requests out of range, too early or repeated get no reply at all.
  if (request.position < 1 || request.position > kTowns) return;
  const auto town = state.towns[request.position - 1];
  if (!town->is_pass || town->is_receive) return;
  town->is_receive = true;
  game.player().gain(town->goods_list, log_type_config_lib::Expedition);
  game.send(info(game));
}

void takeBigReward(Game& game, const send_expedtiion_receive_goods_box&) {
  Expedition& state = expedition(game);
  if (state.isBigBoxTaken || beaten(state) < kTownsForBigReward) {
    return game.send(recv_expedtiion_receive_goods_box{.result = text::BadRequest});
  }
  // Stays set until a refresh, after which the big reward can be earned again.
  state.isBigBoxTaken = true;
  game.player().gain(info(game).goods_list, log_type_config_lib::Expedition);
  game.send(recv_expedtiion_receive_goods_box{});
}

void refresh(Game& game, const send_update_expedition&) {
  Expedition& state = expedition(game);
  // A refresh during a fight would replace the towns, and the win would then mark a town that is
  // no longer in the list.
  if (state.refreshesLeft < 1 || state.runningBattleId > 0) return;
  --state.refreshesLeft;
  state.restart();
  game.send(info(game));
}

const Rules kRules{showExpedition, listCaptains, attack, takeTownReward, takeBigReward, refresh};

}  // namespace
}  // namespace pelundo::standin
