// The two fort battles: the fortress event of the cross-server index and the guild's own fort battle. Each is one map
// of positions joined by fronts, held by guilds of the game, by the player's guild and by two others (one of another
// server). It begins 20 s after its window first asks for it and lasts ten minutes. The player's attack declares itself
// on the position, fights when the open countdown ends and hands the position to the winner; the other guilds attack
// on timers.

#include <algorithm>
#include <functional>
#include <vector>

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "protocol/106_dispatch.h"
#include "protocol/152_fortress_battle.h"
#include "protocol/174_fortress_power.h"
#include "protocol/175_guild_fort.h"
#include "standin/battle/fights.h"
#include "standin/goods.h"
#include "standin/guild_roster.h"
#include "standin/rules.h"
#include "standin/world/marches.h"
#include "standin/world/world.h"
#include "tables/guild_config.h"
#include "tables/rig_config.h"
#include "texts/results/general.h"
#include "texts/results/guild.h"

namespace pelundo::standin {
namespace {

constexpr int kLeadSeconds = 20;
constexpr int kRunSeconds = 600;
constexpr int kOpenSeconds = 12;
constexpr int kFightSeconds = 30;
constexpr int kGuardSeconds = 45;
constexpr int kRivalEverySeconds = 45;
constexpr int kMostTeams = 5;
constexpr int kMostPower = 120000;
constexpr int kPurchases = 3;
constexpr int kPurchaseGems = 200;
constexpr int kPurchasedPower = 30000;
constexpr int kWonMoney = 1200;
constexpr int kWonHonor = 40;
constexpr int kNightfallServer = 1003;
constexpr std::int64_t kFirstBattle = 1520000;
/// The player's civilisation level, which names the fortress map.
constexpr int kCivilizationLevel = 0;
/// Where the player's first fleet stands.
constexpr int kSeatedAt = 6;

/// The guilds of players that take part, by their place among the sides; a holder above 0 is a computer's guild, a
/// row of guild_config.
constexpr std::int64_t kOwnGuild = -1;
constexpr std::int64_t kIronVeil = -2;
constexpr std::int64_t kNightfall = -3;

/// The commanders of the two rival guilds who attack.
constexpr std::int64_t kKaelDraven = 100201;
constexpr std::int64_t kSorenVyle = 400101;

/// One guild of players: the player's and the Iron Veil are those of the map, Nightfall is of another server.
struct Side {
  Ref<proto_short_guild_info> guild;
  int serverId = 0;
};

struct Commander {
  std::int64_t userId;
  /// The player's is his own, as he names himself now.
  Ref<proto_short_user_name> name;
  std::int64_t side;
};

/// The raiders that a computer's guild keeps on a position, one entry for each ship: the keep's, with a dreadnought
/// among them, or else those of an outer or inner post.
List<int> garrisonShips(bool isKeep) {
  if (isKeep) return {5203, 5203, 5203, 5203, 5303};
  return {5103, 5103, 5103, 5203, 5203};
}

/// A commander other than the player who keeps fleets on the fortress posts. Each ship of one who has a city is of the
/// classes and the rank that a scout of it finds there, and is not at home while it is away. Kael Draven sends a fleet
/// of his city to attack, one attack at a time; one of another server flies ships of his own, and has a fleet of
/// those classes for every attack.
struct Rival {
  std::int64_t userId;
  /// Empty for one who does not attack.
  std::initializer_list<int> sortie;
  bool hasCity;
};

constexpr Rival kRivals[] = {
    {100601, {}, true},            // Vega Solenne
    {100603, {}, true},            // Ilsa Reyes
    {100201, {1004}, true},        // Kael Draven
    {300102, {}, false},           // Mae Sutter
    {400101, {1204, 604}, false},  // Soren Vyle, of another server
    {400102, {}, false},           // Ana Brisk, of another server
};

/// Fails for a commander who keeps no fleet on a fortress post.
const Rival& rivalOf(std::int64_t userId) {
  const auto found = std::ranges::find(kRivals, userId, &Rival::userId);
  if (found == std::end(kRivals)) fail(concat("the commander ", userId, " keeps no fleet on a fortress post"));
  return *found;
}

/// The fleets that stand on the posts of both battles' maps from the start, each on one post of one map: a fleet
/// stands in one place, so one who holds a post on both keeps a fleet of other ships on each.
struct PostFleet {
  bool isIndex;
  int spot;
  std::int64_t userId;
  std::initializer_list<int> ships;
};

constexpr PostFleet kPostFleets[] = {
    // Two of Vega Solenne's city's five, two of Ilsa Reyes's and three of Kael Draven's.
    {true, 6, 100601, {1403}},
    {false, 6, 100601, {903}},
    {true, 7, 100603, {1103}},
    {false, 7, 100603, {603}},
    {true, 8, 100201, {1504, 404}},
    {false, 8, 100201, {904}},
    // Mae Sutter, Soren Vyle and Ana Brisk.
    {true, 9, 300102, {1103, 503}},
    {false, 9, 300102, {1003}},
    {true, 10, 400101, {1404, 804}},
    {false, 10, 400101, {1304, 404}},
    {true, 12, 400102, {1203, 603, 203}},
    {false, 12, 400102, {1103, 303}},
};

/// The ships of every fleet that the commander keeps on a post of either map from the start.
List<int> postShipsOf(std::int64_t userId) {
  List<int> ships;
  for (const PostFleet& each : kPostFleets) {
    if (each.userId == userId) ships.append(List<int>(each.ships));
  }
  return ships;
}

/// Ships one entry each, as a position lists them: by type.
List<Ref<proto_rig_num_info>> byType(const List<int>& rigIds) {
  List<Ref<proto_rig_num_info>> ships;
  for (const int rigId : rigIds) {
    auto entry = ships.find([&](const auto& each) { return each->rig_id == rigId; });
    if (!entry) {
      entry = makeRef(proto_rig_num_info{.rig_id = rigId, .rig_rank = rig_config::GetObj(rigId)->Rank});
      ships.push_back(entry);
    }
    ++entry->num;
  }
  return ships;
}

/// A member of the player's guild, as its roster gives him.
Commander member(std::int64_t id) {
  const Guildmate& mate = guildmate(id);
  return {mate.id, shortNameOf(mate), kOwnGuild};
}

struct Spot {
  int number;
  std::int64_t holder;
  std::initializer_list<int> fronts;
  int money;
};

/// The keep in the middle is reached from the inner ring, each inner post from two outer ones, and the outer posts
/// from anywhere. The player stands where his fleets stand, and the other commanders where their fleets do.
// clang-format off
const Spot kSpots[] = {
    {1, 6, {2, 3, 4, 5}, 5000},
    {2, 2, {6, 7}, 2400},
    {3, 3, {8, 9}, 2400},
    {4, 2, {10, 11}, 2400},
    {5, 3, {12, 13}, 2400},
    {6, kOwnGuild, {}, 1000},
    {7, kOwnGuild, {}, 1500},
    {8, kIronVeil, {}, 1000},
    {9, kIronVeil, {}, 1000},
    {10, kNightfall, {}, 1000},
    {11, 1, {}, 800},
    {12, kNightfall, {}, 1000},
    {13, 1, {}, 800},
};
// clang-format on

/// Who takes part, as every window of the battles names them: the guilds and commanders of the map, with the records
/// that the map and the guild window give them, and those of the other server.
struct Field {
  explicit Field(Game& game)
      : game(game),
        sides{{game.named<proto_short_guild_info>("@my_guild")},
              {game.named<proto_short_guild_info>("@map_foe_guild")},
              {game.named<proto_short_guild_info>("@fort_nightfall"), kNightfallServer}},
        // The player first. Their fleets stand on the positions named in the map above.
        commanders{{game.player().user.user_id, nullptr, kOwnGuild}, member(100601), member(100603)} {
    for (const auto& each : game.namedList<proto_guild_rank_info>("@fort_commanders")) {
      commanders.push_back({each->user_id, each->short_user_name, placeOf(each->short_guild_info->guild_id)});
    }
  }

