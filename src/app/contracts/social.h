#pragma once

#include <string_view>

#include "app/contract.h"
#include "support/ref.h"

namespace pelundo {

namespace WinName {
inline constexpr std::string_view ApplyFriendWin = "ApplyFriendWin";
inline constexpr std::string_view BattleReportWin = "BattleReportWin";
inline constexpr std::string_view UnderAttackWin = "UnderAttackWin";
inline constexpr std::string_view UserInfoWin = "UserInfoWin";
}  // namespace WinName

struct ItemData;
struct proto_map_info;
struct recv_get_user_atk_info;

struct IApplyFriendWin : Contract {
  static constexpr auto window = WinName::ApplyFriendWin;
  /// `asker` goes with its row at the end of the frame: copy what is needed.
  virtual void initData(const ItemData& asker) = 0;
};

/// The attacks on the base that the player has not yet been told of.
struct IUnderAttackWin : Contract {
  static constexpr auto window = WinName::UnderAttackWin;
  virtual void initData(Ref<recv_get_user_atk_info> attacks) = 0;
};

struct IBattleReportWin : Contract {
  static constexpr auto window = WinName::BattleReportWin;

  // The opener sets these before the window starts.
  std::int64_t battleId = 0;
  bool isIndex = false;
};

struct IUserInfoWin : Contract {
  static constexpr auto window = WinName::UserInfoWin;
  /// Takes a newer record of the city that it shows.
  virtual void refreshData(Ref<proto_map_info> city) = 0;

  Ref<proto_map_info> dataVo;
};

}  // namespace pelundo
