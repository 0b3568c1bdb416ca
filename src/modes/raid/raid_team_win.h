#pragma once

#include "app/view.h"
#include "app/window.h"

namespace pelundo {

struct proto_index_fb_info;
struct proto_index_fb_type_info;
struct proto_room_info;
struct proto_set_team_info;
struct proto_shop_info;
struct recv_get_team_hall_info;
struct recv_get_room_list;
struct recv_ref_room_list;
struct recv_get_room_shop_list;
struct recv_buy_room_shop;
class RaidTeamWin;

/// A kind of team raid and its hours. It checks every second whether it is open.
class ItemRaidTeamWinRaidTypeList final : public View {
 public:
  void initData(Ref<proto_index_fb_type_info> kind, RaidTeamWin* hall);
  void choose(bool isChosen) { setOn("", isChosen); }
  std::string info() const;

  Ref<proto_index_fb_type_info> dataVo;
  bool isOpen = false;

 private:
  void checkOpen(bool isFirst);
};

/// A room that another player holds; a tap joins it.
class ItemRaidTeamWinRoomList final : public View {
 public:
  void initData(Ref<proto_room_info> room, RaidTeamWin* hall);
  void refresh(Ref<proto_room_info> room);

  Ref<proto_room_info> dataVo;
};

/// Goods of the raid shop, paid in raid money.
class ItemRaidTeamWinShopList final : public View {
 public:
  void initData(Ref<proto_shop_info> offer);
  void refresh();

  Ref<proto_shop_info> dataVo;
};

/// The hall of team raids: the kinds, the rooms of the chosen kind, opening a room, the raid shop and the player's
/// invitation settings. Entering a room closes it.
class RaidTeamWin final : public Window<RaidTeamWin> {
 public:
  RaidTeamWin() { isCreatedAtMapSizeOne = true; }

  void requestData(const ServerData& frame) override;
  void refreshData() override;

  void chooseKind(ItemRaidTeamWinRaidTypeList& row, bool withSound);
  /// Joins with code 0, after asking when no reward attempt is left.
  void joinRoom(const proto_room_info& room);
  bool isFirstGame = false;

 private:
  void started() override;
  void showHall(const recv_get_team_hall_info& reply);
  void tickReward();
  void showRooms(const recv_get_room_list& reply);
  void mergeRooms(const recv_ref_room_list& push);
  void showRoomsOrInfo();
  void openCreateBox();
  void showLevels(const List<Ref<proto_index_fb_info>>& levels);
  void stepLevel(int step);
  void showLevel();
  void createRoom();
  void enterRoom(int result, std::int64_t roomId);
  void openPushBox();
  void savePushBox();
  void readSwitches();
  void openShop(bool withSound);
  void showShop(const recv_get_room_shop_list& reply);
  void tickShop();
  void bought(const recv_buy_room_shop& reply);
  /// Asks first when no reward attempt is left.
  void unlessNoReward(std::function<void()> then);

  Handle<ItemRaidTeamWinRaidTypeList> nowTypeItem;
  List<Ref<proto_index_fb_info>> raidHardVos;
  /// The place of each of them in the server's list, which names its difficulty.
  List<int> hardPlaces;
  Ref<proto_index_fb_info> raidVo;
  int raidHard = 0;
  Ref<proto_set_team_info> pushSetVo;
  List<Handle<ItemRaidTeamWinRoomList>> roomItemVos;
  int timesNum = 0;
  int rewardTimeNum = 0;
  int shopTimeNum = 0;
};

}  // namespace pelundo
