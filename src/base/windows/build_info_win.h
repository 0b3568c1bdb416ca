#pragma once

#include "app/contracts/base.h"
#include "app/window.h"

namespace pelundo {

class Build;
struct proto_build_front_info;

/// The building in Common::nowBuild: what it does now or, in the upgrade form, what its next level brings and costs.
class BuildInfoWin final : public Window<BuildInfoWin>, public IBuildInfoWin {
 public:
  void initData(bool isShowUp) override;
  void refreshData() override;

 private:
  struct Effect;

  void created() override;
  void showBuilding(const Build& build);
  void showEffect(std::string_view panelName, const Effect& effect);
  void showUpgrade(const Build& build);
  /// Adds the row of a building that the next level needs, and tells whether that is high enough.
  bool addRequirement(const proto_build_front_info& needed);
  void levelUp();

  bool isShowUp = false;
};

}  // namespace pelundo
