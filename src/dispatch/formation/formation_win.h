#pragma once

#include "app/window.h"
#include "dispatch/formation/tactics.h"

namespace pelundo {

/// Arranges the five formations: where their positions lie, and which tactic each one holds.
class FormationWin final : public Window<FormationWin> {
 public:
  void refreshData() override;
  void requestData(const ServerData& frame) override;

 private:
  void created() override;
  void started() override;
  void onUpdate() override;

  // The board.
  void showList(const recv_get_formation_list& reply);
  void replaceFormation(const Ref<proto_formation_info>& formation);
  void chooseFormation(int number);
  void showFormation();
  int showSetBonus(const TacticGroup& group);
  void refreshRedPoint();
  void dragMarker(int position, const Gesture& gesture);
  void sendPlaces();
  void chooseFormationPosition(int position);
  Tactic chosenTactic() const;

  // The boxes over it.
  void bindBoxes();
  void showViewBox(bool isUpgrading);
  void showUpgradePanel(Tactic tactic);
  void upgradeChosen();
  void showChangeBox();
  void showTacticsInfo(Tactic tactic);
  void useChosen();
  void load(int goodsId);
  void listKind(int kind);
  void addOverviewRow(Tactic tactic);
  /// Fills the picture at `path` and its level label.
  static void showTactic(View& view, const std::string& path, Tactic tactic);

  Formations formations_;
  List<Ref<proto_formation_set_info>> groupVos;
  int unlockedCount_ = 0;
  List<Handle<View>> markers_;
  int nowPosition_ = 0;
  Tactic nowTactic_;
  List<int> kinds_;
  int nowChooseTacticsType = 0;
};

}  // namespace pelundo
