// The private tab's friends panel: friends, the search for players and the blacklist.

#include "app/dialogs.h"
#include "app/names.h"
#include "app/rows.h"
#include "app/state/chat.h"
#include "app/state/player.h"
#include "app/windows.h"
#include "protocol/125_friends.h"
#include "protocol/present.h"
#include "protocol/proto_friend_info.h"
#include "protocol/proto_short_guild_info.h"
#include "social/chat/chat_win.h"
#include "social/players/head_function_win.h"
#include "support/strings.h"
#include "texts/social/chat_win.h"
#include "ui/grid.h"
#include "ui/input.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

constexpr std::string_view kFriendList = "chatBox/chatListBox/friendBox/friendListBox/friendListGridBox/friendList";
constexpr std::string_view kFriendButtons = "chatBox/chatListBox/friendBox/AnchorBottomLeft/";
constexpr std::string_view kFindList = "addFriendBox/findListBox/findListGridBox/findList";
constexpr std::string_view kBlackList = "blackBox/blackListBox/blackListGridBox/blackList";

/// The guild's name and icon, or the note that there is none.
void showGuild(View& row, const proto_friend_info& player, std::string_view noGuildPath) {
  // An icon id above 0 is the sign of a guild. Name and sprite are set even when hidden, so an id
  // of 0 still builds "league0" on an inactive node, while an id of 7 shows "league7".
  const bool hasGuild = player.short_guild_info->guild_icon_id > 0;
  row.setActive("leagueNameLab", hasGuild);
  row.setActive("leagueIconImg", hasGuild);
  row.setActive(noGuildPath, !hasGuild);
  // Players type these names, so they are escaped; otherwise a bracket in one would be read as
  // label markup.
  row.setText("leagueNameLab", escapeMarkup(IncClass::getGuildName(player.short_guild_info)));
  row.setSprite("leagueIconImg", concat("league", player.short_guild_info->guild_icon_id));
  row.setText("userNameLab", escapeMarkup(IncClass::getUserName(player.short_user_name)));
}

}  // namespace

// Also run again by pushPrivateChat to redraw the red point. It ends unchosen, so calling it on
// the chosen row would drop the highlight while nowChoosePlayer still points there.
void ItemChatWinFriendList::initData(Ref<proto_friend_info> friendVo) {
  dataVo = friendVo;
  showGuild(*this, *friendVo, "noLeagueLab");
  setSprite("headImg", friendVo->user_pic);
  setSprite("vipImg", IncClass::getVipIcon(friendVo->vip_lv));
  setActive("redPoint", friendVo->is_red);
  choose(false);
  onTap(node(), [this] {
    if (ChatWin::Instance) ChatWin::Instance->chooseFriend(*this);
  });
  onTap("headImg",
        [this] { openWindow<HeadFunctionWin>([this](HeadFunctionWin& window) { window.initData(*this); }); });
}

// Changes the look alone. The choice itself is nowChoosePlayer, which ChatWin::chooseFriend keeps
// in step by calling this on the old row and then on the new one.
void ItemChatWinFriendList::choose(bool isChosen) { setActive("chooseImg", isChosen); }

void ItemChatWinFindList::initData(Ref<proto_friend_info> found) {
  dataVo = found;
  showGuild(*this, *found, "noLeagueTipsLab");
  setSprite("userHeadImg", found->user_pic);
  // The button and the "already a friend" note exclude each other, both driven by is_my_friend.
  setActive("addBt", !found->is_my_friend);
  setActive("tipsLab", found->is_my_friend);
  setText("tipsLab", Inter(text::ChatAlreadyFriend));
  onTap("addBt", [this] {
    // One message serves three requests in this panel: type 0 with state 0 adds a friend, type 0
    // with state 1 deletes one, and type 1 with state 1 takes a player off the blacklist.
    Net::send(send_add_friend{.user_id = dataVo->user_id, .type = 0, .state = 0});
    // The parent is fetched before the row is destroyed, because the row cannot be asked for it
    // afterwards. The row goes at once, without waiting for the reply.
    Handle<Node> grid = node().parent();
    node().destroy();
    if (grid) grid->component<Grid>()->reposition();
  });
}

