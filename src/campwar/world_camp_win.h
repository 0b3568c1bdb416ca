#pragma once

#include <cstdint>
#include <string_view>

#include "app/window.h"
#include "support/ref.h"
#include "tables/map_area_config.h"
#include "tables/planet_config.h"
#include "tables/world_camp_config.h"

namespace pelundo {

struct proto_planet_info;
struct proto_shop_info;
struct proto_user_guild_info;
struct proto_world_camp_info;
struct proto_world_camp_shop_info;
struct proto_world_camp_user_info;
struct proto_world_user_wages_info;
struct recv_buy_world_shop;
struct recv_get_camp_planet_list;
struct recv_get_world_camp_guild_list;
struct recv_get_world_camp_info_list;
struct recv_get_world_camp_user_reward;
struct recv_get_world_user_list;
struct recv_receive_world_camp_wage;
struct recv_world_camp_shop_list;

/// The player's camp: its head, and the boxes of its guilds, planets, bounties, shop, money exchange and wages, and
/// the detail of any camp with its fame and standing.
class WorldCampWin final : public Window<WorldCampWin> {
 public:
  WorldCampWin() { isCreatedAtMapSizeOne = true; }

  void requestData(const ServerData& frame) override;
  void refreshData() override;

  /// Shows the detail of the camp of a head's button ("infoBt" is the player's own; "chooseBt" and a number).
  void clickChooseCamp(std::string_view buttonName);
  /// Draws a shop tab ("campShopBt" and the camp's number).
  void clickChooseShop(std::string_view tabName);
  void showShopBox();
  void showChangeBox();
  void sendChangeMoney();

  /// The highest fame that the fame bar shows.
  static constexpr int maxFameNum = 10000;
  /// The bar's length, along which the fame label moves.
  static constexpr int kFameBarLength = 700;

  List<Ref<proto_world_camp_info>> worldCampVos;
  Ref<proto_world_camp_info> nowCampInfoVo;
  List<Ref<proto_world_camp_shop_info>> shopVos;
  Ref<proto_world_camp_shop_info> nowShopVo;
  /// The shop tab shown, empty until the first shop list.
  std::string nowShopBt;
  std::int32_t _shopRefreshTimeNum = 0;

 private:
  void created() override;
  void started() override;

  // The head and the camp list.
  void getCampInfo(const recv_get_world_camp_info_list& reply);
  void openChooseWorldCampWin();
  void openCampKnockOutWin();
  Ref<proto_world_camp_info> campEntry(int campId) const;

  // The camp detail and its resource tabs.
  void bindDetail();
  void showResInfo(Node& tab);

  // The member guilds.
  void showMemberBox();
  void getMemberList(const recv_get_world_camp_guild_list& reply);

  // The camp's planets.
  void showManorBox();
  void getManorList(const recv_get_camp_planet_list& reply);

  // The bounty list.
  void bindWanted();
  void showWantedListBox();
  void hideWantedBox();
  void openHelpWin();
  void offerReward(const recv_get_world_camp_user_reward& reply);

  // The shop.
  void bindShop();
  void showShopTabs();
  void getShopList(const recv_world_camp_shop_list& reply);
  void buyItemBack(const recv_buy_world_shop& reply);
  void shopTimer();
  /// Asks for the shop again, at most once a second, however often the countdown runs out.
  void requestShop();
  Ref<proto_world_camp_shop_info> shopOf(int campId) const;
  /// The game time of the last shop request.
  double lastShopRequest = -1;
  /// The next shop list answers the player's opening of the shop, which shows the box.
  bool isShopAsked = false;

  // The wages.
  void bindWages();
  void bindExchange();
  void showWagesBox();
  void getWagesList(const recv_get_world_user_list& reply);
  void rewardWages();
  void rewardWagesBack(const recv_receive_world_camp_wage& reply);
};

/// A member guild of the camp, by its rank.
class ItemWorldCampWinMemberList final : public View {
 public:
  void initData(Ref<proto_user_guild_info> guild);

  Ref<proto_user_guild_info> dataVo;
};

/// A planet that the camp's guilds hold: a tap opens it, its position moves the map there.
class ItemWorldCampWinManorBoxAreaList final : public View {
 public:
  void initData(Ref<proto_planet_info> planet);

  Ref<proto_planet_info> dataVo;
  RowRef<planet_config> planetConfigVo;
  RowRef<map_area_config> mapAreaConfigVo;

 private:
  void openManorWin();
  void gotoMap();
};

/// A player of another camp with a bounty on their head, and what taking it pays.
class ItemWorldCampWinWantedList final : public View {
 public:
  void initData(Ref<proto_world_camp_user_info> entry, List<Ref<proto_world_camp_user_info>> all);

  Ref<proto_world_camp_user_info> dataVo;
  List<Ref<proto_world_camp_user_info>> wantedVos;
  RowRef<world_camp_config> worldCampConfigVo;

 private:
  void gotoMap();
};

/// Goods of a camp shop, bought with that camp's money and locked below the fame they need.
class ItemWorldCampWinShopList final : public View {
 public:
  void initData(Ref<proto_shop_info> entry, std::int8_t camp, int money, int fame);
  /// Draws again with this entry, at the money and fame the row keeps.
  void initData(Ref<proto_shop_info> entry);
  bool isLocked() const;

  Ref<proto_shop_info> dataVo;
  std::int8_t campId = 0;
  int nowCampMoney = 0;
  int nowFameNum = 0;

 private:
  void buyItem();
};

/// A member's share of the camp wages.
class ItemWorldCampWinWagesMemberList final : public View {
 public:
  void initData(Ref<proto_world_user_wages_info> member);

  Ref<proto_world_user_wages_info> dataVo;
};

}  // namespace pelundo
