#pragma once

#include "app/contracts/shop.h"
#include "app/window.h"

namespace pelundo {

struct proto_vip_info;
struct recv_get_day_vip;
struct recv_get_vip_info;
struct recv_re_vip_goods;

/// The player's VIP level and exp, the daily VIP exp, and a page for each level: its perks, its free gift and the pack
/// that its players may buy once.
class VipWin final : public Window<VipWin> {
 public:
  void requestData(const ServerData& frame) override;
  /// Draws the page of this level.
  void showVipInfo(int vipLv);

  int nowVipLv = 0;
  int lookVipLv = 0;
  int maxLv = 0;

 private:
  void created() override;
  void started() override;

  void getVipInfo(const recv_get_vip_info& reply);
  void drawPage(int vipLv);
  void showPerks(const proto_vip_info& page, int vipLv);
  void showFreeGift(const proto_vip_info& page, int vipLv);
  void showPaidGift(const proto_vip_info& page, int vipLv);
  void pickGift();
  void pickGiftBack(const recv_re_vip_goods& reply);
  void buyGift();
  void pickVipExp();
  void loginGetVipExp(const recv_get_day_vip& reply);
  Ref<proto_vip_info> pageOf(int vipLv) const;

  List<Ref<proto_vip_info>> vipList;
  Ref<proto_vip_info> nowVipVo;
  bool isGetVipExp = false;
  /// The level whose free gift was asked for, which the player may have paged away from before the answer.
  int claimedVipLv = -1;
};

/// The VIP exp of the day, and of tomorrow.
class VipExpWin final : public Window<VipExpWin> {
 public:
  void initData(const recv_get_day_vip& reply);

 private:
  void created() override;
};

/// A new VIP level.
class VipUpgradeWin final : public Window<VipUpgradeWin>, public IVipUpgradeWin {
 public:
  void initData(int oldLv, int newLv) override;

 private:
  void created() override;
};

/// Where a level's exp starts: 0 below the first level.
int vipBase(int vipLv);

}  // namespace pelundo
