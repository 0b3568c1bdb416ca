/*
 * Salvages a piece of wreckage after a tap. startCollecting starts one repeating timer, which
 * fills the dial through collectStep and, while pending, marks the work as running. The tick that
 * ends it hides the view and tells the server.
 */
#include "base/item_wreckage.h"

#include "net/net.h"
#include "protocol/103_buildings.h"
#include "support/numbers.h"

namespace pelundo {
namespace {

constexpr char kCollectTimer[] = "collect";
constexpr float kStepSeconds = 0.02F;
constexpr int kSteps = 500;

}  // namespace

void ItemWreckage::onCreate() {
  onTap("wreckageImg", [this] { startCollecting(); });
}

void ItemWreckage::initData(Ref<proto_wreckage_info> piece) {
  dataVo = piece;
  setSprite("wreckageImg", piece->pic);
  showBeam(isTimerPending(kCollectTimer));
}

void ItemWreckage::startCollecting() {
  if (isTimerPending(kCollectTimer)) return;
  showBeam(true);
  stepsDone = 0;
  every(kCollectTimer, 0, kStepSeconds, [this] { collectStep(); });
}

void ItemWreckage::collectStep() {
  // 500 steps of 0.02 seconds fill the image in about ten seconds; the tick after the last step
  // finishes the work.
  if (stepsDone < kSteps) return setFill("timeImg", ratio(++stepsDone, kSteps));
  cancelTimer(kCollectTimer);
  setActive(false);
  Net::send(send_pick_wreckage{.posi = dataVo->position});
}

void ItemWreckage::showBeam(bool isShown) {
  for (const char* part : {"collectionImg", "laserImg", "timeImg"}) setActive(part, isShown);
}

}  // namespace pelundo
