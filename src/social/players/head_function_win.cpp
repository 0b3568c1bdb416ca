/*
 * Fills the popup from a friend row or from plain values, and turns its buttons into server
 * requests, another window or a change in the open chat. Both initData overloads store the
 * player's fields and end in showPlayer, which draws them and lets checkButtonState settle the
 * buttons. The actions read those stored fields, so initData must run before a tap. nowFriendItem
 * is set only when the popup came from a friend row, and the actions that use the row test it
 * first.
 */
#include "social/players/head_function_win.h"

#include "app/names.h"
#include "app/names/social.h"
#include "app/state/chat.h"
#include "app/state/player.h"
#include "protocol/125_friends.h"
#include "protocol/131_hud.h"
#include "protocol/proto_friend_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_short_user_name.h"
#include "protocol/proto_user_info.h"
#include "social/chat/chat_win.h"
#include "social/players/report_win.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

constexpr std::string_view kButtons = "functionListBox/functionListGridBox/functionList/";

std::string buttonPath(std::string_view name) { return concat(kButtons, name); }

}  // namespace

void HeadFunctionWin::created() {
  onTap(buttonPath("sendChatBt"), [this] { sendChat(); });
  onTap(buttonPath("inviteLeagueBt"), [this] {
    Net::send(send_guild_ask{.t_user_id = _userId});
    closeWin();
  });
  onTap(buttonPath("addFriendBt"), [this] { addFriend(); });
  onTap(buttonPath("delFriendBt"), [this] { delFriend(); });
  onTap(buttonPath("addBlackBt"), [this] { addBlack(); });
  onTap(buttonPath("reportBt"), [this] { report(); });
}

void HeadFunctionWin::initData(ItemChatWinFriendList& row) {
  nowFriendItem = Handle<ItemChatWinFriendList>(&row);
  const proto_friend_info& player = *row.dataVo;
  _userId = player.user_id;
  _userName = IncClass::getUserName(player.short_user_name);
  _leagueName = IncClass::getGuildName(player.short_guild_info);
  _leagueIconId = player.short_guild_info->guild_icon_id;
  _userPic = player.user_pic;
  // The row carries the guild's own id, so that decides here; the other overload has only the icon
  // id to go by.
  showPlayer(player.short_guild_info->guild_id > 0);
}

void HeadFunctionWin::initData(std::int64_t userId, const std::string& userName, const std::string& leagueName,
                               int leagueIconId, const std::string& headPic) {
  // Drops a row left by an earlier call, so that delFriend and addBlack cannot act on the row of
  // another player.
  nowFriendItem = nullptr;
  _userId = userId;
  _userName = userName;
  _leagueName = leagueName;
  _leagueIconId = leagueIconId;
  _userPic = headPic;
  showPlayer(leagueIconId > 0);
}

void HeadFunctionWin::showPlayer(bool hasGuild) {
  setSprite("userHeadImg", _userPic);
  setText("userNameLab", escapeMarkup(_userName));
  setText("leagueNameLab", escapeMarkup(_leagueName));
  setSprite("leagueIconImg", concat("league", _leagueIconId));
  setActive("leagueNameLab", hasGuild);
  setActive("leagueIconImg", hasGuild);
  setActive("noLeagueLab", !hasGuild);
  // An invitation needs a guild on this side and none on the other, so the button hides if both
  // players have one or neither has.
  setActive(buttonPath("inviteLeagueBt"), !hasGuild && Common::userVo->short_guild_info->guild_id > 0);
  checkButtonState(_userId);
}

void HeadFunctionWin::checkButtonState(std::int64_t userId) {
  const bool isFriend = Common::myFriendVos.contains(userId);
  setActive(buttonPath("addFriendBt"), !isFriend);
  setActive(buttonPath("delFriendBt"), isFriend);
  setActive(buttonPath("sendChatBt"), isFriend);
  // Comes after the buttons above, and inviteLeagueBt in showPlayer, were shown or hidden, so that
  // the grid lays out the final set.
  get<Grid>("functionListBox/functionListGridBox/functionList")->reposition();

  bool mayChat = true;
  // While the chat is on channel 4 the button works only if a friend is chosen there and it is not
  // this player. With no chat window, or on another channel, it stays enabled.
  if (ChatWin::Instance && ChatWin::Instance->chatChannel == 4) {
    const auto& chosen = ChatWin::Instance->nowChoosePlayer;
    mayChat = chosen && chosen->dataVo->user_id != userId;
  }
  get<Button>(buttonPath("sendChatBt"))->setEnabled(mayChat);
  get<Button>(buttonPath("addFriendBt"))->setEnabled(!isFriend);
  get<Button>(buttonPath("addBlackBt"))->setEnabled(!Common::myBlackVos.contains(userId));
}

// A friend who plays in another language of the server cannot be written to; the popup stays.
void HeadFunctionWin::sendChat() {
  // Only a friend row brings the language along, so a popup filled from plain values skips this
  // test.
  if (nowFriendItem && nowFriendItem->dataVo->short_user_name->server_language != Common::userVo->server_language) {
    return;
  }
  // Set before the chat opens or changes tab, because only the branch that is already on channel 4
  // passes the id directly.
  Common::friendUserId = _userId;
  if (!ChatWin::Instance) {
    Common::chatChannel = 4;
    openWindow(WinName::ChatWin);
  } else if (ChatWin::Instance->chatChannel == 4) {
    ChatWin::Instance->chooseFriendToChat(_userId);
  } else {
    ChatWin::Instance->doChangeChanel("friendBt");
  }
  closeWin();
}

void HeadFunctionWin::addFriend() {
  // The type picks the list, 0 for friends and 1 for the black list, and the state is 0 to add and
  // 1 to remove; delFriend and addBlack send the other combinations.
  Net::send(send_add_friend{.user_id = _userId, .type = 0, .state = 0});
  if (ChatWin::Instance) Net::send(send_get_friend_list{});
  closeWin();
}

void HeadFunctionWin::delFriend() {
  Net::send(send_add_friend{.user_id = _userId, .type = 0, .state = 1});
  // The row is taken out right after the request is sent, without waiting for an answer.
  if (nowFriendItem && ChatWin::Instance) ChatWin::Instance->removeFriend(*nowFriendItem);
  closeWin();
}

void HeadFunctionWin::addBlack() {
  Net::send(send_add_friend{.user_id = _userId, .type = 1, .state = 0});
  const bool onPrivateTab = ChatWin::Instance && ChatWin::Instance->chatChannel == 4;
  if (onPrivateTab) Net::send(send_get_friend_list{});
  if (nowFriendItem) {
    // The row goes whichever channel is open, but the list is laid out again and the private rows
    // cleared only on channel 4.
    nowFriendItem->node().destroy();
    if (onPrivateTab) {
      ChatWin::Instance->relayoutFriends();
      ChatWin::Instance->clearPrivateRows();
    }
  }
  closeWin();
}

void HeadFunctionWin::report() {
  // The id and name are copied into the callback, so it does not depend on this popup, which
  // closes next.
  openWindow<ReportWin>([id = _userId, name = _userName](ReportWin& window) { window.initData(id, name); });
  closeWin();
}

}  // namespace pelundo
