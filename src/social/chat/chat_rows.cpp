// The rows of the chat window's lists: the sender, the age, the text with its shared place, and the translation.

#include "social/chat/chat_rows.h"

#include "app/constants/guild.h"
#include "app/contracts/battle.h"
#include "app/contracts/dispatch.h"
#include "app/dialogs.h"
#include "app/names.h"
#include "app/navigation.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/battle.h"
#include "app/state/chat.h"
#include "app/state/login.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/text_utils.h"
#include "app/tips.h"
#include "app/translation.h"
#include "app/windows.h"
#include "config/language.h"
#include "config/texts.h"
#include "net/net.h"
#include "protocol/200_main.h"
#include "protocol/proto_active_remind_type_info.h"
#include "protocol/proto_chat_battle_info.h"
#include "protocol/proto_chat_info.h"
#include "protocol/proto_chat_user_info.h"
#include "protocol/proto_friend_info.h"
#include "protocol/proto_parameter_info.h"
#include "protocol/proto_private_chat_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_short_user_info.h"
#include "protocol/proto_user_info.h"
#include "social/chat/chat_markup.h"
#include "social/chat/chat_win.h"
#include "social/players/head_function_win.h"
#include "support/numbers.h"
#include "support/plurals.h"
#include "tables/guild_post_config.h"
#include "tables/map_area_config.h"
#include "tables/notice_config.h"
#include "texts/social/chat_win.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/markup.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr int kLowestHeight = 110;
constexpr int kAroundText = 90;
constexpr int kOwnTextWidth = 385;
constexpr int kLongestTranslated = 500;
constexpr int kMapUnitsPerCell = 200;
constexpr int kFortBattleEvent = 10;
constexpr std::string_view kDefaultHead = "1000";
constexpr std::string_view kBlue = "70D5FF";
constexpr std::string_view kGreen = "00FF6C";

std::string named(std::string_view rgb, const std::string& name) {
  // Escapes the name itself, so callers pass it raw; escaping it beforehand would do so twice.
  return concat("[", rgb, "]", escapeMarkup(name), "[-]");
}

bool battleShows() { return Windows::isActive(WinName::Battle); }

/// Narrows the text to the width of private and own lines; it keeps its left edge, where the sender's name begins.
void narrowText(Label& text) {
  Node& node = text.node();
  // The left edge is measured before the width changes, then restored. With x at 100 and a box
  // from -250 to 250, the edge is -150; at width 385 the box starts at -192.5, so x becomes 42.5
  // and the edge is -150 again. Repeated calls therefore do not shift the text.
  const float left = node.position().x + node.box().min.x;
  node.setWidth(kOwnTextWidth);
  node.setX(left - node.box().min.x);
}

}  // namespace

void BaseChat::onCreate() { setUp(); }

void BaseChat::setUp() {
  // Both onCreate and initData call this, whichever comes first. The flag is set and its old value
  // tested in one step, so the parts are found and the taps bound once per row.
  if (std::exchange(_isInit, true)) return;
  // Row kinds do not all have every part, so each of these may be empty and is tested before use.
  chatTxt = find<Label>("chatTxt");
  transBt = find<Button>("transBt");
  timeLab = find<Label>("timeLab");
  headImg = find<Sprite>("headImg");
  userName = find<Label>("userName");
  // The others' rows wear the badge on the head.
  vipImg = find<Sprite>("vipImg");
  if (!vipImg) vipImg = find<Sprite>("headImg/vipImg");
  if (chatTxt) onClick(chatTxt->node(), [this] { clickChatTxt(); });
  if (transBt) onClick(transBt->node(), [this] { transChat(); });
  if (auto look = find("lookBt")) {
    // Hidden from the start; the notice branch of ItemChatWinChatListOther shows it for base
    // battles.
    look->setActive(false);
    onClick(*look, [this] { lookView(); });
  }
}

// The head opens the player's popup: never for the player, nor for the system, whose id is 0.
void BaseChat::onStart() {
  // Not bound in setUp, because the test needs _userId, which a private line receives only after
  // setUp has run.
  if (headImg && _userId > 0 && _userId != Common::userId) onClick(headImg->node(), [this] { showFunctionBox(); });
}

int BaseChat::_height() {
  // The text's height plus a margin, never under the minimum: a text 60 high gives 150, one 15
  // high gives 105 and so 110. The result is stored, and a row without a text label falls back on
  // it.
  if (chatTxt) storedHeight = std::max(kLowestHeight, static_cast<int>(chatTxt->height()) + kAroundText);
  return std::max(kLowestHeight, storedHeight);
}

