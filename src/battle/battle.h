#pragma once

#include "app/contracts/battle.h"
#include "app/window.h"
#include "battle/battle_field.h"

namespace pelundo {

/// The battle scene: it shows the battle that the server describes, and sends the player's orders.
class Battle final : public PlainWindow<Battle>, public IBattle, public BattleField {
 public:
  void initData() override;
  void mapChange() override;
  void showResNums(int gameMoney, int particle, int metal) override;

  void getRewardRes(float gameMoney, float particle, float metal, Handle<Rig> target) override;
  void mapMoveTo(Vec2 point, float seconds) override;
  void setIsLookViewBattle(bool isLook) override;
  void battleOverGetReport(std::int64_t battleId, bool isIndex) override;
};

}  // namespace pelundo
