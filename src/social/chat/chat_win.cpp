// The chat window's public side: tabs, the history, the rows of pushed messages, stacking and sending.

#include "social/chat/chat_win.h"

#include "app/constants/guild.h"
#include "app/constants/platform.h"
#include "app/dialogs.h"
#include "app/names.h"
#include "app/names/hud.h"
#include "app/names/social.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/build.h"
#include "app/state/chat.h"
#include "app/state/player.h"
#include "app/text_utils.h"
#include "app/tips.h"
#include "config/texts.h"
#include "config/word_filter.h"
#include "engine/input_router.h"
#include "engine/stage.h"
#include "protocol/123_chat.h"
#include "protocol/125_friends.h"
#include "protocol/190_team_chat.h"
#include "protocol/200_main.h"
#include "protocol/proto_chat_battle_info.h"
#include "protocol/proto_chat_info.h"
#include "protocol/proto_chat_user_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_short_user_info.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "tables/notice_config.h"
#include "texts/hud/hud.h"
#include "texts/social/chat_win.h"
#include "ui/input.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

// A line is refused while this long has not passed since the last one was sent.
constexpr float kSendCoolDown = 3;
// Wait before a tab tap scrolls its lists to the end a second time.
constexpr float kSettleDelay = 0.05F;
constexpr int kOneDay = 86400;
// A notice aged 180 is still listed, one aged 181 is not.
constexpr int kFortNoticeLife = 180;
constexpr float kRowMargin = 16;

// `button` is both the control's name under the tab bar and the key that `doChangeChanel` looks a
// tab up by. `view` is a path below `chatBox`, and its node must carry the scroll view. The
// channel numbers skip 2, so a channel is not an index into the table.
struct Tab {
  std::string_view button;
  int channel;
  std::string_view view;
};

// The six tabs, and the scroll view of each list; the guild tab shows two lists side by side.
constexpr std::array<Tab, 6> kTabs{{
    {"worldChatBt", 0, "chatListBox/worldChatListBox/worldChatListGridBox"},
    {"leagueChatBt", 1, "chatListBox/leagueChatListBox/leagueChatListGridBox"},
    {"systemChatBt", 3, "chatListBox/systemChatListBox/systemChatListGridBox"},
    {"friendBt", 4, "chatListBox/friendChatListBox/friendChatListGridBox"},
    {"campChatBt", 5, "chatListBox/campChatListBox/campChatListGridBox"},
    {"reportBt", 6, "chatListBox/reportChatListBox/reportChatListGridBox"},
}};

// Indexed by `ListId`, so the order here must follow that enum. The parent of each path's node
// must hold the `ScrollView`, because `created` takes it from there.
constexpr std::array<std::string_view, ChatWin::kListCount> kListPaths{
    "chatListBox/worldChatListBox/worldChatListGridBox/chatList",
    "chatListBox/leagueChatListBox/leagueChatListGridBox/chatList",
    "chatListBox/guildSysBox/guildSysListBox/guildSysListGridBox/guildSysList",
    "chatListBox/systemChatListBox/systemChatListGridBox/chatList",
    "chatListBox/campChatListBox/campChatListGridBox/chatList",
    "chatListBox/friendChatListBox/friendChatListGridBox/chatList",
    "chatListBox/reportChatListBox/reportChatListGridBox/chatList",
};

constexpr std::string_view kInput = "chatBox/AnchorBottomLeft/inputChatTxt";
constexpr std::string_view kGuildMark = "chatBox/AnchorTopLeft/leagueChatBt/redPoint";

std::string tabPath(std::string_view button) { return concat("chatBox/AnchorTopLeft/", button); }

/// The history that a channel's tab shows.
bool takesHistory(int channel, const proto_chat_info& message) {
  // World chat and the system feed share sort 0 and are told apart by the sender: an id of 1 or
  // more is a player, 0 is the system. A battle shared by a player passes for channel 0 as well as
  // for 6, and it is `placeOf` that then turns it away from the world list. Channel 4 takes
  // nothing, since private chat comes in replies of its own.
  switch (channel) {
    case 0: return message.chat_sort == 0 && message.user_id >= 1;
    case 1: return message.chat_sort == 1;
    case 3: return message.chat_sort == 0 && message.user_id == 0;
    case 5: return message.chat_sort == 5;
    case 6: return message.chat_sort == 0 && message.battle_id > 0;
    default: return false;
  }
}