// A share is as tall as its card: the wide one of the lists, or the narrow one of the guild's news.
int ItemChatWinChatListShare::_height() { return static_cast<int>(node().size().y); }

void BaseChat::setY(int y) {
  const int height = _height();
  // The height is set before the box is read, since the box depends on it. y is the row's top
  // edge: for y of -300 and a box reaching 55 above the origin, the node goes to -355.
  node().setHeight(static_cast<float>(height));
  node().setPosition({node().position().x, static_cast<float>(y) - node().box().max.y});
}

// The base draws nothing for a public message; the row types below bring their own drawing.
void BaseChat::initData(const Ref<proto_chat_info>&) {}

std::string BaseChat::postMark(bool everyPostButMember) const {
  // Private lines have no dataVo and count as post 0.
  const int post = dataVo ? dataVo->user_info->post : 0;
  const bool marked = everyPostButMember ? post > LeaguePost::Member
                                         : post == LeaguePost::Head || post == LeaguePost::Assistant ||
                                               post == LeaguePost::Cabinet || post == LeaguePost::General;
  if (!marked) return "";
  const auto row = guild_post_config::find(post);
  return row ? concat("[d86a35][", row->Name(), "][-]") : "";
}

void BaseChat::keepPlace(const ChatText& drawn) {
  // The flag is reset for text without a place, but the old area and coordinates remain, so they
  // may be used only after testing the flag, as clickChatTxt and lookView do. A notice comes here
  // twice, and the place of its filled text wins.
  _isLocationShare = drawn.place.has_value();
  if (!drawn.place) return;
  _mapAreaId = drawn.place->areaId;
  _mapX = drawn.place->x;
  _mapY = drawn.place->y;
}

void BaseChat::showCachedTranslation() {
  const std::string cached = cachedTranslation(_id);
  // Must run after the original text was set, or that would overwrite the translation. _yChatInfo
  // is left alone so that transChat can switch back.
  if (cached.empty() || !chatTxt) return;
  chatTxt->setText(escapeMarkup(cached));
  _isTras = true;
  if (transBt) setOn("transBt", true);
}

void BaseChat::drawCommon(const std::string& nameLine, bool showsBadge) {
  // Needs dataVo and the row's fields, such as _info, _name and _timestamp, filled beforehand.
  // nameLine is finished markup, so its names must already be escaped.
  const ChatText drawn = drawChatText(_info, placePrefix(*dataVo), LinkForm::Chat);
  keepPlace(drawn);
  if (headImg) headImg->setSprite(_userHeadPic.empty() ? std::string(kDefaultHead) : _userHeadPic);
  if (userName) userName->setText(nameLine);
  if (vipImg && showsBadge) vipImg->setSprite(IncClass::getVipIcon(_vipLv));
  if (chatTxt) chatTxt->setText(drawn.text);
  if (timeLab) showAge("timeLab", _timestamp, _mostAge);
  _yChatInfo = drawn.text;
  if (transBt) {
    showCachedTranslation();
    // Has the last word on the button for ordinary lines, while a notice hides it again
    // afterwards.
    transBt->node().setActive(Common::serverLanguage == "en");
  }
}

void ItemChatWinChatListOther::initData(const Ref<proto_chat_info>& message) {
  setUp();
  dataVo = message;
  const bool isNotice = message->notice_id >= 1;
  if (_type == 0) {
    if (vipImg) vipImg->node().setActive(message->notice_id == 0);
    const std::string mark = postMark(false);
    // Notices are drawn as ordinary lines first, and the code below then replaces name and text. A
    // notice without a table row thus still shows the message's own content.
    drawCommon(mark + named(_sort == 1 ? kGreen : kBlue, _name), _sort == 0 || _sort == 1);
  }
  // A sender id of 0 swaps the player's name label for the system's.
  if (userName) userName->node().setActive(_userId > 0);
  setActive("sysName", _userId == 0);
  setText("sysName", Inter(text::ChatSystemSender));
  if (!isNotice) return;

  if (transBt) transBt->node().setActive(false);
  const auto notice = notice_config::find(message->notice_id);
  if (!notice) return;
  if (userName) userName->setText(Inter(text::ChatSystemSender));
  // A notice that its values do not fit shows as it is written.
  std::string shown = unfilled(notice->Info());
  // The values go in raw and drawChatText escapes the filled text as a whole. Escaping them
  // earlier would double the escapes and spoil a place's tag.
  if (const auto filled = IncClass::tryFormat(notice->Info(), noticeArguments(*message, true))) {
    const ChatText drawn = drawChatText(*filled, "", LinkForm::Notice);
    shown = drawn.text;
    keepPlace(drawn);
  }
  if (chatTxt) chatTxt->setText(shown);
  _yChatInfo = shown;
  if (auto look = find("lookBt")) look->setActive(notice->IsBaseBattle);
}