void ItemChatWinBlackList::initData(Ref<proto_friend_info> blocked) {
  dataVo = blocked;
  showGuild(*this, *blocked, "noLeagueTipsLab");
  setSprite("userHeadImg", blocked->user_pic);
  // Removes the row but leaves blackVos alone; showBlackListBox drops the record at a later
  // opening, once Common::myBlackVos no longer has the id.
  onTap("deleteBt", [this] {
    Net::send(send_add_friend{.user_id = dataVo->user_id, .type = 1, .state = 1});
    Handle<Node> grid = node().parent();
    node().destroy();
    if (grid) grid->component<Grid>()->reposition();
  });
}

void ChatWin::bindFriendControls() {
  onTap(concat(kFriendButtons, "addBt"), [this] { showAddFriendBox(); });
  onTap(concat(kFriendButtons, "blackBt"), [this] { showBlackListBox(); });
  onTap(concat(kFriendButtons, "delBt"), [this] { delFriend(); });
  onTap("addFriendBox/findBt", [this] { sendFindFriend(); });
  for (const std::string_view box : {"addFriendBox", "blackBox"}) {
    // The captured view points at a string literal, so it stays valid after the loop has ended.
    onTap(concat(box, "/closeBt"), [this, box] { IncClass::closeMiniWin(*get(concat(box, "/closeBt"))); });
  }
}

// Friends are searched before blocked players, and the result is null when neither list has the
// id. Private chat rows take the sender's picture and name from here.
Ref<proto_friend_info> ChatWin::findFriendRecord(std::int64_t userId) const {
  const auto isIt = [&](const Ref<proto_friend_info>& each) { return each->user_id == userId; };
  if (auto found = friendVos.find(isIt)) return found;
  return blackVos.find(isIt);
}

void ChatWin::getFriendList(const recv_get_friend_list& reply) {
  // Players that the lists hold absent are left out.
  friendVos = present(reply.friend_list);
  blackVos = present(reply.back_list);
  // Old chat lines, rows and the choice are all cleared before the rebuild. With nowChoosePlayer
  // null, the chooseFriend call at the end cannot return early, so the history is requested again.
  clearPrivateRows();
  const Handle<Node> grid = get(kFriendList);
  for (const Handle<Node>& child : grid->children()) child->destroy();
  allFriendItemVos.clear();
  nowChoosePlayer = nullptr;

  // Sorting a copy leaves friendVos in the order of the reply. The latest time comes first and
  // equal times keep their order: times 5, 9, 5 give 9, then the two 5s as they arrived.
  List<Ref<proto_friend_info>> ordered = friendVos;
  std::ranges::stable_sort(ordered, std::greater{}, [](const auto& each) { return each->time; });
  Handle<ItemChatWinFriendList> wanted;
  for (const auto& friendVo : ordered) {
    friendVo->is_my_friend = friendVos.any([&](const auto& each) { return each->user_id == friendVo->user_id; });
    const auto row = addRow<ItemChatWinFriendList>(grid, friendVo);
    allFriendItemVos.push_back(row);
    if (friendVo->user_id == Common::friendUserId && !wanted) wanted = row;
  }
  grid->component<Grid>()->reposition();
  // Without a row for Common::friendUserId the top row is chosen, which has the latest time. An
  // empty list chooses nobody, and getPrivateChat then ignores replies.
  if (!wanted && !allFriendItemVos.empty()) wanted = allFriendItemVos.front();
  if (wanted) chooseFriend(*wanted);
}