  Game& game;
  std::vector<Side> sides;
  std::vector<Commander> commanders;

  /// The side of a guild of players, by its id or its place; absent for a computer's guild.
  const Side* side(std::int64_t guild) const {
    if (guild < 0) return &sides.at(static_cast<std::size_t>(-guild - 1));
    const auto found = std::ranges::find_if(sides, [&](const Side& each) { return each.guild->guild_id == guild; });
    return found != sides.end() ? &*found : nullptr;
  }

  /// A guild of players by its place among the sides, as the map above names it.
  std::int64_t placeOf(std::int64_t guildId) const {
    const auto found = std::ranges::find_if(sides, [&](const Side& each) { return each.guild->guild_id == guildId; });
    if (found == sides.end()) fail(concat("the guild ", guildId, " takes no part in the fortress battles"));
    return -(found - sides.begin()) - 1;
  }

  /// The id of a holder of the map above.
  std::int64_t guildId(std::int64_t holder) const { return holder < 0 ? side(holder)->guild->guild_id : holder; }

  int serverOf(std::int64_t guild) const {
    const Side* found = side(guild);
    return found ? found->serverId : 0;
  }

  /// The player's guild as the player's record names it now, renamed or not, while the player is of it.
  const Ref<proto_short_guild_info>& ownGuild() const {
    const Ref<proto_short_guild_info>& mine = game.player().user.short_guild_info;
    return mine && mine->guild_id == sides.front().guild->guild_id ? mine : sides.front().guild;
  }

  /// The id of the guild that the player is of now, or 0. One that he joins or founds after leaving the first guild
  /// takes part beside the sides of the map, as the player's record names it, and the first guild goes on without him.
  std::int64_t playersGuild() const { return game.player().user.short_guild_info->guild_id; }

  /// The guild that the commander fights for: the player's is his guild now.
  std::int64_t guildOf(const Commander& who) const {
    return who.userId == game.player().user.user_id ? playersGuild() : guildId(who.side);
  }

