/*
 * Starts short-lived effects over the windows and rolls numbers on labels. An effect is made on
 * the main object's movie layer, is given its size and life there, and applies both in its own
 * start. A roll is a task on the label, so the one before it is stopped by name before the next
 * begins.
 */
#include "app/effects.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/main.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/limits.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr std::string_view kRollTask = "changeNum";

/// The last step may pass the target, which then replaces it.
Task changeNumTimer(Handle<Label> label, std::int64_t value, int step, std::int64_t target, std::string color) {
  const auto show = [&](std::int64_t number) {
    const std::string written = IncClass::showGrouped(number);
    label->setText(color.empty() ? written : colored(color, written));
  };
  // From 10 to 20 in steps of 3 it shows 13, 16, 19 and 22, and then 20.
  while (step > 0 ? value < target : value > target) {
    value += step;
    show(value);
    co_await nextStep();
  }
  show(target);
}

}  // namespace

void ParticleMovie::onStart() {
  node().destroyAfter(destroyTime);
  onUpdate();
}

void ParticleMovie::onUpdate() {
  if (scaleSize != 0) node().setScale(scaleSize);
}

void IncClass::loadParticleMovie(std::string_view movieName, std::string_view sound, float scale, float seconds) {
  const auto movie = addRowFrom<ParticleMovie>(movieName, Main::Instance->movieLayer);
  movie->scaleSize = scale;
  movie->destroyTime = seconds;
  SoundAction::PlayUISound(sound);
}

void IncClass::changeNumMovie(Label& label, int nowNum, int changeNum, const std::string& color) {
  // Added in 64 bits, since two large ints could overflow.
  const std::int64_t target = std::int64_t{nowNum} + changeNum;
  // An earlier roll could end after this one, and leave its own number standing.
  label.stopTask(kRollTask);
  if (!label.activeAndEnabled()) return label.setText(showGrouped(target));

  const int evenStep = changeNum / Common::ChangeNumTime;
  // A change smaller than ChangeNumTime divides to 0 and so moves by 1 a step; a step of 0 would
  // never bring a falling number down to its target.
  const int unitStep = changeNum > 0 ? 1 : -1;
  label.launch(kRollTask, changeNumTimer(label, nowNum, evenStep != 0 ? evenStep : unitStep, target, color));
}

}  // namespace pelundo
