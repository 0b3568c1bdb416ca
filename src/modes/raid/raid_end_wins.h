#pragma once

#include "app/contracts/modes.h"
#include "app/view.h"
#include "app/window.h"

namespace pelundo {

struct proto_chat_room_info;
struct proto_fb_score_info;
struct proto_mystery_user_info;
struct recv_get_index_fb_over_info;

/// A room whose host calls for members. Joining it closes the list.
class ItemRaidConfirmWinTeamList final : public View {
 public:
  void initData(Ref<proto_chat_room_info> room);
};

/// The rooms that other players call members to, as the HUD's notice found them.
class RaidConfirmWin final : public Window<RaidConfirmWin>, public IRaidConfirmWin {
 public:
  RaidConfirmWin() { isCreatedAtMapSizeOne = true; }

  void initData(Ref<recv_get_room_push_list> rooms) override;
};

/// The end of a team raid: won or lost, the group's score against the goals, the time, and each player's part.
/// Closing it also leaves the raid's battle or board.
class RaidEndWin final : public Window<RaidEndWin>, public IRaidEndWin {
 public:
  static constexpr int kGoals = 3;
  static constexpr int kPlayerBoxes = 5;

  void requestData(const ServerData& frame) override;
  void showReport(const recv_get_index_fb_over_info& report);
  void showGoals(const List<Ref<proto_fb_score_info>>& goals, int score);
  void showPlayers(const List<Ref<proto_mystery_user_info>>& players, int score);

 private:
  void started() override;
  void closing() override;
};

}  // namespace pelundo