  /// The guilds of players that take part: the sides, and the player's guild now when it is none of them.
  std::vector<std::int64_t> guildsOfPlayers() const {
    std::vector<std::int64_t> ids;
    for (const Side& each : sides) ids.push_back(each.guild->guild_id);
    if (playersGuild() > 0 && !side(playersGuild())) ids.push_back(playersGuild());
    return ids;
  }

  Ref<proto_short_guild_info> guildInfo(std::int64_t guild) const {
    const Side* found = side(guild);
    if (found == &sides.front()) return makeRef(proto_short_guild_info(*ownGuild()));
    if (found) return makeRef(proto_short_guild_info(*found->guild));
    if (guild > 0 && guild == playersGuild())
      return makeRef(proto_short_guild_info(*game.player().user.short_guild_info));
    if (guild == 0) return makeRef<proto_short_guild_info>();
    return makeRef(proto_short_guild_info{
        .is_no_key = true, .guild_id = guild, .guild_icon_id = static_cast<int>(guild), .server_language = "en"});
  }

  const Commander& commander(std::int64_t userId) const {
    const auto found = std::ranges::find_if(commanders, [&](const Commander& each) { return each.userId == userId; });
    return found != commanders.end() ? *found : commanders.front();
  }

  Ref<proto_short_user_name> nameOf(const Commander& who) const {
    return who.name ? who.name : game.player().shortName();
  }
};

/// As the map names a holder: a game guild by its table row.
std::string holderNameOf(const proto_short_guild_info& holder) {
  return holder.guild_id < 99999 ? guild_config::GetObj(static_cast<int>(holder.guild_id))->Name()
                                 : holder.guild_name();
}

/// One of the two battles. The index event carries `is_index` in its pushes.
struct FortWar {
  FortWar(const Field& field, bool isIndex) : field(field), isIndex(isIndex) {}

  const Field& field;
  bool isIndex;
  int beginTime = 0;
  int endTime = 0;
  List<Ref<proto_battle_fort_info>> forts;
  std::map<std::int64_t, int> honor;
  std::map<std::int64_t, int> money;
  int teams = 0;
  int usedPower = 0;
  int maxPower = kMostPower;
  int purchases = 0;
  std::int64_t lastBattle = kFirstBattle;
  Jobs::Id rivalJob = 0;
  /// The player's fleets on each position, which the fleet list shows in the battle's state.
  std::map<int, List<Ref<March>>> fleetsAt;
  /// By position, the ships of the garrison that a computer's guild keeps there, until another guild takes it.
  std::map<int, List<int>> garrisons;
  /// By position and commander, the ships of the fleet that a commander other than the player has there.
  std::map<int, std::map<std::int64_t, List<int>>> posted;
  /// The commanders' ranking as the battle ended, with the powers that they had on its map then.
  List<Ref<proto_guild_rank_info>> finalUserRanks;

  bool isRunning() const { return now() >= beginTime && now() < endTime; }

  Ref<proto_battle_fort_info> fort(int id) const {
    return forts.find([&](const auto& each) { return each->id == id; });
  }

  /// Open to a guild when it has no fronts, or the guild holds one of them.
  bool isInReach(const proto_battle_fort_info& target, std::int64_t guildId) const {
    if (target.list_front_id.empty()) return true;
    return target.list_front_id.any([&](int front) {
      const auto held = fort(front);
      return held && held->short_guild_info->guild_id == guildId;
    });
  }

  /// The commanders by their honour, each worth what `powerOf` gives him.
  List<Ref<proto_guild_rank_info>> userRanks(const std::function<int(std::int64_t)>& powerOf) const {
    List<Ref<proto_guild_rank_info>> ranks;
    for (const Commander& each : field.commanders) {
      const std::int64_t guild = field.guildOf(each);
      ranks.push_back(
          makeRef(proto_guild_rank_info{.short_guild_info = field.guildInfo(guild),
                                        .short_user_name = field.nameOf(each),
                                        .user_id = each.userId,
                                        .power = powerOf(each.userId),
                                        .game_money = money.contains(each.userId) ? money.at(each.userId) : 0,
                                        .guild_honor = honorOf(each.userId),
                                        .server_id = field.serverOf(guild)}));
    }
    return ranked(ranks);
  }

  List<Ref<proto_guild_rank_info>> guildRanks() const {
    List<Ref<proto_guild_rank_info>> ranks;
    for (const std::int64_t guild : field.guildsOfPlayers()) {
      int held = 0;
      int value = 0;
      for (const auto& each : forts) {
        if (each->short_guild_info->guild_id != guild) continue;
        ++held;
        value += each->game_money;
      }
      int honorSum = 0;
      for (const Commander& each : field.commanders) {
        if (field.guildOf(each) == guild) honorSum += honorOf(each.userId);
      }
      // The map shows the positions held and what they are worth.
      ranks.push_back(makeRef(proto_guild_rank_info{.short_guild_info = field.guildInfo(guild),
                                                    .power = value,
                                                    .user_num = held,
                                                    .guild_honor = honorSum,
                                                    .server_id = field.serverOf(guild)}));
    }
    return ranked(ranks);
  }

  int honorOf(std::int64_t userId) const { return honor.contains(userId) ? honor.at(userId) : 0; }