void ItemChatWinChatListMe::initData(const Ref<proto_chat_info>& message) {
  setUp();
  dataVo = message;
  if (_type != 0) return;
  if (vipImg) vipImg->node().setActive(message->notice_id == 0);
  if (chatTxt) narrowText(*chatTxt);
  drawCommon(postMark(false) + named(_sort == 1 ? kGreen : kBlue, _name), _sort == 0 || _sort == 1);
  // drawCommon looks for a cached translation only when the row has a translate button; this call
  // also covers a row without one.
  showCachedTranslation();
}

void ItemChatWinCampOther::initData(const Ref<proto_chat_info>& message) {
  setUp();
  dataVo = message;
  if (_type != 0) return;
  if (vipImg) vipImg->node().setActive(message->notice_id == 0);
  const std::string guild = IncClass::getGuildName(message->user_info->short_user_info->short_guild_info);
  // The brackets around the guild are ours and written as text, so that a guild named like a tag stays a name.
  drawCommon(concat("[[]", escapeMarkup(guild), "]", postMark(true), named(kBlue, _name)), true);
}

void ItemChatWinChatListShare::initData(const Ref<proto_chat_info>& message) {
  dataVo = message;
  // Draws from the row's fields, which must be filled before this call. The player names and guild
  // names are escaped on their way into the labels.
  setText("shareUserName", Inter(text::ChatSharedBattle, escapeMarkup(_name)));
  setSprite("myLeagueIcon", concat("league", _atkLeagueIconId));
  setText("myUserName", escapeMarkup(_atkUserName));
  setText("myLeagueName", escapeMarkup(_atkLeagueName));
  setSprite("enemyLeagueIcon", concat("league", _defLeagueIconId));
  setText("enemyLeagueName", escapeMarkup(_defLeagueName));
  setText("enemyUserName", escapeMarkup(_defUserName));
  onTap("replayBt", [this] { lookBattle(); });
}

void ItemChatWinChatListShare::lookBattle() {
  // The battle and how to open it are passed through Common, so these must be set before the scene
  // opens.
  Common::battleId = _battleId;
  Common::isIndex = _isIndex;
  Common::openBattleType = 2;
  Common::battleTypeClient = 0;
  openScene(WinName::Battle);
}

void BaseChat::initData(const Ref<proto_private_chat_info>& message) {
  setUp();
  privateDataVo = message;
  // The hash of the content serves as the key for translations, so two private lines with the same
  // words share one cached translation.
  _id = IncClass::getMd5Hash(message->content);
  _timestamp = message->time;
  const ChatText drawn = drawChatText(message->content, placePrefix(*message), LinkForm::Chat);
  keepPlace(drawn);
  _info = message->content;
  if (chatTxt) narrowText(*chatTxt);

  ChatWin* chat = ChatWin::Instance.get();
  // The sender is looked up among friends and blocked players, then compared with the player. If
  // neither fits, the row keeps the name and picture it had.
  const Ref<proto_friend_info> sender = chat ? chat->findFriendRecord(message->user_id) : nullptr;
  if (sender) {
    _userHeadPic = sender->user_pic;
    _name = IncClass::getUserName(sender->short_user_name);
  } else if (message->user_id == Common::userId) {
    _userHeadPic = Common::userVo->user_pic;
    _name = Common::userVo->my_user_name;
  }
  _userId = message->user_id;
  _vipLv = message->vip_lv;
  _leagueName = "";
  _leagueIconId = 0;
  if (chat && chat->nowChoosePlayer) {
    // Guild name and icon come from the chosen friend, even on the player's own lines. They are
    // read only by the popup, which onStart does not bind for the player's own id.
    const proto_friend_info& chosen = *chat->nowChoosePlayer->dataVo;
    _leagueName = IncClass::getGuildName(chosen.short_guild_info);
    _leagueIconId = chosen.short_guild_info->guild_icon_id;
  }
  if (userName) userName->setText(escapeMarkup(_name));
  if (vipImg) vipImg->setSprite(IncClass::getVipIcon(_vipLv));
  if (headImg) headImg->setSprite(_userHeadPic);
  if (timeLab) showAge("timeLab", message->time);
  if (chatTxt) chatTxt->setText(drawn.text);
  _yChatInfo = drawn.text;
  if (transBt) {
    showCachedTranslation();
    transBt->node().setActive(Common::serverLanguage == "en");
  }
}

