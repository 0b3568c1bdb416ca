#pragma once

#include "app/view.h"
#include "support/ref.h"

namespace pelundo {

struct proto_mission_info;

/// One fleet of the fleet list: what it does and where, its countdown, and the orders that it can be given.
class ItemBattleListWinBattleList final : public View {
 public:
  void initData(Ref<proto_mission_info> mission);

  /// The row counts its `need_time` down and its `now_pick_num` up.
  Ref<proto_mission_info> dataVo;

 private:
  void onCreate() override;
  void onDestroy() override;

  void showCaptain();
  void showPlaces();
  void showState();
  void showButtons();

  void startTimers();
  void startGathering();
  void countDown();
  void showGathered();
  void refreshSoon();

  void askRecall();
  void recall();
  void quickReturn();
  void sendQuickReturn();
  void enterBattle();
  void lookAtMap(bool isDestination);
  void goToMode();
  void showShips(bool isPressed);

  bool isShowingShips_ = false;
};

}  // namespace pelundo
