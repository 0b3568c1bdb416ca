#pragma once

#include "app/window.h"
#include "protocol/118_recruitment.h"

namespace pelundo {

/// One offer of the recruitment board: a captain for credits, perhaps with a gift, perhaps for a while only.
class ItemEmployHero final : public View {
 public:
  void initData(Ref<proto_hero_info> record, Ref<proto_goods_info> gift);
  void showNone();
  void refreshGamemoneyColor();

  std::int64_t _id = 0;
  int _rank = 0;
  int _gameMoney = 0;
  Ref<proto_hero_info> dataVo;
  Ref<proto_goods_info> goodsVo;

 private:
  void timer();
  void rewardGift();
};

/// The recruitment board, with its refreshes and the famous captain who has heard of the player.
class EmployHeroWin final : public Window<EmployHeroWin> {
 public:
  void requestData(const ServerData& frame) override;
  void refreshData() override;

  /// A gift taken from an offer is shown as received; none of it is asked of the server.
  void takeGift(const Ref<proto_goods_info>& gift);
  void employHero(ItemEmployHero& card);

 private:
  void created() override;
  void started() override;
  void closing() override;

  void getHeroInfo(const recv_hero_root_list& reply);
  void employHeroReturn(const recv_recruit_hero& reply);
  void refreshTimer();
  void showRefreshButtons();
  void refreshHero();
  void sendRefreshHero();
  void doRefrsh();
  void openGeneralWin();
  void openBuildLvBox();
  void showGiftsAsReceived();
  ItemEmployHero& cardAt(int posi);

  int refreshTimeNum = 0;
  int refreshNeedMoney = 0;
  int nowHeroNum = 0;
  int maxHeroNum = 0;
  bool isRefreshing = false;
  Handle<ItemEmployHero> nowHeroItem;
  List<Ref<proto_goods_info>> giftGoodsVos;
  List<Handle<ItemEmployHero>> cards;
};

}  // namespace pelundo
