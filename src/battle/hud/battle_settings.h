#pragma once

#include "app/view.h"

namespace pelundo {

class BattleField;

/// The battle's settings box, and the preferences behind it.
class BattleSettings final : public View {
 public:
  explicit BattleSettings(BattleField& field) : field(field) {}

  static bool isShowRigName();
  static bool areEffectsHidden();
  static bool isAutoSkill();

 private:
  void onCreate() override;
  void onEnable() override { showChecks(); }
  void showChecks();
  void showHideRigName();
  void showHideRange();

  BattleField& field;
};

}  // namespace pelundo
