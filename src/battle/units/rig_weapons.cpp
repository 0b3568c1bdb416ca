#include "app/state/screen.h"
#include "battle/battle_field.h"
#include "battle/shots/bullet.h"
#include "battle/shots/laser.h"
#include "battle/shots/missile.h"
#include "battle/units/rig.h"
#include "protocol/present.h"
#include "protocol/proto_battle_fire_info.h"
#include "support/log.h"
#include "support/numbers.h"
#include "support/random.h"

namespace pelundo {
namespace {

constexpr int kChargeStepMilliseconds = 100;
constexpr float kDefenceGapSeconds = 0.1F;
/// A salvo of more shots than this has up to two that miss.
constexpr int kSureShots = 3;
constexpr int kMostMisses = 2;
/// Missiles fan out to either side of the bow by up to this angle.
constexpr float kLaunchFanDegrees = 70;

/// A mount whose row gives no count still has to deliver its hit.
int shotsOf(const FirePoint& mount) { return std::max(mount.fireNum, 1); }

int drawHitCount(int shots) {
  return shots > kSureShots ? Random::shared().range(shots - kMostMisses, shots + 1) : shots;
}

/// Spreads the misses over a salvo so that exactly `hitsLeft` of the `shotsLeft` hit.
bool drawMiss(int hitsLeft, int shotsLeft) {
  return hitsLeft < shotsLeft && (hitsLeft == 0 || Random::shared().chance(0.5F));
}

/// The further targets are hit once for the whole order, by the shot that is fired last.
HitList lastShotCarries(const FireOrder& order, int shotsLeft) { return shotsLeft == 1 ? order.targetList : HitList{}; }

}  // namespace

/// Holds back the unit's death while a weapon sequence runs, however that ends.
class Rig::FireWait {
 public:
  explicit FireWait(Rig& rig) : rig_(rig) { ++rig.fireWaitNum_; }
  FireWait(const FireWait&) = delete;
  ~FireWait() {
    if (rig_) --rig_->fireWaitNum_;
  }

