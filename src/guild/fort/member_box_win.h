#pragma once

#include "app/contracts/guild.h"
#include "app/view.h"
#include "app/window.h"
#include "protocol/proto_guild_atk_info.h"
#include "protocol/proto_user_ask_info.h"
#include "tables/world_camp_config.h"

namespace pelundo {

/// One guild of a battle array box, with its members below it.
class ItemMemberBoxWinLeagueArrayList final : public View {
 public:
  /// The guild that sent fleets to a fortress position.
  void initData(const Ref<proto_guild_atk_info>& guild);
  /// One more player of the guild, in a battle on the world map; the header is written again each time.
  void initData(const Ref<proto_user_ask_info>& player);

  std::int64_t leagueId = 0;
  /// The guild's camp, kept for whoever needs it; the row does not show it.
  RowRef<world_camp_config> worldCampConfigVo;
};

/// The battle arrays gathered at one place, one row per guild: at a fortress position, after a first row for the
/// position's holder, or in a battle on the world map. Its join button leads to the dispatch window.
class MemberBoxWin final : public Window<MemberBoxWin>, public IMemberBoxWin {
 public:
  void initData(const List<Ref<proto_guild_atk_info>>& guilds) override;
  void initData(const List<Ref<proto_user_ask_info>>& players) override;
  void initNpcData(int iconId, const std::string& leagueName, int rigNum, int power) override;
  /// The join button shows for a chosen fortress position without a battle and without the player's fleets.
  void isShowButton();

  List<Handle<ItemMemberBoxWinLeagueArrayList>> allLeagueTeamVos;

 private:
  void created() override;
  void openBattleHeroWin();
  void showBaseBattleInfoBox();
  Handle<Node> grid() const;
};

}  // namespace pelundo
