#pragma once

#include "app/contracts/shop.h"
#include "app/goods.h"
#include "app/view.h"
#include "app/window.h"
#include "engine/task.h"

namespace pelundo {

struct proto_task_info;
struct proto_war_order_goods_info;
struct proto_war_order_info;
struct proto_war_order_task_info;
struct recv_get_buy_war_order_list;
struct recv_get_war_order_base_info;
struct recv_get_war_order_list;
struct recv_receive_war_order_goods;
struct recv_ref_war_order_exp;
class ScrollView;

/// Tells that the list of passes to choose from shows every pass's backdrop at once, so that their textures are made
/// ahead of its first showing.
void expectPassBackdrops();

/// The ship of the elite reward of level 100; none when that reward holds no ship.
Ref<proto_goods_info> topRewardShip(const recv_get_war_order_base_info& pass);

/// One level of the pass: its free reward, up to two elite rewards, and their claim buttons.
class ItemBattlePassWinRewardList final : public View {
 public:
  void initData(Ref<proto_war_order_goods_info> entry);

  Ref<proto_war_order_goods_info> dataVo;
  int nowLv = 0;
  int battlePassId = 0;

 private:
  void onCreate() override;
  void getReward();
  void getRewardHonor();
};

/// A pass that the player may open, with the ship it leads to.
class ItemBattlePassWinChoosePassList final : public View {
 public:
  void initData(Ref<proto_war_order_info> offer);

  Ref<proto_war_order_info> dataVo;
  Ref<Goods> rigGoodsVo;
  bool isOpen = false;

 private:
  void onCreate() override;
  void openPass();
};

/// A week of the pass's tasks, which opens some time into the season.
class ItemBattlePassWinTaskTypeList final : public View {
 public:
  void initData(Ref<proto_war_order_task_info> group);
  void choose(bool isChosen);

  Ref<proto_war_order_task_info> dataVo;
  bool isOpen = false;
  int lastTime = 0;

 private:
  void onCreate() override;
  void drawLabel();
  void timer();
  void clickChooseItem();
};

/// One weekly task: its progress, its reward, the way to it and its claim.
class ItemBattlePassWinTaskList final : public View {
 public:
  void initData(Ref<proto_task_info> task);

  Ref<proto_task_info> dataVo;

 private:
  void onCreate() override;
  void gotoTask();
  void getReward();
};

/// A season of up to 100 levels, each with a free reward and one of the elite track that a purchase unlocks. The
/// player climbs with pass exp from the weekly tasks, from levels bought with gems, and from the server. Its boxes: the
/// choice of a pass, the level track, the weekly tasks, the two offers and the fly-by.
class BattlePassWin final : public Window<BattlePassWin>, public IBattlePassWin {
 public:
  void requestData(const ServerData& frame) override;
  void sendRefreshBattlePassInfo() override;
  /// Adds pass exp here and now, and draws the levels, bars, buttons and red points again; 0 only draws.
  void refreshData(int changeNum);
  void refreshData() override;

  // The weekly tasks.
  void showTaskBox();
  void showTaskList(ItemBattlePassWinTaskTypeList& row);
  void playTaskMovie(int count, Vec2 worldPosition);
  /// The week of the season now: 0 at its opening second, 1 for the first 604800 seconds after it.
  int seasonWeek() const;

  void showVideoBox(const Goods& ship);
  void showbuyPassBox();

  Ref<recv_get_war_order_base_info> nowPassVo;
  List<Handle<ItemBattlePassWinRewardList>> allRewardItemVos;
  Handle<ItemBattlePassWinRewardList> lastRewardList;
  Ref<Goods> rigGoodsVo;
  Handle<ItemBattlePassWinTaskTypeList> nowTaskTypeItem;

 private:
  void created() override;
  void started() override;
  void onUpdate() override;

  void getBattlePassList(const recv_get_war_order_list& reply);
  void getBattlePassInfo(const recv_get_war_order_base_info& reply);
  Task loadRewardList();
  void showShipBox();
  void offerPassOnceADay();
  void getRewardBack(const recv_receive_war_order_goods& reply);
  void refreshExp(const recv_ref_war_order_exp& reply);
  void addExp(int changeNum);
  void drawExp();
  void redrawLevels();
  void refreshRedPoints();
  void refreshTaskRedPoints();
  void sendGetAllReward();
  void showRewardBox();
  void timer();
  void showMilestone();

  // The offers.
  void getBuyBattlePassInfo(const recv_get_buy_war_order_list& reply);
  void showBuyLvBox();
  void sendBuyLv(int shopId, int price);
  bool isAnOfferOpen() const;

  Task movieTimer(int count, Vec2 worldPosition);
  void reloadTaskBox();
  /// A light adds its exp only to the pass it flew for: a reload has the server's figures, which count it or not.
  void resFlyEnd(Node& light, const Ref<recv_get_war_order_base_info>& pass);

  Handle<ScrollView> rewardListView;
  int scrollTarget = 0;
  int milestoneLv = -1;
};

}  // namespace pelundo
