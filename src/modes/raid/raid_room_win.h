#pragma once

#include "app/contracts/modes.h"
#include "app/view.h"
#include "app/window.h"

namespace pelundo {

struct proto_index_fb_info;
struct proto_room_user_info;
struct proto_user_convey_info;
struct recv_get_room_info_list;
struct recv_ref_room_user_info;
struct recv_get_room_please_user_list;
struct recv_set_room_pwd;
struct recv_room_open_battle;
class RaidRoomWin;

/// A friend or guild member who may be invited into the room.
class ItemRaidRoomWinInviteList final : public View {
 public:
  void initData(Ref<proto_user_convey_info> player, RaidRoomWin* room);
};

/// A team raid's room: the host and up to four members with their fleets. Members get ready; the host locks the room,
/// asks for a raid score, invites, calls for members, kicks and starts.
class RaidRoomWin final : public Window<RaidRoomWin>, public IRaidRoomWin {
 public:
  RaidRoomWin() { isCreatedAtMapSizeOne = true; }

  static constexpr int kFirstMemberSeat = 2;
  static constexpr int kLastSeat = 5;
  static constexpr int kCallCoolSeconds = 180;
  static constexpr int kScoreStep = 10;
  static constexpr int kMostScore = 50;

  void requestData(const ServerData& frame) override;
  void invite(std::int64_t userId);

  Ref<proto_index_fb_info> raidVo;
  int pwd = 0;
  int needScore = 0;
  /// The code that locks this room. Invitations carry it, so that invited players get in.
  int lockCode = 0;

 private:
  void created() override;
  void started() override;
  void clickCloseWin() override;

  void showRoom(const recv_get_room_info_list& reply);
  void mergeMembers(const recv_ref_room_user_info& push);
  void showHost(const Ref<proto_room_user_info>& host);
  void showMember(const Ref<proto_room_user_info>& member);
  void refreshButtons();
  void setReady(bool isReady);
  void showOwnFleet();
  void showFleet(const Ref<proto_room_user_info>& user);
  void editFleet();
  void lookAtSeat(std::string_view seat);
  void toggleLock();
  void showLock();
  void changeScore(int step);
  void lockReply(const recv_set_room_pwd& reply);
  void start();
  void startReply(const recv_room_open_battle& reply);
  void openInvite();
  void showInviteTab(bool isGuild, bool withSound);
  void showInvitable(const recv_get_room_please_user_list& reply);
  void callForMembers();
  void runCallCountdown();
  void tickCall();
  void showCallWait();
  void askExit();

  Ref<proto_room_user_info> myInfoVo;
  /// Who sits where: index 0 is the host's seat, then seats 2 to 5.
  std::array<Ref<proto_room_user_info>, kLastSeat> seats{};
  bool isHost = false;
  int pushCoolTimeNum = 0;
  bool isFirst = true;
};

}  // namespace pelundo