  static List<Ref<proto_guild_rank_info>> ranked(List<Ref<proto_guild_rank_info>> ranks) {
    ranks.sortBy([](const auto& each) { return -each->guild_honor; });
    int rank = 0;
    for (const auto& each : ranks) each->rank = ++rank;
    return ranks;
  }
};

/// The state of both battles; the guild's begins with its first fort list.
struct FortWars {
  explicit FortWars(Game& game) : game(game), field(game), index(field, true), guild(field, false) {
    seed(index);
    seed(guild);
    index.honor = {{100101, 120}, {100601, 240}, {100201, 300}, {400101, 180}, {300102, 60}, {400102, 90}};
    index.money = {{100101, 3600}, {100601, 2200}};
    guild.honor = index.honor;
    guild.money = index.money;
    index.usedPower = guild.usedPower = 30000;
    seatFleet();
  }

  /// One of the player's fleets has stood on a fortress position since the battles began: from the first time that
  /// the client asked for either of them. The fleet list shows it in the fortress state.
  void seatFleet() {
    List<std::int64_t> crew;
    for (const auto& captain : game.player().captains) {
      if (captain->user_rig_id != 0 && captain->state == ArmyState::Free && crew.size() < 2) {
        crew.push_back(captain->user_hero_id);
      }
    }
    if (crew.empty()) return;
    station(index, kCivilizationLevel * 1000 + kSeatedAt, game.state<Marches>().muster(crew));
    index.teams = 1;
  }

  Game& game;
  Field field;
  FortWar index;
  FortWar guild;

  /// Where a commander's fleets that attack have gone, by commander: to a position that each attacks or has won, until
  /// it loses there.
  struct Sortie {
    const FortWar* war;
    int fortId;
  };
  std::multimap<std::int64_t, Sortie> sorties;

  /// The commander's fleet that attacks the position or holds it since it won it.
  auto sortieAt(const FortWar& war, int fortId, std::int64_t userId) const {
    const auto [first, last] = sorties.equal_range(userId);
    const auto found = std::find_if(
        first, last, [&](const auto& each) { return each.second.war == &war && each.second.fortId == fortId; });
    return found != last ? found : sorties.end();
  }

  /// One who has a city on this server attacks while his fleet that attacks is at home.
  bool canAttack(std::int64_t userId) const { return !rivalOf(userId).hasCity || !sorties.contains(userId); }

  List<Ref<proto_guild_rank_info>> userRanks(const FortWar& war) const {
    if (!war.finalUserRanks.empty()) return war.finalUserRanks;
    return war.userRanks([&](std::int64_t userId) {
      int power = 0;
      for (const auto& fort : war.forts) power += powerAt(war, fort->id, userId);
      return power;
    });
  }

  /// The ships of a commander other than the player that the battles keep from his city, one entry each: those on his
  /// posts of both maps and his fleets that attack.
  List<int> shipsAway(std::int64_t userId) const {
    List<int> away;
    for (const FortWar* war : {&index, &guild}) {
      for (const auto& [fortId, fleets] : war->posted) {
        if (const auto fleet = fleets.find(userId); fleet != fleets.end()) away.append(fleet->second);
      }
    }
    for (auto [out, last] = sorties.equal_range(userId); out != last; ++out) {
      away.append(List<int>(rivalOf(userId).sortie));
    }
    return away;
  }

  /// A commander's city shows the fleet at home once his ships have come or gone.
  void restCity(std::int64_t userId) { game.state<World>().showCityOf(userId); }

  /// What the ships of these captains are worth.
  int shipsPower(const List<std::int64_t>& captainIds) const {
    int power = 0;
    for (const std::int64_t id : captainIds) {
      const auto captain = game.player().captain(id);
      const auto ship = captain ? game.player().ship(captain->user_rig_id) : nullptr;
      if (ship) power += ship->power;
    }
    return power;
  }

  /// The ships of the player's fleets at a position, by type.
  List<Ref<proto_rig_num_info>> shipsAt(const FortWar& war, int fortId) const {
    List<Ref<proto_rig_num_info>> ships;
    const auto found = war.fleetsAt.find(fortId);
    if (found == war.fleetsAt.end()) return ships;
    for (const Ref<March>& march : found->second) {
      for (const std::int64_t id : march->captainIds) {
        const auto captain = game.player().captain(id);
        const auto ship = captain ? game.player().ship(captain->user_rig_id) : nullptr;
        if (!ship) continue;
        auto entry = ships.find([&](const auto& each) { return each->rig_id == ship->rig_id; });
        if (!entry) {
          entry = makeRef(proto_rig_num_info{.rig_id = ship->rig_id, .rig_rank = ship->rig_rank});
          ships.push_back(entry);
        }
        ++entry->num;
      }
    }
    return ships;
  }

  /// The ships that a commander other than the player has at a position: the fleet that stands there, or else the one
  /// that attacks it.
  List<int> rivalShipsAt(const FortWar& war, int fortId, std::int64_t userId) const {
    if (const auto here = war.posted.find(fortId); here != war.posted.end()) {
      if (const auto fleet = here->second.find(userId); fleet != here->second.end()) return fleet->second;
    }
    if (sortieAt(war, fortId, userId) != sorties.end()) return rivalOf(userId).sortie;
    return {};
  }

