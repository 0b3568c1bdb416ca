/*
 * Throws an icon upwards with a random sideways drift, slows and drops it step by step, and
 * destroys it shortly before its fade ends.
 */
#include "battle/units/battle_get_res_movie.h"

#include "engine/tween.h"
#include "support/random.h"

namespace pelundo {
namespace {

constexpr int kDepth = 110;
constexpr float kScale = 0.7F;
constexpr float kGravity = 0.1F;
/// It goes this long before it would have faded out.
constexpr float kCutShortSeconds = 0.1F;

}  // namespace

void BattleGetResMovie::onCreate() {
  Random& random = Random::shared();
  node().depth = kDepth;
  node().setScale(kScale);
  speed_ = {random.range(-0.6F, 0.6F), random.range(5, 7)};
  const float seconds = random.range(0.7F, 0.95F);
  tween::fade(node(), 0, seconds);
  node().destroyAfter(seconds - kCutShortSeconds);
}

void BattleGetResMovie::onStep() {
  // An upward speed of 5 is used up after 50 steps, and then the icon falls.
  speed_.y -= kGravity;
  node().setPosition(node().position() + speed_);
}

}  // namespace pelundo
