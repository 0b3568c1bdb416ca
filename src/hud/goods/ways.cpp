/*
 * Collects the ways to get a goods from table text and from the drop tables, and finds matching
 * objects on the loaded map. For drops, a goods leads to its drop rows, these to guilds, and the
 * guilds to map objects filtered by level and civilization. The searches walk Common::mapDataVo
 * and move the map to the first match; only seekDropSource can turn to the server instead.
 */
#include "hud/goods/ways.h"

#include "app/constants/goods.h"
#include "app/goods.h"
#include "app/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "config/texts.h"
#include "net/net.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "tables/guild_config.h"
#include "tables/guild_drop_config.h"
#include "tables/map_area_config.h"
#include "tables/map_res_config.h"
#include "tables/map_sort_config.h"

namespace pelundo {
namespace {

namespace MapSort = map_sort_config_lib;

// FirstPayment is for players who have not paid, PayerPacks and TopUp for those who have. Every
// other code passes for both.
bool suitsPaymentHistory(int type) {
  const bool hasPaid = Common::userVo->is_frist_pay;
  if (type == WayType::FirstPayment) return !hasPaid;
  return hasPaid || (type != WayType::PayerPacks && type != WayType::TopUp);
}

List<int> idsIn(std::string_view text) {
  List<int> ids;
  for (const std::string& piece : split(text, ',')) {
    // Pieces that are not numbers are skipped, so "3,x,7" gives 3 and 7.
    if (const auto id = tryParse<int>(piece)) ids.push_back(*id);
  }
  return ids;
}

List<RowRef<guild_drop_config>> dropsOf(const Goods& goods) {
  return guild_drop_config::findAll(
      [&](const auto& drop) { return drop.GoodsSortId == goods.goodsSortId && drop.GoodsId == goods.goodsId; });
}

// The object must be listed in the AreaRes of at least one area at the player's civilization
// level.
bool occursInOwnCivilization(int mapResId) {
  return static_cast<bool>(map_area_config::findFirst([&](const auto& area) {
    return area.Civilization_Lv == Common::civilizationLv && idsIn(area.AreaRes).contains(mapResId);
  }));
}

List<Way> sourcesInGuild(int guildId, const guild_drop_config& drop) {
  List<Way> sources;
  const auto guild = guild_config::GetObj(guildId);
  // Without a positive code the guild's objects have no way to follow, so none are listed.
  if (guild->FindWayType < 1) return sources;
  for (const auto object : map_res_config::GetList()) {
    if (object->GuildId != guildId || !object->IsShowGetWay) continue;
    // An object without a level of its own takes its guild's. With a guild level of 12 and a drop
    // range of 10 to 15, such an object is listed at level 12, while one with its own level 20 is
    // left out.
    const int lv = object->Lv > 0 ? object->Lv : guild->Lv;
    if (lv < drop.MinLv || lv > drop.MaxLv || !occursInOwnCivilization(object->Id)) continue;
    sources.push_back({.label = object->Name(), .type = guild->FindWayType, .leagueId = guildId, .lv = lv});
  }
  return sources;
}

bool isDeposit(int mapSortId) {
  return mapSortId == MapSort::Metal || mapSortId == MapSort::Particle || mapSortId == MapSort::Crystal;
}

// Money is the odd pair, since its deposits are the Crystal objects. Sorts without a deposit give
// 0.
int depositSortOf(int goodsSortId) {
  switch (goodsSortId) {
    case GoodsSort::Metal: return MapSort::Metal;
    case GoodsSort::Particle: return MapSort::Particle;
    case GoodsSort::Money: return MapSort::Crystal;
    default: return 0;
  }
}

/// False when the loaded area has no such object.
template <class Test>
bool moveToFirst(Test matches) {
  // The first match in list order is taken, not the nearest one.
  const auto object = Common::mapDataVo->map_list.find([&](const auto& each) { return matches(*each); });
  if (!object) return false;
  IncClass::gotoMoveToMap(Common::mapDataVo->map_area_id, object->sort_id, object->id);
  return true;
}

}  // namespace

// Entries are parted by '|', each a text id and a way code parted by a comma. "510,9|511,18" gives
// a player who has paid only the first, with text 510 and code 9, because 18 is FirstPayment. An
// entry with fewer than two parts is skipped.
List<Way> listedWaysOf(const Goods& goods) {
  List<Way> ways;
  for (const std::string& entry : split(goods.way, '|')) {
    const auto parts = split(entry, ',');
    if (parts.size() < 2) continue;
    const int type = parseInt(parts[1]);
    if (suitsPaymentHistory(type)) ways.push_back({.label = Inter(parseInt(parts[0])), .type = type});
  }
  return ways;
}

List<Way> dropSourcesOf(const Goods& goods) {
  List<Way> sources;
  for (const auto& drop : dropsOf(goods)) {
    List<int> guildIds = idsIn(drop->GuildIdArr);
    // The order by rank holds within one drop row; the rows themselves keep the order of the
    // table.
    guildIds.sortBy([](int id) { return guild_config::GetObj(id)->Rank; });
    for (const int guildId : guildIds) sources.append(sourcesInGuild(guildId, *drop));
  }
  return sources;
}

void seekDropSource(const Goods& goods, int leagueId) {
  const auto drops = dropsOf(goods);
  // Looking around needs both a drop row for the goods and a loaded area.
  const bool canLookAround = !drops.empty() && Common::mapDataVo;
  if (canLookAround && leagueId < 1) {
    // Any guild will do here, but only those of the goods' first drop row are considered.
    const List<int> guildIds = idsIn(drops.front()->GuildIdArr);
    moveToFirst([&](const proto_map_info& object) {
      return guildIds.any([&](int id) { return id == object.short_guild_info->guild_id; });
    });
    return;
  }
  const auto isSource = [&](const proto_map_info& object) {
    // A guild's deposits are passed over, as the search is for its other objects.
    return object.short_guild_info->guild_id == leagueId && !isDeposit(object.sort_id);
  };
  if (!canLookAround || !moveToFirst(isSource)) Net::send(send_get_goods_x_y{.guild_id = leagueId});
}

bool seekDeposit(int goodsSortId) {
  // With no area loaded there is nothing to search, and the caller is told to go on as if the map
  // had moved.
  if (!Common::mapDataVo) return true;
  return moveToFirst([&](const proto_map_info& object) { return object.sort_id == depositSortOf(goodsSortId); });
}

}  // namespace pelundo
