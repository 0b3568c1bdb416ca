#pragma once

#include "app/constants/battle.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "battle/actions/action_player.h"
#include "battle/battle_field.h"
#include "battle/units/rig.h"
#include "engine/camera.h"
#include "engine/main_loop.h"
#include "engine/panel.h"
#include "platform/device.h"
#include "protocol/102_battle.h"
#include "support/random.h"
#include "tables/rig_config.h"

namespace pelundo {

/// A battle field without the scene around it, for tests and benchmarks. It notes what the units ask of the scene.
class PracticeField final : public Component, public BattleField {
 public:
  static constexpr std::int64_t kOurs = 1;
  static constexpr std::int64_t kTheirs = 2;
  /// The mounts of every ship, by the weapon that they carry.
  enum Mount { kSkill, kGun, kRack, kLaser };

  /// Live, with effects, and with the camera on the origin.
  static PracticeField& open(MainLoop& loop, float zoom) {
    platform::device().assetFolder = platform::detectDevice().assetFolder;
    Common::openBattleType = OpenBattleType::Live;
    Common::isShowEffect = true;
    Common::userId = 1001;
    Random::shared() = Random(1);
    Node& root = loop.stage().root();
    loop.stage().mainCamera = root.addChild("camera")->attach<Camera>();
    loop.stage().mainCamera->size = zoom;
    return root.addChild("field")->attach<PracticeField>();
  }

  /// A flagship, unless `record` names its leader. What the record leaves at 0 gets a usual value.
  Handle<Rig> addShip(proto_battle_army_info record, int weaponFamily = 1) {
    const auto fill = [](auto& value, auto usual) { value = value == 0 ? usual : value; };
    fill(record.rig_id, 801);
    fill(record.camps, record.x > 0 ? kTheirs : kOurs);
    fill(record.max_hp, 1000);
    fill(record.now_hp, record.max_hp);
    fill(record.speed, 2.0F);
    fill(record.rotation_speed, 2.0F);
    fill(record.atk_range, 400);
    record.is_hero = record.main_id == 0;
    for (const Mount mount : {kGun, kRack, kLaser}) {
      const int equipId = 1000 * mount + 100 * weaponFamily + 1;
      record.fire_list.push_back(makeRef(proto_battle_fire_info{.position = mount, .x = 60, .equip_id = equipId}));
    }
    return addRig(rig_config::GetObj(record.rig_id)->RigPic, record);
  }

  void play(proto_battle_action_info record) { actions->battleAction({{makeRef(std::move(record))}}); }

  void getRewardRes(float gameMoney, float, float, Handle<Rig>) override { plunder += gameMoney; }
  void mapMoveTo(Vec2 point, float) override { viewCentre = point; }
  void setIsLookViewBattle(bool isLook) override { isWatching = isLook; }
  void battleOverGetReport(std::int64_t, bool) override { isOver = true; }

  float plunder = 0;
  Vec2 viewCentre{0};
  bool isWatching = false;
  bool isOver = false;

 private:
  void onCreate() override {
    node().attach<Panel>();
    mainLayer = node();
    rigLayer = node().addChild("rigLayer");
    effectLayer = node().addChild("effectLayer");
    effectLayer->attach<Panel>(1);
    userCamps = kOurs;
    openField();
  }
  void onStep() override { moveRigs(); }
};

/// An attack with the weapon on one of the practice ship's mounts.
inline proto_battle_action_info attack(int from, int to, PracticeField::Mount mount, int hitHp, bool isKill = false) {
  return {.action_type = ActionType::Attack,
          .target_id = to,
          .hit_hp = hitHp,
          .is_kill = isKill,
          .send_id = from,
          .weapon_type = mount,
          .send_position = mount};
}

}  // namespace pelundo
