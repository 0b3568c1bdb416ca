#pragma once

#include "app/contracts/modes.h"
#include "app/contracts/shared.h"
#include "app/window.h"

namespace pelundo {

struct proto_active_remind_type_info;
struct proto_boss_member_info;
struct recv_ask_for_help;
struct recv_get_boss_area_info;
struct recv_get_boss_guild_info;
struct recv_ref_boss_guild_info;
class BossCrossSysWin;

/// A member of the player's guild in the boss area: where he is, and whether he calls for help.
class ItemBossCrossSysWinMemberList final : public View {
 public:
  void initData(Ref<proto_boss_member_info> member, BossCrossSysWin* hud);

  Ref<proto_boss_member_info> dataVo;
  bool _isFreeTransfer = false;

 private:
  BossCrossSysWin* hud = nullptr;
};

/// The HUD of the boss areas: the event's clock, a mini-map with the view, the gates and the guild's fleets, arrows to
/// the player's fleet and boss, the area's boss counters, and the beacon box in which guild members call for help and
/// move to one another.
class BossCrossSysWin final : public Window<BossCrossSysWin>, public IBossCrossSysWin, public IChatLine {
 public:
  static constexpr float kNearDistance = 3.5F;

  void requestData(const ServerData& frame) override;
  /// Takes the area's objects: the gates, the player's bosses, the guild's fleets.
  void refreshData() override;
  void addMiniIcon() override;
  void gotoMyTeamLocation() override { gotoMyTeamLocation(true); }
  void gotoMyTeamLocation(bool withEffect);
  void hideBeaconBox();
  /// The last line of the chat, its players' words already escaped.
  void showChatLine(const std::string& text) override;

  List<Ref<proto_map_info>> myBossVos;
  Ref<proto_active_remind_type_info> activeVo;
  List<Handle<ItemBossCrossSysWinMemberList>> memberItemList;
  int nowLookMapX = 0;
  int nowLookMapY = 0;
  float nowMyTeamX = 0;
  float nowMyTeamY = 0;
  int _needMoney = 0;
  int _needTimeNum = 0;
  bool _isDragMiniMap = false;

 private:
  void started() override;
  void closing() override;
  void onUpdate() override;

  /// Mini-map pixels per map unit, in the area shown.
  void measureMiniMap();
  Vec2 gatePlace(const proto_map_info& gate) const;
  void myTeamNowDis();
  void myBossNowDis();
  void followMiniMap();
  void gotoMyBossLocation();
  void goBattle();
  void bindBeaconBox();
  void showBeaconBox();
  void refreshMembers(const recv_ref_boss_guild_info& push);
  void getSupportInfo(const recv_get_boss_guild_info& reply);
  void askHelpBack(const recv_ask_for_help& reply);
  void getKillInfo(const recv_get_boss_area_info& reply);
  /// Shows the cool-down of transfers, and starts its clock while one runs.
  void showCoolDown();
  void tickCoolDown();
  /// Transfers are free once the cool-down is over; every row follows.
  void refillMembers();
  void confirmCoolHelp();
  void tickEvent();
};

}  // namespace pelundo
