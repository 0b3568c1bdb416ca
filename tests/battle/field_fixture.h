#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/state/screen.h"
#include "battle/skill_id.h"
#include "engine/picture_batch.h"
#include "expected_faults.h"
#include "practice_field.h"

namespace pelundo {

using Record = proto_battle_action_info;
using enum PracticeField::Mount;

inline Ref<proto_battle_army_eff_info> buff(int skillId, int milliseconds = 3000, float speedPro = 0) {
  return makeRef(proto_battle_army_eff_info{.skill_id = skillId, .speed_pro = speedPro, .time = milliseconds});
}

/// An entry of a record's target list.
inline Action entry(int targetId, int hitHp, bool isKill = false) {
  return makeRef(Record{.target_id = targetId, .hit_hp = hitHp, .is_kill = isKill, .send_id = 1});
}

/// Unit 1 uses a skill, aimed at unit 2.
inline Record skill(int skillId, List<Action> entries, int mount = kRack) {
  for (const Action& each : entries) each->send_position = mount;
  return {.action_type = ActionType::Skill,
          .target_id = 2,
          .send_id = 1,
          .skill_id = skillId,
          .send_position = mount,
          .target_list = std::move(entries)};
}

/// Our flagship 1 faces their flagships 2 and 3. Each has 1000 hit points.
class FieldTest : public testing::Test {
 protected:
  FieldTest() { lineUp(); }
  ~FieldTest() override { Common::isShowEffect = true; }

  void lineUp() {
    field.openField();
    ours = field.addShip({.id = 1, .x = -300});
    foe = field.addShip({.id = 2, .x = 300, .y = 60});
    otherFoe = field.addShip({.id = 3, .x = 420, .y = -200, .rig_id = 501});
    loop.runFrame();
  }
  void wait(double seconds) { loop.runFor(seconds); }

  /// How many shown effects have a name that starts so. Each picture shown in a batch of bullets counts as one named
  /// "Bullet".
  int shown(std::string_view name) const {
    int count = 0;
    for (const Handle<Node>& effect : field.effectLayer->children()) {
      if (!effect->active()) continue;
      const Handle<PictureBatch> batch = effect->component<PictureBatch>();
      if (!batch) {
        count += effect->name().starts_with(name) ? 1 : 0;
      } else if (std::string_view("Bullet").starts_with(name)) {
        for (std::size_t index = 0; index < batch->size(); ++index) count += batch->item(index).isShown ? 1 : 0;
      }
    }
    return count;
  }

  MainLoop loop{MainLoop::Mode::Stepped};
  PracticeField& field = PracticeField::open(loop, 1);
  Handle<Rig> ours;
  Handle<Rig> foe;
  Handle<Rig> otherFoe;
};

}  // namespace pelundo
