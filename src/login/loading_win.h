#pragma once

#include "app/contracts/login.h"
#include "app/window.h"

namespace pelundo {

struct rig_config;

/// Covers every switch of scene with a ship's card and a tip, until the new scene says that it is ready.
/// It is made once and then only hidden; it goes with the main object on a return to the login.
class LoadingWin final : public Window<LoadingWin>, public ILoadingWin {
 public:
  void openScene() override;
  void readyCloseWin() override;

 private:
  void created() override;
  void started() override;
  /// A close starts what the new scene shows, and only hides this window.
  bool mayClose() override;

  void showRandomShip();
  void showMainSkill(int rigSortId);
  void showSpecialSkills(const rig_config& ship);
  void showRandomTip();
  void cover(bool isSeen);

  Task loadScene();
  Task loadScene2();
  Task finishLoad();
  Task fillProgress(float stepsAtOnce);
  void setProgress(float progress);
  void hide();

  float displayProgress_ = 0;
  float stepNum_ = 1;
};

}  // namespace pelundo
