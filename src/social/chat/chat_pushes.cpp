// The main object's chat handlers, which run whether the chat window is open or not.

#include "social/chat/chat_pushes.h"

#include "app/contracts/guild.h"
#include "app/game_clock.h"
#include "app/main.h"
#include "app/map_location.h"
#include "app/names.h"
#include "app/prefs_name.h"
#include "app/state/chat.h"
#include "app/state/player.h"
#include "app/text_utils.h"
#include "app/windows.h"
#include "config/texts.h"
#include "platform/preferences.h"
#include "protocol/200_main.h"
#include "protocol/present.h"
#include "protocol/proto_chat_info.h"
#include "protocol/proto_chat_user_info.h"
#include "protocol/proto_parameter_info.h"
#include "protocol/proto_short_user_info.h"
#include "social/chat/chat_markup.h"
#include "social/chat/chat_win.h"
#include "support/numbers.h"
#include "support/plurals.h"
#include "tables/notice_config.h"
#include "texts/social/chat_win.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

constexpr int kChatLineSeconds = 300;

// Picks the preference that governs the message's channel. Sort 0 is split by sender: an id above
// 0 falls under the world setting, others under the system one. A sort other than 0, 1 and 2 has
// no key and is never hidden.
bool isHidden(const proto_chat_info& message) {
  const char* key = nullptr;
  if (message.chat_sort == 0) key = message.user_id > 0 ? PrefsName::HideWorldChat : PrefsName::HideSystemChat;
  if (message.chat_sort == 1) key = PrefsName::HideLeagueChat;
  if (message.chat_sort == 2) key = PrefsName::HideBattleChat;
  return key && platform::preferences().getInt(key) == 1;
}

/// A notice of ours, filled with what players typed, which reads as typed.
std::string noticeText(const notice_config& notice, const proto_chat_info& message) {
  // The filled text goes through tickerText, which escapes the typed values and colours the place.
  // When the values do not fit the notice, its unfilled wording is used.
  const auto filled = IncClass::tryFormat(notice.Info(), noticeArguments(message, true));
  return filled ? tickerText(*filled) : unfilled(notice.Info());
}

/// The sender's name in brackets and a space before what was said; a line that names no sender is its text alone.
std::string tickerLine(std::string_view color, const std::string& name, const std::string& text) {
  // The name must arrive escaped, as it is put into the markup unchanged. The colour ends after
  // the closing bracket, so the text keeps the label's own.
  return name.empty() ? text : concat(color, "[[]", name, "][-] ", text);
}

}  // namespace

void getChatInfo(const recv_world_chat& push) {
  for (const Ref<proto_chat_info>& message : present(push.content_list)) {
    // Lines from blocked players reach neither the window nor the one-line chat.
    if (Common::myBlackVos.contains(message->user_id)) continue;
    if (ChatWin::Instance) ChatWin::Instance->loadGlobalChat(message);
    Main::Instance->chatTime = kChatLineSeconds;
    const std::string_view color = message->chat_sort == 1 ? "[00FF6C]" : "[70D5FF]";
    std::string name = escapeMarkup(IncClass::getUserName(message->user_info->short_user_info->short_user_name));
    std::string text = tickerText(message->content);
    // Tested after the window has received the message, so the hide settings affect the one-line
    // chat alone. A hidden line also leaves Common::chatChannel unchanged.
    if (isHidden(*message)) continue;
    if (message->notice_id >= 1) {
      // A notice id without a table row keeps the sender's name and the message's own content.
      if (const auto notice = notice_config::find(message->notice_id)) {
        name = Inter(text::ChatSystemSender);
        text = noticeText(*notice, *message);
      }
    }
    // A shared battle shows one sentence with the name in it, and the message's text is not used.
    const std::string line = message->chat_type == 1 ? concat(color, Inter(text::ChatSharedBattle, name), "[-]")
                                                     : tickerLine(color, name, text);
    Common::chatChannel = message->chat_sort;
    showChatLine(line);
  }
}

void transBack(const recv_chat_translate& reply) {
  // The reply's type picks the window: 1 and 3 go to the chat, 2, 4 and 5 to the guild.
  // BaseChat::transChat asks with type 1. If the window is closed, or the type is another, the
  // reply is dropped.
  if (reply.type == 1 || reply.type == 3) {
    if (ChatWin::Instance) ChatWin::Instance->transBack(reply);
  } else if (reply.type == 2 || reply.type == 4 || reply.type == 5) {
    if (auto* guild = opened<ILeagueWin>()) guild->transBack(reply);
  }
}

void refreshFriendBlack(const recv_ref_friend_back& push) {
  // Both lists are replaced whole, not merged. getChatInfo reads the new blacklist from the next
  // message on, and rows already drawn are not touched here.
  Common::myFriendVos = push.friend_id_list;
  Common::myBlackVos = push.back_id_list;
}

}  // namespace pelundo
