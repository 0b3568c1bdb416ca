#pragma once

#include "app/contracts/shop.h"
#include "app/window.h"
#include "engine/task.h"

namespace pelundo {

struct proto_pay_info;
struct recv_get_frist_pay_goods_list;
struct recv_get_gift_list;
struct recv_get_pay_game_gift_list;
struct recv_get_pay_list;
class Grid;
class ItemPromotionWinPromotionBox1_0;
class ScrollView;

/// The shop of real-money offers: ship packs, captain packs, limited packs with a countdown, and gems. Every buy button
/// starts a purchase, and the list comes back to where it was once the purchase has been made.
class PromotionWin final : public Window<PromotionWin>, public IPromotionWin {
 public:
  /// Which packs of a list are shown.
  enum RigHeroType { AllPacks = 0, ShipPacks = 1, HeroPacks = 2 };

  void requestData(const ServerData& frame) override;
  void refreshData() override;
  void recordMoveY() override;
  /// Plays the fly-by of the ship of a pack row.
  void showVideoBox(int rigSortId);

  /// Seconds until the limited list changes; the limited rows show it.
  int refreshTimeNum = 0;
  int rigHeroType = ShipPacks;

 private:
  void created() override;
  void started() override;

  void clickChooseType(std::string_view tab);
  void getPayList(const recv_get_pay_list& reply);
  void getGiftList(const recv_get_gift_list& reply);
  void getFirstPay(const recv_get_frist_pay_goods_list& reply);
  void getLimitedList(const recv_get_pay_game_gift_list& reply);
  void showPackArea();
  /// Replaces the pack rows by those of `entries`, one a frame.
  void buildRows(List<Ref<proto_pay_info>> entries);
  Task loadRows(List<Ref<proto_pay_info>> entries);
  void setTabsEnabled(bool isEnabled);
  void getReward();
  void onUpdate() override;

  Handle<Grid> giftList;
  Handle<Grid> payList;
  Handle<ScrollView> giftGridBox;
  Handle<ItemPromotionWinPromotionBox1_0> firstPayItem;
  float moveY = 0;
  std::string_view chosenTab;
};

}  // namespace pelundo
