#pragma once

#include "app/window.h"
#include "config/table_row.h"
#include "protocol/proto_magic_info.h"

namespace pelundo {

struct Goods;
struct magic_config;
struct magic_master_config;
struct proto_master_info;
struct recv_baptize_magic;
struct recv_get_magic_list;
struct recv_ref_magic_info;
struct recv_up_magic;

/// One core of the workshop's list.
class ItemCoreDeviceWinCoreList final : public View {
 public:
  /// `masterExpList` gives the core's master level.
  void initData(Ref<proto_magic_info> core, const List<Ref<proto_master_info>>& masterExpList);

  Ref<proto_magic_info> dataVo;
  RowRef<magic_config> magicConfigVo;
  RowRef<magic_master_config> magicMasterConfigVo;
  int _lv = 0;
  bool _isAllowUp = false;
  bool _isAllowMake = false;
};

/// One wash slot of the open core: its line, the line rolled for it, and whether it is chosen for the next roll.
class ItemCoreDeviceWinAttrList final : public View {
 public:
  void initData(Ref<proto_baptize_info> now, Ref<proto_baptize_info> next);
  void setIsEnabled(bool isEnabled);

  Ref<proto_baptize_info> nowDataVo;
  Ref<proto_baptize_info> nextDataVo;
  int _needLv = 0;
  int _position = 0;
};

/// The core workshop: every core by rank; one core's page to make or raise it, and to reroll its lines.
class CoreDeviceWin final : public Window<CoreDeviceWin> {
 public:
  void requestData(const ServerData& frame) override;
  void refreshData() override;

  List<Handle<ItemCoreDeviceWinCoreList>> allCoreVos;
  List<Ref<proto_master_info>> masterExpList;
  Handle<ItemCoreDeviceWinCoreList> nowChooseItem;
  List<Handle<ItemCoreDeviceWinAttrList>> nowAttribVos;
  /// 1 upgrade, 2 reroll.
  int _doType = 1;
  int _nowChooseRank = 1;
  int _buildLv = 0;
  /// The chosen wash slots, in the order chosen.
  List<int> _choodeAttribVos;

 private:
  void created() override;
  void started() override;

  void getCoreList(const recv_get_magic_list& reply);
  void showType(int rank);
  void showRank();
  void showInfo(ItemCoreDeviceWinCoreList& row);
  void showCorePage();
  void showFitting(const proto_magic_info& core);
  void showMaster(const proto_magic_info& core);
  void showMainAttr(const proto_magic_info& core);
  void showUpgradeParts(const proto_magic_info& core);
  void showUpgrad(int doType);
  void backMain();
  void sendMakeUpCore();
  void upLvBack(const recv_up_magic& reply);
  void refreshCore(const recv_ref_magic_info& push);
  void openStrengthenWin();

  // Rerolling (core_device_win_wash.cpp).
  void buildWashRows(proto_magic_info& core);
  void showWashState(const proto_magic_info& core);
  void chooseAttrib(ItemCoreDeviceWinAttrList& row);
  int washNeed() const;
  void sendWash();
  void buyItemAndUse(Ref<Goods> goods);
  void sendSaveWash();
  void cancelWash();
  void baptizeBack(const recv_baptize_magic& reply);

  Handle<View> coreDevelopBox;
  Handle<View> coreUpgradeBox;
  Handle<View> secondAttrBox;
  Handle<Node> coreList;
  Handle<Node> attrList;
  /// Where the wash rows are held.
  float attrListX = 0;
};

/// The master level of a core: the step whose range holds its experience, else the highest.
Ref<proto_master_info> masterStepOf(const proto_magic_info& core, const List<Ref<proto_master_info>>& steps);

}  // namespace pelundo
