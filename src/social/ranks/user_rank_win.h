#pragma once

#include "app/names/social.h"
#include "app/window.h"
#include "protocol/records.h"

namespace pelundo {

struct proto_guild_rank_info;
struct proto_rank_info;
struct recv_get_guild_rank_info;
struct recv_get_rank_info;
struct recv_get_team_power_rank_list;

/// One commander of the battle power ranking, and the player's own line above the list.
class ItemUserRankList : public View {
 public:
  void initData(Ref<proto_rank_info> entry);
  /// Blank until the ranking comes.
  void clearData();
  void show(int rank, std::int64_t power, const std::string& name, int campId);
};

/// One fleet of the fleet ranking, with its ships.
class ItemUserRankListFleetList final : public ItemUserRankList {
 public:
  void initData(Ref<proto_rank_info> entry);
};

/// One guild of the guild ranking.
class ItemUserRankListLeague final : public View {
 public:
  void initData(Ref<proto_guild_rank_info> entry);
};

/// The server's rankings: commanders by battle power, guilds by power and fleets by power, a tab each.
class UserRankWin final : public Window<UserRankWin> {
 public:
  void requestData(const ServerData& frame) override;

 private:
  enum class Tab { Personal, League, Fleet };

  void started() override;
  void showRankBox(Tab tab);

  void getUserPowerRankList(const recv_get_rank_info& reply);
  void getLeaguePowerRankList(const recv_get_guild_rank_info& reply);
  void getFleetRankList(const recv_get_team_power_rank_list& reply);
};

}  // namespace pelundo
