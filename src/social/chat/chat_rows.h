#pragma once

#include <cstdint>
#include <string>

#include "app/view.h"
#include "protocol/records.h"
#include "social/chat/chat_markup.h"

namespace pelundo {

class Button;
class Label;
class Sprite;
struct proto_chat_info;
struct proto_friend_info;
struct proto_private_chat_info;
struct recv_chat_translate;

/// One message of the chat window's lists. The window fills the public fields, then `initData` draws them; `_height`
/// is what the list stacks by.
class BaseChat : public View {
 public:
  /// The message's translation key.
  std::string _id;
  /// What the text label showed before any translation.
  std::string _yChatInfo;
  int _type = 0;
  std::int64_t _userId = 0;
  std::string _userHeadPic;
  /// When the message was written, on the server's clock; its age reads as `_mostAge` at the most when that is above 0.
  int _timestamp = 0;
  int _mostAge = 0;
  /// Other players' own words, before any mark-up of ours.
  std::string _info;
  std::string _name;
  int _vipLv = 0;
  int _sort = 0;
  std::string _leagueName;
  int _leagueIconId = 0;
  bool _isTimeOver = false;

  /// The label's height and 90, at least 110; the last one measured while there is no label.
  virtual int _height();

  virtual void initData(const Ref<proto_chat_info>& message);
  void initData(const Ref<proto_private_chat_info>& message);
  /// A translation of this row's text came.
  virtual void setChatInfo(const recv_chat_translate& reply);
  void setY(int y);

  Ref<proto_private_chat_info> privateDataVo;
  Ref<proto_chat_info> dataVo;

 protected:
  void onCreate() override;
  void onStart() override;
  /// Finds the controls and binds the text and the translation button; at most once.
  void setUp();

  /// The parts of the other players' and the camp rows that do not depend on who is writing.
  void drawCommon(const std::string& nameLine, bool showsBadge);
  /// A press on the text: the link of a shared place, if there is one.
  void clickChatTxt();
  /// To the shared place, and away from the chat.
  void gotoPlace();
  void transChat();
  void showFunctionBox();
  void lookView();
  /// The place that the drawn text shares, for a press on its link.
  void keepPlace(const ChatText& drawn);
  /// Shows a stored translation of the text.
  void showCachedTranslation();
  std::string postMark(bool everyPostButMember) const;

  Handle<Label> chatTxt;
  Handle<Button> transBt;
  Handle<Label> timeLab;
  Handle<Sprite> headImg;
  Handle<Label> userName;
  Handle<Sprite> vipImg;

  bool _isTras = false;
  bool _isLocationShare = false;
  int _mapAreaId = 0;
  int _mapX = 0;
  int _mapY = 0;
  int storedHeight = 110;
  bool _isInit = false;
};

/// Other players' lines, the system feed and guild notices.
class ItemChatWinChatListOther final : public BaseChat {
 public:
  void initData(const Ref<proto_chat_info>& message) override;
};

/// The player's own lines.
class ItemChatWinChatListMe final : public BaseChat {
 public:
  void initData(const Ref<proto_chat_info>& message) override;
};

/// Other players' lines on the camp channel, with the guild of each.
class ItemChatWinCampOther final : public BaseChat {
 public:
  void initData(const Ref<proto_chat_info>& message) override;
};

/// A battle that a player shared, with its replay.
class ItemChatWinChatListShare final : public BaseChat {
 public:
  int _height() override;
  void initData(const Ref<proto_chat_info>& message) override;
  void lookBattle();

  std::int64_t _battleId = 0;
  std::string _atkUserName;
  std::string _atkLeagueName;
  int _atkLeagueIconId = 0;
  std::string _defUserName;
  std::string _defLeagueName;
  int _defLeagueIconId = 0;
  bool _isIndex = false;
};

}  // namespace pelundo