bool isMine(const proto_chat_info& message) { return message.user_id == Common::userId; }

/// Two records of one line: one came in the history, the other by the push.
bool sameLine(const proto_chat_info& a, const proto_chat_info& b) {
  // All six fields must agree. Two equal texts of one player therefore stay two rows as long as
  // their times differ.
  return a.time == b.time && a.user_id == b.user_id && a.chat_sort == b.chat_sort && a.notice_id == b.notice_id &&
         a.battle_id == b.battle_id && a.content == b.content;
}

// The rows of public messages.
constexpr std::string_view kShareRow = "ItemChatWinChatListShare";
/// The same in the narrow column of the guild's news.
constexpr std::string_view kNewsShareRow = "ItemChatWinChatListShareNews";
constexpr std::string_view kMyRow = "ItemChatWinChatListMe";
constexpr std::string_view kCampRow = "ItemChatWinCampOther";
constexpr std::string_view kOtherRow = "ItemChatWinChatListOther";
/// A notice in the narrow column of the guild's news, its text across the row beneath the sender.
constexpr std::string_view kNewsRow = "ItemChatWinChatListNews";

// The news row has no class of its own: like the common row it falls through to
// `ItemChatWinChatListOther`, and just the template differs. The two share templates likewise have
// one class between them.
Handle<BaseChat> attachRow(Node& node, std::string_view rowName) {
  if (rowName == kShareRow || rowName == kNewsShareRow) return node.attach<ItemChatWinChatListShare>();
  if (rowName == kMyRow) return node.attach<ItemChatWinChatListMe>();
  if (rowName == kCampRow) return node.attach<ItemChatWinCampOther>();
  return node.attach<ItemChatWinChatListOther>();
}

/// A guild notice of a base battle, which no longer matters once it is this old.
bool isExpiredFortNotice(const proto_chat_info& message, int age) {
  // Shares and plain talk leave here first, so the notice table is asked only for an id of 1 or
  // more.
  if (message.chat_sort != 1 || message.battle_id >= 1 || message.notice_id < 1) return false;
  return notice_config::GetObj(message.notice_id)->IsBaseBattle && age > kFortNoticeLife;
}

/// What the row shows of the message and its sender, and of both sides of a shared report.
void takeMessage(BaseChat& row, const proto_chat_info& message) {
  // The sender, the sender's user record and its guild record are read without a test, so a public
  // message has to carry all three, system notices included.
  const proto_chat_user_info& sender = *message.user_info;
  const proto_short_user_info& user = *sender.short_user_info;
  const bool isShare = message.battle_id >= 1;
  // The key is made from the raw content, before parameters are filled in, or from the battle id
  // for a share. Rows with the same content thus have the same key, and `transBack` reaches them
  // all with one reply.
  row._id = IncClass::getMd5Hash(isShare ? toText(message.battle_id) : std::string(message.content));
  row._type = message.chat_type;
  row._sort = message.chat_sort;
  row._userId = message.user_id;
  // Content is treated as a format only when parameters came with it. Without them it is taken as
  // it stands, so a player's own braces or marks are not read as places to fill.
  row._info = message.parameter_list.empty()
                  ? std::string(message.content)
                  : IncClass::stringFormat(message.content, IncClass::getParameterTexts(message.parameter_list));
  row._name = IncClass::getUserName(user.short_user_name);
  const bool capsAge =
      AppKey::Pelundo_CN.contains(Common::AppKeyId) || AppKey::Pelundo_Inter.contains(Common::AppKeyId);
  row._timestamp = message.time;
  // For these app keys a message three days old reads as one day old; 0 leaves the age without a
  // limit.
  row._mostAge = capsAge ? kOneDay : 0;
  row._leagueName = IncClass::getGuildName(user.short_guild_info);
  row._leagueIconId = user.short_guild_info->guild_icon_id;
  row._userHeadPic = user.user_pic;
  row._vipLv = sender.vip_lv;
  row._isTimeOver = false;
  // Just the share row has the fields of the two sides; for other rows the work ends here.
  auto* share = dynamic_cast<ItemChatWinChatListShare*>(&row);
  if (!share) return;
  share->_battleId = message.battle_id;
  // A side that the message lacks gets empty names and icon 0, so that nothing of it is left
  // undefined. A side that is there must bring its guild record.
  const auto side = [](const Ref<proto_chat_battle_info>& info, std::string& name, std::string& guild, int& icon) {
    name = info ? IncClass::getUserName(info->short_user_name) : "";
    guild = info ? IncClass::getGuildName(info->short_guild_info) : "";
    icon = info ? info->short_guild_info->guild_icon_id : 0;
  };
  side(message.atk_battle_info, share->_atkUserName, share->_atkLeagueName, share->_atkLeagueIconId);
  side(message.def_battle_info, share->_defUserName, share->_defLeagueName, share->_defLeagueIconId);
  share->_isIndex = message.battle_is_index;
}

}  // namespace

