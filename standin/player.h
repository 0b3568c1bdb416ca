#pragma once

#include <map>

#include "protocol/message.h"
#include "protocol/proto_ref_user_info.h"
#include "protocol/proto_user_info.h"
#include "standin/goods.h"

namespace pelundo::standin {

class Game;

/// How another commander is seen: a name that is no key of the texts, from a server of the player's language. A
/// client of another language shows the nickname, which is the name unless given.
Ref<proto_short_user_name> shortUserName(std::string_view name, std::string_view nickname = {});

/// The reason of what a fight of the server's `battleType` brings in, a row of the reasons' table: 200 and the type
/// for the kinds of fight that it numbers so, a row of its own for the others, and 200 for a kind it has none for. The
/// reason of a plain battle would keep the client from announcing it, and such booty comes after the fight: with a
/// fleet coming home, or a raid that ended unwatched.
int reasonOfFight(int battleType);

/// The rank of the famous captains, who are won over and never bought.
inline constexpr int kFamousRank = 6;
/// How many captains may serve the player, the famous ones not counted.
inline constexpr int kMostCaptains = 20;

/// A count of one goods. Resources have the id 0.
struct Amount {
  int sort = 0;
  int id = 0;
  int num = 0;
};

/// What every feature shares of the one player. A rule simply changes it: the differences in `user`'s numbers, flags
/// and texts, and in the bag, are pushed to the client before the rule's reply.
class Player {
 public:
  /// From the fixtures of player.json.
  explicit Player(Game& game);

  proto_user_info user;
  /// A captain names its ship by `user_rig_id` only. `withShip` and `withCaptain` give the forms that the client gets.
  List<Ref<proto_hero_info>> captains;
  List<Ref<proto_rig_info>> ships;

  const List<Ref<proto_goods_info>>& bag() const { return bagEntries; }
  int count(int goodsSort, int goodsId = 0) const;

  /// Resources go to the record, captains and ships to their lists, equipment, items and materials to the bag. Other
  /// sorts are only counted. `reason` is the log type.
  void gain(Amount amount, int reason = 0);
  void gain(const List<Ref<proto_goods_info>>& goods, int reason = 0);
  /// Takes all of the price and gives 0, or takes nothing and gives the `result` that says what is lacking. `reason` is
  /// the log type of what the price pays for.
  [[nodiscard]] int spend(const List<Amount>& price, int reason = 0);

  Ref<proto_hero_info> addCaptain(int heroId, int level = 1);
  /// Whether a captain of this row of the captain table serves the player.
  bool hasCaptain(std::int64_t heroId) const;
  /// The captains who count toward `kMostCaptains`.
  int ordinaryCaptains() const;
  Ref<proto_rig_info> addShip(int rigId, int equipLv = 1);
  /// Absent for an unknown id.
  Ref<proto_hero_info> captain(std::int64_t userHeroId) const;
  Ref<proto_rig_info> ship(std::int64_t userRigId) const;
  Ref<proto_hero_info> withShip(const Ref<proto_hero_info>& captain) const;
  Ref<proto_rig_info> withCaptain(const Ref<proto_rig_info>& ship) const;

  /// How others see the player.
  Ref<proto_short_user_name> shortName() const;

  /// The field of the record that holds this sort, as an entry of a push.
  Ref<proto_ref_user_info> stockEntry(int goodsSort) const;

  /// The pushes that bring the client up to date. There are none until the client has been given the whole record.
  List<Message> takeChanges();
  /// The client is being given the whole record and bag.
  void markAllSent();

 private:
  Ref<proto_goods_info> bagEntry(int goodsSort, int goodsId) const;
  void changeBag(Amount amount, int reason);

  List<Ref<proto_goods_info>> bagEntries;
  std::map<int, int> otherStocks;
  std::int64_t lastId = 5000;

  Ref<proto_user_info> sentUser;
  List<Ref<proto_goods_info>> changedEntries;
  int changeReason = 0;
};

}  // namespace pelundo::standin
