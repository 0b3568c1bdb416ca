/*
 * Shows three rankings in tabs and asks the server for a list only when its tab has no rows yet.
 * showRankBox switches the tab and sends the request; the answer arrives in requestData, which
 * passes it on by its type. The method that receives it drops absent entries, sorts the rest and
 * fills the list with one row view per entry. kTabs ties a tab to its button, box and list.
 */
#include "social/ranks/user_rank_win.h"

#include "app/amounts.h"
#include "app/names.h"
#include "app/rows.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "fleet/cards/item_rig_hero.h"
#include "protocol/149_ranks.h"
#include "protocol/present.h"
#include "protocol/proto_guild_rank_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_rank_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_short_user_info.h"
#include "protocol/proto_user_info.h"
#include "tables/world_camp_config.h"

namespace pelundo {
namespace {

struct TabLook {
  std::string_view button;
  std::string_view box;
  std::string_view list;
};

// The order must match the Tab enum, because look uses the enum value as the index: Tab::Fleet is
// 2 and finds the third entry.
constexpr TabLook kTabs[] = {
    {"personalPowerBt", "userRankBox", "userRankBox/userRankListBox/userRankGridBox/userRankList"},
    {"leaguePowerBt", "leagueRankBox", "leagueRankBox/leagueRankListBox/leagueRankGridBox/leagueRankList"},
    {"fleetBt", "fleetRankBox", "fleetRankBox/fleetRankListBox/fleetRankGridBox/fleetRankList"},
};
// These are values of Common::showRankType, not of Tab: 1 opens the fleets here, while Tab::League
// has the value 1. With any other value started opens no tab itself.
constexpr int kOpensOnFleets = 1;
constexpr int kOpensOnGuilds = 2;
constexpr float kShipScale = 0.5F;

/// The first three have medals; the rest share a plain badge under their number.
std::string rankSprite(int rank) { return rank >= 1 && rank <= 3 ? concat("Rank", rank) : "Rank0"; }

const TabLook& look(auto tab) { return kTabs[static_cast<int>(tab)]; }

}  // namespace

void ItemUserRankList::initData(Ref<proto_rank_info> entry) {
  const auto& who = entry->short_user_info;
  show(entry->rank, entry->power, IncClass::getUserName(who->short_user_name), who->world_camp_id);
}

void ItemUserRankList::clearData() {
  for (const auto path : {"rankNum", "userBattlePoint", "userName"}) setText(path, "");
  setSprite("rankImg", "");
}

// Serves both the entries of a list and the player's own line, which has no entry to read from.
// The campId must name a row of world_camp_config, since its image is read at once.
void ItemUserRankList::show(int rank, std::int64_t power, const std::string& name, int campId) {
  // Rank 2 gives the sprite Rank2, while 0 or 4 gives Rank0; the label shows the number in either
  // case.
  setSprite("rankImg", rankSprite(rank));
  setText("rankNum", rank);
  setText("userName", name);
  setText("userBattlePoint", IncClass::showGrouped(power));
  setSprite("userName/campImg", world_camp_config::GetObj(campId)->CampImg);
}

// The base initData is not declared virtual, so the row has to be filled through this type for its
// ships to appear.
void ItemUserRankListFleetList::initData(Ref<proto_rank_info> entry) {
  ItemUserRankList::initData(entry);
  const auto ships = get("shipList");
  // Clears the ships of an earlier entry, which would otherwise stay in front of the new ones when
  // a row is filled again.
  ships->destroyChildren();
  for (const auto& captain : present(entry->hero_list)) {
    const auto card = addTemplate("ItemUserRankShip", ships);
    card->setScale(kShipScale);
    const auto ship = card->ensure<ItemRigHero>();
    ship->initData(captain);
    ship->deleteAllOhterState();
  }
}

void ItemUserRankListLeague::initData(Ref<proto_guild_rank_info> entry) {
  const auto& guild = entry->short_guild_info;
  const auto camp = world_camp_config::GetObj(guild->world_camp_id);
  setSprite("leagueRankImg", rankSprite(entry->rank));
  setText("leagueRankLab", entry->rank);
  setText("leagueName", IncClass::getGuildName(guild));
  setText("leaguePower", IncClass::showGrouped(entry->power));
  setText("leagueLv", IncClass::showLevel(entry->lv));
  setSprite("leagueIcon", concat("league", guild->guild_icon_id));
  setText("leaderName", IncClass::getUserName(entry->short_user_name));
  setText("campNameLab", camp->Name());
  setSprite("campNameLab/campImg", camp->CampImg);
}

void UserRankWin::started() {
  for (const Tab tab : {Tab::Personal, Tab::League, Tab::Fleet}) {
    onTap(look(tab).button, [this, tab] { showRankBox(tab); });
  }
  get("userRankBox/myItemUserRankList")->ensure<ItemUserRankList>()->clearData();
  if (Common::showRankType == kOpensOnFleets) showRankBox(Tab::Fleet);
  if (Common::showRankType == kOpensOnGuilds) showRankBox(Tab::League);
}

// A tab asks for its list while it has none. A second tap before the answer asks again, and the later answer wins.
void UserRankWin::showRankBox(Tab tab) {
  for (const Tab each : {Tab::Personal, Tab::League, Tab::Fleet}) {
    setActive(look(each).box, each == tab);
    setOn(look(each).button, each == tab);
  }
  // Returning to a filled tab shows the rows it has and sends nothing. A list that came back empty
  // is asked for again on the next tap.
  if (get(look(tab).list)->childCount() > 0) return;
  switch (tab) {
    case Tab::Personal: return Net::send(send_get_rank_info{});
    case Tab::League: return Net::send(send_get_guild_rank_info{});
    case Tab::Fleet: return Net::send(send_get_team_power_rank_list{});
  }
}

void UserRankWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_rank_info& reply) { getUserPowerRankList(reply); },
      [this](const recv_get_guild_rank_info& reply) { getLeaguePowerRankList(reply); },
      [this](const recv_get_team_power_rank_list& reply) { getFleetRankList(reply); });
}

