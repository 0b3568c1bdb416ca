#pragma once

#include "app/contracts/dispatch.h"
#include "app/rows.h"
#include "app/window.h"
#include "protocol/128_map_info.h"
#include "protocol/164_manors.h"
#include "protocol/proto_planet_info.h"
#include "tables/map_area_config.h"
#include "tables/planet_config.h"

namespace pelundo {

struct Goods;
struct proto_user_info;

/// Which of the planet window's actions the player is offered.
struct ManorButtons {
  bool atk = false;
  bool join = false;
  bool look = false;
  bool business = false;
  bool lordTools = false;  ///< setLordBt, transferBt and giveUpBt.
  bool defense = false;
  bool userShip = false;
  bool lordOnly = false;  ///< shipBt, fortBt, purchaseBt and the purchase of planet funds.
  bool transferMoney = false;

  bool operator==(const ManorButtons&) const = default;
};

/// The button rules of the planet window. `mayAttack` is the attack rule's answer for this planet, `isCampArea`
/// whether the planet's area is a camp's home. A guild is the player's own only when it is a real guild.
ManorButtons manorButtons(const proto_planet_info& planet, const proto_user_info& player, int now, bool mayAttack,
                          bool isCampArea);

/// The sum of the yields of one goods sort waiting on the planet.
int wageOf(const proto_planet_info& planet, int goodsSort);

class ItemManorWinSetLordBoxMemberList;
class ItemManorWinChooseLeagueList;
class ItemLeagueManorBoxEquipList;
class ItemLeagueWinManorArmyList;

/// A guild planet: its holder and state, and the hub of everything a guild does with it.
class ManorWin final : public Window<ManorWin>, public IManorWin {
 public:
  void requestData(const ServerData& frame) override;
  void refreshData() override;
  bool showsBusiness() const override;
  bool showsUserArmy() const override;

  /// Redraws the information panel and the buttons.
  void showPlanetInfo();

  void chooseMemberItem(ItemManorWinSetLordBoxMemberList& row);
  void chooseTransferLeagueItem(ItemManorWinChooseLeagueList& row);
  void showEquipUpBox(ItemLeagueManorBoxEquipList& slot);
  void getTaskReward(int toolId);
  /// A recalled team's row has gone: the player may station again.
  void addEmptyArmyRow();

  RowRef<planet_config> planetConfigVo;
  RowRef<map_area_config> mapAreaConfigVo;
  int nowMyLeagueMoney = 0;
  Ref<proto_planet_buy_league_money_info> buyMoneyVo = makeRef<proto_planet_buy_league_money_info>();
  Ref<recv_get_planet_equip_list> defenseVo = makeRef<recv_get_planet_equip_list>();
  Ref<recv_get_planet_shop_info> businessVo = makeRef<recv_get_planet_shop_info>();
  Ref<recv_get_planet_army> armyVo = makeRef<recv_get_planet_army>();
  List<Handle<ItemLeagueManorBoxEquipList>> allEquipVos;
  Handle<ItemLeagueManorBoxEquipList> nowEquipItem;
  Handle<ItemManorWinSetLordBoxMemberList> nowChooseMemberItem;
  Handle<ItemManorWinChooseLeagueList> nowTransferLeagueItem;
  int nowTransferMoneyNum = 0;
  int nowAllowManorMoney = 0;
  int maxAllowManorMoney = 0;
  int setTimeNum = 0;
  int recallTimeNum = 0;

 private:
  void created() override;
  void started() override;
  void closing() override;

  // The planet, its panel and its own actions.
  int planetAreaId() const;
  void getManorInfo(const recv_map_planet_info& reply);
  void refreshPlanet(const recv_ref_guild_planet_list& push);
  void showCamp();
  void showButtons();
  void tickProtection(std::string_view timer);
  void atkPlanet();
  void lookViewBattle();
  void gotoMap();
  void openManorBuildWin();

