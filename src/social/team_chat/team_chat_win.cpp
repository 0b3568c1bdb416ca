/*
 * Keeps the chat of a team room in two labels, of which one box at a time is visible. created()
 * binds the buttons and calls initData(), which empties both labels and asks for the room's
 * history. The history and later pushes both go through addChat(), which turns each message into a
 * line, adds all of them to the large label and rebuilds the short one. A line that the player
 * sends is not added here, so it appears only when the server delivers it.
 */
#include "social/team_chat/team_chat_win.h"

#include "app/names.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/text_utils.h"
#include "config/word_filter.h"
#include "engine/input_router.h"
#include "engine/stage.h"
#include "protocol/190_team_chat.h"
#include "protocol/present.h"
#include "protocol/proto_chat_info.h"
#include "protocol/proto_chat_user_info.h"
#include "protocol/proto_short_user_info.h"
#include "protocol/proto_short_user_name.h"
#include "protocol/proto_user_info.h"
#include "social/chat/chat_markup.h"
#include "support/log.h"
#include "support/strings.h"
#include "tables/notice_config.h"
#include "texts/social/chat_win.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/markup.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

constexpr std::string_view kShortLabel = "chatNormalBox/chatBg/chatLab";
constexpr std::string_view kBigLabel = "chatBigBox/scrollView/chatLab";
constexpr int kTeamChat = 2;

// Used only to compare lines, so that a difference in line breaks alone does not count.
std::string withoutBreaks(std::string_view text) { return replaceAll(text, "\n", ""); }

/// A line as the room reads it. A player of another language of the server shows only as a mask.
std::string lineOf(const proto_chat_info& message) {
  if (message.notice_id >= 1) {
    const auto notice = notice_config::find(message.notice_id);
    if (!notice) return "";
    const auto filled = IncClass::tryFormat(notice->Info(), noticeArguments(message, false));
    if (!filled) logWarning("The notice {} does not fit its parameters: {}", message.notice_id, notice->Info());
    // A filled notice is escaped because its parameters may contain markup. If they do not fit,
    // the text of the table is shown with its placeholders.
    return filled ? escapeMarkup(*filled) : notice->Info();
  }
  const proto_short_user_name& name = *message.user_info->short_user_info->short_user_name;
  std::string text = escapeMarkup(message.content);
  if (name.server_language != Common::userVo->server_language) {
    // The mask has one question mark for each UTF-16 unit: "hello" becomes five, and a character
    // outside the basic plane becomes two.
    text = Inter(text::ChatOtherLanguage, std::string(static_cast<std::size_t>(utf16Length(message.content)), '?'));
  }
  return Inter(text::ChatLine, escapeMarkup(IncClass::getUserName(message.user_info->short_user_info->short_user_name)),
               text);
}

}  // namespace

void TeamChatWin::created() {
  onTap("sendBt", [this] { sendChat(); });
  onTap("chatOpenBt", [this] { showBigBox(true); });
  onTap("chatCloseBt", [this] { showBigBox(false); });
  onTap("chatNormalBox/chatBg", [this] { showBigBox(true); });
  showBigBox(false);
  initData();
}

void TeamChatWin::initData() {
  // Counts the requests still unanswered. After two starts it is 2; the first answer lowers it to
  // 1 and is dropped, the second lowers it to 0 and is shown.
  ++pendingHistories;
  // addChat() appends to what the labels hold, so without this a new history would follow the old
  // one.
  setText(kShortLabel, "");
  setText(kBigLabel, "");
  Net::send(send_get_index_chat_list{.room_id = Common::roomId});
}

void TeamChatWin::onUpdate() {
  if (stage().input().keyWentDown(platform::Key::Enter)) sendChat();
}

void TeamChatWin::showBigBox(bool isShown) {
  setActive("chatCloseBt", isShown);
  setActive("chatBigBox", isShown);
  setActive("chatOpenBt", !isShown);
  setActive("chatNormalBox", !isShown);
}

void TeamChatWin::sendChat() {
  const Handle<Input> input = get<Input>("inputChatTxt");
  // The text goes through the word filter before it leaves.
  Net::send(send_send_index_chat_info{
      .content = ReplaceKey::doReplace(input->text()), .room_id = Common::roomId, .chat_sort = kTeamChat});
  input->setText("");
}

void TeamChatWin::requestData(const ServerData& frame) {
  handle(
      frame,
      [this](const recv_get_index_chat_list& reply) {
        // Each start asks again; the answer to the last one is the one shown.
        if (--pendingHistories > 0) return;
        // Lines that the list holds absent are left out.
        List<Ref<proto_chat_info>> lines = present(reply.chat_list);
        // addChat() takes the last line for the newest, so the history must run from old to new.
        // Lines with the same time keep the order of the reply.
        std::ranges::stable_sort(lines, {}, [](const auto& each) { return each->time; });
        addChat(lines);
      },
      [this](const recv_index_world_chat& push) { addChat(push.content_list); });
}

// The short label keeps the last line it had and ends with the newest of the batch.
void TeamChatWin::addChat(const List<Ref<proto_chat_info>>& lines) {
  const Handle<Label> shortLabel = get<Label>(kShortLabel);
  const Handle<Label> bigLabel = get<Label>(kBigLabel);
  std::string collected;
  if (!shortLabel->text().empty()) {
    const auto parts = split(shortLabel->text(), '\n');
    // Text that ends in a break splits into a last part that is empty, so the part before it is
    // taken: "a\nb" and "a\nb\n" both give "b".
    collected = parts.back().empty() && parts.size() >= 2 ? parts[parts.size() - 2] : parts.back();
  }
  const auto append = [&collected](const std::string& line) {
    collected = collected.empty() ? line : concat(collected, "\n", line);
  };
  std::string big = bigLabel->text();
  List<std::string> built;
  // Lines that the push holds absent are left out.
  for (const auto& message : present(lines)) {
    built.push_back(lineOf(*message));
    big += built.back() + "\n";
  }
  // At most two new lines join the one kept: if the label ends with b and the batch is c, d, e, it
  // becomes b, d, e.
  if (built.size() >= 2) append(built[built.size() - 2]);
  // A single new line equal to the one kept is not repeated in the short label, though the large
  // one still gets it.
  if (!built.empty() && withoutBreaks(built.back()) != withoutBreaks(collected)) append(built.back());
  bigLabel->setText(big);
  shortLabel->setText(collected);
  _isFirstLoad = false;
  // Comes after setText(), so that the end it scrolls to includes the new lines.
  if (const auto view = get("chatBigBox/scrollView")->component<ScrollView>()) view->scrollToEnd();
}

}  // namespace pelundo
