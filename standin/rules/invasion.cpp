// The battle skills of an invasion: bought with the player's energy, then cooling down for a while.

#include "protocol/156_invasion.h"
#include "protocol/proto_battle_skill_info.h"
#include "protocol/proto_invade_user_info.h"
#include "standin/rules.h"

namespace pelundo::standin {
namespace {

constexpr int kNoEnergy = 2006;
constexpr int kBadRequest = 2007;
constexpr int kCoolSeconds = 30;

void buySkill(Game& game, const send_buy_battle_skill& request) {
  auto& skills = game.kept<recv_get_battle_skill>();
  auto& invaders = game.kept<recv_get_invade_user_list>();
  const auto skill = skills.skill_list.find([&](const auto& each) { return each->id == request.id; });
  const auto player =
      invaders.user_list.find([&](const auto& each) { return each->user_id == game.player().user.user_id; });
  if (!skill || !player || skill->last_time > 0) return game.send(recv_buy_battle_skill{.result = kBadRequest});
  if (player->now_mp < skill->need_num) return game.send(recv_buy_battle_skill{.result = kNoEnergy});

  player->now_mp -= skill->need_num;
  skill->last_time = kCoolSeconds;
  game.jobs.after(kCoolSeconds, [skill] { skill->last_time = 0; });
  game.send(recv_buy_battle_skill{});
  game.send(recv_ref_invade_user_list{{player}});
  game.send(skills);
}

const Rules kRules{buySkill};

}  // namespace
}  // namespace pelundo::standin
