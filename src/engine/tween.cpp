#include "engine/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/prefetch.h"
#include "engine/stage.h"
#include "support/numbers.h"
#include "support/random.h"
#include "support/slot_pool.h"

namespace pelundo {
namespace {

/// A property of the node that a tween changes straight from one value to another, which needs no function of its own.
enum class Property { None, Position, Scale, Rotation, Alpha };

struct Tween {
  TweenKind kind;
  float seconds;
  /// What it changes, unless it changes a property.
  std::function<void(float)> apply;
  TweenOptions options;
  Property property = Property::None;
  Vec2 from{0};
  Vec2 to{0};
  double elapsed = 0;
  bool over = false;

  void applyTo(Node& node, float progress) {
    switch (property) {
      case Property::Position: return node.setPosition(glm::mix(from, to, progress));
      case Property::Scale: return node.setScale(glm::mix(from, to, progress));
      case Property::Rotation: return node.setRotation(glm::mix(from.x, to.x, progress));
      case Property::Alpha: return node.setAlpha(glm::mix(from.x, to.x, progress));
      case Property::None: break;
    }
    apply(progress);
  }

  /// Applies the value for now; true when that was the last.
  bool advance(Node& node, float frameSeconds) {
    elapsed += frameSeconds;
    const double played = elapsed - options.delay;
    if (played < 0) return false;
    if (!(seconds > 0)) return true;
    if (options.repeat == Repeat::Once && played + Stage::kTimeTolerance >= seconds) {
      applyTo(node, 1);
      return true;
    }
    const double passes = played / seconds;
    const bool backwards = options.repeat == Repeat::BackAndForth && toLong(passes) % 2 == 1;
    const auto progress = static_cast<float>(passes - std::floor(passes));
    applyTo(node, tween::eased(options.ease, backwards ? 1 - progress : progress));
    return false;
  }
};

/// Every node's tweens together, where a frame's walk over them finds them side by side: a battle runs hundreds at
/// once, each of them started and ended within a second or two.
SlotPool<Tween>& tweenPool() {
  static auto* const pool = new SlotPool<Tween>;
  return *pool;
}

/// Holds a node's tweens, and is disabled while there are none.
class Tweener final : public Component {
 public:
  Tweener() {
    setAsksAhead();
    setReadBytes(sizeof(Tweener));
  }
  Tweener(const Tweener&) = delete;
  ~Tweener() override {
    for (Tween* tween : tweens_) tweenPool().free(tween);
  }

  void start(Tween tween) {
    stop(tween.kind);
    tweens_.push_back(tweenPool().make(std::move(tween)));
    first_ = tweens_.front();
    setEnabled(true);
  }

  bool has(TweenKind kind) const {
    return std::ranges::any_of(tweens_, [kind](const Tween* tween) { return tween->kind == kind && !tween->over; });
  }

  void stop(std::optional<TweenKind> kind) {
    for (Tween* tween : tweens_) {
      if (tween->over || (kind && tween->kind != *kind)) continue;
      tween->over = true;
      if (tween->kind == TweenKind::Shake) tween->applyTo(node(), 1);
    }
    if (!advancing_) dropFinished();
  }

 private:
  // The list of a node's tweens is an allocation of its own, read before any of them; the first is known here.
  void askAhead() const override {
    prefetch(tweens_.data(), 1);
    prefetch(first_, 2);
  }

  void onUpdate() override {
    advancing_ = true;
    for (std::size_t index = 0, count = tweens_.size(); index < count && alive(); ++index) {
      Tween& tween = *tweens_[index];
      if (tween.over) continue;
      bool ended = false;
      if (!guard("tween", [&] { ended = tween.advance(node(), stage().frameSeconds()); })) tween.over = true;
      if (!ended) continue;
      tween.over = true;
      tween.options.onDone();
    }
    advancing_ = false;
    dropFinished();
    setEnabled(!tweens_.empty());
  }

  void dropFinished() {
    std::erase_if(tweens_, [](Tween* tween) {
      if (!tween->over) return false;
      tweenPool().free(tween);
      return true;
    });
    first_ = tweens_.empty() ? nullptr : tweens_.front();
  }

  std::vector<Tween*> tweens_;
  /// Only to ask for it ahead.
  const Tween* first_ = nullptr;
  bool advancing_ = false;
};

/// Starts a tween on `node` in place of the one of its kind, or applies its last value at once.
void start(Node& node, Tween tween) {
  tween::stop(node, tween.kind);
  if (!(tween.seconds > 0)) {
    tween.applyTo(node, 1);
    if (!tween.options.onDone) return;
  }
  node.ensure<Tweener>()->start(std::move(tween));
}

/// Tweens one property of a node from the value it has now.
void change(Node& node, TweenKind kind, Property property, Vec2 from, Vec2 to, float seconds, TweenOptions options) {
  start(
      node,
      {.kind = kind, .seconds = seconds, .options = std::move(options), .property = property, .from = from, .to = to});
}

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

}  // namespace

void tween::run(Node& node, TweenKind kind, float seconds, std::function<void(float)> apply, TweenOptions options) {
  start(node, {.kind = kind, .seconds = seconds, .apply = std::move(apply), .options = std::move(options)});
}

void tween::move(Node& node, Vec2 to, float seconds, TweenOptions options) {
  change(node, TweenKind::Move, Property::Position, node.position(), to, seconds, std::move(options));
}

void tween::moveAlong(Node& node, std::vector<Vec2> points, float seconds, TweenOptions options) {
  if (points.empty() || points.front() != node.position()) points.insert(points.begin(), node.position());
  const auto apply = [&node, points = std::move(points)](float progress) {
    node.setPosition(pointOnCurve(points, progress));
  };
  run(node, TweenKind::Move, seconds, apply, std::move(options));
}

void tween::scale(Node& node, Vec2 to, float seconds, TweenOptions options) {
  change(node, TweenKind::Scale, Property::Scale, node.scale(), to, seconds, std::move(options));
}

void tween::scale(Node& node, float to, float seconds, TweenOptions options) {
  scale(node, Vec2{to}, seconds, std::move(options));
}

void tween::rotate(Node& node, float toDegrees, float seconds, TweenOptions options) {
  change(node, TweenKind::Rotate, Property::Rotation, Vec2{node.rotation()}, Vec2{toDegrees}, seconds,
         std::move(options));
}

void tween::fade(Node& node, float toAlpha, float seconds, TweenOptions options) {
  change(node, TweenKind::Alpha, Property::Alpha, Vec2{node.alpha()}, Vec2{toAlpha}, seconds, std::move(options));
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
    case Ease::OutExpo: return progress >= 1 ? 1 : 1 - std::exp2(-10 * progress);
    case Ease::Linear: break;
  }
  return progress;
}

}  // namespace pelundo