// The player's own line takes its rank from the reply and the rest from Common, so it is filled
// even when the player is not among the entries.
void UserRankWin::getUserPowerRankList(const recv_get_rank_info& reply) {
  get("userRankBox/myItemUserRankList")
      ->ensure<ItemUserRankList>()
      ->show(reply.my_rank, Common::userVo->fire_power, Common::userName, Common::userVo->world_camp_id);
  // Entries that the lists hold absent are left out.
  auto commanders = present(reply.user_list);
  // Puts the lowest rank number on top, whatever order the reply had: 3, 1, 2 becomes 1, 2, 3.
  commanders.sortBy([](const auto& entry) { return entry->rank; });
  fillRows<ItemUserRankList>(get(look(Tab::Personal).list), commanders);
}

void UserRankWin::getLeaguePowerRankList(const recv_get_guild_rank_info& reply) {
  auto guilds = present(reply.guild_list);
  guilds.sortBy([](const auto& entry) { return entry->rank; });
  fillRows<ItemUserRankListLeague>(get(look(Tab::League).list), guilds);
}

// Ordered by the power of now, while each fleet keeps the rank that the server gave it.
void UserRankWin::getFleetRankList(const recv_get_team_power_rank_list& reply) {
  setActive(look(Tab::Fleet).box, true);
  auto fleets = present(reply.user_list);
  // A fleet of rank 2 with power 900 stands above one of rank 1 with power 800, and its badge
  // still reads 2.
  fleets.sortByDescending([](const auto& entry) { return entry->power; });
  fillRows<ItemUserRankListFleetList>(get(look(Tab::Fleet).list), fleets);
}

}  // namespace pelundo
