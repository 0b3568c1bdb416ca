#pragma once

#include <span>
#include <string>

#include "platform/http.h"
#include "support/strings.h"

namespace pelundo {

/// A web address with numbered places for the values of its query.
///
///     web::fetch(Common::GetServerStateUrl.request(Common::serverId, Common::Ver))
///
/// Every value is escaped here and nowhere else. The result may hold a password or a code: never log it.
struct Endpoint {
  std::string pattern;

  template <class... Values>
  std::string url(const Values&... values) const {
    return formatText(pattern, percentEncode(toText(values))...);
  }
  template <class... Values>
  platform::HttpRequest request(const Values&... values) const;
};

/// A GET with the header that the web servers expect.
platform::HttpRequest webRequest(std::string url);

template <class... Values>
platform::HttpRequest Endpoint::request(const Values&... values) const {
  return webRequest(url(values...));
}

/// The web servers. Each endpoint's comment lists its values in the order in which they are given.
namespace Common {

inline constexpr char HttpHeader[] = "application/x-www-form-urlencoded;system:2019";
inline constexpr char serverPath[] = "pd_mg_rpg";

inline std::string URLHead;        ///< The base in use, ending in "/".
inline std::string DomainNameArr;  ///< The region's base and its backups, joined by "|".

inline Endpoint LoginUrl;            ///< sid, pwd, plat, v, appid, platcode, pid, inter
inline Endpoint RegisterAccountUrl;  ///< plat, sid, pwd, is_user, v
inline Endpoint RandomAccountUrl;
inline Endpoint BindAccountUrl;     ///< plat, sid, pwd, bind_sid
inline Endpoint GetPhoneCode;       ///< tel
inline Endpoint GetPhoneAccount;    ///< tel, code, plat
inline Endpoint GetEMailCodeUrl;    ///< aid, mail, inter
inline Endpoint CheckCodeUrl;       ///< mail, code, tel
inline Endpoint ChangePassword;     ///< mail, code, tel, new_pwd
inline Endpoint CheckIdUrl;         ///< my_only_open_id, user_code_name, user_code
inline Endpoint UserCodeTimeUrl;    ///< open_id
inline Endpoint GetServerStateUrl;  ///< service_id, v
inline Endpoint GetServerLanguageUrl;
inline Endpoint GetAppstoreIdUrl;     ///< appid, plat_code, chl
inline Endpoint GetProductListUrl;    ///< appid, plat
inline Endpoint GetHelpUrl;           ///< appid
inline Endpoint NoteUrl;              ///< aid, chl, inter
inline Endpoint CheckLeagueNickName;  ///< nickname
inline Endpoint GetProblemListUrl;    ///< server_id, user_id
inline Endpoint AddProblemUrl;        ///< server_id, user_id, name, title, message, plat
inline Endpoint AddAnswerUrl;         ///< id, server_id, user_id, name, message
inline Endpoint AddReportUrl;         ///< report_player_id, player_id, server_id, report_type, message
inline Endpoint AddProblemHttpUrl;    ///< The support page: lang, version, channel, plat
inline Endpoint ShareUrl;             ///< share_player_id. The web login replaces it.
inline std::string UploadResUrl;      ///< The folder of downloadable tables.

/// Builds the endpoints from URLHead.
void setHttp();

}  // namespace Common
}  // namespace pelundo
