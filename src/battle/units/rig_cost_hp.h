#pragma once

#include <optional>

#include "engine/component.h"
#include "support/geometry.h"

namespace pelundo {

class Label;

/// The number that floats over a unit. Hits in quick succession add up in it.
class RigCostHp final : public Component {
 public:
  /// Where over the unit a number starts to rise.
  static constexpr Vec2 kFrom{0, 50};

  /// Damage to the viewer's own side is shown in red.
  explicit RigCostHp(bool isOwnSide) : isOwnSide_(isOwnSide) {}

  /// It shows an amount of the same sign, and has not begun to fade.
  bool canAdd(int amount) const;
  bool isIdle() const { return !isAlphaMovie_ && preShowHp_ == 0; }
  void initData(int amount);
  /// Sets where its text lies on the number before any lift.
  void placeText(Vec2 place);

  /// How high the middle of its text stands over the unit, in the unit's space.
  float height() const;
  /// The height of its text, in the unit's space.
  float lineHeight() const;
  /// Raises its text, as the number rises and fades, so that its middle stands at `height` over the unit now.
  void liftTo(float height);
  /// Where its text stands on the screen now.
  Rect screenBox() const;
  /// Raises its text by so many pixels of the screen, as it stands now.
  void liftOnScreen(float pixels);
  /// A box on the screen that holds `screenBox()` to within a pixel, worked out from `unitToScreen`, the transform of
  /// `unit` to the screen, and from what the number keeps of its text, so that it reads neither the text's node nor its
  /// label. None for a number that does not lie straight under `unit`, or whose text does not take its view.
  std::optional<Rect> boundOnScreen(const Node& unit, const Affine& unitToScreen) const;

 private:
  void setInit();
  void readyHpMovie();
  void waitToFade(float seconds);
  void fadeAway();
  Node& text() const;
  Label& label() const;

  bool isOwnSide_;
  std::int64_t preShowHp_ = 0;
  bool isAlphaMovie_ = false;
  /// When the latest hit's wait ends, and whether a timer waits for it.
  double fadeDue_ = 0;
  bool isWaiting_ = false;
  /// Where its text lies on the number before it is lifted, and how far it is lifted, in the number's space: kept
  /// here, with the height of its text, so that keeping a unit's numbers apart at every frame reads neither the text's
  /// node nor its label.
  mutable std::optional<Vec2> textPlace_;
  float lift_ = 0;
  float textHeight_ = 0;
  /// Its text's box in the number's space as the text last changed, at the lift it had then.
  Rect textBox_;
  float boxLift_ = 0;
  /// Whether its text lies straight under it and both lie under the unit in the unit's view, told once.
  mutable std::optional<bool> underUnit_;
  /// The text and its label, found once: a battle asks for them of every number in the air at every frame.
  mutable Handle<Node> text_;
  mutable Handle<Label> label_;
};

}  // namespace pelundo
