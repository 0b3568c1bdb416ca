#pragma once

#include "app/window.h"
#include "protocol/188_guild_join.h"
#include "protocol/proto_user_guild_info.h"

namespace pelundo {

class ItemJoinLeagueWinLeagueList;

/// The guilds that a guildless player may join, and the founding of a new one.
class JoinLeagueWin final : public Window<JoinLeagueWin> {
 public:
  void requestData(const ServerData& frame) override;
  void refreshData() override;

  void showCreateLeagueBox();
  void showLeagueInfo(ItemJoinLeagueWinLeagueList& row);

 private:
  void created() override;
  void started() override;

  void getLeagueList(const recv_get_guild_list& reply);
  void refreshLeagueList(const recv_ref_guild_list& push);
  void redrawChoice();
  void joinLeague();
  void coolTimer();
  void changeLeagueIcon(int iconId);
  void onInputChange();
  void onInputShortChange();
  void sendCreateLeague();
  bool isCooling() const;

  recv_get_guild_list infoVo;
  Handle<ItemJoinLeagueWinLeagueList> nowChooseLeagueItem;
  int createLeagueNeedGameMoney = 0;
  int readyChangeIconId = 1;
  int boxIconId = 1;
  std::int64_t askedGuildId = 0;
};

/// A guild of the list.
class ItemJoinLeagueWinLeagueList final : public View {
 public:
  void initData(Ref<proto_user_guild_info> guild);
  void choose(bool isChosen) { setActive("chooseImg", isChosen); }

  Ref<proto_user_guild_info> dataVo;
};

/// Shown over the guild list while the player has yet to join a guild.
class RecommendLeagueWin final : public Window<RecommendLeagueWin> {
  void created() override;
};

/// The room that a guild has left for the player's civilization.
int roomOf(const proto_user_guild_info& guild);

/// The rules of the name and short code of a guild, as the player types them.
std::string limitGuildName(std::string text);
std::string limitGuildCode(std::string text);

}  // namespace pelundo
