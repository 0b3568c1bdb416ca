#include "engine/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/stage.h"
#include "support/numbers.h"
#include "support/random.h"

namespace pelundo {
namespace {

struct Tween {
  TweenKind kind;
  float seconds;
  std::function<void(float)> apply;
  TweenOptions options;
  double elapsed = 0;
  bool over = false;

  /// Applies the value for now; true when that was the last.
  bool advance(float frameSeconds) {
    elapsed += frameSeconds;
    const double played = elapsed - options.delay;
    if (played < 0) return false;
    if (!(seconds > 0)) return true;
    if (options.repeat == Repeat::Once && played + Stage::kTimeTolerance >= seconds) {
      apply(1);
      return true;
    }
    const double passes = played / seconds;
    const bool backwards = options.repeat == Repeat::BackAndForth && toLong(passes) % 2 == 1;
    const auto progress = static_cast<float>(passes - std::floor(passes));
    apply(tween::eased(options.ease, backwards ? 1 - progress : progress));
    return false;
  }
};

/// Holds a node's tweens, and is disabled while there are none.
class Tweener final : public Component {
 public:
  void start(Tween tween) {
    stop(tween.kind);
    tweens_.push_back(std::make_shared<Tween>(std::move(tween)));
    setEnabled(true);
  }

  bool has(TweenKind kind) const {
    return std::ranges::any_of(tweens_, [kind](const auto& tween) { return tween->kind == kind && !tween->over; });
  }

  void stop(std::optional<TweenKind> kind) {
    for (const auto& tween : tweens_) {
      if (tween->over || (kind && tween->kind != *kind)) continue;
      tween->over = true;
      if (tween->kind == TweenKind::Shake) tween->apply(1);
    }
    if (!advancing_) dropFinished();
  }

 private:
  void onUpdate() override {
    advancing_ = true;
    for (std::size_t index = 0, count = tweens_.size(); index < count && alive(); ++index) {
      Tween& tween = *tweens_[index];
      if (tween.over) continue;
      bool ended = false;
      if (!guard("tween", [&] { ended = tween.advance(stage().frameSeconds()); })) tween.over = true;
      if (!ended) continue;
      tween.over = true;
      tween.options.onDone();
    }
    advancing_ = false;
    dropFinished();
    setEnabled(!tweens_.empty());
  }

  void dropFinished() {
    std::erase_if(tweens_, [](const auto& tween) { return tween->over; });
  }

  std::vector<std::shared_ptr<Tween>> tweens_;
  bool advancing_ = false;
};

/// The Catmull-Rom curve through `points`, each stretch taking an equal share of `progress`.
Vec2 pointOnCurve(const std::vector<Vec2>& points, float progress) {
  const int last = static_cast<int>(points.size()) - 1;
  const int index = std::clamp(floorToInt(progress * last), 0, last);
  const float t = progress * last - index;
  const auto at = [&](int offset) { return points[std::clamp(index + offset, 0, last)]; };
  return at(0) + 0.5F * t *
                     (at(1) - at(-1) + t * (2.0F * at(-1) - 5.0F * at(0) + 4.0F * at(1) - at(2)) +
                      t * t * (3.0F * (at(0) - at(1)) + at(2) - at(-1)));
}

/// Tweens one property of a node through its setter.
template <class Value>
void change(Node& node, TweenKind kind, void (Node::*set)(Value), Value from, Value to, float seconds,
            TweenOptions options) {
  const auto apply = [&node, set, from, to](float progress) { (node.*set)(glm::mix(from, to, progress)); };
  tween::run(node, kind, seconds, apply, std::move(options));
}

}  // namespace

void tween::run(Node& node, TweenKind kind, float seconds, std::function<void(float)> apply, TweenOptions options) {
  stop(node, kind);
  if (!(seconds > 0)) {
    apply(1);
    if (!options.onDone) return;
  }
  node.ensure<Tweener>()->start({kind, seconds, std::move(apply), std::move(options)});
}

void tween::move(Node& node, Vec2 to, float seconds, TweenOptions options) {
  change(node, TweenKind::Move, &Node::setPosition, node.position(), to, seconds, std::move(options));
}

void tween::moveAlong(Node& node, std::vector<Vec2> points, float seconds, TweenOptions options) {
  if (points.empty() || points.front() != node.position()) points.insert(points.begin(), node.position());
  const auto apply = [&node, points = std::move(points)](float progress) {
    node.setPosition(pointOnCurve(points, progress));
  };
  run(node, TweenKind::Move, seconds, apply, std::move(options));
}

void tween::scale(Node& node, Vec2 to, float seconds, TweenOptions options) {
  change<Vec2>(node, TweenKind::Scale, &Node::setScale, node.scale(), to, seconds, std::move(options));
}

void tween::scale(Node& node, float to, float seconds, TweenOptions options) {
  scale(node, Vec2{to}, seconds, std::move(options));
}

void tween::rotate(Node& node, float toDegrees, float seconds, TweenOptions options) {
  change(node, TweenKind::Rotate, &Node::setRotation, node.rotation(), toDegrees, seconds, std::move(options));
}

void tween::fade(Node& node, float toAlpha, float seconds, TweenOptions options) {
  change(node, TweenKind::Alpha, &Node::setAlpha, node.alpha(), toAlpha, seconds, std::move(options));
}

void tween::shake(Node& node, Vec2 amount, float seconds, TweenOptions options) {
  const auto apply = [&node, amount, offset = Vec2{0}](float progress) mutable {
    const Vec2 jolt{Random::shared().range(-1.0F, 1.0F), Random::shared().range(-1.0F, 1.0F)};
    const Vec2 before = std::exchange(offset, amount * jolt * (1 - progress));
    node.setPosition(node.position() - before + offset);
  };
  run(node, TweenKind::Shake, seconds, apply, std::move(options));
}

bool tween::isRunning(const Node& node, TweenKind kind) {
  const auto tweener = node.component<Tweener>();
  return tweener && tweener->has(kind);
}

void tween::stop(Node& node, TweenKind kind) {
  if (const auto tweener = node.component<Tweener>()) tweener->stop(kind);
}

void tween::stopAll(Node& node) {
  if (const auto tweener = node.component<Tweener>()) tweener->stop(std::nullopt);
}

float tween::eased(Ease ease, float progress) {
  constexpr float kOvershoot = 1.70158F;
  const float left = 1 - progress;
  switch (ease) {
    case Ease::In: return progress * progress;
    case Ease::Out: return 1 - left * left * left;
    case Ease::InOut: return progress * progress * (3 - 2 * progress);
    case Ease::OutBack: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    case Ease::Linear: break;
  }
  return progress;
}

}  // namespace pelundo
