#pragma once

#include "app/window.h"

namespace pelundo {

struct proto_build_info;

/// The kinds of tower that can be built on the empty slot in Common::nowBuild.
class SpaceTowerChooseWin final : public Window<SpaceTowerChooseWin> {
 public:
  void refreshData() override;

 private:
  void started() override;
};

/// The values of the tower in Common::nowBuild.
class SpaceTowerInfoWin final : public Window<SpaceTowerInfoWin> {
  void started() override;
  /// Follows a repair.
  void onUpdate() override;
};

/// Raises a kind of tower, and with it every tower of that kind.
class SpaceTowerUpgradeWin final : public Window<SpaceTowerUpgradeWin> {
 public:
  void refreshData() override;

 private:
  void closing() override;
  void started() override;
  void chooseKind(int buildId);
  Ref<proto_build_info> chosenKind() const;
  void showUpgrade(const proto_build_info& kind, bool hasNextLevel);
  void showValues(const proto_build_info& kind, bool hasNextLevel);
  void showTime();
  void openSpeedUpWin();
  void showRangeSwitch(bool isOn);

  int chosenBuildId = 0;
};

}  // namespace pelundo
