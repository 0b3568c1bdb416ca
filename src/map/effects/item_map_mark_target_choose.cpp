/*
 * Lets a frame fall onto an object: it shrinks from scale 20 while fading in. showOn can move a
 * visible frame to another object without a new drop; only a hidden one drops again.
 */
#include "map/effects/item_map_mark_target_choose.h"

#include <cmath>

#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/screen.h"
#include "engine/tween.h"

namespace pelundo {
namespace {

constexpr std::string_view kDropTimer = "isMovieing";
constexpr float kDropScale = 20;
constexpr float kDropSeconds = 1;
constexpr float kRestSeconds = 1.1F;
/// The frame grows with the zoom, but less than the view does.
constexpr float kZoomExponent = 0.6F;

}  // namespace

void ItemMapMarkTargetChoose::onStart() { dropIn(); }

void ItemMapMarkTargetChoose::showOn(Node& object, Vec2 pictureSize) {
  if (node().parent().get() != &object) node().setParent(object);
  get("clickFrame")->setSize(Vec2{std::max(pictureSize.x, pictureSize.y)});
  if (active()) return;
  setActive(true);
  dropIn();
}

void ItemMapMarkTargetChoose::dropIn() {
  SoundAction::PlayUISound(SoundName::Tip);
  if (isTimerPending(kDropTimer)) return;
  // The empty timer serves as a lock: it outlasts the one-second tweens, so a second drop cannot
  // restart them halfway, though the sound still plays.
  after(kDropTimer, kRestSeconds, [] {});
  Node& frame = get("clickFrame");
  frame.setAlpha(0);
  tween::fade(frame, 1, kDropSeconds);
  node().setScale(kDropScale);
  // At a mapSize of 4 the frame settles at about 2.3.
  tween::scale(node(), std::pow(Common::mapSize, kZoomExponent), kDropSeconds, {.ease = Ease::Out});
}

}  // namespace pelundo
