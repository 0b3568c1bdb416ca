// The famous captains: challenging them, buying attempts, gifts, and recruiting them.

#include "standin/rules/famous_captains.h"
#include "app/constants/goods.h"
#include "protocol/106_dispatch.h"
#include "protocol/139_famous_captains.h"
#include "protocol/200_main.h"
#include "standin/rules.h"
#include "tables/item_config.h"
#include "tables/log_type_config.h"
#include "texts/results/base.h"

namespace pelundo::standin {
namespace {

constexpr int kFullFriendliness = 100;
constexpr int kFriendlinessPerBattle = 25;
/// A battle is fought once, so each challenge has the next stage after this id.
constexpr int kChallengeStages = 990100;

struct Legends {
  Legends() {
    for (const auto& [id, friendliness] : kFamousCaptains) {
      const auto captain = makeCaptain(id, 1);
      captain->good_num = friendliness;
      captain->need_good_num = kFullFriendliness;
      list.hero_list.push_back(captain);
    }
  }

  Ref<proto_hero_info> captain(std::int64_t id) const {
    return list.hero_list.find([&](const auto& each) { return each->hero_id == id; });
  }

  recv_get_hero_famous_list list{.max_atk_num = 3, .need_money = 50};
};

/// A famous captain is the player's once he serves him, however he came: won here, or from a pack.
bool serves(Game& game, std::int64_t heroId) { return game.player().hasCaptain(heroId); }

void listLegends(Game& game, const send_get_hero_famous_list&) {
  auto& list = game.state<Legends>().list;
  for (const auto& captain : list.hero_list) captain->is_have = serves(game, captain->hero_id);
  game.send(list);
}

void buyAttempt(Game& game, const send_buy_atk_hero_famous&) {
  auto& list = game.state<Legends>().list;
  const int result = game.player().spend({{GoodsSort::Money, 0, list.need_money}});
  if (result == 0) ++list.max_atk_num;
  game.send(recv_buy_atk_hero_famous{result, list.max_atk_num});
}

/// A challenge wins friendship, so none is fought, nor an attempt spent, for a captain who has no more to give, nor
/// for one who does not know the player yet: a gift opens his door, as his locked row in the list shows.
void challenge(Game& game, const send_team_atk_famous& request) {
  auto& legends = game.state<Legends>();
  const auto captain = legends.captain(request.atk_info->one2);
  if (!captain) return game.send(recv_team_atk_famous{text::FamousCaptainUnknown});
  if (serves(game, captain->hero_id)) return game.send(recv_team_atk_famous{text::FamousCaptainOwned});
  if (captain->good_num < 1) return game.send(recv_team_atk_famous{text::FamousCaptainStranger});
  if (captain->good_num >= captain->need_good_num) return game.send(recv_team_atk_famous{text::FamousCaptainAtMax});
  if (legends.list.now_atk_num >= legends.list.max_atk_num)
    return game.send(recv_team_atk_famous{text::FamousCaptainNoChallenges});
  captain->good_num = std::min(captain->good_num + kFriendlinessPerBattle, kFullFriendliness);
  ++legends.list.now_atk_num;
  game.send(recv_team_atk_famous{});
  game.send(recv_battle_id{kChallengeStages + legends.list.now_atk_num});
}

void recruit(Game& game, const send_recruito_famous& request) {
  const auto captain = game.state<Legends>().captain(request.hero_id);
  if (!captain) return game.send(recv_recruito_famous{.result = text::FamousCaptainUnknown});
  if (serves(game, request.hero_id)) return game.send(recv_recruito_famous{.result = text::FamousCaptainOwned});
  // He joins only once his friendship is full, as his row's recruit button shows.
  if (captain->good_num < captain->need_good_num) {
    return game.send(recv_recruito_famous{.result = text::FamousCaptainUnfriendly});
  }
  captain->is_have = true;
  game.player().addCaptain(request.hero_id);
  game.send(recv_recruito_famous{.hero_id = request.hero_id});
}

void showLegend(Game& game, const send_get_hero_famous_info& request) {
  const auto captain = game.state<Legends>().captain(request.hero_id);
  game.send(recv_get_hero_famous_info{captain ? captain : makeRef<proto_hero_info>()});
}

/// A gift raises friendliness by its worth, up to what that kind of gift can reach.
void giveGift(Game& game, const send_hero_famous_lib_send_item& request) {
  const auto captain = game.state<Legends>().captain(request.hero_id);
  const auto gift = item_config::find(request.item_id);
  if (!captain) return game.send(recv_hero_famous_lib_send_item{text::FamousCaptainUnknown});
  if (!gift || gift->Item_Sort_Id != ItemSort::HeroGift) {
    return game.send(recv_hero_famous_lib_send_item{text::FamousCaptainWrongGift});
  }
  if (captain->good_num >= std::min(gift->MaxNum, kFullFriendliness)) {
    return game.send(recv_hero_famous_lib_send_item{text::FamousCaptainAtMax, captain->good_num});
  }
  if (const int refusal =
          game.player().spend({{GoodsSort::Item, request.item_id, 1}}, log_type_config_lib::HeroFamous_lib)) {
    return game.send(recv_hero_famous_lib_send_item{refusal, captain->good_num});
  }
  captain->good_num = std::min(captain->good_num + gift->Num, kFullFriendliness);
  game.send(recv_hero_famous_lib_send_item{0, captain->good_num});
}

const Rules kRules{listLegends, buyAttempt, challenge, recruit, showLegend, giveGift};

}  // namespace
}  // namespace pelundo::standin
