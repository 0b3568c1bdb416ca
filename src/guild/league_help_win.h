#pragma once

#include "app/rows.h"
#include "app/window.h"
#include "protocol/170_guild_help.h"

namespace pelundo {

class ItemLeagueHelpWinHelpList;

/// The guild's open requests for build help, all answered with one button.
class LeagueHelpWin final : public Window<LeagueHelpWin> {
 public:
  void requestData(const ServerData& frame) override;

 private:
  void created() override;
  void started() override;
  void destroyed() override;

  void getHelpList(const recv_get_build_help_list& reply);
  void refreshHelpList(const recv_ref_build_help_list& push);
  void showHonor(int nowNum, int maxNum);
  void showRowsLeft();
  void sendHelp();
  void timer();
  /// Asks for the list again, at most once a second: a renewal time already past asks at every answer otherwise.
  void askList();

  List<Handle<ItemLeagueHelpWinHelpList>> helpItemVos;
  int _timeNum = 0;
  int lastAskTime = -1;
};

/// One member's request.
class ItemLeagueHelpWinHelpList final : public View {
 public:
  void initData(Ref<proto_build_help_info> request);

  Ref<proto_build_help_info> dataVo;
};

}  // namespace pelundo
