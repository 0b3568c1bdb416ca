/*
 * Lays out the shown buttons in one pass, then reveals them from a coroutine that waits 0.05 s
 * before each.
 */
#include "app/button_fan.h"

#include "engine/tween.h"

namespace pelundo {
namespace {

constexpr float kPauseSeconds = 0.05F;
constexpr float kPopSeconds = 0.15F;

}  // namespace

Task fanOut(List<Handle<Node>> buttons, float drop, float rise, float spacing) {
  const auto shown = buttons.filter([](const Handle<Node>& button) { return button->active(); });
  // Centres the row on x = 0: three buttons 85 apart start at 85 * (1 - 3) / 2 = -85, followed by
  // 0 and 85.
  float x = spacing * (1 - static_cast<float>(shown.size())) / 2;
  for (Node& button : shown) {
    tween::stopAll(button);
    button.setPosition({x, std::abs(x) * rise - drop});
    button.setAlpha(0);
    button.setScale(0);
    x += spacing;
  }
  for (const Handle<Node>& button : shown) {
    co_await waitSeconds(kPauseSeconds);
    tween::fade(button, 1, kPopSeconds);
    tween::scale(button, 1.0F, kPopSeconds, {.ease = Ease::OutBack});
  }
}

}  // namespace pelundo
