#pragma once

#include <string_view>

#include "app/contract.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

namespace WinName {
inline constexpr std::string_view MemberBoxWin = "MemberBoxWin";
}  // namespace WinName

struct proto_guild_atk_info;
struct proto_user_ask_info;

struct IMemberBoxWin : Contract {
  static constexpr auto window = WinName::MemberBoxWin;
  virtual void initData(const List<Ref<proto_guild_atk_info>>& guilds) = 0;
  virtual void initData(const List<Ref<proto_user_ask_info>>& players) = 0;
};

}  // namespace pelundo
