/*
 * Requests the fleets gathering at a planet and shows the reply as guild rows with member rows
 * nested inside. GatherInfoWin::initData sends the request, and requestData fills the list once
 * the reply arrives. Each guild row receives the whole mission list and picks out the missions
 * that carry its guild id, so a mission whose guild is not in the reply appears nowhere. The
 * member rows are given plain values and work out by themselves what to reveal.
 */
#include "map/windows/gather_info_win.h"

#include "app/names.h"
#include "app/rows.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "map/map_objects.h"
#include "map/windows/item_member_array_list.h"
#include "protocol/176_gatherings.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "tables/world_camp_config.h"

namespace pelundo {
namespace {

// A captain without a ship adds nothing: powers of 500 and 300 around a shipless captain give 800.
// The sum is 64 bits wide, like the row's field.
std::int64_t firePowerOf(const proto_mission_info& mission) {
  std::int64_t sum = 0;
  for (const auto& captain : present(mission.hero_list))
    sum += captain->user_rig_info ? captain->user_rig_info->power : 0;
  return sum;
}

}  // namespace

/// One guild, and the fleets that its members have sent.
class ItemGatherInfoWinLeagueArrayList final : public View {
 public:
  void initData(const Ref<proto_guild_atk_info>& guild, const List<Ref<proto_mission_info>>& missions) {
    showGuild(*guild);
    for (const auto& mission : missions) {
      if (mission->user_guild_id == guild->short_guild_info->guild_id) addMember(*guild, *mission);
    }
  }

 private:
  void showGuild(const proto_guild_atk_info& guild) {
    const proto_short_guild_info& info = *guild.short_guild_info;
    const bool isOfPlayers = info.guild_id >= kFirstPlayerGuildId;
    setSprite("campImg", world_camp_config::GetObj(info.world_camp_id)->CampImg);
    setActive("leagueImg", isOfPlayers);
    setActive("leagueName", isOfPlayers);
    // A guild below kFirstPlayerGuildId shows just its camp picture; its icon and name are hidden
    // above and not looked up.
    if (!isOfPlayers) return;
    setSprite("leagueImg", concat("league", info.guild_icon_id));
    setText("leagueName",
            concat("[", IncClass::getServerName(guild.server_id), "]", IncClass::getGuildName(guild.short_guild_info)));
  }

  void addMember(const proto_guild_atk_info& guild, const proto_mission_info& mission) {
    // Server id 0 counts as the player's own server. A guild on another server is marked neither
    // as the player's guild nor as the same camp, even if the ids are equal.
    const bool isOfMyServer = guild.server_id == 0 || guild.server_id == Common::serverId;
    const int myCamp = Common::userVo->world_camp_id;
    ItemMemberArrayList& row =
        addRow<ItemMemberArrayList>(get("memberArrayListBox/memberArrayGridBox/memberArrayList"));
    row.userName = IncClass::getUserName(mission.atk_short_user_name);
    row.teamNum = mission.team_num;
    row.firePowerNum = firePowerOf(mission);
    row.isMyLeague = isOfMyServer && guild.short_guild_info->guild_id == myGuildId();
    // Without the test for myCamp > 0, a player without a camp would match guilds whose camp id is
    // 0.
    row.isMyCamp = isOfMyServer && myCamp > 0 && guild.short_guild_info->world_camp_id == myCamp;
    // A row outside the player's camp gets 0, which keeps ItemMemberArrayList from starting its
    // countdown.
    row.lastTime = row.isMyCamp ? mission.need_time : 0;
  }
};

void GatherInfoWin::initData(int planetId) { Net::send(send_get_mass_mission_list{.planet_id = planetId}); }

void GatherInfoWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_get_mass_mission_list& reply) {
    // Guilds, fleets and captains that the lists hold absent are left out.
    fillRows<ItemGatherInfoWinLeagueArrayList>(get("leagueArrayListBox/leagueArrayGridBox/leagueArrayList"),
                                               present(reply.guild_list), present(reply.mission_list));
  });
}

}  // namespace pelundo
