#include "app/hints.h"

#include "app/contracts/quests.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/navigation.h"
#include "app/windows.h"
#include "engine/tween.h"

namespace pelundo {
namespace {

constexpr float kMargin = 30;
constexpr int kDepthAboveTarget = 1000;
constexpr float kArrivalScale = 20;
constexpr float kArrivalSeconds = 1;
constexpr float kLifeSeconds = 8.8F;

/// The hint frame. It is a child of the control that it points at, and lies over it.
class ClickFrame final : public View {
  void onCreate() override {
    get("clickFrame")->setAlpha(0);
    yieldToTutorial();
  }

  void onStart() override {
    SoundAction::PlayUISound(SoundName::Tip);
    const Rect target = node().parent()->box();
    Node& frame = get("clickFrame");
    frame.setSize(glm::floor(target.size()) + kMargin);
    frame.get("corners")->setSize(frame.size());

    node().depth = kDepthAboveTarget;
    node().setPosition(target.centre());
    node().setScale(kArrivalScale);
    // It shrinks most of the way in its first tenths of a second, and shows as it lands: while it is still large, it
    // is faint.
    tween::scale(node(), 1.0F, kArrivalSeconds, {.ease = Ease::OutExpo});
    tween::fade(frame, 1, kArrivalSeconds, {.ease = Ease::In});
    node().destroyAfter(kLifeSeconds);
    // While it flies in, scaled up over the screen, a tap goes to whatever lies under it, not to the control.
    after(kArrivalSeconds, [this] { onClick(get("clickFrame"), [this] { passTapOn(); }); });
  }

  void onUpdate() override { yieldToTutorial(); }

  void yieldToTutorial() {
    const auto* guide = opened<INewGuideWin>();
    if (guide && guide->isGuiding()) node().destroy();
  }

  /// The hint goes first, so that the handler may hint the same control again.
  void passTapOn() {
    Node& target = node().parent();
    node().destroy();
    target.click();
  }
};

}  // namespace

void IncClass::buttonTip(Node& target) {
  if (target.componentsBelow<ClickFrame>().empty()) addRowFrom<ClickFrame>("ClickFrame", target);
}

void IncClass::setFalseAllTip() {
  Common::isTipBuildUpButton = false;
  Common::isTipTradeButton = false;
  Common::isTipStrengthenButton = false;
  Common::isTipRigFactoryButton = false;
  Common::isTipScienceButton = false;
  Common::isTipEmployButton = false;
  Common::isTipDiscoverButton = false;
}

}  // namespace pelundo
