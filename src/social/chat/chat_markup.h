#pragma once

#include <optional>
#include <string>

#include "app/map_location.h"
#include "support/list.h"

namespace pelundo {

struct proto_chat_info;
struct proto_private_chat_info;

/// A place that a chat text shares, in shown coordinates.
using SharedPlace = IncClass::MapPlace;

/// A text as a chat row shows it: what the player typed as it stands, the shared place, if any, as a link at the end.
struct ChatText {
  std::string text;
  std::optional<SharedPlace> place;
};

enum class LinkForm : char { Chat, Notice };

/// The place of the first tag, when it holds three whole numbers.
std::optional<SharedPlace> parseSharedPlace(const std::string& info);

/// `info` came from another player, or is a notice of ours filled with what players typed: every bracket of it reads
/// as it stands. `prefix` is the place's name, "" for none.
ChatText drawChatText(const std::string& info, const std::string& prefix, LinkForm form);

/// The name that goes before a shared place: what lies at it, by the message's map sort.
std::string placePrefix(int mapSortId, int resId, const std::string& resName);
std::string placePrefix(const proto_chat_info& message);
std::string placePrefix(const proto_private_chat_info& message);

/// The values that fill a notice, as they stand: the filled notice is escaped as a whole where it is drawn, after its
/// shared place is read. With `textIds`, the third value of the notices that call for help names one of our texts,
/// which takes its place.
List<std::string> noticeArguments(const proto_chat_info& message, bool textIds);

/// The ticker's form of another player's text: the words as they stand and the place in plain colour.
std::string tickerText(const std::string& info);

}  // namespace pelundo
