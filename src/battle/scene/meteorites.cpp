/*
 * Keeps stones crossing the map and bursts those that come near a ship. Each check first tests
 * ships against stones, then forgets stones that are gone, then launches at most one more. A burst
 * shows an effect, plays a sound and may shake the ship, but takes no hull points.
 */
#include "battle/scene/meteorites.h"

#include "battle/battle_field.h"
#include "battle/units/rig.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "support/random.h"

namespace pelundo {
namespace {

constexpr int kCheckEveryFrames = 25;
constexpr int kMostStones = 15;
constexpr int kKinds = 5;
constexpr float kFlagshipReach = 100;
constexpr float kShipReach = 30;
constexpr float kShake = 4;
constexpr float kShakeSeconds = 1;
constexpr float kBurstSeconds = 2;
/// How far outside the map a flight begins and ends.
constexpr float kMargin = 600;
constexpr int kLeastSeconds = 50;
constexpr int kMostSeconds = 79;

}  // namespace

void Meteorites::onUpdate() {
  // Without a width there is no map to draw start and end points from.
  if (stage().frameCount() % kCheckEveryFrames != 0 || field.mapWidth <= 0) return;
  for (const Handle<Rig>& rig : field.allRigList) {
    if (rig) burstOn(rig);
  }
  // Stones that burst or ended their flight leave empty handles, which would otherwise count
  // towards the limit and stop new launches.
  stoneList.removeIf([](const Handle<Node>& stone) { return !stone; });
  if (stoneList.size() < kMostStones) launchStone();
}

void Meteorites::burstOn(Rig& rig) {
  const float reach = rig.isHero ? kFlagshipReach : kShipReach;
  const Handle<Node> stone = stoneList.find(
      [&](const Handle<Node>& each) { return each && glm::distance(each->position(), rig.position()) < reach; });
  if (!stone) return;
  field.addEffect("ItemMeteoriteEff", stone->position())->destroyAfter(kBurstSeconds);
  field.playSound("sound_bomb_101");
  if (!rig.isBuild) rig.shake(kShake, kShakeSeconds);
  stone->destroy();
}

void Meteorites::launchStone() {
  Random& random = Random::shared();
  const Vec2 size{field.mapWidth, field.mapHeight};
  const auto anyPoint = [&] { return Vec2{random.range(0.0F, size.x), random.range(0.0F, size.y)}; };
  Vec2 start = anyPoint();
  Vec2 end = anyPoint();
  const int axis = random.range(0, 2);
  // On a map 2000 wide, axis 0 gives a flight from x = -600 to x = 2600 with a random y at both
  // ends; the swap reverses it.
  start[axis] = -kMargin;
  end[axis] = size[axis] + kMargin;
  if (random.chance(0.5F)) std::swap(start, end);

  const Handle<Node> stone = field.addEffect(concat("Meteorite", random.range(1, kKinds + 1)), start);
  const auto seconds = static_cast<float>(random.range(kLeastSeconds, kMostSeconds + 1));
  tween::move(stone, end, seconds, {.onDone = {this, [stone] { stone->destroy(); }}});
  stoneList.push_back(stone);
}

}  // namespace pelundo