// The lists are looked up first, because the channel change further down may reach into them
// through `startLoader`. No history has come at this point, so that call fills nothing; the reply
// to the request in `started` does it.
void ChatWin::created() {
  for (int id = 0; id < kListCount; ++id) {
    lists[id].list = get(concat("chatBox/", kListPaths[id]));
    lists[id].view = lists[id].list->parent()->component<ScrollView>();
  }
  onTap("clickBox", [this] { closeWin(); });
  onTap("chatBox/AnchorTopLeft/closeBt", [this] { closeWin(); });
  for (const Tab& tab : kTabs) {
    onTap(tabPath(tab.button), [this, button = tab.button] { changeChatChanel(button); });
  }
  onClick("chatBox/AnchorBottomLeft/sendChatBt", [this] { sendChat(); });
  onTap("chatBox/AnchorBottomLeft/supportBt", [] { openWindow(WinName::SupportWin); });
  bindFriendControls();

  // The tab of the last visit comes back without the guild checks of a tap. Channel 0 and unknown
  // numbers open the world tab.
  switch (Common::chatChannel) {
    case 1: doChangeChanel("leagueChatBt"); break;
    case 3: doChangeChanel("systemChatBt"); break;
    case 4: doChangeChanel("friendBt"); break;
    case 5: doChangeChanel("campChatBt"); break;
    case 6: doChangeChanel("reportBt"); break;
    default: doChangeChanel("worldChatBt"); break;
  }
  setActive(kGuildMark, false);
  // The text that was left in `Common::chatInfo` for this opening; `destroyed` empties it, so it
  // does not come up again in the next one.
  get<Input>(kInput)->setText(Common::chatInfo);
}

void ChatWin::started() { Net::send(send_get_chat_list{}); }

// The place ids are read by `sendChat` for each line and not cleared there, so they hold until the
// window closes. Clearing them here keeps a shared place from going out with lines of a later
// visit.
void ChatWin::closing() {
  Common::chatChannel = chatChannel;
  Common::preChatChannel = chatChannel;
  Common::chatMapSortId = 0;
  Common::chatMapId = 0;
  Common::chatResId = 0;
  Net::send(send_out_private_chat{});
}

void ChatWin::destroyed() { Common::chatInfo = ""; }

void ChatWin::onUpdate() {
  // Enter takes the same way as the button, so the checks on empty text, hidden input and waiting
  // time in `sendChat` hold for both.
  if (!isClosing() && stage().input().keyWentDown(platform::Key::Enter)) sendChat();
}

