/*
 * Holds the state of the one player and turns changes of it into pushes. The fixtures fill the
 * record, the fleet and the bag; later changes go straight to the record or through `gain` and
 * `spend`, which lead each sort of goods to a field, a list, the bag or a bare counter.
 * `takeChanges` compares the record with the copy made by the last `markAllSent` and adds the bag
 * entries touched since, so a rule need not announce what it changed. Captains, ships and bag
 * entries draw their ids from one counter.
 */
#include "standin/player.h"

#include <nlohmann/json.hpp>

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "protocol/200_main.h"
#include "protocol/class_info.h"
#include "standin/game.h"
#include "support/strings.h"
#include "tables/log_type_config.h"
#include "texts/results/general.h"
#include "texts/results/guild.h"
#include "texts/results/shop.h"

namespace pelundo::standin {
namespace {

/// A goods sort that is a field of the player's record.
struct Stock {
  // Takes the same place in a push's entry as `field.name` does in `differences`, so the two have
  // to agree.
  const char* name;
  int proto_user_info::*field;
  // The result that `spend` gives when this stock does not cover the price.
  int refusal;
};

const std::map<int, Stock> kStocks = {
    {GoodsSort::GameMoney, {"game_money", &proto_user_info::game_money, text::GuildNoCredits}},
    {GoodsSort::Money, {"money", &proto_user_info::money, text::NoMoney}},
    {GoodsSort::Metal, {"metal", &proto_user_info::metal, text::NoMetal}},
    {GoodsSort::Particle, {"particle", &proto_user_info::particle, text::NoParticle}},
    {GoodsSort::ArenaMoney, {"arena_money", &proto_user_info::arena_money, text::NoArenaTokens}},
    {GoodsSort::RaidMoney, {"raid_money", &proto_user_info::raid_money, text::NoItems}},
    {GoodsSort::LeagueHonor, {"guild_honor", &proto_user_info::guild_honor, text::NoGuildHonor}},
    {GoodsSort::Score, {"score", &proto_user_info::score, text::NoScore}},
    {GoodsSort::Exp, {"exp", &proto_user_info::exp, text::NoItems}},
    {GoodsSort::VipExp, {"now_vip_exp", &proto_user_info::now_vip_exp, text::NoItems}},
};

bool isBagSort(int sort) { return sort == GoodsSort::Equip || sort == GoodsSort::Item || sort == GoodsSort::Material; }

// The field's type is known only at run time, so `withValueType` supplies the T as which its
// address is read.
std::string fieldText(const FieldInfo& field, const proto_user_info& user) {
  return withValueType(field.type,
                       [&]<class T>(std::type_identity<T>) { return toText(*static_cast<const T*>(field.in(&user))); });
}

List<Ref<proto_ref_user_info>> differences(const proto_user_info& before, const proto_user_info& after) {
  List<Ref<proto_ref_user_info>> changed;
  for (const FieldInfo& field : proto_user_info::kClass.fields) {
    // A list or a nested record is not compared, so a change inside one yields no entry.
    if (field.isList || field.type == WireType::Record) continue;
    const std::string value = fieldText(field, after);
    if (value != fieldText(field, before)) changed.push_back(makeRef(proto_ref_user_info{field.name, value}));
  }
  return changed;
}

template <class Push>
Message asMessage(Push push) {
  Message message(Push::kClass);
  *message.as<Push>() = std::move(push);
  return message;
}

}  // namespace

int reasonOfFight(int battleType) {
  namespace Why = log_type_config_lib;
  // The reasons' table gives each kind of fight up to the camp events a reason of 200 and its type; the siege of a
  // fortress and the raid through a wormhole, past those, come with the rows of a fort's battle and of the raid.
  if (battleType == BattleType::Server_Fortress) return Why::Battle_Fort;
  if (battleType == BattleType::Server_Sneak) return Why::open_convey_battle;
  const int reason = Why::Battle_Type_Id_200 + battleType;
  // Type 5 gives 205 and type 19 gives 219, the last row; a negative or a higher type, the two
  // handled above aside, falls back to 200.
  return battleType >= 0 && reason <= Why::Battle_Type_Id_219 ? reason : Why::Battle_Type_Id_200;
}

Player::Player(Game& game) : user(*game.named<proto_user_info>("@player")) {
  for (const WireJson& entry : game.json("@fleet")) {
    // An entry may hold a ship, a captain or both, but `magic_id` and `hull` need a `rig_id`
    // beside them, since they write through `ship`. The hull is a share: 0.5 of a `max_hp` of 800
    // leaves 400.
    const auto ship = entry.contains("rig_id") ? addShip(entry["rig_id"], entry.value("equip_lv", 1)) : nullptr;
    if (entry.contains("magic_id")) fitCore(*ship, makeCore(entry["magic_id"], entry.at("magic_lv")));
    // What is left of the hull after the fights before the session.
    if (entry.contains("hull")) ship->now_hp = toInt(entry["hull"].get<float>() * ship->base_info->max_hp);
    const auto captain = entry.contains("hero_id") ? addCaptain(entry["hero_id"], entry.at("hero_lv")) : nullptr;
    if (ship && captain) captain->user_rig_id = ship->user_rig_id;
  }
  // After the fleet, so that its ids do not depend on what the bag holds.
  gain(game.namedList<proto_goods_info>("@bag"));
}

// Searches where `gain` stores. The id matters only for the bag; captains and ships are in lists
// of their own and count as 0 here.
int Player::count(int goodsSort, int goodsId) const {
  if (kStocks.contains(goodsSort)) return user.*kStocks.at(goodsSort).field;
  if (otherStocks.contains(goodsSort)) return otherStocks.at(goodsSort);
  const auto entry = bagEntry(goodsSort, goodsId);
  return entry ? entry->num : 0;
}

void Player::gain(Amount amount, int reason) {
  if (kStocks.contains(amount.sort)) {
    int& stock = user.*kStocks.at(amount.sort).field;
    // Added in 64 bits and then clamped, so that a large gain cannot wrap around.
    stock = clampToInt(std::int64_t{stock} + amount.num);
    // One push carries a single log type for all changes of the record: that of the last gain that
    // named a reason. A gain without one leaves it as it is.
    if (reason != 0) changeReason = reason;
  } else if (amount.sort == GoodsSort::Hero) {
    // A negative number makes none, and the reason goes unused, for `takeChanges` does not cover
    // captains or ships.
    for (int made = 0; made < amount.num; ++made) addCaptain(amount.id);
  } else if (amount.sort == GoodsSort::Rig) {
    for (int made = 0; made < amount.num; ++made) addShip(amount.id);
  } else if (!isBagSort(amount.sort)) {
    otherStocks[amount.sort] += amount.num;
  } else if (amount.num != 0) {
    changeBag(amount, reason);
  }
}

void Player::gain(const List<Ref<proto_goods_info>>& goods, int reason) {
  for (const auto& each : goods) gain({each->goods_sort_id, each->goods_id, each->num}, reason);
}

int Player::spend(const List<Amount>& price, int reason) {
  std::map<std::pair<int, int>, std::int64_t> totals;
  for (const Amount& part : price) {
    // A negative part would turn into a gain in the second loop.
    if (part.num < 0) return text::BadRequest;
    // Parts of the same goods are added up before the comparison: with 100 in stock, two parts of
    // 60 reach 120 at the second and are refused, though each alone would pass.
    if ((totals[{part.sort, part.id}] += part.num) <= count(part.sort, part.id)) continue;
    return kStocks.contains(part.sort) ? kStocks.at(part.sort).refusal : text::NoItems;
  }
  // Reached only when the stock covers every part, so a refusal has changed nothing.
  for (const Amount& part : price) gain({part.sort, part.id, -part.num}, reason);
  return 0;
}

Ref<proto_goods_info> Player::bagEntry(int goodsSort, int goodsId) const {
  return bagEntries.find([&](auto& entry) { return entry->goods_sort_id == goodsSort && entry->goods_id == goodsId; });
}

void Player::changeBag(Amount amount, int reason) {
  auto entry = bagEntry(amount.sort, amount.id);
  // Goods that ran out have left the bag, so gaining them again makes a new entry with a new id.
  if (!entry) {
    entry = makeGoods(amount.sort, amount.id, 0);
    entry->user_bag_id = ++lastId;
    bagEntries.push_back(entry);
  }
  entry->num = std::max(0, clampToInt(std::int64_t{entry->num} + amount.num));
  entry->log_type = reason;
  if (entry->num == 0) bagEntries.remove(entry);
  // An entry that ran out stays in this list, and so reaches the client with a `num` of 0. The
  // lists share their entries, so one that is already here shows later changes too.
  if (!changedEntries.contains(entry)) changedEntries.push_back(entry);
}

Ref<proto_hero_info> Player::addCaptain(int heroId, int level) {
  auto added = makeCaptain(heroId, level);
  added->user_hero_id = ++lastId;
  added->is_have = true;
  captains.push_back(added);
  return added;
}

bool Player::hasCaptain(std::int64_t heroId) const {
  return captains.any([&](const auto& each) { return each->hero_id == heroId; });
}

int Player::ordinaryCaptains() const {
  return captains.filter([](const auto& each) { return each->hero_rank != kFamousRank; }).size();
}

Ref<proto_rig_info> Player::addShip(int rigId, int equipLv) {
  auto added = makeShip(rigId, equipLv);
  added->user_rig_id = ++lastId;
  added->user_id = user.user_id;
  ships.push_back(added);
  return added;
}

Ref<proto_hero_info> Player::captain(std::int64_t userHeroId) const {
  return captains.find([&](auto& each) { return each->user_hero_id == userHeroId; });
}

Ref<proto_rig_info> Player::ship(std::int64_t userRigId) const {
  return ships.find([&](auto& each) { return each->user_rig_id == userRigId; });
}

Ref<proto_hero_info> Player::withShip(const Ref<proto_hero_info>& captain) const {
  // The copy keeps the ship out of the player's own captain, who goes on naming it by id alone.
  auto joined = makeRef(*captain);
  joined->user_rig_info = ship(captain->user_rig_id);
  return joined;
}

Ref<proto_rig_info> Player::withCaptain(const Ref<proto_rig_info>& ship) const {
  auto joined = makeRef(*ship);
  // Only the captain's side records the link, so the ship's captain has to be searched for.
  joined->hero_info = captains.find([&](auto& each) { return each->user_rig_id == ship->user_rig_id; });
  return joined;
}

Ref<proto_short_user_name> shortUserName(std::string_view name, std::string_view nickname) {
  return makeRef(proto_short_user_name{.is_no_key = true,
                                       .stored_user_name = std::string(name),
                                       .stored_user_nickname = std::string(nickname.empty() ? name : nickname),
                                       .server_language = "en"});
}

Ref<proto_short_user_name> Player::shortName() const {
  return makeRef(proto_short_user_name{
      .is_no_key = true,
      .stored_user_name = user.my_user_name,
      .stored_user_nickname = user.stored_user_nickname,
      .server_language = user.server_language,
  });
}

Ref<proto_ref_user_info> Player::stockEntry(int goodsSort) const {
  // The sort must be one of `kStocks`; for another, `at` throws.
  return makeRef(proto_ref_user_info{kStocks.at(goodsSort).name, toText(count(goodsSort))});
}

List<Message> Player::takeChanges() {
  List<Message> pushes;
  if (!sentUser) return pushes;
  if (const auto changed = differences(*sentUser, user); !changed.empty()) {
    pushes.push_back(asMessage(recv_ref_user_info{.ref_list = changed, .log_type = changeReason}));
  }
  if (!changedEntries.empty()) pushes.push_back(asMessage(recv_ref_user_bag{.goods_list = changedEntries}));
  // Starts the next comparison from here; without it the same changes would be pushed again.
  markAllSent();
  return pushes;
}

void Player::markAllSent() {
  // This has to be a copy: a reference to `user` itself would change along with it and leave
  // `differences` nothing to find.
  sentUser = makeRef(user);
  changedEntries.clear();
  changeReason = 0;
}

}  // namespace pelundo::standin
