/*
 * Drives one frame of the game: scenes, fixed steps, timers, updates, tasks, destruction and late
 * updates, in a set order. Components sit in a list per phase and enter through `enlist`; those
 * that stop or lose interest drop out as the list is walked. Starts run again after each stage
 * that can create components, so a new one starts before its first update. Drawing and hit testing
 * share one draw order and run outside the frame.
 */
#include "engine/stage.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/draw_order.h"
#include "engine/input_router.h"
#include "engine/prefetch.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"

namespace pelundo {
namespace {

/// After a longer stall the game goes on from where it was instead of racing to catch up.
constexpr double kLongestFrame = 0.5;
// Keeps the zoom finite for a camera whose size is zero or negative.
constexpr float kSmallestCameraSize = 0.01F;

Stage* currentStage = nullptr;

int levelOf(const Node& node) { return node.parent() ? levelOf(*node.parent()) + 1 : 0; }

int countNodes(const Node& node) {
  int count = 1;
  for (int index = 0; index < node.childCount(); ++index) count += countNodes(*node.child(index));
  return count;
}

}  // namespace

Stage::Stage()
    : scheduler_(std::make_unique<Scheduler>()),
      input_(std::make_unique<InputRouter>()),
      scenes_(std::make_unique<Scenes>()),
      drawOrder_(std::make_unique<DrawOrder>()) {
  // A throw here skips the destructor, so `currentStage` goes on pointing to the first stage.
  if (currentStage) fail("there is a stage already");
  currentStage = this;
  root_.isStageRoot_ = true;
  root_.markActivity();
}

Stage::~Stage() {
  root_.endComponents();
  root_.destroyChildren();
  Node::freeDestroyed();
  // Cleared last, because components and nodes may still ask for the current stage while they end.
  currentStage = nullptr;
}

Stage& Stage::current() {
  if (!currentStage) fail("there is no stage");
  return *currentStage;
}

void Stage::setScreenPixels(Vec2 pixels) {
  // At least one pixel each way, so that the scale is never zero and the division below holds.
  screen_.pixels = glm::max(pixels, Vec2{1});
  const Vec2 scales = screen_.pixels / Screen::kDesignSize;
  // A 16:9 screen is a hair narrower than the design, and keeps the design height.
  constexpr float kNarrowest = 0.998F;
  // The scale follows the height unless the screen is clearly narrower than the design. Ratios of
  // 0.9 and 1 give 0.9, so the full width fits; 0.999 and 1 still give 1.
  screen_.scale = scales.x < scales.y * kNarrowest ? scales.x : scales.y;
  screen_.size = screen_.pixels / screen_.scale;
}

Affine Stage::worldToScreen(const Camera* camera) const {
  const float zoom = screen_.scale / (camera ? std::max(kSmallestCameraSize, camera->size) : 1);
  const Vec2 centre = camera ? camera->node().worldPosition() : Vec2{0};
  // The world's y points up and the screen's down, hence the minus. The camera's centre lands
  // mid-screen: at zoom 10 on 800 by 600, centre (2, 1) gives the offset (380, 310), which takes
  // (2, 1) to (400, 300).
  return {{zoom, 0}, {0, -zoom}, screen_.pixels * 0.5F - centre * Vec2{zoom, -zoom}};
}

void Stage::runFrame(double seconds) {
  // Clamped before scaling, so at a time scale of 2 one frame can cover a full second of game
  // time.
  seconds = std::clamp(seconds, 0.0, kLongestFrame) * timeScale;
  time_ += seconds;
  unsteppedSeconds_ += seconds;
  frameSeconds_ = static_cast<float>(seconds);
  ++frameCount_;

  scenes_->advance();
  runStarts();
  runSteps();
  scheduler_->fireTimers(time_);
  runStarts();
  runPhase(Component::kUpdate, &Component::onUpdate, "update");
  scheduler_->resumeTasks(&TaskRun::resumeAfterUpdate);
  destroyDue();
  runStarts();
  runPhase(Component::kLateUpdate, &Component::onLateUpdate, "late update");
  runStarts();
  input_->endFrame();
  // Memory is freed last, once no hook of this frame can still be using a destroyed node.
  Node::freeDestroyed();
}

void Stage::runFor(double seconds) {
  // The tolerance keeps a rounding remainder from costing an extra frame.
  for (double left = seconds; left > kTimeTolerance; left -= kStepSeconds) runFrame();
}

void Stage::runSteps() {
  // The tolerance may leave `unsteppedSeconds_` a hair below zero. That carries over to the next
  // frame, so steps do not drift from game time.
  for (; unsteppedSeconds_ + kTimeTolerance >= kStepSeconds; unsteppedSeconds_ -= kStepSeconds) {
    ++stepCount_;
    runPhase(Component::kStep, &Component::onStep, "step");
    scheduler_->resumeTasks(&TaskRun::resumeAfterStep);
    runStarts();
  }
}

void Stage::enlist(Component& component) {
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    // `listed_` keeps a component from being entered twice in a phase, which would run its hook
    // twice.
    if (!component.wants_[phase] || component.listed_[phase]) continue;
    component.listed_[phase] = true;
    phases_[phase].push_back({component, component.readBytes_});
  }
}