void ChatWin::requestData(const ServerData& frame) {
  handle(
      frame,
      [this](const Ref<recv_get_chat_list>& reply) {
        // The whole history comes in one reply, but only the tab now showing is filled from it.
        // The other lists wait for their first showing, when `doChangeChanel` calls `startLoader`
        // for them.
        chatVos = reply->chat_list;
        startLoader(chatChannel);
      },
      [this](const recv_get_private_chat_info& reply) { getPrivateChat(reply); },
      [this](const Ref<recv_ref_private_chat_info>& push) { pushPrivateChat(push->chat_info); },
      [this](const recv_private_chat& reply) { privateChatBack(reply); },
      [this](const recv_get_friend_list& reply) { getFriendList(reply); },
      [this](const recv_add_friend& reply) { addDelFriendBack(reply); },
      [this](const recv_search_user_list& reply) { findUserList(reply); }, [](const recv_ref_friend_list&) {},
      [](const recv_get_team_chat_list&) {});
}

// Taps come through here and may be refused, in which case the old tab stays as it was. The camp
// tab asks for more than the guild tab: a guild, and a post above plain member.
void ChatWin::changeChatChanel(std::string_view tab) {
  if (tab == "leagueChatBt" && Common::userVo->short_guild_info->guild_id == 0) {
    return IncClass::tipTextWin(Inter(text::NeedsGuild));
  }
  if (tab == "campChatBt" &&
      (Common::userVo->guild_post == LeaguePost::Member || Common::userVo->short_guild_info->guild_id == 0)) {
    return IncClass::tipWin(Inter(text::ChatCampForOfficers));
  }
  doChangeChanel(tab);
  resetPosition();
  // The loader adds its rows frame by frame after the switch, so one scroll now would stop short
  // of rows that come right after it.
  after(kSettleDelay, [this] { resetPosition(); });
}

// Shows one tab's lists and input controls and hides the rest. A name that is not in `kTabs` hides
// all of them and leaves `chatChannel` unchanged.
void ChatWin::doChangeChanel(std::string_view tab) {
  for (const Tab& each : kTabs) {
    const bool isShown = each.button == tab;
    // The clip goes with its list, so that a hidden list's clip takes no taps.
    get(concat("chatBox/", each.view))->parent()->setActive(isShown);
    setOn(tabPath(each.button), isShown);
  }
  setActive("chatBox/chatListBox/guildSysBox", tab == "leagueChatBt");
  setActive("chatBox/chatListBox/friendBox", tab == "friendBt");
  for (const Tab& each : kTabs) {
    if (each.button != tab) continue;
    get("chatBox/chatListBox/container_")->ensure<DragScroll>()->view =
        get(concat("chatBox/", each.view))->component<ScrollView>();
  }

  // The friend tab asks for the friend list anew at each showing. The others fill from the history
  // already held and tell the server that private chat has been left, even if it was not open.
  const auto found = std::ranges::find(kTabs, tab, &Tab::button);
  if (found != kTabs.end()) {
    chatChannel = found->channel;
    if (chatChannel == 4) {
      Net::send(send_get_friend_list{});
    } else {
      if (chatChannel == 1) setActive(kGuildMark, false);
      startLoader(chatChannel);
      Net::send(send_out_private_chat{});
    }
  }
  // The system feed is for reading: its input and button give way to a hint, and `sendChat` checks
  // the input's state so that Enter sends nothing there either.
  const bool hasInput = chatChannel != 3;
  setActive(kInput, hasInput);
  setActive("chatBox/AnchorBottomLeft/sendChatBt", hasInput);
  setActive("chatBox/AnchorBottomLeft/noInputTips", !hasInput);
}

// A list is filled from the history once; a second look at a tab, or a tab switch mid-way, starts nothing new.
void ChatWin::startLoader(int channel) {
  // Channel 4 and unknown numbers end as `kListCount`, which stands for no list to fill.
  const ListId id = channel == 0   ? World
                    : channel == 1 ? League
                    : channel == 3 ? System
                    : channel == 5 ? Camp
                    : channel == 6 ? Report
                                   : kListCount;
  // The order of the tests matters: `isLoaded` is set by the last one, so a call that finds the
  // history still empty does not use up the list's one filling. The reply can then start it.
  if (id == kListCount || chatVos.empty() || std::exchange(lists[id].isLoaded, true)) return;
  // The guild's history feeds both of its columns in a single run, so both count as filled.
  if (id == League) lists[GuildSys].isLoaded = true;
  launch(concat("loadChat", channel), loadChat(channel));
}

