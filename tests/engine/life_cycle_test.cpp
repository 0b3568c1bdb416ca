/*
 * Runs a Stage frame by frame and checks when components' hooks, timers, tasks and tweens are
 * called, above all when a handler destroys, hides, moves or stops something in the middle of a
 * frame. Witnesses write to the fixture's shared log and count their steps and updates, and a
 * test's own function, run from a Witness's update, makes such a change during the phase. Several
 * checks rest on destruction having two stages: a handle turns false at once, but what it named
 * can still be used until the frame frees it. Failures thrown in a frame's handlers do not reach
 * the test, which reads them with takeFaults().
 */
#include <gmock/gmock.h>

#include "engine/scenes.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "expected_faults.h"

namespace pelundo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Log = std::vector<std::string>;

/// Writes down its life cycle.
struct Witness final : Component {
  explicit Witness(Log& log) : log(log) {}
  void note(const std::string& event) { log.push_back(node().name() + " " + event); }
  void onCreate() override { note("create"); }
  void onStart() override { note("start"); }
  void onStep() override { ++steps; }
  void onUpdate() override {
    ++updates;
    // Empty unless a test sets it, and calling an empty std::function would throw.
    if (eachFrame) eachFrame();
  }
  void onDestroy() override { note("destroy"); }

  Log& log;
  int steps = 0;
  int updates = 0;
  // Runs inside onUpdate, so what it destroys, adds or throws meets the stage in the middle of its
  // update phase.
  std::function<void()> eachFrame;
};

class LifeCycle : public testing::Test {
 protected:
  // Nodes go under the root in the order of the calls, and tests rely on that order for whose turn
  // comes first.
  Handle<Witness> add(const std::string& name) { return stage.root().addChild(name)->attach<Witness>(log); }
  Handle<Component> addPlain() { return stage.root().addChild("plain")->attach<Component>(); }

  // Declared before the stage and so destroyed after it, because Witnesses the stage still holds
  // keep a reference to it.
  Log log;
  Stage stage;
};

// The child is attached first and so created first, yet the parent starts first: start order
// follows the tree, not the order of attaching. The hidden node's Witness logs nothing until its
// node is shown.
TEST_F(LifeCycle, CreationWaitsUntilShownAndParentsStartFirst) {
  const auto parent = stage.root().addChild("parent");
  parent->addChild("child")->attach<Witness>(log);
  parent->attach<Witness>(log);
  const auto hidden = parent->addChild("hidden");
  hidden->setActive(false);
  hidden->attach<Witness>(log);
  EXPECT_THAT(log, ElementsAre("child create", "parent create"));

  log.clear();
  stage.runFrame();
  parent->get("hidden")->setActive(true);
  stage.runFrame();
  EXPECT_THAT(log, ElementsAre("parent start", "child start", "hidden create", "hidden start"));
}

// Both hooks change the parent's children while the parent's own change is still being passed down
// to them. Moved to the root, "moved" must still become active, and it then updates in both
// frames, as hiding its former parent no longer concerns it. "hidden" updates in the first frame
// only.
TEST_F(LifeCycle, ANodeThatAHookHidesOrMovesStillHearsOfItsParentsChange) {
  struct Meddler final : Component {
    // The namespace is needed: inside this local struct, plain `stage` would find the fixture's
    // member.
    void onEnable() override { get("moved")->setParent(pelundo::stage().root()); }
    void onDisable() override { setActive("hidden", false); }
  };
  const auto parent = stage.root().addChild("parent");
  parent->setActive(false);
  parent->attach<Meddler>();
  const auto moved = parent->addChild("moved")->attach<Witness>(log);
  const auto hidden = parent->addChild("hidden")->attach<Witness>(log);

  parent->setActive(true);
  stage.runFrame();
  parent->setActive(false);
  stage.runFrame();
  EXPECT_EQ(moved->updates, 2);
  EXPECT_EQ(hidden->updates, 1);
}

TEST_F(LifeCycle, StepsKeepSixtyASecondAndPauseWhileHiddenOrDisabled) {
  const auto witness = add("a");
  for (int frame = 0; frame < 25; ++frame) stage.runFrame(0.04);
  witness->setEnabled(false);
  stage.runFor(1);
  witness->setEnabled(true);
  witness->setActive(false);
  stage.runFor(1);
  // Ends active. Switching several times between two frames must not enter the component twice, or
  // the next frame would count more than one update.
  for (const bool active : {true, false, true}) witness->setActive(active);
  stage.runFrame();
  // 25 frames of 0.04 s make one second, so 60 steps but 25 updates. The two paused seconds add
  // nothing and are not made up for, and the last frame adds one of each: 61 and 26.
  EXPECT_EQ(witness->steps, 61);
  EXPECT_EQ(witness->updates, 26);
}