void BaseChat::setChatInfo(const recv_chat_translate& reply) {
  if (!chatTxt) return;
  if (transBt) {
    // Brings back the button that transChat hid while waiting. The reply is cached unescaped under
    // its key, and each place that shows it escapes it then.
    transBt->node().setActive(true);
    setOn("transBt", true);
  }
  _isTras = true;
  chatTxt->setText(escapeMarkup(reply.info));
  cacheTranslation(reply.key, reply.info);
}

// Only a place that the row read from its text moves the map; a link that someone typed is no place.
void BaseChat::clickChatTxt() {
  SoundAction::PlayUISound(SoundName::AllButton);
  if (!chatTxt || chatTxt->linkUnderPointer() != "1" || !_isLocationShare) return;
  if (battleShows()) return IncClass::tipTextWin(Inter(text::ChatNotInBattle));
  gotoPlace();
}

// A place too far out for the map is no place.
void BaseChat::gotoPlace() {
  // Widened to 64 bits before multiplying, so the range test sees the true product. A coordinate
  // of 11,000,000 gives 2,200,000,000, beyond the 2,147,483,647 of a 32-bit int, and the tap does
  // nothing.
  const std::int64_t mapX = std::int64_t{_mapX} * kMapUnitsPerCell;
  const std::int64_t mapY = std::int64_t{_mapY} * kMapUnitsPerCell;
  if (!std::in_range<int>(mapX) || !std::in_range<int>(mapY)) return;
  IncClass::gotoMoveToMap(_mapAreaId, static_cast<int>(mapX), static_cast<int>(mapY));
  if (ChatWin::Instance) ChatWin::Instance->closeWin();
  IncClass::closeAllWin();
}

void BaseChat::transChat() {
  if (!chatTxt || !transBt) return;
  // A tap on a translated row restores the original from _yChatInfo and sends nothing.
  if (_isTras) {
    setOn("transBt", false);
    _isTras = false;
    chatTxt->setText(_yChatInfo);
    return;
  }
  setOn("transBt", true);
  if (const std::string cached = cachedTranslation(_id); !cached.empty()) {
    chatTxt->setText(escapeMarkup(cached));
    _isTras = true;
    return;
  }
  // Hidden until setChatInfo shows it again, so a second tap cannot send the same request while
  // the first is pending.
  transBt->node().setActive(false);
  const std::string plain = chatTxt->plainText();
  // The text goes without its markup and is cut to 500 UTF-16 units, so one of 620 sends its first
  // 500. The key is the row's _id, under which the cache is searched later.
  Net::send(send_chat_translate{
      .to = Common::systemLanguageKey,
      .info = utf16Substring(plain, 0, std::min(utf16Length(plain), kLongestTranslated)),
      .key = _id,
      .type = 1,
  });
}

void BaseChat::showFunctionBox() {
  SoundAction::PlayUISound(SoundName::AllButton);
  openWindow<HeadFunctionWin>(
      [userId = _userId, name = _name, guild = _leagueName, icon = _leagueIconId,
       pic = _userHeadPic](HeadFunctionWin& window) { window.initData(userId, name, guild, icon, pic); });
}

void BaseChat::lookView() {
  SoundAction::PlayUISound(SoundName::AllButton);
  const auto notice =
      dataVo && dataVo->notice_id > 0 ? notice_config::find(dataVo->notice_id) : RowRef<notice_config>{};
  if (notice && notice->IsBaseBattle) {
    const int now = Common::userVo->system_time;
    const auto event = Common::activeList.find([](const auto& each) { return each->type == kFortBattleEvent; });
    // Both ends are excluded: for an event from 1000 to 2000, the times 1000 and 2000 are refused
    // while 1001 and 1999 pass. A missing event gives the same tip.
    if (!event || now <= event->begin_time || now >= event->end_time) return IncClass::tipWin(text::ChatNoFortBattle);
    if (ChatWin::Instance) ChatWin::Instance->closeWin();
    // Stored before either path below, so it is in place whether the fortress window is already
    // open or has yet to be opened.
    Common::autoOpenBaseBattlePosition = static_cast<int>(dataVo->tool_id);
    if (auto* fortress = opened<IBaseBattleWin>()) return fortress->gotoTip();
    openWindow(WinName::BaseBattleWin);
    return;
  }
  if (battleShows()) return IncClass::tipTextWin(Inter(text::ChatNotInBattle));
  // The flag is tested first, because without a place _mapAreaId may be unset or left from an
  // earlier text. Areas of sort 0 are not opened from this button.
  if (!_isLocationShare || map_area_config::GetObj(_mapAreaId)->Area_Sort == 0) return;
  gotoPlace();
}

}  // namespace pelundo
