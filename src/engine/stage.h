#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component.h"

namespace pelundo {

class DrawList;
class DrawOrder;
class InputRouter;
class Scenes;
class Scheduler;

/// The size of the screen.
struct Screen {
  static constexpr Vec2 kDesignSize{1334, 750};

  Vec2 pixels = kDesignSize;
  /// In design pixels: 750 high and as wide as the screen's shape makes it. A screen too narrow for the design width
  /// gets more height instead, so that nothing is cut off.
  Vec2 size = kDesignSize;
  /// Screen pixels in one design pixel.
  float scale = 1;
};

/// The tree of nodes and the game time that runs it. There is one at a time; the main loop or a test owns it.
class Stage {
 public:
  static constexpr double kStepSeconds = 1.0 / 60;
  /// Times closer than this count as equal, so that a float delay of 0.2 s ends on the twelfth step.
  static constexpr double kTimeTolerance = 1e-5;

  Stage();
  ~Stage();

  /// Throws when there is none.
  static Stage& current();

  Node& root() { return root_; }
  InputRouter& input() { return *input_; }
  Scenes& scenes() { return *scenes_; }
  Scheduler& scheduler() { return *scheduler_; }

  /// Shows every panel that names no camera. Without one the view is centred on the origin, at size 1.
  Handle<Camera> mainCamera;
  const Screen& screen() const { return screen_; }
  void setScreenPixels(Vec2 pixels);
  Affine worldToScreen(const Camera* camera) const;

  /// Frames are drawn for somebody to see. Work that only the eye would miss, such as getting ready ahead, waits
  /// for it; the main loop sets it.
  bool isWatched = false;
  /// How fast game time runs; 0 pauses it.
  float timeScale = 1;
  /// Game time in seconds, and the length of this frame.
  double time() const { return time_; }
  float frameSeconds() const { return frameSeconds_; }
  std::int64_t frameCount() const { return frameCount_; }
  std::int64_t stepCount() const { return stepCount_; }

  /// One frame: scene loading, starts, fixed steps, timers, updates, tasks, late updates, destruction.
  void runFrame(double seconds = kStepSeconds);
  /// As many frames of one step as `seconds` takes.
  void runFor(double seconds);
  void draw(DrawList& list);
  /// How many times the tree has been drawn. Nothing in the tree moves while it draws, so what a visual works out
  /// from the tree alone holds for the whole of one drawing.
  std::uint64_t drawCount() const { return drawCount_; }

  /// The frontmost hittable node at a screen pixel.
  Handle<Node> hitTest(Vec2 pixel);
  /// How many nodes the tree holds, hidden ones too.
  int nodeCount() const;

 private:
  friend class Component;
  friend class Node;

  void enlist(Component& component);
  void runStarts();
  void runSteps();
  void runPhase(Component::Phase phase, void (Component::*hook)(), std::string_view what);
  void destroyLater(Node& node, float seconds);
  void destroyDue();

  Node root_;
  Screen screen_;
  double time_ = 0;
  float frameSeconds_ = kStepSeconds;
  double unsteppedSeconds_ = 0;
  std::int64_t frameCount_ = 0;
  std::int64_t stepCount_ = 0;
  std::uint64_t drawCount_ = 0;
  /// A component in a phase, and how much of it the phase asks for ahead.
  struct Member {
    Handle<Component> component;
    std::size_t bytes;
  };
  std::vector<Member> phases_[Component::kPhaseCount];
  std::vector<std::pair<double, Handle<Node>>> doomed_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<InputRouter> input_;
  std::unique_ptr<Scenes> scenes_;
  std::unique_ptr<DrawOrder> drawOrder_;
};

/// The current stage.
inline Stage& stage() { return Stage::current(); }

}  // namespace pelundo
