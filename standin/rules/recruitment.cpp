// The recruitment board: three offers of captains, refreshed for free now and then, or for gems.

#include <algorithm>

#include "app/constants/goods.h"
#include "protocol/118_recruitment.h"
#include "protocol/200_main.h"
#include "standin/jobs.h"
#include "standin/rules.h"
#include "standin/rules/famous_captains.h"
#include "tables/hero_config.h"
#include "texts/results/base.h"

namespace pelundo::standin {
namespace {

constexpr int kRefreshPrice = 50;
constexpr int kSecondsBetweenFreeRefreshes = 2 * 3600;
constexpr int kCreditsPerRank = 15000;
/// Offers that do not wait: how long each position's offer stays, 0 for one that waits.
constexpr int kOfferSeconds[] = {0, 5400, 0};
/// The famous captain whom the board points to first.
constexpr int kFirstPointedCaptain = 12;
/// A rare captain, of this rank or above, comes at the latest when the board has gathered the points for one: each
/// refresh without him brings it a third nearer, and the board tells how many refreshes are left.
constexpr int kFirstRareRank = 4;
constexpr int kRarePointsPerRefresh = 3;
constexpr int kRarePointsForRare = 3 * kRarePointsPerRefresh;

/// Captains that the board offers, three at a time, in this order and then again from the start. A captain who serves
/// the player is passed over: he has each captain once, as the shop and the famous captains have it. No famous captain
/// is among them: those are won over, in their own window. Zhen Avalor, Selka Varn, Teodor Kasz and Amara Quell are
/// its rare ones.
constexpr int kOfferedCaptains[] = {2, 6, 3, 16, 1, 5, 9, 11, 4, 7, 8, 17, 18, 19};

bool isRare(int heroId) { return hero_config::find(heroId)->Rank >= kFirstRareRank; }

/// Whether a rare captain is left whom the board may still deal: one who does not serve the player.
bool isRareLeft(const Player& player) {
  return std::ranges::any_of(kOfferedCaptains,
                             [&](int heroId) { return isRare(heroId) && !player.hasCaptain(heroId); });
}

/// The famous captain whom the board points to: Ravi Solen, and once he serves the player the next after him in the
/// order of their window who does not; none once they all serve him.
int pointedCaptain(const Player& player) {
  constexpr std::size_t kCount = std::size(kFamousCaptains);
  const std::size_t first = std::ranges::find(kFamousCaptains, kFirstPointedCaptain, &std::pair<int, int>::first) -
                            std::begin(kFamousCaptains);
  for (std::size_t step = 0; step < kCount; ++step) {
    const int heroId = kFamousCaptains[(first + step) % kCount].first;
    if (!player.hasCaptain(heroId)) return heroId;
  }
  return 0;
}

struct Board {
  explicit Board(Game& game) { deal(game.player()); }

  /// The next three captains who do not serve the player; fewer, and empty cards, once he has nearly all of them. When
  /// a rare captain is due and none came, the first who does not serve him takes the last card.
  void deal(const Player& player) {
    ++dealt;
    offers.clear();
    gifts.clear();
    expiries.clear();
    const auto isFree = [&](int heroId) {
      return !player.hasCaptain(heroId) && !offers.any([&](const auto& each) { return each->hero_id == heroId; });
    };
    for (std::size_t looked = 0; looked < std::size(kOfferedCaptains) && offers.size() < 3; ++looked) {
      const int heroId = kOfferedCaptains[next++ % std::size(kOfferedCaptains)];
      if (isFree(heroId)) addOffer(heroId, offers.size());
    }
    const auto isRareOffer = [](const auto& each) { return each->hero_rank >= kFirstRareRank; };
    const auto rare =
        std::ranges::find_if(kOfferedCaptains, [&](int heroId) { return isRare(heroId) && isFree(heroId); });
    if (rarePoints >= kRarePointsForRare && !offers.any(isRareOffer) && rare != std::end(kOfferedCaptains)) {
      if (offers.size() == 3) offers.removeAt(2);
      addOffer(*rare, offers.size());
    }
    if (offers.any(isRareOffer)) rarePoints = 0;
    // The middle offer brings two manuals; the last one, a gift for a famous captain.
    gifts.push_back(makeGoods(GoodsSort::Item, 6, 2));
    gifts.back()->position = 1;
    gifts.push_back(makeGoods(GoodsSort::Item, 40, 1));
    gifts.back()->position = 2;
  }