 private:
  Handle<Rig> rig_;
};

void Rig::addMounts(const List<Ref<proto_battle_fire_info>>& records) {
  // Mounts that the list holds absent are left out.
  for (const Ref<proto_battle_fire_info>& record : present(records)) {
    FirePoint mount{.position = record->position,
                    .point = {record->x, record->y},
                    .nowHp = static_cast<float>(record->now_hp),
                    .maxHp = static_cast<float>(record->max_hp),
                    .skillId = record->skill_id,
                    .skillNum = record->skill_num,
                    .coolTime = record->cool_time,
                    .nowCoolTime = record->now_cool_time};
    mount.equip(record->equip_id);
    addMount(std::move(mount));
  }
  addMount({});
}

void Rig::addMount(FirePoint mount) {
  const int position = mount.position;
  fireList.try_emplace(position, makeRef(std::move(mount)));
}

Ref<FirePoint> Rig::findMount(int position) const {
  const Ref<FirePoint>* found = fireList.find(position);
  return found ? *found : nullptr;
}

Vec2 Rig::mountOffset(int position) const {
  const Ref<FirePoint> mount = findMount(position);
  return mount ? mount->point : Vec2{0};
}

// Gives no mount, after showing the order as a direct hit, when there is nothing to fire it with.
Ref<FirePoint> Rig::beginOrder(const FireOrder& order) {
  checkIsDeadNum = kActiveSteps;
  target_ = order.hit.targetRig;
  const Ref<FirePoint> mount = findMount(order.sendPosition);
  if (mount && !mount->effectName.empty()) return mount;
  showAsDirectHit(order);
  return nullptr;
}

void Rig::showAsDirectHit(const FireOrder& order) {
  const Ref<FirePoint> mount = findMount(order.sendPosition);
  logWarning("Ship {} has no projectile at mount {} (equipment {})", rigId, order.sendPosition,
             mount ? mount->equipId : 0);
  if (order.isBeHit) return;
  order.isNeedMiss ? order.landFurtherHits(this) : order.landAll(this);
}

void Rig::flash(FirePoint& mount) {
  if (!Common::isShowEffect) return;
  if (!mount.firePoint) mount.firePoint = field.addEffect("FirePoint", *movie);
  mount.firePoint->setPosition(mount.point);
  mount.firePoint->setActive(true);
}

void Rig::playWeaponSound(const std::string& name) {
  if (Common::isShowEffect) field.playSound(name);
}

Task Rig::charge(Ref<FirePoint> mount, bool isAlwaysHeard) {
  if (mount->skillId < 1 || !holdMovie_) co_return;
  if (mount->holdTime > 0) {
    if (isAlwaysHeard || Common::isShowEffect) field.playSound(mount->holdSound);
    holdMovie_->setActive(true);
    const int steps = ceilToInt(ratio(mount->holdTime, kChargeStepMilliseconds));
    co_await waitSeconds(static_cast<float>(steps) * kChargeStepMilliseconds / 1000);
  }
  holdMovie_->setActive(false);
}

void Rig::fireBullet(FireOrder order) {
  if (const Ref<FirePoint> mount = beginOrder(order)) launch(bulletSalvo(mount, std::move(order)));
}

Task Rig::bulletSalvo(Ref<FirePoint> mount, FireOrder order) {
  const FireWait wait(*this);
  co_await charge(mount, true);
  playWeaponSound(mount->soundEffect);
  int hitsLeft = drawHitCount(shotsOf(*mount));
  const float gap = Random::shared().range(mount->fireTime / 2, mount->fireTime) / 1000;
  FireOrder shot = order;
  shot.hit = order.hit.share(hitsLeft);

  for (int shotsLeft = shotsOf(*mount); shotsLeft > 0; --shotsLeft) {
    // A salvo cut short still shows its further targets, which only its last shot would have carried.
    if (!order.hit.targetRig) co_return order.landFurtherHits(this);
    const Handle<Bullet> bullet = field.cache.addBullet(mount->effectName);
    if (!bullet) co_return showAsDirectHit(order);
    shot.targetList = lastShotCarries(order, shotsLeft);
    const bool isMiss = drawMiss(hitsLeft, shotsLeft) || order.isNeedMiss;
    shot.hit.isKill = !isMiss && --hitsLeft == 0 && order.hit.isKill;
    bullet->moveTo(*this, mount, shot, isMiss);
    flash(*mount);
    co_await waitSeconds(gap);
  }
}

void Rig::fireMissile(FireOrder order) {
  // The rest of a volley whose target has gone stays on the rack, or it would burst on the unit's own hull.
  if (!order.hit.targetRig) {
    if (!order.isBeHit) order.landFurtherHits(this);
    return;
  }
  const Ref<FirePoint> mount = beginOrder(order);
  if (!mount) return;
  playWeaponSound(mount->soundEffect);
  const Handle<Missile> missile = field.cache.addMissile(mount->effectName);
  if (!missile) return showAsDirectHit(order);
  const float heading = movie->rotation() + Random::shared().range(-kLaunchFanDegrees, kLaunchFanDegrees);
  flash(*mount);
  missile->moveTo(*this, mount, std::move(order), heading);
}

void Rig::skillFireManyMissile(FireOrder order) {
  if (const Ref<FirePoint> mount = beginOrder(order)) launch(missileVolley(mount, std::move(order)));
}

Task Rig::missileVolley(Ref<FirePoint> mount, FireOrder order) {
  const FireWait wait(*this);
  FireOrder shot = order;
  shot.hit = order.hit.share(shotsOf(*mount));
  for (int left = shotsOf(*mount); left > 0; --left) {
    shot.hit.isKill = left == 1 && order.hit.isKill;
    shot.targetList = lastShotCarries(order, left);
    fireMissile(shot);
    co_await waitSeconds(mount->fireTime * Random::shared().range(1.0F, 1.5F) / 1000);
  }
}

void Rig::fireLaser(FireOrder order) {
  if (const Ref<FirePoint> mount = beginOrder(order)) launch(laserShot(mount, std::move(order)));
}

Task Rig::laserShot(Ref<FirePoint> mount, FireOrder order) {
  const FireWait wait(*this);
  co_await charge(mount, false);
  playWeaponSound(mount->soundEffect);
  const Handle<Laser> laser = field.cache.addLaser(mount->effectName);
  if (!laser) co_return showAsDirectHit(order);
  laser->moveTo(*this, mount, std::move(order));
}

void Rig::fireBeBullet(int sendPosition, MissileFlight flight) {
  checkIsDeadNum = kActiveSteps;
  const Ref<FirePoint> mount = findMount(sendPosition);
  if (mount && mount->fireSpeed > 0) launch(defensiveSalvo(mount, flight));
}

Task Rig::defensiveSalvo(Ref<FirePoint> mount, MissileFlight flight) {
  const FireWait wait(*this);
  playWeaponSound(mount->soundEffect);
  for (int left = shotsOf(*mount) + Random::shared().range(0, 2); left > 0 && flight; --left) {
    const Handle<Bullet> bullet = field.cache.addBullet(mount->effectName);
    if (!bullet) co_return;
    bullet->moveToMissile(*this, mount, flight, left == 1);
    flash(*mount);
    co_await waitSeconds(kDefenceGapSeconds);
  }
}

}  // namespace pelundo
