/*
 * Turns the JSON text of the web login's reply into plain records, and copies a chosen server into
 * the client's shared state. `LoginVo::parse` wraps the parsed value in a `Members` reader, which
 * looks each field up by key and falls back to an empty text, 0 or an empty list. The three lists
 * go through the same reader, one per entry, with a read function for each kind of record.
 * `useServer` stands apart from parsing: it takes one of the resulting servers and writes its
 * details to `Common`.
 */
#include "login/login_records.h"

#include <nlohmann/json.hpp>

#include "app/json_text.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "net/net.h"
#include "support/fault.h"
#include "support/numbers.h"

namespace pelundo {
namespace {

/// Reads the members of one JSON object, giving defaults for those that are missing or null.
class Members {
 public:
  // Null passes and reads as an object without members, so all its fields get defaults. The reader
  // keeps only a reference, so the JSON value must outlive it.
  explicit Members(const nlohmann::json& object) : object_(object) {
    if (!object.is_object() && !object.is_null()) fail("a record of the login reply is no object");
  }

  std::string text(const char* key) const { return has(key) ? jsonText(object_, key) : std::string(); }

  // Goes through the text form, so 7 and "7" both give 7; a missing key gives an empty text and
  // ends as 0.
  template <class Number = int>
  Number number(const char* key) const {
    return tryParse<Number>(text(key)).value_or(0);
  }

  // A null entry still adds a record, made of defaults, while an entry such as a bare number makes
  // the whole parse throw.
  template <class Record>
  List<Ref<Record>> list(const char* key, Record (*read)(const Members&)) const {
    List<Ref<Record>> records;
    if (!has(key)) return records;
    for (const nlohmann::json& entry : object_[key]) records.push_back(makeRef(read(Members(entry))));
    return records;
  }

 private:
  // The presence test must come first: `operator[]` on a const JSON object is undefined for a key
  // that is not there.
  bool has(const char* key) const { return object_.contains(key) && !object_[key].is_null(); }

  const nlohmann::json& object_;
};

ServerVo readServer(const Members& in) {
  return {.name = in.text("name"),
          .ip = in.text("ip"),
          .service_id = in.number("service_id"),
          .service_port = in.number("service_port"),
          .state = in.number("state"),
          .v = in.text("v"),
          .language = in.text("language"),
          .civilization_lv = in.number("civilization_lv"),
          .begin_time = in.number("begin_time"),
          .now_time = in.number("now_time")};
}

RoleVo readRole(const Members& in) {
  // Player ids are read in 64 bits; the default `int` would not hold the larger ones.
  return {.player_id = in.number<std::int64_t>("player_id"),
          .name = in.text("name"),
          .init_serverid = in.number("init_serverid"),
          .server_id = in.number("server_id"),
          .head_pic = in.text("head_pic"),
          .lv = in.number("lv")};
}

LoginNoticeVo readNotice(const Members& in) {
  return {
      .id = in.number("id"), .title = in.text("title"), .info = in.text("info"), .begintime = in.number("begintime")};
}

}  // namespace

LoginVo LoginVo::parse(const std::string& body) {
  // Without the parser's own message, which would quote the reply and so perhaps a token.
  const auto json = nlohmann::json::parse(body, nullptr, false);
  // With exceptions off, malformed text yields a discarded value, which is neither object nor
  // null, so this constructor is what rejects it.
  const Members in(json);
  return {.code = in.number("code"),
          .info = in.text("info"),
          .open_id = in.text("open_id"),
          .my_only_open_id = in.text("my_only_open_id"),
          .is_user = in.number("is_user"),
          .plat = in.number("plat"),
          .tel = in.text("tel"),
          .mail_str = in.text("mail_str"),
          .is_limit_acc = in.number("is_limit_acc"),
          .user_age = in.number<std::int16_t>("user_age"),
          .online_time = in.number("online_time"),
          .user_code_pi = in.text("user_code_pi"),
          .share_url = in.text("share_url"),
          .share_url_info = in.text("share_url_info"),
          .is_update = in.number("is_update"),
          .service_id = in.number("service_id"),
          .jump_ip = in.text("jump_ip"),
          .jump_port = in.number("jump_port"),
          .code_name = in.text("code_name"),
          .service_list = in.list("service_list", readServer),
          .user_list = in.list("user_list", readRole),
          .notice_list = in.list("notice_list", readNotice)};
}

void useServer(const ServerVo& server) {
  Common::serverId = server.service_id;
  Common::serverName = server.name;
  Common::serverIp = server.ip;
  Common::serverPort = server.service_port;
  Common::serverVerStr = server.v;
  Common::serverState = server.state;
  Common::serverLanguage = server.language;
  Common::civilizationLv = server.civilization_lv;
}

}  // namespace pelundo
