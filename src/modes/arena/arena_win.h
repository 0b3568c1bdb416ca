#pragma once

#include "app/goods.h"
#include "app/window.h"

namespace pelundo {

struct proto_arena_log_info;
struct proto_arena_rank_info;
struct proto_arena_service_info;
struct proto_arena_service_rank_goods_info;
struct proto_hero_info;
struct proto_shop_info;
struct proto_user_arena_service;
struct recv_arena_server_star_match_push;
struct recv_buy_arena_server_num;
struct recv_buy_arena_server_shop;
struct recv_get_arena_server_shop_list;
struct recv_get_arena_service_list;
struct recv_get_arena_service_rank;
struct recv_get_my_arena_log_list;
struct recv_get_my_arena_service_info;
class ArenaWin;

/// A ranked player of a division.
class ItemArenaWinArenaRankList final : public View {
 public:
  void initData(Ref<proto_arena_rank_info> player);

 private:
  void onCreate() override;
};

/// The rewards of a band of ranks.
class ItemArenaWinRankGoodsList final : public View {
 public:
  void initData(Ref<proto_arena_service_rank_goods_info> band);
};

/// One fight of the player's, with its replay and sharing.
class ItemArenaWinLogList final : public View {
 public:
  void initData(Ref<proto_arena_log_info> fight, ArenaWin* arena);
  void lookBattle();
  void shareBattle();

  Ref<proto_arena_log_info> dataVo;

 private:
  ArenaWin* arena = nullptr;
};

/// An offer of the arena shop, paid in arena money.
class ItemArenaWinShopList final : public View {
 public:
  void initData(Ref<proto_shop_info> offer);
  void buyItem();

  Ref<proto_shop_info> dataVo;
  Ref<Goods> goodsVo;
};

/// The cross-server arena: a champions ladder, matched after a short countdown, and an honor ladder, open only during
/// its event and matched by a search of up to a minute. Each has four divisions, a rank list, a battle log and the
/// arena shop.
class ArenaWin final : public Window<ArenaWin> {
 public:
  static constexpr int kDivisions = 4;
  static constexpr int kLineUp = 5;
  static constexpr int kCountdown = 3;
  static constexpr float kSearchSeconds = 60;
  static constexpr float kSearchTick = 0.02F;

  void requestData(const ServerData& frame) override;
  /// Shows the arena money, and what it can buy.
  void refreshData() override;
  void showDefRigList(const List<Ref<proto_hero_info>>& lineUp, bool isShowBox);

  List<Ref<proto_arena_service_info>> arenaHardVos;
  List<Ref<proto_arena_service_rank_goods_info>> rewardVos;
  Ref<proto_arena_service_info> nowChampionsHardVo;
  Ref<proto_arena_service_info> nowHonorHardVo;
  Ref<recv_get_my_arena_service_info> arenaVo;
  List<Ref<proto_hero_info>> arenaMyHeroList;
  List<Ref<proto_hero_info>> honorMyHeroList;
  int _nowFightTime = 0;
  int _maxFightTime = 0;
  int _beginTimeNum = 0;
  int _overTimeNum = 0;
  int _arenaMatchTimeNum = 0;
  float _honorMatchTimeNum = 0;
  int _shopTimeNum = 0;
  std::int64_t _readyShareBattleId = 0;

 private:
  void created() override;
  void started() override;
  /// The entrances, both ladders and their boxes.
  void bindTaps();
  void clickCloseWin() override;

  // The entrance and the ladders (arena_win.cpp).
  void backHome();
  void getAraneTypeInfo(const recv_get_arena_service_list& reply);
  void showHardInfo(int type, int interval);
  void enterLadder(int type);
  void getArenaInfo(const recv_get_my_arena_service_info& reply);
  void showAttempts();
  void showRankChange(const recv_get_my_arena_service_info& reply, const proto_arena_service_info& division);
  void showChangeRigBox();
  void reConfigDef();
  void confirmBuyBattle();
  void buyBack(const recv_buy_arena_server_num& reply);
  void exitLadder(int type);
  void tickSeason();
  void tickHonorOpen();

  // Matching (arena_match.cpp).
  void fillMatchBox(const std::string& box);
  void matchChampionsBattle();
  void tickChampions();
  void matchChampionsQuit();
  void matchHonorBattle();
  void tickHonor();
  void matchHonorQuit();
  void stopHonorSearch();
  void matchBack(int result);
  void getMatchInfo(const recv_arena_server_star_match_push& push);

  // The side boxes (arena_lists.cpp).
  void nameRankTabs();
  void chooseRankType(int interval);
  void getArenaRankList(const recv_get_arena_service_rank& reply);
  void showRankGoodsBox();
  void showLogBox(int type);
  void getArenaLog(const recv_get_my_arena_log_list& reply);
  void sendShareReport(int chatSort);
  void showShopBox();
  void getShopList(const recv_get_arena_server_shop_list& reply);
  void tickShop();
  void buyItemBack(const recv_buy_arena_server_shop& reply);

  friend class ItemArenaWinLogList;
  int honorTicks = 0;
};

}  // namespace pelundo
