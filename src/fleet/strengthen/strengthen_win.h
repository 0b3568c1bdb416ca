#pragma once

#include "app/contracts/fleet.h"
#include "app/window.h"
#include "engine/task.h"
#include "fleet/strengthen/item_equip_strengthen_list.h"
#include "fleet/strengthen/item_rig_strengthen_list.h"

namespace pelundo {

class Grid;
struct Goods;
struct recv_get_user_rig_list;
struct recv_rig_cabin_ui_out;
struct recv_rig_recasting;
struct recv_check_equip_magic;
struct recv_get_rig_magic_list;
struct recv_rig_equip_magic;
class ItemStrengthenWinCoreChooseList;
struct recv_ref_rig_info;
struct recv_up_rig_rank;
struct recv_up_user_rig_equip;

/// The shipyard: the player's ships under five type tabs, and the box in which one of them is strengthened: its
/// values and equipment, its rank, its core, and scrapping or recasting it. Each box keeps to a source file of its
/// own; the server decides every outcome and sends the ship again (11504), which redraws whatever is shown.
class StrengthenWin final : public Window<StrengthenWin>, public IStrengthenWin {
 public:
  void requestData(const ServerData& frame) override;
  void refreshData() override;
  /// Opened again while open: the boxes close and the list is sorted again; nothing is asked.
  void initData() override;

  int _rigType = 1;
  List<Handle<ItemRigStrengthenList>> rigItemVos;
  Handle<ItemRigStrengthenList> nowRigItem;
  int nowIndex = 0;
  int maxRigNum = 0;
  int maxStrengthenLv = 0;

  List<Handle<ItemEquipStrengthenList>> equipItemVos;
  Handle<ItemEquipStrengthenList> nowEquipItem;
  int nowPosition = 0;
  bool _isMaterialEnough = false;

  // Scrapping and recasting.
  bool isDestroyTab = false;
  /// What the recast returns, kept when its tab opens.
  List<Ref<Goods>> goodsVos;
  /// The roulette's steps so far.
  int _movieNum = 0;
  int _destroyNum = 1;
  std::int64_t _destroyRigId = 0;
  std::int64_t _recastingRigId = 0;
  Handle<Node> nowItem;

  // The guides that tasks and other windows leave.
  int _tipEquipTypeId = 0;
  std::int64_t _tipRigItemId = 0;
  std::int64_t _tipEquipPosition = 0;
  bool _tipClickStrengthenBt = false;
  bool _tipClickSkillUpBt = false;
  int _tipUpRigType = 0;

 private:
  void created() override;
  void started() override;
  void closing() override;

  // The list (strengthen_win.cpp).
  void getRigList(const recv_get_user_rig_list& reply);
  Task loadRig();
  Handle<ItemRigStrengthenList> addRigCache(const Ref<proto_rig_info>& record, bool isNew);
  void sortRigList();
  void doGetRigList(int rigType);
  void refreshAllRigNum();
  void refreshRedPoint();
  void showRigMaxNum(int count);
  void openGetResTipsWin();
  void openHeroWin();
  void readyOpenBuildLvBox();
  void hideStrengthenBox();
  void hideShipBoxes();
  void bindMiniBoxes();

  // The ship's box (strengthen_win_ship.cpp).
  void showRigInfo(ItemRigStrengthenList& row);
  void doShowInfo(ItemRigStrengthenList& row, bool isAutoChooseItem);
  void showPassiveSkills(const ItemRigStrengthenList& row);
  void showShipValues(const ItemRigStrengthenList& row);
  void fillEquipSlots(ItemRigStrengthenList& row);
  void refreshRigInfo(const recv_ref_rig_info& reply);
  void showUavInfoBox();
  void showVideoBox();
  /// Shows one of the boxes that share the right side, or none.
  void showSideBox(std::string_view name);

  // Rank-up (strengthen_win_rank.cpp).
  void showUpgradeBox();
  void showRankChanges(const ItemRigStrengthenList& row);
  void showNextModule(const ItemRigStrengthenList& row);
  void sendUpRig();
  void rigLvUp(const recv_up_rig_rank& reply);

  // Equipment and skill equipment (strengthen_win_equip.cpp).
  void bindEquipSlots();
  void showEquipBox(ItemEquipStrengthenList& slot);
  void showSkillBox(ItemEquipStrengthenList& slot);
  void showEquipCost(View& box, const ItemEquipStrengthenList& slot);
  /// The notice under the equipment box or skill box; true when there is one.
  bool showEquipNotice(View& box, const ItemEquipStrengthenList& slot);
  void sendUpEquip(bool isQuick);
  void doSendUpEquip(bool isAuto);
  void equipLvUp(const recv_up_user_rig_equip& reply);
  void autoTipEquip();
  bool isMainTaskOfEquipment() const;

  // Scrapping and recasting (strengthen_win_destroy.cpp).
  void bindDestroyBox();
  void showDestroyBookmark(bool isDestroy);
  void showDestroyBox();
  void showRecastingBox();
  void showDestroyShip(const ItemRigStrengthenList& row, const List<Ref<proto_goods_info>>& goods);
  void sendDestroyRig();
  void sendRecastingRig();
  void destroyRig(const recv_rig_cabin_ui_out& reply);
  void recastingRig(const recv_rig_recasting& reply);
  void destroyMovie();
  Task destroyMovieTimer();
  void lightSlot();
  void hideDestroyBox();
  void hideRecastBox();
  /// Hands out what scrapping the ship returns, `multiple` times over, and takes its row from the list.
  void takeScrappedShip(std::int64_t userRigId, int multiple);

  // The core aboard (strengthen_win_core.cpp).
  void bindCoreBox();
  void showCoreBox();
  void getCoreList(const recv_get_rig_magic_list& reply);
  void showChooseCoreInfo(ItemStrengthenWinCoreChooseList& row);
  void showRigCoreInfo();
  void installCore();
  void uninstallCore();
  void installCoreBack(const recv_rig_equip_magic& reply);
  void openCoreDeviceWin(bool isFromButton);
  void showCoreGetWay();
  void openShipInfoWin();
  void checkIsAllowEquipCore(const recv_check_equip_magic& reply);

  // Guides (strengthen_win_guide.cpp).
  void applyGuides();
  void autoTipClickTypeBt();
  void autoTipClickRigItem();
  void guideShipBox(ItemRigStrengthenList& row, bool isAutoChooseItem);

  /// The records of the list, in load order, while their rows are being made.
  List<Ref<proto_rig_info>> rigsToLoad;
  Handle<Grid> rigStrengthenList;
  Handle<Node> strengthenBox;
  Handle<View> shipBox;
  Handle<View> infoBox;
  Handle<View> equipBox;
  Handle<View> skillBox;
  Handle<View> upgradeBox;
  Handle<View> uavInfoBox;
  Handle<View> destroyBox;
  Handle<View> coreLoadedBox;
  Handle<View> coreChooseBox;
  Handle<ItemStrengthenWinCoreChooseList> nowChooseCoreItem;
  Handle<ItemEquipStrengthenList> skillBt;
};

}  // namespace pelundo
