#pragma once

#include <string>
#include <string_view>

#include "app/contract.h"
#include "app/names/guild.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

namespace WinName {
inline constexpr std::string_view MemberBoxWin = "MemberBoxWin";
}  // namespace WinName

struct proto_guild_atk_info;
struct proto_user_ask_info;
struct recv_chat_translate;

struct IMemberBoxWin : Contract {
  static constexpr auto window = WinName::MemberBoxWin;
  virtual void initData(const List<Ref<proto_guild_atk_info>>& guilds) = 0;
  virtual void initData(const List<Ref<proto_user_ask_info>>& players) = 0;
  /// The holder of a fortress position, as the first row.
  virtual void initNpcData(int iconId, const std::string& leagueName, int rigNum, int power) = 0;
};

/// The guild window, which translates its notice and its discussion as the chat does.
struct ILeagueWin : Contract {
  static constexpr auto window = WinName::LeagueWin;
  virtual void transBack(const recv_chat_translate& reply) = 0;
};

}  // namespace pelundo
