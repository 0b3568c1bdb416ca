#pragma once

#include "app/window.h"

namespace pelundo {

class ItemRigHero;
struct recv_get_city_def;

/// The fleet that defends the base. The dispatch window changes it.
class DefensSettingWin final : public Window<DefensSettingWin> {
 public:
  void refreshData() override;
  void requestData(const ServerData& frame) override;

 private:
  void created() override;
  void showFleet(const recv_get_city_def& reply);

  List<Handle<ItemRigHero>> cards_;
};

}  // namespace pelundo
