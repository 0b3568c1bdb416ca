/*
 * Lists who is at a place and offers to join the fight there. It serves both the fortress map and
 * the world map: guild entries fill it for a fortress position, single players for a map item, and
 * initNpcData adds the holder's own row on top. Each initData empties the grid, so the holder's
 * row has to be added after it. The buttons look for an open fortress window first, and joining
 * falls back to the current map item.
 */
#include "guild/fort/member_box_win.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/common.h"
#include "app/constants/map.h"
#include "app/map_location.h"
#include "app/names.h"
#include "app/names/war.h"
#include "app/rows.h"
#include "config/texts.h"
#include "guild/fort/base_battle_win.h"
#include "map/item/map_item.h"
#include "map/windows/item_member_array_list.h"
#include "protocol/present.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_user_atk_info.h"
#include "texts/app/shell.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr std::string_view kGrid = "leagueArrayListBox/leagueArrayGridBox/leagueArrayList";
constexpr std::string_view kJoin = "joinBattleBt";
// The holder's row is given this name so that a later call of initNpcData can find it.
constexpr std::string_view kHolderRow = "pirateItem";
constexpr std::string_view kMembers = "memberArrayListBox/memberArrayGridBox/memberArrayList";
/// Says that a fortress position's figures are those of the fleets sent there; on the map they are whole powers.
constexpr std::string_view kFleetPowerTip = "fleetPowerTip";

}  // namespace

void MemberBoxWin::created() {
  onTap(kJoin, [this] { openBattleHeroWin(); });
}

Handle<Node> MemberBoxWin::grid() const { return get(kGrid); }

// Guilds, players and members that the lists hold absent have no row.
void MemberBoxWin::initData(const List<Ref<proto_guild_atk_info>>& all) {
  const auto guilds = present(all);
  setActive("noLeagueTip", guilds.empty());
  setActive(kFleetPowerTip, true);
  grid()->destroyChildren();
  for (const auto& guild : guilds)
    addRowFrom<ItemMemberBoxWinLeagueArrayList>("ItemMemberBoxWinLeagueArrayList", grid(), guild);
  grid()->get<Grid>()->reposition();
  isShowButton();
}

void MemberBoxWin::isShowButton() {
  // Hidden first, so the button stays away when no fortress window is open or no position is
  // chosen. A position in state 1 without the player shows it; state 2, or the player's presence
  // there, hides it.
  setActive(kJoin, false);
  const auto* map = opened<BaseBattleWin>();
  if (!map || !map->nowBaseItem) return;
  const FortPosition& position = *map->nowBaseItem;
  setActive(kJoin, position.state != FortPosition::kFighting && !position.isHaveMe);
}

void MemberBoxWin::initData(const List<Ref<proto_user_ask_info>>& all) {
  const auto players = present(all);
  setActive("noLeagueTip", players.empty());
  setActive(kFleetPowerTip, false);
  grid()->destroyChildren();
  for (const auto& player : players) {
    const std::int64_t guildId = player->short_guild_info->guild_id;
    // Players of one guild share a row: guilds 7, 7 and 9 give two rows, the first with two
    // members. This method does not clear the list, so a handle is tested before its leagueId is
    // read.
    auto row = allLeagueTeamVos.find([&](const auto& each) { return each && each->leagueId == guildId; });
    if (!row) row = addRowFrom<ItemMemberBoxWinLeagueArrayList>("ItemMemberBoxWinLeagueArrayList", grid());
    row->initData(player);
    // A shared row is added once per player, so the list can hold it several times; the search
    // above stops at the first match.
    allLeagueTeamVos.push_back(row);
  }
  grid()->get<Grid>()->reposition();
  // Unlike isShowButton, this offers joining without looking at a position's state.
  setActive(kJoin, true);
}

void MemberBoxWin::initNpcData(int iconId, const std::string& leagueName, int rigNum, int power) {
  setActive("noLeagueTip", false);
  // A holder's row that is already there is left as it is, so new figures appear only after an
  // initData has emptied the grid.
  if (grid()->find(kHolderRow)) return;
  const Handle<Node> row = addTemplate("ItemMemberBoxWinNpcList", grid());
  row->setName(std::string(kHolderRow));
  row->get<Sprite>("leagueImg")->setSprite(concat("league", iconId));
  row->get<Label>("leagueName")->setText(leagueName);
  row->get<Label>("shipNumLab")->setText(toText(rigNum));
  row->get<Label>("powerNumLab")->setText(IncClass::showGrouped(power));
  onTap(*row->get("infoBt"), [this] { showBaseBattleInfoBox(); });
  // New rows go to the end, so the holder is moved in front of the guilds before the grid is laid
  // out.
  row->setSiblingIndex(0);
  grid()->get<Grid>()->reposition();
}

