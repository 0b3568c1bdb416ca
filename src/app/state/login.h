#pragma once

#include <string>

#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

struct LoginNoticeVo;
struct RoleVo;
struct ServerVo;

/// The account, and the game server chosen for it.
namespace Common {

inline std::string accountStr;
inline std::string password;  ///< Kept for binding the account; never stored or logged.
inline std::string openId;
inline std::string myOnlyOpenId;  ///< The account's id for the real-name check.
inline bool isAcccount = false;   ///< A registered account, not a visitor.
/// A visitor account was made or used, and no keyring keeps its password past this run.
inline bool isVisitorUnkept = false;
inline bool isMyAccount = false;
inline bool isAutoLogin = false;  ///< Log in again without asking, after a server transfer or a change of language.
inline bool isBindMail = false;
inline std::string BindMail;
inline bool isBindPhone = false;
inline std::string BindPhone;
inline std::string gamecenterUserName;
inline std::string gamecenterUserId;
inline int loginResult = 0;
inline int loginState = 1;  ///< Reported to the platform: 1 role created, 2 game entered, 3 level gained.

// The rules for minors.
inline bool isAllowEnterGame = true;
inline bool isNeedCheckId = false;  ///< The real-name and age rules apply to this account.
inline int checkIdOnlineTime = 0;   ///< Seconds of play.
inline int userAge = 0;
inline std::string userCodePi;

inline int serverId = 0;
inline int preServerId = 0;   ///< The server chosen at the last login.
inline int initServerId = 0;  ///< The server on which the role was created.
inline int serverState = 0;
inline std::string serverName;
inline std::string serverVerStr = "0.0.0";  ///< The client versions that the server accepts.
inline std::string serverLanguage = "cn";
inline std::string areaCode;           ///< The server language's letter: "C", "J", "K", "E" or "R".
inline std::string autoLoginServerIp;  ///< The server to enter after a transfer.
inline int autoLoginServerPort = 0;
inline List<Ref<ServerVo>> allServerVos;
inline List<Ref<RoleVo>> allRoleVos;
inline List<Ref<LoginNoticeVo>> noticeVos;

inline std::string pushClientId;        ///< Given by the push service.
inline std::string pushServerClientId;  ///< The push id that the game server has confirmed.

// From the web server's login and contact replies.
inline std::string UpdateDownloadUrl;
inline std::string shareInfo;
inline std::string QQGroup;
inline std::string QQGroupKey;
inline std::string Connect_Info;

}  // namespace Common
}  // namespace pelundo
