#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/tween.h"
#include "support/geometry.h"

namespace pelundo {

/// An animation that a layout declares. It plays from its start whenever its node is shown.
class Motion final : public Copyable<Motion> {
 public:
  enum class End : char { Stay, Hide, Destroy };

  /// Each list holds values spread evenly over one pass; an empty one leaves that property alone.
  /// Places and angles are added to the node's own.
  struct Script {
    std::vector<float> x, y, rotation, scaleX, scaleY, alpha;
    float seconds = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    Repeat repeat = Repeat::Once;
    End end = End::Stay;
  };

  explicit Motion(Script script) : script_(std::make_shared<const Script>(std::move(script))) {}

  void restart();

  /// How far the motion carries its node from the node's own place, either way along each axis, over a pass.
  Rect travel() const;
  /// The node's own place, without what the motion adds to it now.
  Vec2 restingPlace() const { return node().position() - offset_; }
  /// The motion sets the node's size or its opacity, as a wave that spreads and fades does.
  bool scales() const { return !script_->scaleX.empty() || !script_->scaleY.empty(); }
  bool fades() const { return !script_->alpha.empty(); }

 private:
  void onEnable() override { restart(); }
  void onUpdate() override;
  float progress() const;
  void show();

  std::shared_ptr<const Script> script_;
  double elapsed_ = 0;
  bool ended_ = false;
  Vec2 offset_{0};
  float turn_ = 0;
};

}  // namespace pelundo
