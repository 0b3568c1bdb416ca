// The private tab's chat with the chosen friend: its history, the friend's pushes and the player's own lines.

#include "app/dialogs.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "protocol/125_friends.h"
#include "protocol/present.h"
#include "protocol/proto_friend_info.h"
#include "protocol/proto_private_chat_info.h"
#include "protocol/proto_user_info.h"
#include "social/chat/chat_win.h"

namespace pelundo {
namespace {

constexpr int kMostPrivateRows = 50;

}  // namespace

void ChatWin::getPrivateChat(const recv_get_private_chat_info& reply) {
  // With nobody chosen there is no chat to fill, so the reply is dropped.
  if (!nowChoosePlayer) return;
  clearPrivateRows();
  for (const auto& record : present(reply.chat_info_list)) addPlayerPrivateChat(record);
}

void ChatWin::clearPrivateRows() {
  // Nodes go first, so that their handles read as empty in the next step. That step also drops
  // rows holding a private record, while the living rows of the other tabs stay in chatItemVos.
  for (const Handle<Node>& child : lists[Friend].list->children()) child->destroy();
  chatItemVos.removeIf([](const Handle<BaseChat>& row) { return !row || row->privateDataVo; });
}

void ChatWin::pushPrivateChat(const Ref<proto_private_chat_info>& message) {
  // A push that holds no line adds none.
  if (!message || !tabIsShown(Friend)) return;
  // A line from the chosen friend goes straight into the chat. From another friend it just sets
  // the red point, and redrawing that row is harmless to the highlight because it is not the
  // chosen one.
  if (nowChoosePlayer && nowChoosePlayer->dataVo->user_id == message->user_id) return addPlayerPrivateChat(message);
  for (const Handle<ItemChatWinFriendList>& row : allFriendItemVos) {
    if (!row || row->dataVo->user_id != message->user_id) continue;
    row->dataVo->is_red = !message->is_read;
    row->initData(row->dataVo);
  }
}

void ChatWin::privateChatBack(const recv_private_chat& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  // The player's own line appears once the server accepts it, built from the reply's content and
  // stamped with the current system time.
  addPlayerPrivateChat(makeRef(proto_private_chat_info{
      .time = Common::userVo->system_time, .content = reply.content, .user_id = Common::userId, .is_read = true}));
}

// A row is drawn again only for the very same line: two lines of one second, or of two senders, both stay.
void ChatWin::addPlayerPrivateChat(const Ref<proto_private_chat_info>& record) {
  const Handle<Node> list = lists[Friend].list;
  BaseChat* row = nullptr;
  for (const Handle<Node>& child : list->children()) {
    const Handle<BaseChat> each = child->component<BaseChat>();
    if (each && each->privateDataVo && each->_timestamp == record->time &&
        each->privateDataVo->user_id == record->user_id && each->privateDataVo->content == record->content) {
      row = each.get();
    }
  }
  Handle<BaseChat> made;
  if (!row) {
    const bool isMe = record->user_id == Common::userId;
    const Handle<Node> node = addTemplate(isMe ? "ItemChatWinChatListMe" : "ItemChatWinChatListOther", list);
    made = isMe ? Handle<BaseChat>(node->attach<ItemChatWinChatListMe>())
                : Handle<BaseChat>(node->attach<ItemChatWinChatListOther>());
    // The row is 16 narrower than the list's parent: a parent 600 wide gives a row of 584.
    node->setWidth(list->parent()->size().x - 16);
    row = made.get();
  }
  row->initData(record);
  // made is empty when an existing row was found, so a redrawn line is not registered twice.
  if (made && !chatItemVos.contains(made)) chatItemVos.push_back(made);
  // A call adds at most one row, so removing one is enough: the 51st row pushes out the first
  // child.
  if (list->childCount() > kMostPrivateRows) list->child(0)->destroy();
  sortList(Friend);
  resetPosition();
}

}  // namespace pelundo