// No frame runs before the click, so the log has no "row start". The second destroy() and the
// second click leave no entry either.
TEST_F(LifeCycle, ARowMayDestroyItselfInItsOwnClick) {
  const auto row = add("row");
  const auto button = row->node().addChild("button");
  row->onClick("button", [this, row] {
    row->node().destroy();
    row->node().destroy();
    EXPECT_EQ(stage.root().childCount(), 0);
    // The destroyed row still finds its child here, since nothing is freed while the handler runs.
    row->get("button")->setActive(false);
    row->note("went on");
  });
  button->click();
  button->click();
  EXPECT_THAT(log, ElementsAre("row create", "row destroy", "row went on"));
  EXPECT_FALSE(button);
  stage.runFrame();
  // The frame has freed the row by now, so using its handle throws instead of reaching dead
  // memory.
  EXPECT_THROW(row->note("freed"), Failure);
}

TEST_F(LifeCycle, WalksSurviveChildrenThatComeAndGo) {
  const auto first = add("a");
  const auto second = add("b");
  const auto third = add("c");
  first->eachFrame = [&] {
    // Each visit adds a child, so the walk can end only if it leaves out those added while it
    // runs.
    for (const auto& node : stage.root().children()) {
      if (node->name() != "c") node->destroy();
      add("new");
    }
  };
  stage.runFrame();
  EXPECT_FALSE(second);
  EXPECT_EQ(third->updates, 1);
  EXPECT_EQ(stage.nodeCount(), 4);
  // Nodes made during the update phase still start within the same frame.
  EXPECT_EQ(log.back(), "new start");
}

// A long phase asks each component well within it that wants it for its memory before that component's turn, once a
// phase, and never asks one that has gone or did not want it.
TEST_F(LifeCycle, ALongPhaseAsksAheadOnlyThoseThatWantIt) {
  struct Asker final : Component {
    Asker(Log& log, bool wants) : log(log) {
      if (wants) setAsksAhead();
    }
    // Being const does not stop it from writing, as `log` is a reference to the fixture's log.
    void askAhead() const override { log.push_back("ask " + node().name()); }
    void onUpdate() override { log.push_back("update " + node().name()); }
    Log& log;
  };
  constexpr int kCount = 100;
  std::vector<Handle<Asker>> askers;
  for (int index = 0; index < kCount; ++index) {
    askers.push_back(stage.root().addChild(std::to_string(index))->attach<Asker>(log, index % 3 != 0));
  }
  stage.runFrame();
  // 40 % 3 is 1, so this one did want to be asked; only its destruction may keep it from being
  // asked.
  askers[40]->node().destroy();
  log.clear();
  stage.runFrame();

  // Looks at 20 to 49 only, far from both ends of the list, and leaves open how the first and last
  // ones fare.
  for (int index = kCount / 5; index < kCount / 2; ++index) {
    const std::string name = std::to_string(index);
    const auto asked = std::ranges::count(log, "ask " + name);
    const auto updated = std::ranges::find(log, "update " + name);
    if (index % 3 == 0 || index == 40) {
      EXPECT_EQ(asked, 0) << name;
    } else {
      EXPECT_EQ(asked, 1) << name;
      EXPECT_LT(std::ranges::find(log, "ask " + name), updated) << name;
    }
    // Without an update, `updated` would be the log's end, which the comparison above accepts, so
    // its presence is checked separately.
    if (index != 40) {
      EXPECT_NE(updated, log.end()) << name;
    }
  }
}

// Those that a later one destroys have had their turn and stay in the phases' lists until the frame frees them; a
// component made afterwards where one of them lay runs once a frame all the same, and so do those around them.
TEST_F(LifeCycle, AComponentMadeWhereAFreedOneLayRunsOnceAFrame) {
  std::vector<Handle<Witness>> first;
  for (int index = 0; index < 10; ++index) first.push_back(add("first"));
  const auto kept = add("kept");
  const auto last = add("last");
  last->eachFrame = [&] {
    for (const Handle<Witness>& each : first) each->node().destroy();
    // Comes last because it discards the very function that is running, along with its captures.
    last->eachFrame = nullptr;
  };
  stage.runFrame();

  std::vector<Handle<Witness>> later;
  for (int index = 0; index < 10; ++index) later.push_back(add("later"));
  stage.runFrame();
  stage.runFrame();
  for (const Handle<Witness>& each : later) {
    EXPECT_EQ(each->updates, 2);
    EXPECT_EQ(each->steps, 2);
  }
  EXPECT_EQ(kept->updates, 3);
  EXPECT_EQ(last->updates, 3);
}

