#pragma once

#include "app/window.h"
#include "guild/fort/fort_map.h"
#include "protocol/175_guild_fort.h"

namespace pelundo {

/// The guild's own fort battle: a fixed map of positions that the guild fights for while its battle lasts. It works as
/// the fortress map does, without fire power, guild ranks, ship rank limits or zoom; its holder box lists the
/// player's guild mates at the position, and its front lines are drawn in the map itself.
class LeagueBaseWin final : public Window<LeagueBaseWin, FortMap> {
 public:
  void refreshData() override;
  void requestData(const ServerData& frame) override;
  void showEnemyBox(FortPosition& row) override;
  void openWarWin() override;

  recv_get_guild_battle_fort_list infoVo;
  bool isLoaded = false;

 private:
  void created() override;
  void started() override;
  void closing() override;
  void clickCloseWin() override;

  void requestList() override;
  void sendMembers(const FortPosition& row) override;
  int battleType() const override;
  bool isMine(const FortPosition& row) const override;
  std::string_view litLine() const override { return "line1"; }
  std::string_view darkLine() const override { return "line2"; }
  void showGuildMoney() override;

  void showHelpOnce();
  void getBaseInfo(const recv_get_guild_battle_fort_list& reply);
  void getMemberList(const recv_guild_battle_fort_lib_get_user_list& reply);
  void refreshBaseInfo(const recv_ref_guild_battle_fort_info& push);
  void showRanks();
};

}  // namespace pelundo