  /// What a commander's fleets at a position are worth: the player's, those that he has sent there; another's, his
  /// ships there at their tables' powers.
  int powerAt(const FortWar& war, int fortId, std::int64_t userId) const {
    if (userId != game.player().user.user_id) return tablePower(rivalShipsAt(war, fortId, userId));
    int power = 0;
    if (const auto found = war.fleetsAt.find(fortId); found != war.fleetsAt.end()) {
      for (const Ref<March>& march : found->second) power += shipsPower(march->captainIds);
    }
    return power;
  }

  /// A position is defended by its garrison and the fleets that stand on it, not by those of the guild that attacks
  /// it: its power is theirs, and its ships are the garrison's, those of the player's fleets there and those of the
  /// fleet that any other commander keeps on his post, on a position held from the start as on one that was won.
  void reckon(const FortWar& war, proto_battle_fort_info& fort) const {
    int power = 0;
    List<Ref<proto_rig_num_info>> ships;
    // Ships of one type are one entry of the list, whoever's fleets they fly in.
    const auto add = [&](const List<Ref<proto_rig_num_info>>& more) {
      for (const auto& each : more) {
        const auto same = ships.find([&](const auto& listed) { return listed->rig_id == each->rig_id; });
        if (same) {
          same->num += each->num;
        } else {
          ships.push_back(makeRef(proto_rig_num_info(*each)));
        }
      }
    };
    if (const auto garrison = war.garrisons.find(fort.id); garrison != war.garrisons.end()) {
      power = tablePower(garrison->second);
      add(byType(garrison->second));
    }
    const std::int64_t me = game.player().user.user_id;
    for (const std::int64_t user : fort.user_id_list) {
      const bool attacks = fort.atk_guild_id != 0 && field.guildOf(field.commander(user)) == fort.atk_guild_id;
      if (attacks) continue;
      power += powerAt(war, fort.id, user);
      add(user == me ? shipsAt(war, fort.id) : byType(rivalShipsAt(war, fort.id, user)));
    }
    fort.power = power;
    fort.rig_list = ships;
  }

  /// The fortress ids carry the civilisation level; the guild's own map numbers its positions alone.
  void seed(FortWar& war) {
    const int level = war.isIndex ? kCivilizationLevel : 0;
    for (const Spot& spot : kSpots) {
      auto fort = makeRef<proto_battle_fort_info>();
      fort->id = level * 1000 + spot.number;
      for (const int front : spot.fronts) fort->list_front_id.push_back(level * 1000 + front);
      for (const PostFleet& fleet : kPostFleets) {
        if (fleet.isIndex != war.isIndex || fleet.spot != spot.number) continue;
        fort->user_id_list.push_back(fleet.userId);
        war.posted[fort->id][fleet.userId] = fleet.ships;
      }
      fort->short_guild_info = field.guildInfo(field.guildId(spot.holder));
      fort->server_id = field.serverOf(spot.holder);
      fort->game_money = spot.money;
      const bool isKeep = spot.fronts.size() > 2;
      // A computer's guild keeps a garrison; a guild of players holds a position by its fleets alone.
      if (isKeep || spot.holder > 0) {
        war.garrisons[fort->id] = garrisonShips(isKeep);
      }
      reckon(war, *fort);
      fort->goods_list = {makeGoods(GoodsSort::GameMoney, 0, spot.money * 10),
                          makeGoods(GoodsSort::Metal, 0, spot.money * 20),
                          makeGoods(GoodsSort::Money, 0, isKeep ? 300 : 50)};
      war.forts.push_back(fort);
    }
  }

  void send(FortWar& war, const Ref<proto_battle_fort_info>& fort, std::int64_t attackerGuild,
            std::int64_t attackerUser = 0) {
    if (war.isIndex) {
      return game.send(recv_battle_fort_lib_ref_battle_fort_info{.is_index = true,
                                                                 .atk_guild_id = attackerGuild,
                                                                 .battle_fort_info = fort,
                                                                 .guild_rank_list = war.guildRanks(),
                                                                 .user_rank_list = userRanks(war)});
    }
    game.send(recv_ref_guild_battle_fort_info{
        .atk_user_id = attackerUser, .battle_fort_info = fort, .user_rank_list = userRanks(war)});
  }

  void start(FortWar& war) {
    if (war.beginTime != 0) return;
    war.beginTime = now() + kLeadSeconds;
    war.endTime = war.beginTime + kRunSeconds;
    war.rivalJob = game.jobs.after(kLeadSeconds + kRivalEverySeconds, [this, &war] { rivalAttack(war); });
    game.jobs.after(kLeadSeconds + kRunSeconds, [this, &war] { finish(war); });
    // The commanders' fleets take their posts on its map.
    for (const Rival& each : kRivals) {
      if (each.hasCity) restCity(each.userId);
    }
  }

