#pragma once

#include <cstdint>

#include "app/contracts/fleet.h"
#include "app/window.h"
#include "engine/task.h"
#include "fleet/factory/item_rig_factory_win_rig_list.h"

namespace pelundo {

class Grid;
struct recv_get_make_list;
struct recv_make_rig;

/// The ship factory: every ship the player can build, by type, with what one costs, and the button that builds it.
/// The server decides; the window checks the hangar, the resources and the blueprints first.
class RigFactoryWin final : public Window<RigFactoryWin>, public IRigFactoryWin {
 public:
  void refreshData() override;
  void refreshRigInfo() override;
  void requestData(const ServerData& frame) override;

  /// Chooses the row, drawn afresh from what the player holds now.
  void chooseRigItem(ItemRigFactoryWinRigList& row);
  /// Shows the ships of the type button's name, or all of them.
  void doGetRigList(std::string_view buttonName);
  void sendMakeRig();

  List<Handle<ItemRigFactoryWinRigList>> rigItemVos;
  Handle<ItemRigFactoryWinRigList> nowRigItem;
  int _rigType = 0;
  int _nowRigNum = 0;
  int _maxRigNum = 0;

 private:
  void created() override;
  void started() override;
  void closing() override;

  void getMakeList(const recv_get_make_list& reply);
  Task loadRows(List<Ref<proto_make_rig_info>> records);
  void afterLoad();
  void makeRig(const recv_make_rig& reply);
  void showCosts(const ItemRigFactoryWinRigList& row);
  void askForBerths();
  void refreshTypePoints();
  /// The level that rows are locked against: the chosen building's, or the factory's; below 0 for none.
  int buildLv() const;

  Handle<Grid> rigList;
  Handle<Grid> goodsList;
};

}  // namespace pelundo
