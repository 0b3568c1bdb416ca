#pragma once

#include "app/window.h"

namespace pelundo {

struct recv_get_ancient_skill_list;

/// The relic's three skills, paid with the event's energy: the speed-up and the shield are used here, the
/// reinforcements only from a fight, and each one's description opens on its info button.
class AncientRelicSkillWin final : public Window<AncientRelicSkillWin> {
 public:
  AncientRelicSkillWin() { isCreatedAtMapSizeOne = true; }

  /// The skills' prices from the server, by skill id.
  void getSkillInfo(const recv_get_ancient_skill_list& reply);
  /// The energy now, as the HUD counts it each second.
  void refreshMp(float nowMp);

 private:
  void started() override;
  void showInfo(int skillId);
  void useSkill(int skillId);
};

}  // namespace pelundo