// 0.2 s is twelve steps of a sixtieth: after eleven the node is still there, and one more frame
// removes it. Hiding it does not stop the countdown.
TEST_F(LifeCycle, LaterDestructionLeavesTheNodeInPlaceUntilThen) {
  const auto soon = add("soon");
  const auto later = add("later");
  soon->node().destroyAtFrameEnd();
  later->node().destroyAfter(0.2F);
  later->setActive(false);
  EXPECT_TRUE(soon);
  stage.runFor(11 * Stage::kStepSeconds);
  EXPECT_FALSE(soon);
  EXPECT_TRUE(later);
  stage.runFrame();
  EXPECT_FALSE(later);
}

TEST_F(LifeCycle, AFailureEndsOnlyItsOwnHandler) {
  const auto failing = add("failing");
  const auto other = add("other");
  // The path does not exist, so get() throws in the middle of the update phase, before the turn of
  // "other".
  failing->eachFrame = [&] { failing->get("no/such"); };
  stage.runFrame();
  EXPECT_EQ(other->updates, 1);
  EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("\"no/such\" under failing")));
}

TEST_F(LifeCycle, TimersRunWhileHiddenCatchUpAndDieWithTheirOwner) {
  const auto owner = addPlain();
  int ticks = 0;
  owner->setActive(false);
  // Four frames of 0.25 s make ten periods of 0.1 s, so a frame must call the timer more than once
  // when several periods fall within it.
  owner->every("tick", 0.1F, 0.1F, [&] { ++ticks; });
  for (int frame = 0; frame < 4; ++frame) stage.runFrame(0.25);
  EXPECT_EQ(ticks, 10);
  owner->node().destroy();
  stage.runFor(1);
  EXPECT_EQ(ticks, 10);
}

TEST_F(LifeCycle, TimersShareANameAndAZeroDelayWaitsForTheCaller) {
  const auto owner = addPlain();
  int calls = 0;
  owner->after("twin", 1, [&] { ADD_FAILURE(); });
  owner->after("twin", 2, [&] { ADD_FAILURE(); });
  EXPECT_TRUE(owner->isTimerPending("twin"));
  // One call cancels both timers of that name; the 3 seconds run below would otherwise reach their
  // delays of 1 and 2.
  owner->cancelTimer("twin");
  EXPECT_FALSE(owner->isTimerPending("twin"));

  std::function<void()> again = [&] {
    ++calls;
    // Set again from its own call, a zero delay waits for the next frame instead of looping within
    // this one: 3 seconds at 60 frames give 180 calls.
    owner->after(0, again);
  };
  owner->after(0, again);
  EXPECT_EQ(calls, 0);
  stage.runFor(3);
  EXPECT_EQ(calls, 180);
}

// Counts before it waits, so the first turn happens during the launch itself. The counter is held
// by pointer and must outlive the task.
Task count(int* counter, int times, Wait wait) {
  for (int turn = 0; turn < times; ++turn) {
    ++*counter;
    co_await wait;
  }
}

// Stopping a task that is running must leave its locals alive until it next suspends. The string
// is read after the stop: 2 turns plus its 40 characters give the 42 the test expects.
Task stopItself(Handle<Component> owner, bool byDestroying, int* counter) {
  const std::string local(40, 'x');
  co_await count(counter, 2, nextStep());
  byDestroying ? owner->node().destroy() : owner->stopTask("self");
  *counter += static_cast<int>(local.size());
  co_await nextFrame();
  ADD_FAILURE() << "a stopped task went on";
}

TEST_F(LifeCycle, ATaskMayStopItself) {
  for (const bool byDestroying : {false, true}) {
    const auto owner = addPlain();
    int counter = 0;
    owner->launch("self", stopItself(owner, byDestroying, &counter));
    EXPECT_EQ(counter, 1);
    stage.runFor(1);
    EXPECT_EQ(counter, 42);
  }
}

TEST_F(LifeCycle, TasksWaitTheirTimeAndStopForGoodWhenHidden) {
  const auto owner = addPlain();
  int bySeconds = 0;
  int byCondition = 0;
  owner->launch(count(&bySeconds, 9, waitSeconds(0.5F)));
  // The first task counts at 0, 0.5 and 1 s. The condition thus holds from 0.5 s until the count
  // reaches 3, time enough for this task's remaining turns.
  owner->launch("condition", count(&byCondition, 4, waitUntil([&] { return bySeconds == 2; })));
  stage.runFor(0.45);
  EXPECT_EQ(byCondition, 1);
  stage.runFor(0.55);
  EXPECT_EQ(byCondition, 4);
  EXPECT_FALSE(owner->isTaskRunning("condition"));
  // Hiding ends the task rather than pausing it: shown again, it stays at 3 through two more
  // seconds, though six of its nine turns are left.
  owner->setActive(false);
  owner->setActive(true);
  stage.runFor(2);
  EXPECT_EQ(bySeconds, 3);
}

