#pragma once

#include "app/rows.h"
#include "app/window.h"
#include "protocol/111_research.h"

namespace pelundo {

/// One research in the list, and what can be done with it now.
class ItemScienceCivilizedWinScienceList final : public View {
 public:
  void initData(Ref<proto_science_info> science);
  void choose(bool isChosen);

  bool isLock() const { return static_cast<bool>(dataVo->open_task_info); }
  bool isAllowUnlock() const;
  bool isFull() const { return dataVo->now_num >= dataVo->need_num; }
  bool isAllowUp() const { return !isLock() && isFull(); }
  bool isAllowUseThisItem() const;
  bool wantsAttention() const { return isAllowUnlock() || isAllowUp() || isAllowUseThisItem(); }
  std::string picture() const;
  /// The material that a use sends: the first of the research's list.
  Ref<proto_goods_info> material() const;
  /// The material whose held count makes the own material usable: the last of the list.
  Ref<proto_goods_info> heldMaterial() const;
  /// The material that the own material box shows: the last of the list that is a material.
  Ref<proto_goods_info> shownMaterial() const;
  /// The first task of the upgrade panel, if the research names one.
  Ref<proto_task_info> task() const;

  Ref<proto_science_info> dataVo;
};

/// Research that the player feeds with materials or particles, and then raises.
class ScienceCivilizedWin final : public Window<ScienceCivilizedWin> {
 public:
  using Row = ItemScienceCivilizedWinScienceList;

  void showScienceInfo(Handle<Row> row);

 private:
  void started() override;
  void requestData(const ServerData& frame) override;
  void bindInfoBox();
  void bindUpgradeBox();

  List<Handle<Row>> rows() const { return rowsOf<Row>(scienceList); }
  void chooseType(int sortId);
  void showRowsOfType();
  void showList(const recv_science_science_list& reply);
  void refreshRows(const recv_science_ref& push);

  void showResearch(const Row& row);
  void showLock(const Row& row);
  void showUpgradeBox(const Row& row);
  void showItemBoxes(const Row& row);
  void refreshBtState();

  void takeCounter(const Ref<proto_counter_info>& counter);
  void coolTimer();
  void addExperience(int goodsId, int num);
  void buyAndUseCommonItem();
  void leaveForTask(const Ref<proto_task_info>& task);

  Handle<Node> scienceList;
  Handle<View> scienceInfoBox;
  Handle<View> upgradeBox;
  Handle<Row> nowScienceItem;
  int scienceSortId = 1;

  // Feeding with particles: what one use costs and gives, and the uses of this period.
  int upScienceNeedResNum = 0;
  int resUpScienceNum = 1;
  int resTimeNum = 0;
  int nowResTime = 0;
  int maxResTime = 0;
};

}  // namespace pelundo
