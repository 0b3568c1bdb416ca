/*
 * Turns raw chat text into label markup, separating what players typed from the place they share.
 * A place sits between an opening and a closing tag; it is read first, the words around it are
 * escaped, and the place is added at the end as markup of our own. That order matters, because
 * escaping first would alter the brackets inside the tag. Chat rows use drawChatText and keep the
 * place it returns for taps, while the one-line chat uses tickerText, which returns text alone.
 * Notices pass through noticeArguments before either.
 */
#include "social/chat/chat_markup.h"

#include "app/constants/map.h"
#include "app/map_location.h"
#include "app/names.h"
#include "app/text_utils.h"
#include "config/texts.h"
#include "protocol/proto_chat_info.h"
#include "protocol/proto_parameter_info.h"
#include "protocol/proto_private_chat_info.h"
#include "protocol/proto_short_user_name.h"
#include "support/numbers.h"
#include "support/strings.h"
#include "tables/map_area_config.h"
#include "tables/map_res_config.h"
#include "tables/planet_config.h"
#include "tables/planet_line_config.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

constexpr std::string_view kOpen = "<ls>";
constexpr std::string_view kClose = "<le>";
constexpr std::string_view kLinkColor = "[FFD33C]";
constexpr int kAnsweredNotice = 51;
constexpr int kCallNotice = 52;

std::string withoutTags(std::string_view text) { return replaceAll(replaceAll(text, kOpen, ""), kClose, ""); }

/// What stands before the first tag and after it, as typed.
std::string wordsAround(const std::string& info) {
  const auto open = info.find(kOpen);
  const auto close = info.find(kClose);
  // Tags that are missing or in the wrong order cut nothing out: all words stay and just the tags
  // go.
  if (open == std::string::npos || close == std::string::npos || close < open) return withoutTags(info);
  // The second part starts at the closing tag itself, which withoutTags then removes. With "go "
  // before the tags and " now" after them, the result is "go  now", both spaces kept.
  return withoutTags(info.substr(0, open) + info.substr(close));
}

}  // namespace

std::optional<SharedPlace> parseSharedPlace(const std::string& info) {
  // Checks merely that both tags occur; whether the text between them is a place is for readPlace
  // to decide.
  if (info.find(kOpen) == std::string::npos || info.find(kClose) == std::string::npos) return std::nullopt;
  return IncClass::readPlace(IncClass::getShareLocation(info));
}

namespace {

/// A notice writes its place as "Name-(x,y)"; every other line as the rest of the game does.
std::string linkedPlace(const std::string& name, const SharedPlace& place, LinkForm form) {
  return form == LinkForm::Notice ? concat(name, "-(", place.x, ",", place.y, ")")
                                  : IncClass::placeText(name, place.x, place.y);
}

}  // namespace

ChatText drawChatText(const std::string& info, const std::string& prefix, LinkForm form) {
  ChatText drawn{.place = parseSharedPlace(info)};
  if (!drawn.place) {
    // Without a readable place the words between the tags are kept, so nothing typed is lost
    // except the tags.
    drawn.text = escapeMarkup(withoutTags(info));
    return drawn;
  }
  const SharedPlace& place = *drawn.place;
  // Typed words, prefix and area name are escaped one by one, then joined with unescaped markup.
  // The link's id "1" is the value that BaseChat::clickChatTxt compares with, so the two must
  // change together.
  drawn.text =
      concat(escapeMarkup(wordsAround(info)), prefix.empty() ? "" : concat("[[]", escapeMarkup(prefix), "] "),
             kLinkColor, "[u][url=1]",
             linkedPlace(escapeMarkup(map_area_config::GetObj(place.areaId)->Name()), place, form), "[/url][/u][-]");
  return drawn;
}

std::string placePrefix(int mapSortId, int resId, const std::string& resName) {
  // With no map sort the given name is used as it is. Otherwise resId is a key into a table picked
  // by the sort: planets and suns share one, star gates have their own, and the rest fall to
  // map_res_config.
  if (mapSortId < 1) return resName;
  switch (mapSortId) {
    case MapItemSort::Planet:
    case MapItemSort::SmallPlanet:
    case MapItemSort::Sun: return planet_config::GetObj(resId)->Name();
    case MapItemSort::StarGate: return planet_line_config::GetObj(resId)->Name();
    default: return map_res_config::GetObj(resId)->Name();
  }
}

std::string placePrefix(const proto_chat_info& message) {
  return placePrefix(message.map_sort_id, message.res_id, IncClass::getUserName(message.res_name));
}

std::string placePrefix(const proto_private_chat_info& message) {
  return placePrefix(message.map_sort_id, message.res_id, IncClass::getUserName(message.res_name));
}

List<std::string> noticeArguments(const proto_chat_info& message, bool textIds) {
  List<std::string> arguments = IncClass::getParameterTexts(message.parameter_list);
  const bool callsForHelp = message.notice_id == kAnsweredNotice || message.notice_id == kCallNotice;
  // A third entry that the list holds absent stays empty.
  if (textIds && callsForHelp && arguments.size() >= 3 && message.parameter_list[2]) {
    arguments[2] = Inter(tryParse<int>(message.parameter_list[2]->name()).value_or(0));
  }
  return arguments;
}

std::string tickerText(const std::string& info) {
  const auto open = info.find(kOpen);
  const auto close = info.find(kClose);
  if (open == std::string::npos || close == std::string::npos || close < open) return escapeMarkup(info);
  // The place alone, in the ticker's form; a tag that is not read leaves the whole text as it stands.
  const std::string tag = concat("<ls>[", IncClass::getShareLocation(info), "]<le>");
  const std::string place = IncClass::replaceChatLocation(tag);
  if (place == tag) return escapeMarkup(info);
  return escapeMarkup(wordsAround(info)) + place;
}

}  // namespace pelundo
