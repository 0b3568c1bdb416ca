/*
 * Copies the weapon data of an equipment row into the mount, where shots read it without another
 * lookup.
 */
#include "battle/units/fire_point.h"

#include "tables/equip_config.h"

namespace pelundo {

void FirePoint::equip(int id) {
  // Kept even when it is below 1 and no row is read.
  equipId = id;
  if (id < 1) return;
  const auto row = equip_config::GetObj(id);
  weaponType = row->HitType;
  effectName = row->EffectName;
  soundEffect = row->SoundEffect;
  bombEffect = row->BombEffect;
  bombSound = row->BombSound;
  holdSound = row->HoldSound;
  skillPic = row->SkillPic;
  fireNum = row->FireNum;
  fireSpeed = row->FireSpeed;
  fireTime = static_cast<float>(row->FireTime);
  holdTime = row->HoldTime;
}

}  // namespace pelundo
