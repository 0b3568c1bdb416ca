#pragma once

#include "app/window.h"

namespace pelundo {

struct proto_build_info;
struct proto_goods_info;

/// The fort's module slots: what each holds, its next level, and what else it could hold.
class ModuleWin final : public Window<ModuleWin> {
 public:
  void refreshData() override;
  void install(int equipId);

 private:
  void created() override;
  void started() override;
  void requestData(const ServerData& frame) override;

  Ref<proto_build_info> slotOf(int buildId) const;
  void showSlot(const proto_build_info& slot);
  void chooseSlot(int buildId);
  void showPanel(const proto_build_info& slot);
  void showCandidates();
  void closeBoxes();
  /// What it costs to replace the chosen slot's module; an empty slot is filled for free.
  int inheritNeedMoney() const;

  Handle<View> upgradeBox;
  Handle<Node> chooseBox;
  int chosenBuildId = 0;
};

}  // namespace pelundo
