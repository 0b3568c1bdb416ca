// The captains' quarters: boarding ships, experience books, renaming, firing and the talent retraining.

#include "app/constants/goods.h"
#include "protocol/110_captains.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "support/numbers.h"
#include "tables/item_config.h"
#include "tables/log_type_config.h"
#include "tables/magic_master_config.h"
#include "texts/results/base.h"
#include "texts/results/general.h"

namespace pelundo::standin {
namespace {

// A wash costs three of these items, two more for each locked line, and game money by the
// captain's rank. With two locked lines and rank 3 that is 3 + 2 * 2 = 7 items and 3 * 12000 =
// 36000 money.
constexpr int kWashItem = 21;
constexpr int kWashBaseItems = 3;
constexpr int kWashItemsPerLock = 2;
constexpr int kWashCreditsPerRank = 12000;
constexpr int kFirstWashSkill = 2001;
constexpr int kWashSkills = 6;
constexpr int kMasterExpPerWash = 150;
constexpr int kMasterExpPerLevel = 1000;
/// The bound that says there is no further master level.
constexpr int kNoFurtherBound = 9999999;

/// What the retraining keeps between requests.
struct Retraining {
  /// The candidates of each captain that has washed and not saved yet.
  std::map<std::int64_t, List<Ref<proto_baptize_info>>> pending;
  // One total for all captains, unlike the candidates, which are kept by captain.
  int masterExp = 420;
};

// A ship is free when no captain's user_rig_id names it. A type with no free ship is absent from
// the result rather than listed with zero.
List<Ref<proto_user_rig_type_num>> freeShipsByType(const Player& player) {
  std::map<int, int> free;
  for (const auto& ship : player.ships) {
    const bool isBoarded = player.captains.any([&](auto& each) { return each->user_rig_id == ship->user_rig_id; });
    if (!isBoarded) ++free[ship->rig_type_id];
  }
  List<Ref<proto_user_rig_type_num>> counts;
  for (const auto& [type, num] : free) counts.push_back(makeRef(proto_user_rig_type_num{type, num}));
  return counts;
}

// Sends the changed captains alone but the free ships of every type, counted at the moment of the
// call. Callers therefore change the captains first and push afterwards.
void pushCaptains(Game& game, const List<Ref<proto_hero_info>>& changed) {
  recv_hero_ref_hero push{.rig_type_list = freeShipsByType(game.player())};
  for (const auto& captain : changed) push.hero_list.push_back(game.player().withShip(captain));
  game.send(push);
}

// Turns the table's rows into bands of experience that meet end to end: Lv 3 runs from 2000 to
// 3000. The highest Lv is sought in a pass of its own, because its row takes the open bound as its
// maximum.
List<Ref<proto_master_info>> masterLevels() {
  List<Ref<proto_master_info>> levels;
  int top = 0;
  for (const auto& row : magic_master_config::GetList()) top = std::max(top, row->Lv);
  for (const auto& row : magic_master_config::GetList()) {
    const bool isLast = row->Lv == top;
    levels.push_back(makeRef(proto_master_info{.lv = row->Id,
                                               .min_exp = (row->Lv - 1) * kMasterExpPerLevel,
                                               .max_exp = isLast ? kNoFurtherBound : row->Lv * kMasterExpPerLevel}));
  }
  return levels;
}

/// The captain if he may act, else the refusal.
int refusalFor(const Ref<proto_hero_info>& captain) {
  // The null check comes first, so a caller that gets 0 may use the captain without checking
  // again. Any state other than 0 counts as busy.
  if (!captain) return text::CaptainUnavailable;
  return captain->state == 0 ? 0 : text::CaptainNotFree;
}

void listCaptains(Game& game, const send_get_hero_list&) {
  recv_get_hero_list reply{
      .max_num = kMostCaptains, .rig_type_list = freeShipsByType(game.player()), .master_list = masterLevels()};
  for (const auto& captain : game.player().captains) reply.hero_list.push_back(game.player().withShip(captain));
  game.send(reply);
}

// Lists every ship of the captain's type, those under other captains included, since board can
// take them over. An unknown captain gets an empty list, not a refusal.
void listShips(Game& game, const send_hero_user_rig_list& request) {
  const auto captain = game.player().captain(request.user_hero_id);
  recv_hero_user_rig_list reply;
  if (captain) {
    for (const auto& ship : game.player().ships) {
      if (ship->rig_type_id == captain->rig_type_id) reply.rig_list.push_back(game.player().withCaptain(ship));
    }
    // The negated power puts the strongest ship first.
    reply.rig_list.sortBy([](const auto& ship) { return -ship->power; });
  }
  game.send(reply);
}

/// A ship that another captain commands changes hands.
void board(Game& game, const send_hero_update_rig& request) {
  Player& player = game.player();
  const auto captain = player.captain(request.user_hero_id);
  const auto ship = player.ship(request.user_rig_id);
  if (const int refusal = refusalFor(captain)) return game.send(recv_hero_update_rig{refusal});
  // The captain is known to exist here, because refusalFor has already turned a null one away.
  if (!ship || ship->rig_type_id != captain->rig_type_id)
    return game.send(recv_hero_update_rig{text::ShipNotForCaptain});
  List<Ref<proto_hero_info>> changed{captain};
  // A busy former commander refuses the whole move before anything is written, so both captains
  // keep their ships. The one found may also be the captain himself, who is released here and
  // given the same ship again below.
  if (const auto former = player.captains.find([&](auto& each) { return each->user_rig_id == ship->user_rig_id; })) {
    if (former->state != 0) return game.send(recv_hero_update_rig{text::CaptainNotFree});
    former->user_rig_id = 0;
    changed.push_back(former);
  }
  captain->user_rig_id = ship->user_rig_id;
  game.send(recv_hero_update_rig{});
  pushCaptains(game, changed);
}

void unload(Game& game, const send_hero_out_rig& request) {
  const auto captain = game.player().captain(request.user_hero_id);
  if (const int refusal = refusalFor(captain)) return game.send(recv_hero_out_rig{refusal});
  // Zero means no ship, so the push that follows already counts the old one as free.
  captain->user_rig_id = 0;
  game.send(recv_hero_out_rig{});
  pushCaptains(game, {captain});
}

void fire(Game& game, const send_hero_out& request) {
  const auto captain = game.player().captain(request.user_hero_id);
  if (const int refusal = refusalFor(captain)) return game.send(recv_hero_out{.result = refusal});
  // Only the captain goes. His ship stays with the player and counts as free from then on, because
  // command is read from the captains.
  game.player().captains.remove(captain);
  game.send(recv_hero_out{.user_hero_id = request.user_hero_id});
}

void useBooks(Game& game, const send_hero_use_exp_item& request) {
  const auto captain = game.player().captain(request.user_hero_id);
  const auto book = item_config::find(request.goods_id);
  if (!captain || !book || book->Item_Sort_Id != ItemSort::ExpBook) {
    return game.send(recv_hero_use_exp_item{text::BadRequest});
  }
  // A max_exp of zero or less marks the top level. This is checked before spending, so that no
  // books are used up in vain.
  if (captain->max_exp <= 0) return game.send(recv_hero_use_exp_item{text::CaptainAtTopLevel});
  if (game.player().spend({{GoodsSort::Item, request.goods_id, request.num}}, log_type_config_lib::HeroUI) != 0) {
    return game.send(recv_hero_use_exp_item{text::ItemNotAvailable});
  }
  addExperience(*captain, book->Num * request.num);
  game.send(recv_hero_use_exp_item{});
  pushCaptains(game, {captain});
}

// The captain's state is not asked, so a busy one can be renamed too.
void rename(Game& game, const send_hero_update_name& request) {
  const auto captain = game.player().captain(request.user_hero_id);
  if (!captain || request.name.empty()) return game.send(recv_hero_update_name{text::NameNotAllowed});
  captain->stored_hero_name = request.name;
  game.send(recv_hero_update_name{});
}

int lockedLines(const proto_hero_info& captain) {
  return captain.baptize_list.filter([](const auto& line) { return line->islock; }).size();
}

// Gives the price of the next wash, the master level's progress and any unsaved candidates.
// need_item_num holds only the extra items for locks; the base three stand in need_goods_list.
recv_get_hero_baptize_info washInfo(Game& game, const Ref<proto_hero_info>& captain) {
  const auto& retraining = game.state<Retraining>();
  // Counts the levels already reached and uses the count as a position in the list, which relies
  // on the table's rows rising by Lv. At 420 only the first level's minimum of 0 is reached, so
  // max_exp is 1000. The lower limit of 1 keeps the index from falling below zero.
  const int level =
      masterLevels().filter([&](const auto& each) { return each->min_exp <= retraining.masterExp; }).size();
  recv_get_hero_baptize_info info{
      .need_item_num = kWashItemsPerLock * lockedLines(*captain),
      .need_goods_list = {makeGoods(GoodsSort::GameMoney, 0, kWashCreditsPerRank * captain->hero_rank),
                          makeGoods(GoodsSort::Item, kWashItem, kWashBaseItems)},
      .now_exp = retraining.masterExp,
      .max_exp = masterLevels()[std::max(level, 1) - 1]->max_exp,
  };
  if (retraining.pending.contains(captain->user_hero_id))
    info.baptize_list = retraining.pending.at(captain->user_hero_id);
  return info;
}

void showWash(Game& game, const send_get_hero_baptize_info& request) {
  const auto captain = game.player().captain(request.user_hero_id);
  game.send(captain ? washInfo(game, captain) : recv_get_hero_baptize_info{});
}

/// Locked lines stay as they are; the others draw a new talent and strength up to the line's maximum.
Ref<proto_baptize_info> retrained(Game& game, const proto_baptize_info& line) {
  // Works on a copy, so the captain's own line is untouched until the player saves.
  auto drawn = makeRef(line);
  if (line.islock) return drawn;
  drawn->skill_id = kFirstWashSkill + game.random.range(0, kWashSkills);
  // The floor of 0.02 keeps the upper bound above the lower one of 0.01, even for a line whose
  // maximum is zero.
  drawn->num =
      static_cast<float>(roundHalfToEven(1000 * game.random.range(0.01F, std::max(line.max_num, 0.02F))) / 1000);
  return drawn;
}

void wash(Game& game, const send_baptize_hero& request) {
  const auto captain = game.player().captain(request.user_hero_id);
  if (!captain) return game.send(recv_baptize_hero{text::CaptainUnavailable});
  const auto info = washInfo(game, captain);
  const int items = kWashBaseItems + info.need_item_num;
  // The money is read from the front of need_goods_list, so washInfo must keep it as the first
  // entry. Nothing is drawn unless the payment succeeds.
  if (const int refusal = game.player().spend(
          {{GoodsSort::GameMoney, 0, info.need_goods_list.front()->num}, {GoodsSort::Item, kWashItem, items}},
          log_type_config_lib::Baptize)) {
    return game.send(recv_baptize_hero{refusal});
  }
  auto& retraining = game.state<Retraining>();
  List<Ref<proto_baptize_info>> candidates;
  for (const auto& line : captain->baptize_list) candidates.push_back(retrained(game, *line));
  // Replaces candidates not saved yet. Each wash draws from the captain's present lines, not from
  // the previous candidates.
  retraining.pending[captain->user_hero_id] = candidates;
  retraining.masterExp += kMasterExpPerWash;
  game.send(recv_baptize_hero{});
  // Computed anew, so that it carries the fresh candidates and the experience just added.
  game.send(washInfo(game, captain));
}

void lockLine(Game& game, const send_lock_hero_baptize& request) {
  const auto captain = game.player().captain(request.user_hero_id);
  const auto line =
      captain ? captain->baptize_list.find([&](auto& each) { return each->posi == request.position; }) : nullptr;
  if (!line) return game.send(recv_lock_hero_baptize{.result = text::BadRequest});
  // At least one line must stay open to be redrawn: with four lines and three locked, 3 + 1 >= 4
  // refuses the fourth. Unlocking, or locking a locked line again, passes.
  const bool leavesNoneOpen =
      request.is_lock && !line->islock && lockedLines(*captain) + 1 >= captain->baptize_list.size();
  if (leavesNoneOpen) {
    return game.send(recv_lock_hero_baptize{.need_item_num = kWashItemsPerLock * lockedLines(*captain),
                                            .result = text::WashLastLineOpen});
  }
  line->islock = request.is_lock;
  // Counted after the change, so the client gets the new surcharge.
  game.send(recv_lock_hero_baptize{.need_item_num = kWashItemsPerLock * lockedLines(*captain)});
}

void keepWash(Game& game, const send_save_baptize_hero& request) {
  const auto captain = game.player().captain(request.user_hero_id);
  auto& pending = game.state<Retraining>().pending;
  if (!captain || !pending.contains(captain->user_hero_id)) {
    return game.send(recv_save_baptize_hero{text::WashNothingToKeep});
  }
  captain->baptize_list = pending.at(captain->user_hero_id);
  // Once saved, the candidates are gone, and a second save without another wash is refused.
  pending.erase(captain->user_hero_id);
  pushCaptains(game, {captain});
  game.send(recv_save_baptize_hero{});
}

// A new handler has to be added here too; the type of its second parameter tells which request it
// takes.
const Rules kRules{listCaptains, listShips, board, unload, fire, useBooks, rename, showWash, wash, lockLine, keepWash};

}  // namespace
}  // namespace pelundo::standin