void Stage::runStarts() {
  // Repeats until nothing is waiting, since a start may create components that need starting too.
  while (!phases_[Component::kStart].empty()) {
    std::vector<std::pair<int, Handle<Component>>> batch;
    for (const auto& [component, bytes] : std::exchange(phases_[Component::kStart], {})) {
      if (component) batch.emplace_back(levelOf(component->node()), component);
    }
    // Parents start before their children; the stable sort keeps the order of enlisting within a
    // level.
    std::ranges::stable_sort(batch, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [level, component] : batch) {
      component->listed_[Component::kStart] = false;
      // One that is not running keeps its wish to start, so it can be enlisted again later.
      if (!component->running_ || !component->wants_[Component::kStart]) continue;
      component->wants_[Component::kStart] = false;
      component->run(&Component::onStart, "start");
    }
  }
}

// The list may grow during the walk. Whoever no longer runs, or does not need the phase, drops out of it.
void Stage::runPhase(Component::Phase phase, void (Component::*hook)(), std::string_view what) {
  std::vector<Member>& members = phases_[phase];
  std::size_t kept = 0;
  for (std::size_t index = 0; index < members.size(); ++index) {
    // Fetches memory ahead in three stages, each needing what the one before brought in: the
    // handle's slot, then the component, then its node. It affects speed only.
    if (index + 3 * kPrefetchDistance < members.size()) {
      prefetch(&handle_slots::generations[members[index + 3 * kPrefetchDistance].component.ticket().slot], 1);
      const Member& later = members[index + 2 * kPrefetchDistance];
      prefetchBytes(later.component.address(), later.bytes);
      if (const Component* soon = members[index + kPrefetchDistance].component.get()) {
        prefetch(soon->node_);
        if (soon->asksAhead_) soon->askAhead();
      }
    }
    Component* component = members[index].component.get();
    if (!component) continue;
    // A component still waiting for its start skips the hook but keeps its place in the list.
    if (component->running_ && !component->wants_[Component::kStart]) component->run(hook, what);
    // Read after the hook, which may have stopped the component or changed what it wants. Clearing
    // the flag lets `enlist` add it again.
    component->listed_[phase] = component->running_ && component->wants_[phase];
    // `kept` never passes `index`, so no unvisited member is overwritten.
    if (component->listed_[phase]) members[kept++] = members[index];
  }
  members.resize(kept);
}

// A negative or NaN delay counts as zero.
void Stage::destroyLater(Node& node, float seconds) { doomed_.emplace_back(time_ + (seconds > 0 ? seconds : 0), node); }

void Stage::destroyDue() {
  for (std::size_t index = 0; index < doomed_.size(); ++index) {
    // A copy, because destroying a node may call `destroyLater` and reallocate the list.
    const auto [due, node] = doomed_[index];
    if (node && due <= time_ + kTimeTolerance) node->destroy();
  }
  // Goes by the handle, so nodes that were destroyed in some other way leave the list too.
  std::erase_if(doomed_, [](const auto& entry) { return !entry.second; });
}

void Stage::draw(DrawList& list) {
  ++drawCount_;
  drawOrder_->draw(*this, list);
  list.dropHidden(screen_.pixels);
}

Handle<Node> Stage::hitTest(Vec2 pixel) {
  const auto order = drawOrder_->arrange(*this, DrawOrder::Purpose::Hitting);
  // Searched from the back, so that the last in the order, which lies on top, is hit first.
  const auto hit = std::find_if(order.rbegin(), order.rend(), [pixel](const Placed& placed) {
    const Affine& toScreen = placed.state.toScreen;
    const Rect box = placed.node->box();
    // The invertibility test must come before `inverse`; a node scaled to nothing cannot be hit.
    return placed.state.clip.contains(pixel) && toScreen.invertible() && !box.empty() &&
           box.contains(toScreen.inverse().apply(pixel));
  });
  return hit == order.rend() ? nullptr : hit->node;
}

// The root itself is not counted.
int Stage::nodeCount() const { return countNodes(root_) - 1; }

}  // namespace pelundo