// The coroutine walks a list of its own, because a new reply may replace `chatVos` between two
// frames. Messages that make no row cost no frame: with 3 fitting messages among 50, the run waits
// three times.
Task ChatWin::loadChat(int channel) {
  const List<Ref<proto_chat_info>> history = chatVos;
  for (const Ref<proto_chat_info>& message : history) {
    if (!takesHistory(channel, *message)) continue;
    if (!addChatItem(message, false, channel)) continue;
    co_await nextFrame();
  }
}

std::pair<std::string_view, ChatWin::ListId> ChatWin::placeOf(const proto_chat_info& message, bool isRefresh,
                                                              int historyOf) const {
  // Shares are sorted out before talk. Those of the guild go to its news column, those of sort 0
  // to the reports, and a share of another sort, or one met while reading the world history, gets
  // no list.
  if (message.battle_id >= 1) {
    // A pushed share is listed only while the reports show; their history fills the list even once the player has
    // moved on to another tab.
    if (message.chat_sort == 0 && (isRefresh ? tabIsShown(Report) : historyOf == 6)) return {kShareRow, Report};
    if (message.chat_sort == 1) return {kNewsShareRow, GuildSys};
    return {kShareRow, kListCount};
  }
  // In the guild, a line of the player's own stays in the talk column whatever its notice id. Of
  // the others' lines, one with notice id 0 is talk, and one with id 1 or more is news.
  switch (message.chat_sort) {
    case 5: return {isMine(message) ? kMyRow : kCampRow, Camp};
    case 1:
      if (isMine(message)) return {kMyRow, League};
      return message.notice_id < 1 ? std::pair{kOtherRow, League} : std::pair{kNewsRow, GuildSys};
    // An id below 1 means the system, which draws with the common row in the system list. The
    // remaining senders are players and go to the world list.
    case 0: return {message.user_id < 1 || !isMine(message) ? kOtherRow : kMyRow, message.user_id < 1 ? System : World};
    default: return {{}, kListCount};
  }
}

Handle<BaseChat> ChatWin::addChatItem(const Ref<proto_chat_info>& message, bool isRefresh, int historyOf) {
  // Null can mean four things here: a blocked sender, no list for the message, a stale battle
  // notice, or a line that is listed already. All are settled before a row is made, so a refusal
  // leaves nothing to remove.
  if (Common::myBlackVos.contains(message->user_id)) return nullptr;
  const auto [rowName, id] = placeOf(*message, isRefresh, historyOf);
  if (id == kListCount) return nullptr;
  const int age = Common::userVo->system_time - message->time;
  if (isExpiredFortNotice(*message, age)) return nullptr;
  RowList& rows = lists[id];
  // A message pushed while the history is under way may also be part of that history, so the list
  // is searched before a row is added.
  for (const Handle<Node>& child : rows.list->children()) {
    const Handle<BaseChat> row = child->component<BaseChat>();
    if (row && row->dataVo && sameLine(*row->dataVo, *message)) return nullptr;
  }

  Handle<Node> node = addTemplate(rowName, rows.list);
  Handle<BaseChat> row = attachRow(*node, rowName);
  node->setWidth(rows.list->parent()->size().x - kRowMargin);
  // History goes in above pushed rows that came while it was loading. With two history rows and
  // one push in the list, the next history row takes index 2 and the push moves on to 3.
  // `sortList` relies on this order, as it takes the last child for the newest.
  if (!isRefresh) node->setSiblingIndex(rows.historyRows++);
  // The fields must be filled before `initData`, which draws from them. The stacking comes last,
  // since it needs the height of the drawn text.
  takeMessage(*row, *message);
  row->initData(message);
  if (!chatItemVos.contains(row)) chatItemVos.push_back(row);

  // Pushes only light the guild tab's mark; showing the tab puts it out.
  if (isRefresh && message->chat_sort == 1 && chatChannel != 1) setActive(kGuildMark, true);
  sortList(id);
  return row;
}

