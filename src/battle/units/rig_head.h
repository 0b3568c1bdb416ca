#pragma once

#include "app/view.h"

namespace pelundo {

/// What a captain's unit tells its head in the HUD.
class RigHead : public View {
 public:
  virtual void changeHp(float nowHp) = 0;
  virtual void isEnabled(bool isEnabled) = 0;
  virtual void hideSkill() = 0;
  virtual void initSkillNum(int num) = 0;
  virtual void playAddSkillNum() = 0;
};

}  // namespace pelundo
