#pragma once

#include "engine/component.h"

namespace pelundo {

class BattleField;
class Rig;

/// Rocks that drift across the battle and burst harmlessly on the ships in their way.
class Meteorites final : public Component {
 public:
  explicit Meteorites(BattleField& field) : field(field) {}

 private:
  void onUpdate() override;
  void burstOn(Rig& rig);
  void launchStone();

  BattleField& field;
  List<Handle<Node>> stoneList;
};

}  // namespace pelundo