  // The lord, the hand-over and the give-up.
  void bindLord();
  void showSetLordBox();
  void getSetLordMemberList(const recv_get_planet_member_list& reply);
  void showLordTip();
  void setLordTimer();
  void recallLordTimer();
  void sendSetLord();
  void sendCancelLord();
  void showChooseLeagueList();
  void getLeagueList(const recv_get_transfer_guild_list& reply);
  void sendTransferPlanet();
  void sendGiveUpManor();

  // Yields, planet funds and the shop.
  void bindMoney();
  void showYields();
  void pickUp(int goodsSort);
  void buyMoney();
  void showTransferMoneyBox();
  void onSetTransferMoneyChange(float value);
  void sendTransferMoney();
  void showShopBox();
  void getShopList(const recv_planet_shop_list& reply);
  void buyItemBack(const recv_planet_buy_goods& reply);

  // The defence.
  void bindDefence();
  void showDefendBox();
  void getEquipInfo(Ref<recv_get_planet_equip_list> reply);
  void refreshEquipInfo(const recv_ref_planet_equip& push);
  void showResidualTimes();
  void startCoolTimer();
  void coolTimer();
  void sendUpEquip();
  void hideDefenseBox();

  // The army and the garrisons.
  void bindArmy();
  void showForceBox(bool isClick);
  void getArmyInfo(Ref<recv_get_planet_army> reply);
  void setAutoRepairBack(const recv_set_planet_auto_repair& reply);
  void refreshNpcArmyInfo(const recv_ref_planet_army& push);
  void showUserForceBox(bool isClick);
  void getUserArmyList(const recv_get_planet_user_team& reply);

  // Business errands.
  void bindBusiness();
  void showBusinessBox(bool isClick);
  void getBusinessInfo(Ref<recv_get_planet_shop_info> reply);
  void refreadAddTaskList();
  void clickRefreshTask();
  void sendRefreshTask();
  void refreshTaskList(const recv_ref_planet_task_list& reply);

  /// Whether a planet was asked for; closing tells the server of the planet's area, or of area 1.
  bool hasPlanet() const { return bool(nowVo); }
};

/// A guild member in the lord box.
class ItemManorWinSetLordBoxMemberList final : public View {
 public:
  void initData(Ref<proto_guild_member_info> member);
  void choose(bool isChosen);
  Ref<proto_guild_member_info> dataVo;
};

/// A guild in the hand-over list.
class ItemManorWinChooseLeagueList final : public View {
 public:
  void initData(Ref<proto_user_guild_info> guild);
  void choose(bool isChosen);
  Ref<proto_user_guild_info> dataVo;
};

/// An offer of the planet shop.
class ItemManorWinShopList final : public View {
 public:
  void initData(Ref<proto_goods_info> entry);
  void buyItem();
  Ref<proto_goods_info> dataVo;
  Ref<Goods> goodsVo;
};

/// One of the thirty places of defence.
class ItemLeagueManorBoxEquipList final : public View {
 public:
  void initData(Ref<proto_goods_info> entry);
  int position = 0;
  Ref<proto_goods_info> dataVo;
  Ref<Goods> equipGoodsVo;
};

/// A team stationed on the planet, or the empty place for the player's own.
class ItemLeagueWinManorArmyList final : public BaseItem {
 public:
  void initData(Ref<proto_user_team_info> player, Ref<proto_team_info> team);
  Ref<proto_user_team_info> teamVo;
  Ref<proto_team_info> dataVo;

 private:
  void callBackArmy();
  void userGarrisonArmy();
};

/// A business errand.
class ItemManorWinBusinessTaskList final : public BaseItem {
 public:
  void initData(Ref<proto_task_info> task, int planetId);
  Ref<proto_task_info> dataVo;
  int planetId = 0;
  RowRef<planet_config> planetConfigVo;

 private:
  void openWarWin();
  void getReward();
};

}  // namespace pelundo
