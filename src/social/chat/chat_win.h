#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "app/window.h"
#include "protocol/records.h"
#include "social/chat/chat_rows.h"

namespace pelundo {

class ScrollView;
struct proto_chat_info;
struct proto_friend_info;
struct proto_private_chat_info;
struct recv_add_friend;
struct recv_chat_translate;
struct recv_get_friend_list;
struct recv_get_private_chat_info;
struct recv_private_chat;
struct recv_search_user_list;

/// A friend in the private tab's panel: choosing one shows the private chat with that friend.
class ItemChatWinFriendList final : public View {
 public:
  void initData(Ref<proto_friend_info> friendVo);
  void choose(bool isChosen);

  Ref<proto_friend_info> dataVo;
};

/// A player that a search found, to add as a friend.
class ItemChatWinFindList final : public View {
 public:
  void initData(Ref<proto_friend_info> found);

  Ref<proto_friend_info> dataVo;
};

/// A blocked player, to unblock.
class ItemChatWinBlackList final : public View {
 public:
  void initData(Ref<proto_friend_info> blocked);

  Ref<proto_friend_info> dataVo;
};

/// The public channels, the system feed, shared reports and private chat with friends.
class ChatWin final : public Window<ChatWin> {
 public:
  /// The seven lists, each in a scroll view of its own.
  enum ListId : char { World, League, GuildSys, System, Camp, Friend, Report, kListCount };

  void requestData(const ServerData& frame) override;

  /// A message that was pushed.
  void loadGlobalChat(const Ref<proto_chat_info>& message);
  /// Gives a translation to every row of its key.
  void transBack(const recv_chat_translate& reply);
  /// Shows the tab of `tab` without the checks of a tap on it.
  void doChangeChanel(std::string_view tab);
  void chooseFriend(ItemChatWinFriendList& row);
  void chooseFriendToChat(std::int64_t userId);
  /// The sender's record in the friend list, else in the blacklist.
  Ref<proto_friend_info> findFriendRecord(std::int64_t userId) const;
  /// A friend row that the popup deleted.
  void removeFriend(ItemChatWinFriendList& row);
  void relayoutFriends();
  void clearPrivateRows();

  int chatChannel = 0;
  Handle<ItemChatWinFriendList> nowChoosePlayer;
  List<Ref<proto_friend_info>> friendVos;
  List<Ref<proto_friend_info>> blackVos;

 private:
  struct RowList {
    Handle<ScrollView> view;
    Handle<Node> list;
    /// The history's rows lie before the pushed ones.
    int historyRows = 0;
    bool isLoaded = false;
  };

  void created() override;
  void started() override;
  void closing() override;
  void destroyed() override;
  void onUpdate() override;

  void changeChatChanel(std::string_view tab);
  /// The history of one channel, one row a frame.
  Task loadChat(int channel);
  void startLoader(int channel);
  /// The template of a public message's row, and its list: `kListCount` when the message is not shown.
  std::pair<std::string_view, ListId> placeOf(const proto_chat_info& message, bool isRefresh, int historyOf) const;
  /// Makes the row of a public message in its list; null when the message is not shown. `historyOf` is the channel
  /// whose history the message comes in, -1 for a push.
  Handle<BaseChat> addChatItem(const Ref<proto_chat_info>& message, bool isRefresh, int historyOf = -1);
  /// Stacks the rows of a list from the newest, at the bottom, upwards.
  void sortList(ListId id);
  void resetPosition();
  void sendChat();
  void setAllowSend() { isAllowSend = true; }
  bool tabIsShown(ListId id) const;

  // Private chat
  void getPrivateChat(const recv_get_private_chat_info& reply);
  void pushPrivateChat(const Ref<proto_private_chat_info>& message);
  void privateChatBack(const recv_private_chat& reply);
  void addPlayerPrivateChat(const Ref<proto_private_chat_info>& record);

  // Friends
  void bindFriendControls();
  void getFriendList(const recv_get_friend_list& reply);
  void delFriend();
  void showAddFriendBox();
  void sendFindFriend();
  void findUserList(const recv_search_user_list& reply);
  void showBlackListBox();
  void addDelFriendBack(const recv_add_friend& reply);

  std::array<RowList, kListCount> lists;
  bool isAllowSend = true;
  List<Ref<proto_chat_info>> chatVos;
  List<Handle<BaseChat>> chatItemVos;
  List<Handle<ItemChatWinFriendList>> allFriendItemVos;
};

}  // namespace pelundo
