// The formations: their places, their tactics, and fusing those.

#include "app/constants/goods.h"
#include "protocol/106_dispatch.h"
#include "protocol/155_formations.h"
#include "standin/rules.h"
#include "support/geometry.h"
#include "support/numbers.h"
#include "tables/log_type_config.h"

namespace pelundo::standin {
namespace {

constexpr int kFusionPrice = 5000;
/// How many of each tactic the player has at least, once the tactics window has been opened.
constexpr std::pair<int, int> kStarterTactics[] = {{811, 5}, {812, 3}, {813, 1}, {821, 2},
                                                   {822, 1}, {831, 2}, {851, 1}};
constexpr int kOpenFormations = 3;
/// The tactics on the positions of every formation; the first three are a set.
constexpr int kTactics[] = {813, 812, 812, 822, 821};
constexpr Vec2 kFormations[][5] = {
    {{200, 0}, {30, 110}, {30, -110}, {-170, 180}, {-170, -180}},  {{0, 0}, {130, 0}, {-130, 0}, {260, 0}, {-260, 0}},
    {{-160, 0}, {-60, 120}, {-60, -120}, {140, 180}, {140, -180}}, {{0, 0}, {220, 0}, {0, 170}, {0, -170}, {-220, 0}},
    {{80, 0}, {0, 100}, {0, -100}, {-80, 190}, {-80, -190}},
};

Ref<proto_goods_info> tactic(int id) {
  return id == 0 ? Ref<proto_goods_info>{} : makeGoods(GoodsSort::Material, id, 1);
}

/// The player's formations, and the sets that tactics can make.
struct FormationBook {
  FormationBook() {
    for (const int size : {3, 4, 5}) sets.push_back(makeRef(proto_formation_set_info{size, 10 * size}));
    for (const auto& places : kFormations) {
      const auto formation = makeRef(proto_formation_info{.id = all.size() + 1, .is_have = true});
      for (const Vec2 place : places) {
        const int position = formation->posi_list.size();
        formation->posi_list.push_back(
            makeRef(proto_formation_posi_info{position, toInt(place.x), toInt(place.y), tactic(kTactics[position])}));
      }
      all.push_back(formation);
    }
  }

  List<Ref<proto_formation_info>> all;
  List<Ref<proto_formation_set_info>> sets;
  bool hasStarterTactics = false;
};

void listForDispatch(Game& game, const send_get_team_formation_list&) {
  const auto& book = game.state<FormationBook>();
  game.send(recv_get_team_formation_list{.formation_list = book.all, .num = kOpenFormations, .set_list = book.sets});
}

void listFormations(Game& game, const send_get_formation_list&) {
  auto& book = game.state<FormationBook>();
  if (!std::exchange(book.hasStarterTactics, true)) {
    for (const auto& [id, count] : kStarterTactics) {
      const int missing = count - game.player().count(GoodsSort::Material, id);
      if (missing > 0) game.player().gain(Amount{GoodsSort::Material, id, missing});
    }
  }
  game.send(recv_get_formation_list{book.all, kOpenFormations, book.sets, kFusionPrice});
}

/// The formation of an id, or none for an id that names no formation.
Ref<proto_formation_info> formationOf(Game& game, int id) {
  const auto& all = game.state<FormationBook>().all;
  return id >= 1 && id <= all.size() ? all[id - 1] : nullptr;
}

bool isPosition(const proto_formation_info& formation, int position) {
  return position >= 0 && position < formation.posi_list.size();
}

/// A formation that does not exist is answered without one; places that name no position are passed over.
void movePositions(Game& game, const send_edit_formation& request) {
  const auto formation = formationOf(game, request.id);
  if (!formation) return game.send(recv_edit_formation{});
  for (const auto& moved : request.posi_list) {
    if (!moved || !isPosition(*formation, moved->position)) continue;
    formation->posi_list[moved->position]->x = moved->x;
    formation->posi_list[moved->position]->y = moved->y;
  }
  game.send(recv_edit_formation{formation});
}

/// A formation or a position that does not exist is answered without a formation.
void loadTactic(Game& game, const send_load_formation& request) {
  const auto formation = formationOf(game, request.id);
  if (!formation || !isPosition(*formation, request.posi)) return game.send(recv_load_formation{});
  formation->posi_list[request.posi]->goods_info = tactic(request.mat_id);
  game.send(recv_load_formation{formation});
}

void fuseTactics(Game& game, const send_fusion_formation& request) {
  const List<Amount> price{{GoodsSort::Material, request.mat_id, 2 * request.to_num},
                           {GoodsSort::GameMoney, 0, kFusionPrice * request.to_num}};
  if (game.player().spend(price, log_type_config_lib::fusion_formation) != 0) return;
  const int nextLevel = request.mat_id + 1;
  game.player().gain(Amount{GoodsSort::Material, nextLevel, request.to_num}, log_type_config_lib::fusion_formation);
  if (request.formation_id != 0) loadTactic(game, {request.formation_id, request.posi, nextLevel});
}

const Rules kRules{listForDispatch, listFormations, movePositions, loadTactic, fuseTactics};

}  // namespace
}  // namespace pelundo::standin
