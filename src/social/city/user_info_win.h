#pragma once

#include "app/contracts/social.h"
#include "app/window.h"
#include "protocol/records.h"

namespace pelundo {

struct proto_rig_info;
struct recv_map_ui_probe;
struct recv_map_ui_probe_map_info;

/// One ship of the city's first defending fleet, as the scouts have seen it.
class ItemUserInfoWinRigList final : public View {
 public:
  void initData(Ref<proto_rig_info> ship, int spyLv);
};

/// A commander's city on the map: owner, guild, wanted points and shield, and what the player's scouts have found out
/// of its power, stores, station and ships. From here the player scouts it, attacks it, or, for his own, sees who is
/// wanted.
class UserInfoWin final : public Window<UserInfoWin>, public IUserInfoWin {
 public:
  using BaseUI::refreshData;
  void refreshData(Ref<proto_map_info> city) override;
  void requestData(const ServerData& frame) override;

  /// What the scouts know: 0 to 3, and 99 for the player's own city.
  int spyLv = 0;

 private:
  void created() override;
  void started() override;

  bool isOwnCity() const;
  int shieldSeconds() const;
  void initData();

  void getUserInfo(const recv_map_ui_probe_map_info& report);
  void showSpyLevel();
  void showResources(const recv_map_ui_probe_map_info& report);
  void showStation(const recv_map_ui_probe_map_info& report);
  void showShips(const recv_map_ui_probe_map_info& report);
  void showShield();

  void sendCheckAttack();
  /// The rule of some areas that commanders whose names begin alike leave each other alone.
  bool isSparedByName() const;
  void sendDetect();
  void useDetect(const recv_map_ui_probe& reply);
  void sendProbe(bool isMoney);

  void spyTimer();
  void shieldTimer();

  Handle<Node> cityShield;
  int spyTime = 0;
};

}  // namespace pelundo