void MemberBoxWin::openBattleHeroWin() {
  if (auto* map = opened<BaseBattleWin>()) {
    // The fortress window knows its chosen position, so it sets the target and makes its own
    // checks. For a map item the target is written to Common here, before the war window opens.
    map->openWarWin();
  } else if (const Handle<MapItem> item = Common::nowMapItem) {
    const proto_map_info& record = *item->dataVo;
    Common::battleId = item->battleId;
    Common::battleMapId = record.id;
    // A running battle on the item takes the place of the record's own kind: battleId 5 gives the
    // battle sort, battleId 0 keeps sort_id.
    Common::battleMapSortId = item->battleId >= 1 ? MapItemSort::Battle : record.sort_id;
    // The fraction is cut off before the conversion, so 12.9 counts as 12.
    Common::battleMapX = IncClass::showMapLocationX(std::trunc(item->mapX));
    Common::battleMapY = IncClass::showMapLocationY(std::trunc(item->mapY));
    Common::battleTUserName = item->name;
    Common::battleTUserId = record.user_id;
    Common::battleAreaId = Common::mapAreaId;
    openWindow(WinName::WarWin);
  }
  // Closes in each case, even when there was neither a fortress window nor a map item to act on.
  closeWin();
}

void MemberBoxWin::showBaseBattleInfoBox() {
  // For a position with a battle running, showEnemyBox gives a tip instead of the box, and this
  // window closes all the same.
  if (auto* map = opened<BaseBattleWin>(); map && map->nowBaseItem) map->showEnemyBox(*map->nowBaseItem);
  closeWin();
}

void ItemMemberBoxWinLeagueArrayList::initData(const Ref<proto_guild_atk_info>& guild) {
  setActive("campImg", false);
  setSprite("leagueImg", concat("league", guild->short_guild_info->guild_icon_id));
  setText("leagueName", withServerName(guild->server_id, IncClass::getGuildName(guild->short_guild_info)));
  // The guild id alone does not decide: the same id from another server is a different guild. A
  // server id of 0 counts as the player's server.
  const bool isOwnGuild = (guild->server_id == Common::serverId || guild->server_id == 0) &&
                          guild->short_guild_info->guild_id == ownGuildId();
  const Handle<Node> members = get(kMembers);
  for (const auto& user : present(guild->user_list)) {
    const auto row = addRow<ItemMemberArrayList>(*members);
    row->userName = IncClass::getUserName(user->short_user_name);
    row->teamNum = user->num;
    row->firePowerNum = user->power;
    row->type = ItemMemberArrayList::kGuildBattle;
    row->isMyLeague = isOwnGuild;
  }
  members->get<Grid>()->reposition();
}

void ItemMemberBoxWinLeagueArrayList::initData(const Ref<proto_user_ask_info>& player) {
  const proto_short_guild_info& guild = *player->short_guild_info;
  // MemberBoxWin finds the row for a guild's next player by this id, so it has to be set on the
  // first call.
  leagueId = guild.guild_id;
  worldCampConfigVo = world_camp_config::GetObj(guild.world_camp_id);
  const Handle<Label> name = get<Label>("leagueName");
  name->setText(guild.guild_id < 1 ? Inter(text::NoGuild) : IncClass::getGuildName(player->short_guild_info));
  // The test for 0 comes before the one for the own guild. Otherwise a player without a guild
  // would see others without one in green, as both ids would be 0.
  name->color = guild.guild_id == 0              ? ColorType::NoColor
                : guild.guild_id == ownGuildId() ? ColorType::GreenColor
                                                 : ColorType::RedColor;
  setSprite("leagueImg", concat("league", guild.guild_icon_id));
  setActive("leagueImg", guild.guild_icon_id > 0);
  const Handle<Node> members = get(kMembers);
  // Adds one member and clears none, which lets repeated calls gather a guild's players in this
  // row.
  const auto row = addRow<ItemMemberArrayList>(*members);
  row->userName = IncClass::getUserName(player->short_user_name);
  // Enmity goes by camp, not by guild, so a member of another guild in the same camp is not marked
  // as an enemy.
  row->isEnemy = player->world_camp_id != Common::userVo->world_camp_id;
  members->get<Grid>()->reposition();
}

}  // namespace pelundo
