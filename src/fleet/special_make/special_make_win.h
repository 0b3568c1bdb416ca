#pragma once

#include <cstdint>

#include "app/contracts/fleet.h"
#include "app/window.h"
#include "engine/task.h"
#include "fleet/special_make/special_make_parts.h"
#include "protocol/132_special_make.h"

namespace pelundo {

class ItemGoodsTween;
class Slider;

/// Special production: flagships built point by point. For the chosen ship it shows its points and five ways of
/// adding more (a blueprint, a ruin's progress, resources, materials and gems), each unlocked with a key; when the
/// points are full the ship can be built. Beside them, cases of offers for a while, and pay boxes that lead to the
/// packs which raise a way's multiplier or limit. The server decides everything; the window asks for the whole state,
/// sends one request per action and draws each reply.
///
/// One class, one source file per box: the shell, ships, unlocking and making here; the blueprint, ruin, resource,
/// material and money boxes, and the cases with the pay boxes, each in a file of its own.
class SpecialMakeWin final : public Window<SpecialMakeWin>, public ISpecialMakeWin {
 public:
  void refRigMakeSpecialInfo() override;
  void requestData(const ServerData& frame) override;
  void refreshData() override;

  // The ships.
  void ClickItemSpecialMakeWinrigList(ItemSpecialMakeWinrigList& row);
  /// Draws the chosen ship; `refAddMake` is the points reply that caused it, or null.
  void loadRigMakeSpecialInfo(const recv_add_make_special_num* refAddMake = nullptr);
  void refAllData();
  void showBox(UIButtonSpecialMakeWin& button);
  void clickUnlockBt();
  void clickMakeBt();

  // The blueprint, ruin, resource and material boxes.
  void clickRigPaperBoxUseBt();
  void initResourceBox();
  void setResource(Slider& bar, int tempMaxNum, int goodsSortId, Label& numLab, Label& addNumLab);
  void clickConfirmBtResourceBox();
  void initMaterialBox();
  void ClickMaterial(ItemGoodsTween& slot);
  void clickConfirmBt();
  static int getMaterialRigMakeNum(const proto_goods_info& goods, const proto_rig_make_sort_info& sort);
  static int getMaterialRigMakeNum(const proto_goods_send& goods, const proto_rig_make_sort_info& sort);

  // The money box.
  void refUseMoneyBox();
  void clickUseMoneyBoxAddBt();
  void clickUseMoneyBoxLimitBt();
  void clickUseMoneyBoxUseBt();

  // The cases and the pay boxes.
  void refShopInfo(const List<Ref<proto_special_shop>>& shopList);
  void refEntTime();
  void clickCaseBt(ItemSpecialMakeWinCaseList* row);
  void clickBuyBt(const UIButtonShop& button);
  void showActivityWin(const UIButtonPayGameInfo& box);

  Ref<recv_get_rig_make_special_info> recvDataVo;
  List<Ref<proto_rig_make_sort_info>> allSortList;
  List<Handle<ItemSpecialMakeWinrigList>> rigInfoList;
  Handle<ItemSpecialMakeWinrigList> nowRigInfo;
  Ref<Goods> lockGoods;
  Ref<send_rig_make_sort_unlock> sendRmsVo;
  List<Handle<ItemSpecialMakeWinCaseList>> itemShopList;
  Handle<ItemSpecialMakeWinCaseList> nowItemShop;
  int useMoneyBoxNowNum = 100;
  /// The ship's progress that the gems box shows, which each landing icon raises before the server's answer.
  int useMoneyShown = 0;
  List<Handle<UseMoneyBox_rateBox_info>> rateBoxList;
  List<Handle<Node>> moVieList;
  List<Handle<ItemGoodsTween>> material_list;

  Handle<UIButtonSpecialMakeWin> rigPaperBt, ruinBt, resourceBt, materialBt, useMoneyBt;

 private:
  void created() override;
  void started() override;

  void getRigMakeSpecialInfo(const recv_get_rig_make_special_info& reply);
  void rigMakeUnlock(const recv_rig_make_sort_unlock& reply);
  void rigMakeSpecial(const recv_rig_make_special& reply);
  void addMakeSpecialNum(const recv_add_make_special_num& reply);
  void special_buy_shop(const recv_special_buy_shop& reply);

  void loadRigInfoBox(const recv_add_make_special_num* refAddMake);
  void showUnlockKey(const proto_rig_make_special_info& ship);
  void showProgress(const proto_rig_make_special_info& ship);
  void drawWays(const proto_rig_make_special_info& ship, const recv_add_make_special_num* refAddMake);
  void drawSortButton(UIButtonSpecialMakeWin& button, const proto_rig_make_sort_info& sort);
  void initRigMakeSortInfo(const Ref<proto_rig_make_sort_info>& sort, const recv_add_make_special_num* refAddMake);
  void setHideBt(UIButtonSpecialMakeWin& button, bool isRefData);
  void setHideBt();
  void clickUnlockBtExe();
  Task waitForUnlockEffect(Handle<UIButtonSpecialMakeWin> button, bool isRefData);
  UIButtonSpecialMakeWin& buttonOf(int sortId);
  void stopPointsShow();
  const proto_rig_make_special_info& chosenShip() const;
  int rigSortId() const;
  void sendPoints(UIButtonSpecialMakeWin& button);

  void initRigPaperSort(const Ref<proto_rig_make_sort_info>& sort);
  void initRuinSort(const Ref<proto_rig_make_sort_info>& sort);
  void bindResourceBars();
  void initResourceSort(const Ref<proto_rig_make_sort_info>& sort);
  void buildMaterialSlots();
  void initMaterialSort(const Ref<proto_rig_make_sort_info>& sort);
  void initMaterialData(ItemGoodsTween& slot, const proto_goods_send* entry);
  void addMaterial(Handle<ItemGoodsTween> slot);
  int materialTotal() const;
  void buildRateBoxes();
  void initUseMoneySort(const Ref<proto_rig_make_sort_info>& sort, const recv_add_make_special_num* refAddMake);
  void sendUseMoneyBox_useBt();
  Task playPointsShow(int multiple, int addNum);
  void sendIcon(Vec2 from, Vec2 to, float seconds, bool isLast);
  void resFlyEnd(Handle<Node> movie);
  void lastResFlyEnd(Handle<Node> movie);
  void setPayBox(Node& box, const proto_rig_make_sort_info* sort);
  void initShopBox(Node& box, const Ref<proto_shop_info>& offer);
};

}  // namespace pelundo
