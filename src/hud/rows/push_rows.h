#pragma once

#include "app/view.h"
#include "support/ref.h"

namespace pelundo {

struct recv_battle_open;
struct recv_room_please;

/// The latest invitation into a raid room.
class ItemSysWinPushRaidInvite final : public View {
 public:
  void initData(Ref<recv_room_please> invitation) { dataVo = std::move(invitation); }

 private:
  void onCreate() override;
  void confirmJoinRaidRoom();

  Ref<recv_room_please> dataVo;
};

/// Says that teams are looking for members, and keeps asking whether they still are.
class ItemSysWinPushRaidTeamInvite final : public View {
  void onCreate() override;
  void sendGetRoomList();
};

/// The latest attack on the player. It goes by itself after some seconds.
class ItemSysWinPushBattleWarning final : public View {
 public:
  void initData(Ref<recv_battle_open> warning);

 private:
  void onCreate() override;
  void confirmOpenBattleWarning();

  Ref<recv_battle_open> dataVo;
};

}  // namespace pelundo
