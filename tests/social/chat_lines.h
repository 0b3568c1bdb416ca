#pragma once

// Chat lines as the server sends them, and two players who write them.

#include <string>

#include "protocol/proto_chat_info.h"
#include "protocol/proto_chat_user_info.h"
#include "protocol/proto_short_user_info.h"
#include "protocol/proto_short_user_name.h"
#include "support/strings.h"

namespace pelundo {

inline constexpr std::int64_t kVega = 100102;
inline constexpr std::int64_t kOren = 100103;

inline Ref<proto_chat_user_info> sender(std::int64_t userId, const std::string& name) {
  auto user = makeRef(proto_chat_user_info{.vip_lv = 2});
  user->short_user_info = makeRef(proto_short_user_info{
      .user_pic = "10003",
      .user_id = userId,
      .short_user_name = makeRef(proto_short_user_name{
          .is_no_key = true, .stored_user_name = name, .stored_user_nickname = name, .server_language = "en"})});
  return user;
}

/// A line of chat sort `sort` from player `userId`, who is named "Player" and the id.
inline Ref<proto_chat_info> line(int sort, std::int64_t userId, const std::string& content, int time = 1000) {
  auto message = makeRef(proto_chat_info{.time = time, .content = content, .chat_sort = sort, .user_id = userId});
  message->user_info = sender(userId, concat("Player ", userId));
  return message;
}

}  // namespace pelundo
