#pragma once

#include "app/window.h"
#include "protocol/122_guild.h"

namespace pelundo {

/// Changes the guild's name and short code, or its emblem, for one rename card.
class LeagueInfoChangeWin final : public Window<LeagueInfoChangeWin> {
 public:
  void requestData(const ServerData& frame) override;

  /// 1 shows the rename box, 2 the emblem box.
  int _type = 1;

 private:
  void created() override;
  void started() override;

  void changeLeagueIcon(int iconId);
  void sendChangeInfo();
  void sendChange();

  int readyChangeIconId = 0;
  bool isLoad = false;
};

/// Asks the leader of a guild without a short code for one.
class CodeNameWin final : public Window<CodeNameWin> {
 public:
  void requestData(const ServerData& frame) override;

 private:
  void created() override;
};

}  // namespace pelundo
