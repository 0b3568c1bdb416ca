// The member guilds of the player's camp, in the camp window.

#include "app/amounts.h"
#include "app/names.h"
#include "app/rows.h"
#include "campwar/world_camp_win.h"
#include "protocol/181_world_camps.h"
#include "protocol/present.h"
#include "protocol/proto_user_guild_info.h"
#include "support/strings.h"
#include "ui/grid.h"

namespace pelundo {
namespace {

constexpr std::string_view kMemberGrid = "memberBox/memberListBox/memberGridBox/memberList";
/// Ranks up to this one show a medal in place of the number.
constexpr int kMedalRanks = 3;

}  // namespace

void WorldCampWin::showMemberBox() {
  setActive("memberBox", true);
  // The box opens without waiting for the reply; rows from an earlier opening stay until
  // getMemberList replaces them.
  Net::send(send_get_world_camp_guild_list{});
}

void WorldCampWin::getMemberList(const recv_get_world_camp_guild_list& reply) {
  auto grid = get(kMemberGrid);
  grid->destroyChildren();
  // Absent entries are dropped first, because the sort below reads the rank of each guild.
  auto guilds = present(reply.guild_list);
  guilds.sortBy([](const auto& guild) { return guild->rank; });
  fillRows<ItemWorldCampWinMemberList>(grid, guilds);
  // The grid is laid out once the old rows are gone and the new ones are in.
  get<Grid>(kMemberGrid)->reposition();
}

void ItemWorldCampWinMemberList::initData(Ref<proto_user_guild_info> guild) {
  // The argument is empty after the move, so everything below reads dataVo.
  dataVo = std::move(guild);
  // Rank 3 shows the sprite "Rank3", while rank 4 shows the number 4. Both nodes are set each
  // time, so exactly one is visible.
  const bool isMedal = dataVo->rank <= kMedalRanks;
  setActive("leagueRankImg", isMedal);
  setActive("leagueRank", !isMedal);
  if (isMedal) {
    setSprite("leagueRankImg", concat("Rank", dataVo->rank));
  } else {
    setText("leagueRank", dataVo->rank);
  }
  setText("leagueName", IncClass::getGuildName(dataVo->short_guild_name));
  setText("leaguePower", IncClass::showGrouped(dataVo->power));
  setText("leagueLv", IncClass::showLevel(dataVo->lv));
  setSprite("leagueIcon", concat("league", dataVo->icon_id));
  setText("leaderName", IncClass::getUserName(dataVo->short_user_name));
}

}  // namespace pelundo
