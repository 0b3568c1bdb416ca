// The battle skills of an invasion: bought with the player's energy, then cooling down for a while.

#include <map>

#include "protocol/156_invasion.h"
#include "protocol/proto_battle_skill_info.h"
#include "protocol/proto_invade_user_info.h"
#include "standin/rules.h"

namespace pelundo::standin {
namespace {

constexpr int kNoEnergy = 2006;
constexpr int kBadRequest = 2007;
constexpr int kCoolSeconds = 30;

/// By skill id, the server time at which a bought skill can be bought again.
struct Cooling {
  /// The skills of the fixture that are cooling already cool from the first time they are asked for.
  explicit Cooling(Game& game) {
    for (const auto& skill : game.kept<recv_get_battle_skill>().skill_list) {
      if (skill->last_time > 0) readyAt[skill->id] = now() + skill->last_time;
    }
  }

  std::map<int, int> readyAt;
};

/// The skills with the seconds that each has still to cool, as they are at this moment.
recv_get_battle_skill& skillsNow(Game& game) {
  auto& skills = game.kept<recv_get_battle_skill>();
  for (const auto& [id, readyAt] : game.state<Cooling>().readyAt) {
    const auto skill = skills.skill_list.find([&](const auto& each) { return each->id == id; });
    if (skill) skill->last_time = std::max(0, readyAt - now());
  }
  return skills;
}

void listSkills(Game& game, const send_get_battle_skill&) { game.send(skillsNow(game)); }

void buySkill(Game& game, const send_buy_battle_skill& request) {
  auto& skills = skillsNow(game);
  auto& invaders = game.kept<recv_get_invade_user_list>();
  const auto skill = skills.skill_list.find([&](const auto& each) { return each->id == request.id; });
  const auto player =
      invaders.user_list.find([&](const auto& each) { return each->user_id == game.player().user.user_id; });
  if (!skill || !player || skill->last_time > 0) return game.send(recv_buy_battle_skill{.result = kBadRequest});
  if (player->now_mp < skill->need_num) return game.send(recv_buy_battle_skill{.result = kNoEnergy});

  player->now_mp -= skill->need_num;
  skill->last_time = kCoolSeconds;
  game.state<Cooling>().readyAt[skill->id] = now() + kCoolSeconds;
  game.send(recv_buy_battle_skill{});
  game.send(recv_ref_invade_user_list{{player}});
  game.send(skills);
}

const Rules kRules{listSkills, buySkill};

}  // namespace
}  // namespace pelundo::standin
