#pragma once

#include <functional>
#include <vector>

#include "engine/node.h"

namespace pelundo {

/// `Out` slows to its end as a cube; `OutExpo` comes most of the way at once, halving what is left every tenth of the
/// run, for a shape that lands from far away.
enum class Ease { Linear, In, Out, InOut, OutBack, OutExpo };
enum class Repeat { Once, Loop, BackAndForth };

/// A node has at most one tween of each kind: a new one replaces the old, whose `onDone` then never runs.
enum class TweenKind { Move, Scale, Rotate, Alpha, Shake, Fill, Count, Other };

struct TweenOptions {
  Ease ease = Ease::Linear;
  float delay = 0;
  Repeat repeat = Repeat::Once;
  /// Runs when a single pass has ended, and never inside the call that starts it.
  Callback<> onDone;
};

/// Changes over time, from the value a node has now. They pause while it is hidden and end with it.
/// With a duration of 0 or less the last value applies at once.
namespace tween {

void move(Node& node, Vec2 to, float seconds, TweenOptions options = {});
/// Along a smooth curve through `points`, which lie in the parent's space.
void moveAlong(Node& node, std::vector<Vec2> points, float seconds, TweenOptions options = {});
void scale(Node& node, Vec2 to, float seconds, TweenOptions options = {});
void scale(Node& node, float to, float seconds, TweenOptions options = {});
void rotate(Node& node, float toDegrees, float seconds, TweenOptions options = {});
void fade(Node& node, float toAlpha, float seconds, TweenOptions options = {});
/// Jolts the node by up to `amount`, less and less, and leaves it where it would have been.
void shake(Node& node, Vec2 amount, float seconds, TweenOptions options = {});

/// Any other change: `apply` gets the eased progress from 0 to 1, for as long as `node` lives.
void run(Node& node, TweenKind kind, float seconds, std::function<void(float)> apply, TweenOptions options = {});

bool isRunning(const Node& node, TweenKind kind);
/// Leaves the values as they are.
void stop(Node& node, TweenKind kind);
void stopAll(Node& node);

float eased(Ease ease, float progress);

}  // namespace tween
}  // namespace pelundo