Task failLater() {
  // Puts the failure off to a later frame, when the caller is already suspended on this task.
  co_await nextFrame();
  fail("inner");
}

Task awaitFailure() {
  co_await failLater();
  ADD_FAILURE() << "the failure was lost";
}

TEST_F(LifeCycle, AFailureInAnAwaitedTaskEndsItsCallerAndIsReported) {
  addPlain()->launch(awaitFailure());
  stage.runFor(0.1);
  EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("inner")));
}

TEST_F(LifeCycle, ATweenReplacesItsKindAndMayDestroyItsNodeWhenDone) {
  const auto owner = addPlain();
  Node& node = owner->node();
  tween::move(node, {100, 0}, 1, {.onDone = [] { ADD_FAILURE(); }});
  tween::scale(node, 3, 0.5F, {.repeat = Repeat::BackAndForth});
  stage.runFor(0.5);
  // Takes over from (50, 0), where the first move stood after half its second. That move's onDone
  // must never run. Halfway to (50, 80) gives the (50, 40) checked below.
  tween::move(node, {50, 80}, 0.5F, {.onDone = {owner.get(), [&] { node.destroy(); }}});
  // A negative duration sets the end value at once, without waiting for a frame.
  tween::fade(node, 0, -0.4F);
  EXPECT_EQ(node.alpha(), 0);
  stage.runFor(0.25);
  EXPECT_LT(glm::distance(node.position(), Vec2{50, 40}), 0.01);
  // The scale reached 3 after 0.5 s and is now halfway back to 1.
  EXPECT_NEAR(node.scale().x, 2, 0.01);
  stage.runFor(0.25);
  EXPECT_FALSE(owner);
}

// While a node's tweens advance, one that ends may start the next of its kind and stop another not yet come to in that
// frame: the next runs its whole course from the frame after, the stopped one goes no further, and the rest run on.
TEST_F(LifeCycle, ATweenThatEndsMayStartAndStopItsNodesTweens) {
  const auto owner = addPlain();
  Node& node = owner->node();
  tween::scale(node, 3, 1);
  tween::move(node, {100, 0}, 0.5F, {.onDone = {owner.get(), [&] {
                                                  tween::move(node, {100, 100}, 0.5F);
                                                  tween::stop(node, TweenKind::Alpha);
                                                  tween::rotate(node, 90, 0.5F);
                                                }}});
  tween::fade(node, 0, 1);
  stage.runFor(0.5);
  // Still exactly at the first move's end, so the move started in its onDone has not advanced in
  // this frame.
  EXPECT_EQ(node.position(), Vec2(100, 0));
  const float stoppedAt = node.alpha();
  // The tolerance has room for one frame of a one-second fade, about 0.017, as the fade is stopped
  // before its turn in this frame.
  EXPECT_NEAR(stoppedAt, 0.5, 0.02);
  stage.runFor(0.25);
  EXPECT_LT(glm::distance(node.position(), Vec2{100, 50}), 0.01);
  EXPECT_NEAR(node.rotation(), 45, 0.01);
  stage.runFor(0.5);
  EXPECT_EQ(node.position(), Vec2(100, 100));
  EXPECT_EQ(node.rotation(), 90);
  EXPECT_EQ(node.alpha(), stoppedAt);
  EXPECT_NEAR(node.scale().x, 3, 0.01);
  EXPECT_FALSE(tween::isRunning(node, TweenKind::Move) || tween::isRunning(node, TweenKind::Alpha));
}

TEST_F(LifeCycle, AHeldSceneWaitsAndThenSparesWhatOutlivesScenes) {
  const auto kept = add("kept");
  const auto old = add("old");
  kept->node().outlivesScene = true;
  stage.scenes().define("City", {{[] {}, [] {}}, [](Node& root) { root.addChild("city"); }});
  stage.scenes().load("City", Scenes::Activation::Held);
  stage.runFrame();
  EXPECT_FLOAT_EQ(stage.scenes().progress(), 0.45F);
  // The held scene does not replace the old one however long it waits; only allowActivation() lets
  // the next frame do so.
  stage.runFor(1);
  EXPECT_TRUE(old);
  stage.scenes().allowActivation();
  stage.runFrame();
  EXPECT_TRUE(kept && !old && stage.root().find("city"));
  EXPECT_EQ(stage.scenes().progress(), 1);
}

}  // namespace
}  // namespace pelundo
