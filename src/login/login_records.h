#pragma once

#include <cstdint>
#include <string>

#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

/// One game server of the web login's list.
struct ServerVo {
  static constexpr int kRecommended = 0;
  static constexpr int kOpen = 1;
  static constexpr int kNotOpen = 4;
  /// The values of `civilization_lv`: in its language's list, or that language's featured server.
  static constexpr int kListed = 0;
  static constexpr int kFeatured = 1;

  std::string name;
  std::string ip;
  int service_id = 0;
  int service_port = 0;
  int state = 0;
  std::string v;  ///< The client versions that it accepts, joined by commas.
  std::string language;
  int civilization_lv = 0;
  int begin_time = 0;
  int now_time = 0;
};

/// One of the account's roles.
struct RoleVo {
  std::int64_t player_id = 0;
  std::string name;
  int init_serverid = 0;  ///< Where it was made.
  int server_id = 0;      ///< Where it plays now.
  std::string head_pic;
  int lv = 0;
};

struct LoginNoticeVo {
  int id = 0;
  std::string title;
  std::string info;
  int begintime = 0;
};

/// The reply to the web login.
struct LoginVo {
  static constexpr int kAccepted = 1;
  static constexpr int kClientTooOld = 10;
  static constexpr int kRefusedWithInfo = 11;
  /// The values of `is_user` that the client tells apart.
  static constexpr int kVisitor = 0;
  static constexpr int kNamedAccount = 2;

  /// Numbers may come as texts, and one that is no number reads as 0. Throws when `body` is no JSON object or null.
  static LoginVo parse(const std::string& body);

  int code = 0;
  std::string info;
  std::string open_id;
  std::string my_only_open_id;
  int is_user = 0;
  int plat = 0;
  std::string tel;
  std::string mail_str;
  int is_limit_acc = 0;  ///< 0 when the real-name rules apply.
  int user_age = 0;
  int online_time = 0;
  std::string user_code_pi;
  std::string share_url;
  std::string share_url_info;
  int is_update = 0;
  int service_id = 0;  ///< The server played last.
  std::string jump_ip;
  int jump_port = 0;
  std::string code_name;  ///< A desktop build's region letter.
  List<Ref<ServerVo>> service_list;
  List<Ref<RoleVo>> user_list;
  List<Ref<LoginNoticeVo>> notice_list;
};

/// Makes this the server that the client enters.
void useServer(const ServerVo& server);

}  // namespace pelundo