void ChatWin::chooseFriend(ItemChatWinFriendList& row) {
  // Tapping the row that is already chosen changes nothing and sends no second request for its
  // history.
  if (nowChoosePlayer.get() == &row) return;
  if (nowChoosePlayer) nowChoosePlayer->choose(false);
  row.choose(true);
  nowChoosePlayer = Handle<ItemChatWinFriendList>(&row);
  // The record is cleared along with the node, so that a later initData of this row does not bring
  // the red point back.
  row.dataVo->is_red = false;
  row.setActive("redPoint", false);
  Net::send(send_get_private_chat_info{.user_id = row.dataVo->user_id});
}

// Rows already destroyed are passed over. When no row has this id, the present choice stays.
void ChatWin::chooseFriendToChat(std::int64_t userId) {
  for (const auto& row : allFriendItemVos) {
    if (row && row->dataVo->user_id == userId) return chooseFriend(*row);
  }
}

void ChatWin::removeFriend(ItemChatWinFriendList& row) {
  // The id is copied first, since the row and its data must not be used after the destroy below.
  // For the caller, too, the reference ends here.
  const std::int64_t userId = row.dataVo->user_id;
  if (nowChoosePlayer.get() == &row) nowChoosePlayer = nullptr;
  row.node().destroy();
  // Relies on a handle reading as empty once its node is destroyed, so this must follow the
  // destroy.
  allFriendItemVos.removeIf([](const auto& each) { return !each; });
  relayoutFriends();
  // The record has to leave friendVos as well, or findFriendRecord would go on returning it.
  if (const auto found = friendVos.find([&](const auto& each) { return each->user_id == userId; })) {
    friendVos.removeIf([&](const auto& each) { return each == found; });
  }
}

void ChatWin::relayoutFriends() { get<Grid>(kFriendList)->reposition(); }

void ChatWin::delFriend() {
  if (!nowChoosePlayer) return;
  // The id is taken before the dialog opens, so the request names the player asked about even if
  // another row is chosen or the list is rebuilt meanwhile.
  const std::int64_t userId = nowChoosePlayer->dataVo->user_id;
  IncClass::confirmWin(
      Inter(text::ChatDeleteFriend),
      Callback<>{this, [userId] { Net::send(send_add_friend{.user_id = userId, .type = 0, .state = 1}); }});
}

void ChatWin::addDelFriendBack(const recv_add_friend& reply) {
  // Success asks for the whole list again, and getFriendList rebuilds the panel from it. After a
  // failure the rows stay as they are.
  if (IncClass::getBackResult(reply.result)) Net::send(send_get_friend_list{});
}

void ChatWin::showAddFriendBox() {
  setActive("addFriendBox", true);
  get<Input>("addFriendBox/inputNameLab")->setText("");
}

void ChatWin::sendFindFriend() {
  const std::string name = get<Input>("addFriendBox/inputNameLab")->text();
  if (name.empty()) return;
  Net::send(send_search_user_list{.name = name});
}

void ChatWin::findUserList(const recv_search_user_list& reply) {
  const Handle<Node> grid = get(kFindList);
  for (const Handle<Node>& child : grid->children()) child->destroy();
  // Players that the list holds absent are left out.
  for (const auto& user : present(reply.user_list)) {
    // The search may return the player too, who gets no row here.
    if (user->user_id != Common::userId) addRow<ItemChatWinFindList>(grid, user);
  }
  grid->component<Grid>()->reposition();
}

void ChatWin::showBlackListBox() {
  setActive("blackBox", true);
  const Handle<Node> grid = get(kBlackList);
  for (const Handle<Node>& child : grid->children()) child->destroy();
  // Keeps the records that are still blocked. If blackVos holds 4 and 7 while Common::myBlackVos
  // holds 7 and 9, only 7 gets a row; 9 has no record until a friend list brings one.
  blackVos.removeIf([](const auto& each) { return !Common::myBlackVos.contains(each->user_id); });
  for (const auto& blocked : blackVos) addRow<ItemChatWinBlackList>(grid, blocked);
  grid->component<Grid>()->reposition();
}

}  // namespace pelundo
