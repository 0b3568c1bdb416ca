#pragma once

#include <cstdint>
#include <string_view>

#include "app/contract.h"
#include "support/handle.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

namespace WinName {
inline constexpr std::string_view AncientRelicEndWin = "AncientRelicEndWin";
inline constexpr std::string_view AncientRelicSysWin = "AncientRelicSysWin";
inline constexpr std::string_view BossCrossSysWin = "BossCrossSysWin";
inline constexpr std::string_view ChessWin = "ChessWin";
inline constexpr std::string_view RaidConfirmWin = "RaidConfirmWin";
inline constexpr std::string_view RaidEndWin = "RaidEndWin";
inline constexpr std::string_view RaidInvadeSkillWin = "RaidInvadeSkillWin";
inline constexpr std::string_view RaidRewardWin = "RaidRewardWin";
inline constexpr std::string_view RaidRoomWin = "RaidRoomWin";
inline constexpr std::string_view TeamChatWin = "TeamChatWin";
}  // namespace WinName

class MapItem;
class Node;
struct proto_battle_skill_info;
struct proto_fb_score_info;
struct proto_invade_user_info;
struct proto_map_info;
struct recv_ancient_show_info;
struct recv_get_room_push_list;

/// The HUD of a special area: AncientRelicSysWin and BossCrossSysWin.
struct IAreaHud : Contract {
  /// Centres the view on `myTeam`.
  virtual void gotoMyTeamLocation() = 0;

  bool isFirstLocation = true;  ///< The view has yet to be centred on the player's fleet.
  Handle<MapItem> myTeam;       ///< The player's fleet, which the map's loader sets.
};

struct IAncientRelicSysWin : IAreaHud {
  static constexpr auto window = WinName::AncientRelicSysWin;
  Handle<Node> atkBt;
};

struct IBossCrossSysWin : IAreaHud {
  static constexpr auto window = WinName::BossCrossSysWin;
  /// Gives the map's objects their `miniIcon`.
  virtual void addMiniIcon() = 0;

  Ref<proto_map_info> myBattleVo;  ///< The battle that the player's fleet is in.
  // From map units to the mini map's.
  float miniMapScaleX = 0;
  float miniMapScaleY = 0;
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

/// The battle receives this window's replies, and the next one's.
struct IRaidRewardWin : Contract {
  static constexpr auto window = WinName::RaidRewardWin;
  virtual void sendInvade() = 0;
  virtual void showRewardBox(const List<Ref<proto_invade_user_info>>& players,
                             const List<Ref<proto_fb_score_info>>& steps) = 0;
};

struct IRaidInvadeSkillWin : Contract {
  static constexpr auto window = WinName::RaidInvadeSkillWin;
  virtual void showBuyBuffBox(const List<Ref<proto_battle_skill_info>>& skills) = 0;
  virtual void setMp(int energy) = 0;

  int nowMp = 0;  ///< The player's energy, set before the window starts.
};

/// The chat of a team room. A window that shows one gives it a "chatBox" and, when it is made, places the panel there
/// with `placeWindow<ITeamChatWin>(*get(".../chatBox"))` (app/windows.h); the panel asks for the room's lines by
/// itself, and goes with that window. Null while the social feature is not registered.
struct ITeamChatWin : Contract {
  static constexpr auto window = WinName::TeamChatWin;
  virtual void initData() = 0;
};

struct IChessWin : Contract {
  static constexpr auto window = WinName::ChessWin;
  int64_t fbToolId = 0;
};

}  // namespace pelundo
