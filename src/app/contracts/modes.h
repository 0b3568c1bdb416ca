#pragma once

#include <cstdint>

#include "app/contract.h"
#include "support/ref.h"

namespace pelundo {

struct recv_ancient_show_info;
struct recv_get_room_push_list;

/// The HUD of a special area: AncientRelicSysWin and BossCrossSysWin.
struct IAreaHud : Contract {
  bool isFirstLocation = true;  ///< The view has yet to be centred on the player's fleet.
};

struct IAncientRelicEndWin : Contract {
  static constexpr auto window = WinName::AncientRelicEndWin;
  Ref<recv_ancient_show_info> recvDataVo;  ///< The report, set before the window starts.
};

struct IRaidRoomWin : Contract {
  static constexpr auto window = WinName::RaidRoomWin;
  int64_t roomId = 0;
};

struct IRaidEndWin : Contract {
  static constexpr auto window = WinName::RaidEndWin;
  int64_t roomId = 0;
};

struct IRaidConfirmWin : Contract {
  static constexpr auto window = WinName::RaidConfirmWin;
  virtual void initData(Ref<recv_get_room_push_list> rooms) = 0;
};

struct IChessWin : Contract {
  static constexpr auto window = WinName::ChessWin;
  int64_t fbToolId = 0;
};

}  // namespace pelundo