  /// Once the battle ends, every fleet on its map goes home: the player's, and those of the other commanders on their
  /// posts or out attacking. Its positions keep their holders and garrisons, and its ranking the powers of its end.
  void finish(FortWar& war) {
    war.finalUserRanks = userRanks(war);
    List<int> stood;
    for (const auto& [fortId, fleets] : war.fleetsAt) stood.push_back(fortId);
    for (const int fortId : stood) recallFleets(war, fortId);
    war.posted.clear();
    std::erase_if(sorties, [&](const auto& each) { return each.second.war == &war; });
    for (const auto& fort : war.forts) {
      fort->user_id_list.clear();
      reckon(war, *fort);
      send(war, fort, 0);
    }
    if (!stood.empty()) sendTeams(war);
    for (const Rival& each : kRivals) {
      if (each.hasCity) restCity(each.userId);
    }
  }

  /// Declares the attack, then fights when the open countdown ends.
  void declare(FortWar& war, const Ref<proto_battle_fort_info>& fort, std::int64_t guildId, std::int64_t userId) {
    fort->atk_guild_id = guildId;
    fort->open_last_time = now() + kOpenSeconds;
    if (userId != 0 && userId != game.player().user.user_id) {
      if (sortieAt(war, fort->id, userId) == sorties.end()) sorties.insert({userId, {&war, fort->id}});
      restCity(userId);
    }
    if (userId != 0 && !fort->user_id_list.contains(userId)) fort->user_id_list.push_back(userId);
    send(war, fort, guildId, userId);
    game.jobs.after(kOpenSeconds, [this, &war, fort, guildId, userId] { fight(war, fort, guildId, userId); });
  }

  void fight(FortWar& war, const Ref<proto_battle_fort_info>& fort, std::int64_t guildId, std::int64_t userId) {
    fort->open_last_time = 0;
    fort->battle_id = ++war.lastBattle;
    send(war, fort, 0);
    const auto settle = [this, &war, fort, guildId, userId](bool isWon) {
      settleFight(war, fort, guildId, userId, isWon);
    };
    if (userId != game.player().user.user_id) {
      const bool isWon = game.random.range(0, 1) == 0;
      game.jobs.after(kFightSeconds, [settle, isWon] { settle(isWon); });
      return;
    }
    List<std::int64_t> captainIds;
    for (const auto& captain : game.player().captains) {
      if (captain->user_rig_id > 0 && captainIds.size() < 3) captainIds.push_back(captain->user_hero_id);
    }
    // The player meets the defenders that the position's box shows, under the holder's name and power.
    List<int> defenders;
    for (const auto& ships : fort->rig_list) {
      for (int index = 0; index < ships->num; ++index) defenders.push_back(ships->rig_id);
    }
    beginFight(game, {.stage = {.battle_id = fort->battle_id,
                                .battle_type = war.isIndex ? BattleType::Server_Peak : BattleType::Server_LeagueBase,
                                .map_battle_id = 2,
                                .is_index = war.isIndex},
                      .captainIds = captainIds,
                      .defenders = defenders,
                      // A position without a garrison is held by commanders, whose escorts fly their own classes.
                      .isEnemyAPlayer = !war.garrisons.contains(fort->id),
                      .unwatchedSeconds = kFightSeconds,
                      // Each ship keeps its table's power, and the report's add up to the position's.
                      .enemyName = holderNameOf(*fort->short_guild_info),
                      .onEnd = settle});
  }

  void settleFight(FortWar& war, const Ref<proto_battle_fort_info>& fort, std::int64_t guildId, std::int64_t userId,
                   bool isWon) {
    fort->battle_id = 0;
    fort->atk_guild_id = 0;
    const std::int64_t me = game.player().user.user_id;
    // The player's fleets leave a position that he loses or that another guild takes from his.
    const bool isLeft = isWon ? userId != me && guildId != field.playersGuild() : userId == me;
    const int recalled = isLeft ? recallFleets(war, fort->id) : 0;
    // A rival's fleet goes home from a position that he loses, or from one that he attacked in vain.
    List<std::int64_t> homeward;
    if (isWon) {
      for (const std::int64_t user : fort->user_id_list) {
        if (user != userId) homeward.push_back(user);
      }
    } else if (userId != me) {
      homeward.push_back(userId);
    }
    for (const std::int64_t user : homeward) {
      if (const auto here = war.posted.find(fort->id); here != war.posted.end()) here->second.erase(user);
      if (const auto out = sortieAt(war, fort->id, user); out != sorties.end()) sorties.erase(out);
    }
    if (isWon) {
      // The garrison leaves with the guild that lost the position: its defenders are now the winner's fleets there.
      war.garrisons.erase(fort->id);
      fort->short_guild_info = field.guildInfo(guildId);
      fort->server_id = field.serverOf(guildId);
      fort->user_id_list = userId != 0 ? List<std::int64_t>{userId} : List<std::int64_t>{};
      fort->enter_last_time = now() + kGuardSeconds;
      war.honor[userId] += kWonHonor;
      war.money[userId] += kWonMoney;
    } else {
      fort->user_id_list.remove(userId);
      // An attack that sent no fleet was a team all the same.
      if (userId == me && recalled == 0) war.teams = std::max(0, war.teams - 1);
    }
    reckon(war, *fort);
    send(war, fort, 0);
    if (userId == me || recalled > 0) sendTeams(war);
    for (const std::int64_t user : homeward) restCity(user);
  }

