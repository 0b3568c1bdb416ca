#pragma once

#include <array>

#include "app/view.h"
#include "protocol/proto_rig_info.h"

namespace pelundo {

struct recv_get_free_rig_info;

/// A ship that may go into the box of its type.
class ItemActivityWinCustomizedRigList final : public View {
 public:
  void initData(const Ref<proto_rig_info>& ship);
  void choose(bool isChoose);

  Ref<proto_rig_info> dataVo;
};

/// The player's own fleet: one ship of each of the four types, bought together once for gems.
class CustomizedBox final : public View {
 public:
  static constexpr int kTypes = 4;

  void prepare();
  /// Gives the seconds left to buy, for the window's end count.
  std::int64_t draw(const recv_get_free_rig_info& reply);
  void chooseRig(ItemActivityWinCustomizedRigList& row);

  List<Ref<proto_rig_info>> chooseRigVos;
  Handle<ItemActivityWinCustomizedRigList> nowChooseRig;
  /// The ship chosen for each type's box; 0 while none is.
  std::array<int, kTypes> chosenRigIds{};

 private:
  void showChangeRigBox(int type);
  void chooseReadyRig();
  void sendBuyRig();
  void buy();
  void showShip(int type, int rigId);
  void enableBuy();
};

}  // namespace pelundo
