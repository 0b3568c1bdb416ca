// Raids on the player's base. The base asks at its start and after each reconnect; the server answers only when the
// base was attacked since its last answer, since every answer tells the player so. A raid is pushed as it happens, the
// same answer, which the base tells at once or, while the player is away from it, when he comes back.

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "protocol/103_buildings.h"
#include "protocol/proto_user_atk_info.h"
#include "standin/goods.h"
#include "standin/reports.h"
#include "standin/rules.h"
#include "standin/world/world.h"
#include "tables/log_type_config.h"

namespace pelundo::standin {
namespace {

/// A raid now and then, while the player plays. The base hears of it when it next asks.
constexpr double kRaidSeconds = 20 * 60;
constexpr int kMostRaiders = 5;
/// What one visit carries off in all, in hundredths of each resource the player holds: a raid hurts, but never
/// empties a stock, not even a new player's.
constexpr int kLeastShare = 10;
constexpr int kMostShare = 20;
constexpr int kDefenders = 3;
constexpr std::int64_t kFirstRaidBattle = 760000;

struct Raider {
  const char* name;
  std::int64_t userId;
  const char* pic;
  int camp;
  /// The level of his city, whose five ships of his own classes he raids with; 0 for one whose city stands on the
  /// map, who raids with the ships that he has at home there and is worth all of his as the map counts them.
  int cityLevel;
};

/// The commanders whose cities stand near the base, and two from further off whose bases a wormhole reaches.
constexpr Raider kRaiders[] = {
    {"Kael Draven", 100201, "10005", 3, 0}, {"Ione Tarn", 100202, "10008", 2, 0},  {"Oren Kask", 100203, "10007", 0, 0},
    {"Marek Solis", 100301, "10004", 3, 9}, {"Lia Corran", 100302, "10009", 4, 8},
};

struct Raids {
  explicit Raids(Game& game) : game(game) { every(); }

  /// What the player held when a visit began.
  struct Stock {
    int particle;
    int metal;
    int gameMoney;
  };

  /// One raider of a visit of `raiders`, which carries off `share` hundredths of each stock it found in all.
  void attack(int raider, int secondsAgo, const Stock& found, int share, int raiders) {
    const Raider& who = kRaiders[raider];
    World& world = game.state<World>();
    const MapObject city = world.placedCityOf(who.userId);
    // Each ship is worth its table's power. One whose city stands on the map raids with those that he has at home,
    // and stays at home while he has none there.
    const List<int> fleet = city ? world.homeShips(*city) : World::commanderShips(who.userId, who.cityLevel);
    if (fleet.empty()) return;
    const int power = city ? world.powerOf(who.userId) : tablePower(fleet);
    auto name = shortUserName(who.name);
    attacks.push_back(makeRef(proto_user_atk_info{.user_id = who.userId,
                                                  .world_camp_id = who.camp,
                                                  .short_user_name = name,
                                                  .user_pic = who.pic,
                                                  .time = now() - secondsAgo,
                                                  .num = 1,
                                                  .power = power}));
    BattleOutcome defence{.battleId = kFirstRaidBattle + ++raidCount,
                          .battleType = BattleType::Server_MapCity,
                          .enemyRigIds = fleet,
                          .enemyName = who.name,
                          .enemyUserId = who.userId,
                          .enemyPic = who.pic};
    // The record's change that follows is booked as plunder, as the server logs what a raid carries off.
    const auto take = [&](int& lost, int sort, int held) {
      const int loot = static_cast<int>(std::int64_t{std::max(held, 0)} * share / (100 * raiders));
      if (loot == 0) return;
      game.player().gain({sort, 0, -loot}, log_type_config_lib::Plunder);
      lost += loot;
      defence.loot.push_back(makeGoods(sort, 0, -loot));
    };
    take(particle, GoodsSort::Particle, found.particle);
    take(metal, GoodsSort::Metal, found.metal);
    take(gameMoney, GoodsSort::GameMoney, found.gameMoney);
    // The mailbox keeps a report of each raid: the player's first captains against the raider's ships.
    for (const auto& captain : game.player().captains) {
      if (defence.captainIds.size() < kDefenders && captain->user_rig_id > 0)
        defence.captainIds.push_back(captain->user_hero_id);
    }
    storeReport(game, defence);
  }

  void every() {
    game.jobs.after(kRaidSeconds, [this] {
      const int raiders = game.random.range(1, kMostRaiders + 1);
      const int share = game.random.range(kLeastShare, kMostShare + 1);
      const proto_user_info& player = game.player().user;
      const Stock found{.particle = player.particle, .metal = player.metal, .gameMoney = player.game_money};
      for (int each = 0; each < raiders; ++each)
        attack(game.random.range(0, std::ssize(kRaiders)), 60 * each, found, share, raiders);
      // Offline, the player hears of it when the base asks again, as it does after each reconnect.
      if (game.isConnected) tell();
      every();
    });
  }

  /// What the base has not yet heard; nothing once it has heard of every raid.
  void tell() {
    if (attacks.empty()) return;
    game.send(recv_get_user_atk_info{.report_list = std::exchange(attacks, {}),
                                     .particle_num = std::exchange(particle, 0),
                                     .metal_num = std::exchange(metal, 0),
                                     .game_money_num = std::exchange(gameMoney, 0)});
  }

  Game& game;
  List<Ref<proto_user_atk_info>> attacks;
  int particle = 0;
  int metal = 0;
  int gameMoney = 0;
  int raidCount = 0;
};

void reportRaids(Game& game, const send_get_user_atk_info&) { game.state<Raids>().tell(); }

const Rules kRules{reportRaids};

}  // namespace
}  // namespace pelundo::standin