  /// Sends the player's fleets at a position home; the number of them.
  int recallFleets(FortWar& war, int fortId) {
    const auto found = war.fleetsAt.find(fortId);
    if (found == war.fleetsAt.end()) return 0;
    const int count = static_cast<int>(found->second.size());
    for (const Ref<March>& march : found->second) game.state<Marches>().recall(march);
    war.fleetsAt.erase(found);
    war.fort(fortId)->user_id_list.remove(game.player().user.user_id);
    war.teams = std::max(0, war.teams - count);
    return count;
  }

  void sendTeams(FortWar& war) {
    if (war.isIndex) return game.send(recv_ref_team_num{.is_index = true, .now_num = war.teams});
    game.send(recv_ref_guild_battle_fort_team_num{.now_num = war.teams});
  }

  /// Iron Veil and Nightfall take turns at a position within their reach, each with a fleet that attacks: Kael Draven
  /// has none to send while his holds a position that it won, or attacks one.
  void rivalAttack(FortWar& war) {
    if (!war.isRunning()) return;
    const bool isKaelsTurn = (war.lastBattle - kFirstBattle) % 2 == 0;
    const std::int64_t first = isKaelsTurn ? kKaelDraven : kSorenVyle;
    const std::int64_t second = isKaelsTurn ? kSorenVyle : kKaelDraven;
    const std::int64_t chosen = canAttack(first) ? first : canAttack(second) ? second : 0;
    if (chosen != 0) {
      const Commander& rival = field.commander(chosen);
      const std::int64_t rivalGuild = field.guildId(rival.side);
      const auto targets = war.forts.filter([&](const auto& each) {
        return each->short_guild_info->guild_id != rivalGuild && each->battle_id <= 0 &&
               each->open_last_time <= now() && each->enter_last_time <= now() && war.isInReach(*each, rivalGuild);
      });
      if (!targets.empty()) declare(war, targets[game.random.range(0, targets.size() - 1)], rivalGuild, rival.userId);
    }
    war.rivalJob = game.jobs.after(kRivalEverySeconds, [this, &war] { rivalAttack(war); });
  }

  /// 0, or the refusal of the player's attack.
  int refusal(const FortWar& war, const proto_battle_fort_info& fort, int power) const {
    const std::int64_t own = game.player().user.short_guild_info->guild_id;
    if (!war.isRunning()) return text::FortNotRunning;
    if (fort.short_guild_info->guild_id == own) return text::FortAlreadyHeld;
    if (fort.battle_id > 0 || fort.enter_last_time > now() || fort.open_last_time > now()) {
      return text::FortPositionLocked;
    }
    if (!war.isInReach(fort, own)) return text::FortOutOfReach;
    if (war.isIndex && power > war.maxPower - war.usedPower) return text::FortPowerSpent;
    if (war.teams >= kMostTeams) return text::FortPositionLocked;
    return 0;
  }

  int powerOf(const proto_team_atk& order) const { return shipsPower(order.hero_id_list); }

  /// The fleet stands on the position in the battle's own fleet state until it loses there, and the player with it.
  void station(FortWar& war, int fortId, const Ref<March>& march) {
    const int state = war.isIndex ? ArmyState::BaseBattle : ArmyState::LeagueBaseBattle;
    march->fleet->state = state;
    for (const std::int64_t id : march->captainIds) {
      if (const auto captain = game.player().captain(id)) captain->state = state;
    }
    war.fleetsAt[fortId].push_back(march);
    const auto fort = war.fort(fortId);
    const std::int64_t me = game.player().user.user_id;
    if (!fort->user_id_list.contains(me)) fort->user_id_list.push_back(me);
    reckon(war, *fort);
  }

  /// 0 when the attack went out.
  int attack(FortWar& war, const Ref<proto_team_atk>& order) {
    const auto target = order ? war.fort(static_cast<int>(order->one2)) : nullptr;
    if (!target) return text::BadRequest;
    const int power = powerOf(*order);
    if (const int result = refusal(war, *target, power)) return result;
    if (war.isIndex) war.usedPower += power;
    ++war.teams;
    // Declared first, the attack's fleet is of the attackers', not of the position's power.
    declare(war, target, game.player().user.short_guild_info->guild_id, game.player().user.user_id);
    if (const Ref<March> march = game.state<Marches>().fleetFor(*order)) station(war, target->id, march);
    sendTeams(war);
    return 0;
  }

  /// The player's teams at a position: the fleets that he has there, and one while he stands on it without them.
  static int teamsAt(const FortWar& war, int fortId) {
    const auto found = war.fleetsAt.find(fortId);
    return found != war.fleetsAt.end() ? std::max(1, static_cast<int>(found->second.size())) : 1;
  }

