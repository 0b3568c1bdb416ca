// Single raids: attempts for the day, buying one more, and the fight itself, watched or played unseen.

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "protocol/106_dispatch.h"
#include "protocol/121_raids.h"
#include "protocol/200_main.h"
#include "protocol/proto_chapter_user_info.h"
#include "protocol/proto_fb_hard_info.h"
#include "protocol/proto_fb_info.h"
#include "protocol/proto_team_atk.h"
#include "standin/battle/fights.h"
#include "standin/rules.h"
#include "texts/results/fleets.h"
#include "texts/results/general.h"
#include "texts/results/shop.h"

namespace pelundo::standin {
namespace {

// The counter is raised before it is used, so the first raid fight gets 991001.
constexpr std::int64_t kFirstRaidBattle = 991000;
/// A fight of a raid with auto battle on is over after this long, unless the player comes to watch it.
constexpr double kAutoBattleSeconds = 30;
// The sort value that marks the player's record in a level's record_user_list. recordClear both
// looks for it and writes it, so a level gains at most one such entry there.
constexpr int kFastestClear = 1;

// Kept as game state, so the counter runs on from one fight to the next and no two raid fights of
// a game share an id.
struct RaidFights {
  std::int64_t lastBattleId = kFirstRaidBattle;
};

// Returns a reference to the kept message itself: what the handlers change in it is still changed
// at the next request.
recv_get_fb_list& raids(Game& game) { return game.kept<recv_get_fb_list>(); }

// Null when no raid is of that kind. The entry found belongs to the kept list, so counting its
// attempts up or down changes the list too.
Ref<proto_fb_info> raidOfKind(Game& game, int kindId) {
  return raids(game).fb_list.find([&](const auto& each) { return each->fb_type_id == kindId; });
}

// Sends one kind anew, with the purchase figures, which are common to all kinds.
void pushKind(Game& game, const Ref<proto_fb_info>& kind) {
  const auto& all = raids(game);
  game.send(recv_ref_fb_info{
      .fb_info = kind, .buy_num = all.buy_num, .buy_num_max = all.buy_num_max, .need_money = all.need_money});
}

void buyAttempt(Game& game, const send_buy_fb_num& request) {
  auto& all = raids(game);
  const auto kind = raidOfKind(game, request.fb_id);
  if (!kind) return game.send(recv_buy_fb_num{.result = text::BadRequest});
  if (all.buy_num >= all.buy_num_max) return game.send(recv_buy_fb_num{.result = text::NoPurchasesLeft});
  // spend gives 0 once the price is paid, and otherwise the result code that goes back to the
  // player. Both counts rise only after it, so a refused payment changes nothing.
  if (const int result = game.player().spend({{GoodsSort::Money, 0, all.need_money}})) {
    return game.send(recv_buy_fb_num{.result = result});
  }
  // Purchases are counted over all kinds together, while the attempt goes only to the kind it was
  // bought for.
  ++all.buy_num;
  ++kind->now_num;
  game.send(recv_buy_fb_num{});
  pushKind(game, kind);
}

/// A won level keeps the player's clear when it is the fastest.
void recordClear(Game& game, const Ref<proto_fb_hard_info>& level, std::int64_t battleId, int seconds) {
  const auto fastest = level->record_user_list.find([](const auto& each) { return each->sort == kFastestClear; });
  // An equal time leaves the old record: against 40 seconds, another 40 changes nothing and 39
  // replaces it.
  if (fastest && fastest->value <= seconds) return;
  const Player& player = game.player();
  const auto clear = makeRef(proto_chapter_user_info{.user_id = player.user.user_id,
                                                     .short_user_name = player.shortName(),
                                                     .user_pic = player.user.user_pic,
                                                     .sort = kFastestClear,
                                                     .value = seconds,
                                                     .battle_id = battleId});
  // Overwrites the entry where it stands, so the list keeps its length and order.
  if (fastest) {
    *fastest = *clear;
  } else {
    level->record_user_list.push_back(clear);
  }
}

void attack(Game& game, const send_team_atk_fb& request) {
  const proto_team_atk& order = *request.atk_info;
  const auto kind = raidOfKind(game, static_cast<int>(order.one2));
  // Levels are counted from 1 in the request and from 0 in the list; a 0 becomes -1 and is refused
  // below.
  const int levelIndex = order.one3 - 1;
  if (!kind || levelIndex < 0 || levelIndex >= kind->hard_list.size()) {
    return game.send(recv_team_atk_fb{.result = text::BadRequest});
  }
  const auto level = kind->hard_list[levelIndex];
  if (!level->is_open) return game.send(recv_team_atk_fb{.result = text::DifficultyLocked});
  if (kind->now_num < 1) return game.send(recv_team_atk_fb{.result = text::NoRaidAttempts});
  // Only a fight with auto battle sets battle_id, and its end clears it again.
  if (kind->battle_id > 0) return game.send(recv_team_atk_fb{.result = text::AlreadyInThisAttack});

  // The attempt is spent at the start, and a lost fight does not bring it back.
  --kind->now_num;
  const std::int64_t battleId = ++game.state<RaidFights>().lastBattleId;
  const bool isAuto = order.one4 == 1;
  const int startedAt = now();
  // The map follows from the kind, from 1 to 4: kind 6 gives 6 % 4 + 1 = 3. The end callback holds
  // the kind and level themselves, so it needs no new search when the fight is over.
  beginFight(game, {.stage = {.battle_id = battleId,
                              .battle_type = BattleType::Server_Raid,
                              .map_battle_id = kind->fb_type_id % 4 + 1},
                    .captainIds = order.hero_id_list,
                    .unwatchedSeconds = isAuto ? kAutoBattleSeconds : 10,
                    .onEnd = [&game, kind, level, battleId, startedAt](bool isWin) {
                      if (isWin) {
                        // A fight that ends within the second it began still counts as one second.
                        recordClear(game, level, battleId, std::max(1, now() - startedAt));
                        game.player().gain(level->goods_list, reasonOfFight(BattleType::Server_Raid));
                      }
                      // Cleared after a win and a loss alike; otherwise the kind would refuse
                      // every later attack.
                      kind->battle_id = 0;
                      pushKind(game, kind);
                    }});
  game.send(recv_team_atk_fb{});
  if (isAuto) {
    // Set before the push, so that the player sees the kind as busy. He is sent no battle id here,
    // unlike for a watched fight below.
    kind->battle_id = battleId;
    return pushKind(game, kind);
  }
  pushKind(game, kind);
  game.send(recv_battle_id{battleId});
}

const Rules kRules{buyAttempt, attack};

}  // namespace
}  // namespace pelundo::standin
