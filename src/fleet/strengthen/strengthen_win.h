#pragma once

#include "app/contracts/fleet.h"
#include "app/window.h"
#include "engine/task.h"
#include "fleet/strengthen/item_rig_strengthen_list.h"

namespace pelundo {

class Grid;
struct recv_get_user_rig_list;
struct recv_ref_rig_info;

/// The shipyard: the player's ships under five type tabs, and the box in which one of them is strengthened.
class StrengthenWin final : public Window<StrengthenWin>, public IStrengthenWin {
 public:
  void requestData(const ServerData& frame) override;
  /// Opened again while open: the boxes close and the list is sorted again; nothing is asked.
  void initData() override;

  int _rigType = 1;
  List<Handle<ItemRigStrengthenList>> rigItemVos;
  Handle<ItemRigStrengthenList> nowRigItem;
  int nowIndex = 0;
  int maxRigNum = 0;
  int maxStrengthenLv = 0;

 private:
  void created() override;
  void started() override;
  void closing() override;

  void getRigList(const recv_get_user_rig_list& reply);
  Task loadRig();
  void refreshRigInfo(const recv_ref_rig_info& reply);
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

  /// The records of the list, in load order, while their rows are being made.
  List<Ref<proto_rig_info>> rigsToLoad;
  Handle<Grid> rigStrengthenList;
  Handle<Node> strengthenBox;
};

}  // namespace pelundo