  List<Ref<proto_guild_atk_info>> attackersOf(const FortWar& war, const proto_battle_fort_info& fort) const {
    List<Ref<proto_guild_atk_info>> guilds;
    for (const std::int64_t userId : fort.user_id_list) {
      const Commander& who = field.commander(userId);
      const std::int64_t guildId = field.guildOf(who);
      auto entry = guilds.find([&](const auto& each) { return each->short_guild_info->guild_id == guildId; });
      if (!entry) {
        entry = makeRef(
            proto_guild_atk_info{.short_guild_info = field.guildInfo(guildId), .server_id = field.serverOf(guildId)});
        guilds.push_back(entry);
      }
      const bool isPlayer = userId == game.player().user.user_id;
      // Each commander is of his guild's camp; one of another server, whose record names none, of none.
      entry->user_list.push_back(makeRef(proto_user_atk_info{.user_id = userId,
                                                             .world_camp_id = entry->short_guild_info->world_camp_id,
                                                             .short_user_name = field.nameOf(who),
                                                             .num = isPlayer ? teamsAt(war, fort.id) : 1,
                                                             .power = powerAt(war, fort.id, userId),
                                                             .index_fort_id = fort.id}));
    }
    return guilds;
  }
};

FortWars& wars(Game& game) { return game.state<FortWars>(); }

/// Before the battles begin, each commander's fleets stand on their posts.
List<int> shipsAway(Game& game, std::int64_t userId) {
  if (std::ranges::find(kRivals, userId, &Rival::userId) == std::end(kRivals)) return {};
  return game.hasState<FortWars>() ? wars(game).shipsAway(userId) : postShipsOf(userId);
}

[[maybe_unused]] const bool kShipsAway = (World::addShipsAway(shipsAway), true);

// The fortress event

void listForts(Game& game, const send_get_battle_fort_list&) {
  FortWar& war = wars(game).index;
  wars(game).start(war);
  game.send(recv_get_battle_fort_list{.battle_fort_list = war.forts,
                                      .begin_time = war.beginTime,
                                      .end_time = war.endTime,
                                      .max_num = kMostTeams,
                                      .now_num = war.teams,
                                      .min_rank = 2,
                                      .max_rank = 6,
                                      .guild_rank_list = war.guildRanks(),
                                      .user_rank_list = wars(game).userRanks(war)});
}

void listFortUsers(Game& game, const send_battle_fort_lib_get_user_list& request) {
  const auto fort = wars(game).index.fort(request.battle_fort_id);
  game.send(recv_battle_fort_lib_get_user_list{.guild_list = fort ? wars(game).attackersOf(wars(game).index, *fort)
                                                                  : List<Ref<proto_guild_atk_info>>{}});
}

void leaveForts(Game&, const send_battle_fort_lib_log_out&) {}

void tellPower(Game& game, const send_get_battle_fort_power&) {
  const FortWar& war = wars(game).index;
  game.send(recv_get_battle_fort_power{.use_power = war.usedPower,
                                       .max_power = war.maxPower,
                                       .need_money = kPurchaseGems,
                                       .buy_power = kPurchasedPower,
                                       .now_num = war.purchases,
                                       .max_num = kPurchases});
}

/// Nothing answers a purchase: the next power poll shows it.
void buyPower(Game& game, const send_buy_battle_fort_power&) {
  FortWar& war = wars(game).index;
  if (war.purchases >= kPurchases) return;
  if (game.player().spend({{GoodsSort::Money, 0, kPurchaseGems}}) != 0) return;
  ++war.purchases;
  war.maxPower += kPurchasedPower;
}

void attackFortress(Game& game, const send_team_atk_battle_fort& request) {
  game.send(recv_team_atk_battle_fort{.result = wars(game).attack(wars(game).index, request.atk_info)});
}

// The guild's own fort battle

void listGuildForts(Game& game, const send_get_guild_battle_fort_list&) {
  FortWar& war = wars(game).guild;
  wars(game).start(war);
  game.send(recv_get_guild_battle_fort_list{.battle_fort_list = war.forts,
                                            .begin_time = war.beginTime,
                                            .end_time = war.endTime,
                                            .max_num = kMostTeams,
                                            .now_num = war.teams,
                                            .user_rank_list = wars(game).userRanks(war)});
}

void listGuildFortUsers(Game& game, const send_guild_battle_fort_lib_get_user_list& request) {
  const auto fort = wars(game).guild.fort(request.battle_fort_id);
  game.send(recv_guild_battle_fort_lib_get_user_list{
      .guild_list = fort ? wars(game).attackersOf(wars(game).guild, *fort) : List<Ref<proto_guild_atk_info>>{}});
}

void leaveGuildForts(Game&, const send_guild_battle_fort_log_out&) {}

/// The attack has no reply: a refused one is told as a pushed tip.
void attackGuildFort(Game& game, const send_atk_guild_battle_fort& request) {
  if (const int result = wars(game).attack(wars(game).guild, request.atk_info)) {
    game.send(recv_team_atk_battle_fort{.result = result});
  }
}

const Rules kRules{listForts,      tellPower,      buyPower,           leaveForts,      listFortUsers,
                   attackFortress, listGuildForts, listGuildFortUsers, leaveGuildForts, attackGuildFort};

}  // namespace

}  // namespace pelundo::standin
