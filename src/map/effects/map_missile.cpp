/*
 * Flies a missile from its sender to one slot of a fleet. moveTo sets the start, onStep steers and
 * advances it, and walkEnd explodes it, shows a kill if there is one, and destroys the node. The
 * fleet may vanish on the way; the missile then explodes at the last place known.
 */
#include "map/effects/map_missile.h"

#include "app/rows.h"
#include "app/sound.h"
#include "battle/shots/explosions.h"
#include "battle/steering.h"
#include "map/item/map_item.h"
#include "ui/sprite_animation.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

constexpr float kStraightShotRange = 200;
constexpr float kOmegaGrowth = 0.13F;
// Up to this step the turn per step grows; 199 steps of 0.13 add 25.87 degrees.
constexpr int kLastTighteningStep = 199;
constexpr float kAcceleration = 0.5F;
constexpr float kTopSpeed = 28;
constexpr char kKillEffect[] = "UiBomb_101";
constexpr char kKillSound[] = "sound_bomb_100";

void explode(Node& layer, Vec2 place, const std::string& effect, const std::string& sound) {
  Node& bomb = addTemplate(effect, layer);
  bomb.setPosition(place);
  SoundAction::PlayAudio(sound, bomb);
  if (isParticleBomb(effect)) {
    bomb.attach<Bomb>();
  } else {
    bomb.destroyAfter(bomb.get<SpriteAnimation>("movie")->seconds());
  }
}

}  // namespace

void MapMissile::moveTo(Handle<MapItem> fleet, int slot) {
  target = fleet;
  targetPosition = slot;
  if (!target || !sendHero) return walkEnd();
  leaveTrail(node(), node().parent());
  node().setPosition(sendHero->position());
  targetVec = target->getRigLocation(slot);
  isMustHit = glm::distance(node().position(), targetVec) < kStraightShotRange;
}

void MapMissile::onStep() {
  if (++maxTime <= kLastTighteningStep) omega += kOmegaGrowth;
  // The missile speeds up only once it flies straight at its target.
  if (isMustHit) speedAdd = std::min(speedAdd + kAcceleration, kTopSpeed);
  if (!target) return walkEnd();

  targetVec = target->getRigLocation(targetPosition);
  steer();
  get("movie")->setRotation(heading_);
  node().setPosition(node().position() + directionOf(heading_) * speedAdd);
  // Less than one step is left, so another move could carry the missile past its target.
  if (glm::distance(node().position(), targetVec) < speedAdd) walkEnd();
}

// The side to turn to is chosen once and kept. With omega at 5 and 30 degrees to go, the heading
// turns by 5; with 3 to go it snaps to the target, and isMustHit keeps it there from then on.
void MapMissile::steer() {
  const float wanted = asHeading(angleOf(targetVec - node().position()));
  if (flyDir == 0) flyDir = turnDirection(heading_, wanted);
  isMustHit = isMustHit || omega > degreesApart(heading_, wanted);
  heading_ = isMustHit ? wanted : asHeading(heading_ + omega * static_cast<float>(flyDir));
}

void MapMissile::walkEnd() {
  explode(node().parent(), targetVec, bombEffect, bombSound);
  // Comes before destroy, because showKill still reads the node's parent and position.
  if (target && (isKillTeam || isKillRig)) showKill();
  node().destroy();
}

// The missile is gone by the time the effect has loaded, and the fleet or the whole map may be.
void MapMissile::showKill() const {
  const auto kill = [layer = node().parent(), fleet = target, slot = targetPosition, isWhole = isKillTeam,
                     place = isKillTeam ? target->position() : node().position()](bool isLoaded) {
    if (isLoaded && layer) explode(layer, place, kKillEffect, kKillSound);
    // The fleet or rig is removed even when the effect failed to load; the explosion alone depends
    // on that.
    if (!fleet) return;
    isWhole ? fleet->destroyItem() : fleet->destroyRig(slot);
  };
  templates::load(kKillEffect, Callback<bool>::unowned(kill));
}

}  // namespace pelundo