void ChatWin::loadGlobalChat(const Ref<proto_chat_info>& message) { addChatItem(message, true); }

// The grandparent of a list is the node that `doChangeChanel` switches on and off.
bool ChatWin::tabIsShown(ListId id) const { return lists[id].list->parent()->parent()->active(); }

// Walks from the last child to the first and gives each row the offset of its top above that of
// the newest. Heights of 110, 130 and 150, newest first, give offsets 0, 130 and 280 and a total
// of 390.
void ChatWin::sortList(ListId id) {
  RowList& rows = lists[id];
  // Handles of rows that are gone are dropped here, so `chatItemVos` does not grow with them.
  chatItemVos.removeIf([](const Handle<BaseChat>& row) { return !row; });
  const auto children = rows.list->children();
  float total = 0;
  float newest = 0;
  for (auto index = static_cast<int>(children.size()) - 1; index >= 0; --index) {
    const Handle<BaseChat> row = children[index]->component<BaseChat>();
    if (!row) continue;
    // True for the first row reached only, given that its height is above 0.
    if (total == 0 && newest == 0) {
      newest = static_cast<float>(row->_height());
      row->setY(0);
      total = newest;
      continue;
    }
    total += static_cast<float>(row->_height());
    row->setY(static_cast<int>(total - newest));
  }
  // The newest row's foot lies on the foot of the view, and the older ones go up out of it.
  const Node& frame = *rows.view->node().parent();
  const float foot = frame.box().min.y;
  // The list's origin is the top of the newest row, so lifting it by that row's height puts the
  // row's foot on the view's. The content then spans from there up to the top of the oldest row.
  rows.list->setPosition({0, foot + newest});
  const float halfWidth = frame.size().x / 2;
  rows.view->content = Rect{{-halfWidth, foot}, {halfWidth, foot + total}};
}

// Goes over all lists, hidden ones too. One that the player is dragging, or whose view stands
// below 0, is left where it is.
void ChatWin::resetPosition() {
  for (const RowList& rows : lists) {
    if (!rows.view->isDragging() && rows.view->position().y >= 0) rows.view->scrollToEnd();
  }
}

void ChatWin::sendChat() {
  const Handle<Input> input = get<Input>(kInput);
  // Text of blanks alone is dropped without a tip. Trimming serves for this test only; what is
  // sent keeps its outer blanks.
  if (!input->node().active() || trimmed(input->text()).empty()) return;
  // The refused text stays in the input, ready to be sent later.
  if (!isAllowSend) return IncClass::tipTextWin(Inter(text::ChatTooFast));
  SoundAction::PlayUISound(SoundName::AllButton);
  const std::string content = ReplaceKey::doReplace(input->text());
  if (chatChannel == 4 && nowChoosePlayer) {
    Net::send(send_private_chat{.user_id = nowChoosePlayer->dataVo->user_id,
                                .content = content,
                                .id = Common::chatMapId,
                                .res_id = Common::chatResId,
                                .map_sort_id = Common::chatMapSortId});
  } else if (chatChannel != 4) {
    Net::send(send_send_chat_info{.content = content,
                                  .id = Common::chatMapId,
                                  .res_id = Common::chatResId,
                                  .map_sort_id = Common::chatMapSortId,
                                  .chat_sort = chatChannel});
  }
  input->setText("");
  // Closed for public and private lines alike, until the timer opens it again.
  isAllowSend = false;
  after(kSendCoolDown, [this] { setAllowSend(); });
}

void ChatWin::transBack(const recv_chat_translate& reply) {
  // The search does not stop at the first match, because equal lines in different lists share a
  // key.
  for (const Handle<BaseChat>& row : chatItemVos) {
    if (row && row->_id == reply.key) row->setChatInfo(reply);
  }
}

}  // namespace pelundo
