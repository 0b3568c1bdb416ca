#pragma once

#include <cstdint>
#include <string>

#include "app/window.h"

namespace pelundo {

class ItemChatWinFriendList;

/// What the player may do with another player: chat in private, invite, befriend, unfriend, block and report.
class HeadFunctionWin final : public Window<HeadFunctionWin> {
 public:
  /// From a row of the friends panel.
  void initData(ItemChatWinFriendList& row);
  /// From a line of chat; a guild icon of 0 is no guild.
  void initData(std::int64_t userId, const std::string& userName, const std::string& leagueName, int leagueIconId,
                const std::string& headPic);
  void checkButtonState(std::int64_t userId);

  std::int64_t _userId = 0;
  std::string _userName;
  int _leagueIconId = 0;
  std::string _leagueName;
  std::string _userPic;

 private:
  void created() override;
  void showPlayer(bool hasGuild);
  void sendChat();
  void addFriend();
  void delFriend();
  void addBlack();
  void report();

  Handle<ItemChatWinFriendList> nowFriendItem;
};

}  // namespace pelundo
