#include "battle/units/rig_cost_hp.h"

#include "app/colors.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "support/numbers.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr std::string_view kWaitTimer = "readyHpMovie";
constexpr Vec2 kRest{0, 100};
constexpr Vec2 kTop{0, 200};
constexpr float kRiseSeconds = 0.3F;
constexpr float kWaitSeconds = 0.6F;
constexpr float kFadeSeconds = 1.5F;

}  // namespace

bool RigCostHp::canAdd(int amount) const {
  return !isAlphaMovie_ && preShowHp_ != 0 && (preShowHp_ < 0) == (amount < 0);
}

void RigCostHp::initData(int amount) {
  if (isIdle()) {
    setInit();
  } else {
    readyHpMovie();
  }
  preShowHp_ += amount;
  const std::string number = toText(preShowHp_);
  const char* color = preShowHp_ > 0 ? ColorType::Green : isOwnSide_ ? ColorType::Red : nullptr;
  label().setText(color ? colored(color, number) : number);
  textHeight_ = label().textSize().y;
  textBox_ = text().toParent().apply(label().textBox());
  boxLift_ = lift_;
}

void RigCostHp::placeText(Vec2 place) {
  textPlace_ = place;
  text().setPosition(place);
}

// Only this component moves its text, so where the text first lay is read once.
float RigCostHp::height() const {
  if (!textPlace_) textPlace_ = text().position();
  return node().position().y + (textPlace_->y + lift_) * node().scale().y;
}

float RigCostHp::lineHeight() const { return textHeight_ * node().scale().y; }

void RigCostHp::liftTo(float height) {
  lift_ += (height - this->height()) / node().scale().y;
  text().setPosition(*textPlace_ + Vec2{0, lift_});
}

Rect RigCostHp::screenBox() const { return text().toScreen().apply(label().textBox()); }

void RigCostHp::liftOnScreen(float pixels) {
  // The text's own height against its height on the screen gives the scale of the unit and the camera together.
  const float perPixel = ratio(label().textBox().height(), screenBox().height());
  if (!textPlace_) textPlace_ = text().position();
  lift_ += pixels * perPixel;
  text().setPosition(*textPlace_ + Vec2{0, lift_});
}

std::optional<Rect> RigCostHp::boundOnScreen(const Node& unit, const Affine& unitToScreen) const {
  if (!underUnit_) {
    underUnit_ = node().parent().get() == &unit && text().parent().get() == &node() &&
                 text().camera().get() == unit.camera().get();
  }
  if (!*underUnit_ || textHeight_ == 0) return std::nullopt;
  const Rect box{textBox_.min + Vec2{0, lift_ - boxLift_}, textBox_.max + Vec2{0, lift_ - boxLift_}};
  // The same transforms multiplied in another order differ in their last bits: a pixel holds that many times over.
  return (unitToScreen * node().toParent()).apply(box).grown(1);
}

Node& RigCostHp::text() const {
  if (!text_) text_ = get("num");
  return *text_;
}

Label& RigCostHp::label() const {
  if (!label_) label_ = get<Label>("num");
  return *label_;
}

void RigCostHp::setInit() {
  setActive(true);
  tween::stopAll(node());
  node().setAlpha(1);
  node().setPosition(kFrom);
  if (textPlace_) text().setPosition(*textPlace_);
  lift_ = 0;
  tween::move(node(), kRest, kRiseSeconds, {.ease = Ease::Out, .onDone = {this, [this] { readyHpMovie(); }}});
}

// A number that keeps being hit puts off its fading at every hit. One timer waits for it, and when it comes due
// before the latest hit's wait is over, it waits out the rest: a timer started afresh at every hit would read the
// number's timers to cancel the last, and leave that one in the schedule until it came due.
void RigCostHp::readyHpMovie() {
  fadeDue_ = stage().time() + kWaitSeconds;
  if (!isWaiting_) waitToFade(kWaitSeconds);
}

void RigCostHp::waitToFade(float seconds) {
  isWaiting_ = true;
  after(kWaitTimer, seconds, [this] {
    isWaiting_ = false;
    const double left = fadeDue_ - stage().time();
    left > Stage::kTimeTolerance ? waitToFade(static_cast<float>(left)) : fadeAway();
  });
}

void RigCostHp::fadeAway() {
  isAlphaMovie_ = true;
  tween::fade(node(), 0, kFadeSeconds);
  tween::move(node(), kTop, kFadeSeconds);
  after(kFadeSeconds, [this] {
    isAlphaMovie_ = false;
    preShowHp_ = 0;
    setActive(false);
  });
}

}  // namespace pelundo