  void addOffer(int heroId, int posi) {
    const auto offer = makeCaptain(heroId, 1);
    offer->user_hero_id = 90000 + 10 * dealt + posi;
    offer->posi = posi;
    offer->game_money = kCreditsPerRank * offer->hero_rank;
    offers.push_back(offer);
    expiries[posi] = kOfferSeconds[posi] > 0 ? now() + kOfferSeconds[posi] : 0;
  }

  List<Ref<proto_hero_info>> offers;
  List<Ref<proto_goods_info>> gifts;
  std::map<int, int> expiries;
  int nextFreeRefresh = 0;
  int rarePoints = kRarePointsPerRefresh;
  int dealt = 0;
  /// Where in the order of captains the next deal starts.
  std::size_t next = 0;
};

/// An offer that the player may still take: not run out, and of a captain who has not come to serve him since.
bool isOpen(Board& board, const Player& player, const Ref<proto_hero_info>& offer) {
  const int expiry = board.expiries[offer->posi];
  return (expiry == 0 || expiry > now()) && !player.hasCaptain(offer->hero_id);
}

int shipsOfType(const Player& player, int rigTypeId) {
  return player.ships.filter([&](const auto& ship) { return ship->rig_type_id == rigTypeId; }).size();
}

void showBoard(Game& game, const send_hero_root_list&) {
  auto& board = game.state<Board>();
  const Player& player = game.player();
  recv_hero_root_list reply{
      .goods_list = board.gifts,
      .ref_time = std::max(0, board.nextFreeRefresh - now()),
      .max_num = kMostCaptains,
      .now_num = player.ordinaryCaptains(),
      .need_money = kRefreshPrice,
      .hero_famous_id = pointedCaptain(player),
  };
  // Once every rare captain serves the player, the board counts toward none and promises nothing.
  if (isRareLeft(player)) {
    reply.rank_now_num = board.rarePoints;
    reply.rank_max_num = kRarePointsForRare;
  }
  for (const auto& offer : board.offers) {
    if (!isOpen(board, player, offer)) continue;
    const int expiry = board.expiries[offer->posi];
    auto shown = makeRef(*offer);
    shown->last_time = expiry > 0 ? expiry - now() : 0;
    shown->rig_type_num = shipsOfType(player, offer->rig_type_id);
    reply.hero_list.push_back(shown);
  }
  game.send(reply);
}

void refresh(Game& game, const send_update_hero_root&) {
  auto& board = game.state<Board>();
  if (board.nextFreeRefresh > now()) {
    if (const int refusal = game.player().spend({{GoodsSort::Money, 0, kRefreshPrice}})) {
      return game.send(recv_update_hero_root{refusal});
    }
  } else {
    board.nextFreeRefresh = now() + kSecondsBetweenFreeRefreshes;
  }
  board.rarePoints = std::min(board.rarePoints + kRarePointsPerRefresh, kRarePointsForRare);
  board.deal(game.player());
  game.send(recv_update_hero_root{});
  showBoard(game, {});
}

void recruit(Game& game, const send_recruit_hero& request) {
  auto& board = game.state<Board>();
  Player& player = game.player();
  const auto offer = board.offers.find([&](const auto& each) { return each->user_hero_id == request.id; });
  if (!offer || !isOpen(board, player, offer)) return game.send(recv_recruit_hero{.result = text::CaptainUnavailable});
  if (player.ordinaryCaptains() >= kMostCaptains) {
    return game.send(recv_recruit_hero{.result = text::CaptainQuartersFull});
  }
  if (const int refusal = player.spend({{GoodsSort::GameMoney, 0, offer->game_money}})) {
    return game.send(recv_recruit_hero{.result = refusal});
  }
  player.addCaptain(offer->hero_id);
  board.offers.remove(offer);
  game.send(recv_goods_list_message{.goods_list = {makeGoods(GoodsSort::Hero, offer->hero_id, 1)}});
  game.send(recv_recruit_hero{.position = offer->posi});
}

const Rules kRules{showBoard, refresh, recruit};

}  // namespace
}  // namespace pelundo::standin
