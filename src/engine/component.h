#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/task.h"

namespace pelundo {

class Job;
class Visual;

/// Behaviour attached to a node. It owns its timers and tasks, and every call into it runs under the guard.
///
/// `onCreate` runs inside the attach, or when the node is first shown. `onStart` runs before the next draw, parents
/// first. While the component is active and enabled, `onStep` runs every 1/60 s, and `onUpdate` and then
/// `onLateUpdate` once a frame. `onDestroy` runs if `onCreate` did.
class Component : public Tracked {
 public:
  Component();
  /// A copy is unattached, and has not yet been created.
  Component(const Component& other);
  virtual ~Component();

  Node& node() const { return *node_; }

  template <class T = Node>
  Handle<T> find(std::string_view path = {}) const {
    return node_->find<T>(path);
  }
  template <class T = Node>
  Handle<T> get(std::string_view path = {}) const {
    return node_->get<T>(path);
  }

  /// Shows or hides this component's node, or the node at `path` below it.
  void setActive(bool active) { node_->setActive(active); }
  void setActive(std::string_view path, bool active) { get(path)->setActive(active); }
  void setActive(const char*) = delete;
  bool active() const { return node_->active(); }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool activeAndEnabled() const { return enabled_ && node_->activeInTree(); }
  bool created() const { return created_; }

  /// Ends this component and leaves its node as it is.
  void detach();

  /// Binds a handler that lasts as long as this component. The path "" is its own node.
  void onClick(std::string_view path, std::function<void()> handler) { onClick(*get(path), std::move(handler)); }
  void onClick(Node& target, std::function<void()> handler);
  void onPress(std::string_view path, std::function<void(bool)> handler) { onPress(*get(path), std::move(handler)); }
  void onPress(Node& target, std::function<void(bool)> handler);

  // Timers run on while the node is hidden. Several may share a name. A delay of 0 ends after the caller has returned.

  void after(float seconds, std::function<void()> function) { after({}, seconds, std::move(function)); }
  void after(std::string_view name, float seconds, std::function<void()> function);
  /// First after `delay`, then at every `interval`, catching up when frames are late.
  void every(std::string_view name, float delay, float interval, std::function<void()> function);
  bool isTimerPending(std::string_view name) const;
  void cancelTimer(std::string_view name);
  void cancelTimers();

  // Tasks run to their first wait inside the launch. They stop when the node is hidden, and do not start on a hidden
  // one.

  void launch(Task task) { launch({}, std::move(task)); }
  void launch(std::string_view name, Task task);
  bool isTaskRunning(std::string_view name) const;
  /// A task that stops itself goes on to its next wait.
  void stopTask(std::string_view name);
  void stopTasks();

 protected:
  virtual void onCreate() {}
  virtual void onStart() {}
  /// The component has become active and enabled (also for the first time), or has ceased to be.
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // These two are also heard while hidden, and before `onCreate`.
  /// The node's size or pivot has changed.
  virtual void onResize() {}
  /// A child of the node was added, removed, moved in the order, shown or hidden.
  virtual void onChildrenChanged() {}

  /// True takes the gesture, which then travels no further up the tree.
  virtual bool onGesture(const Gesture&) { return false; }

  /// What a clone of the node gets. See `Copyable`; other components are left out of clones.
  virtual std::unique_ptr<Component> copy() const { return nullptr; }

  /// Asks memory ahead for what the phases' hooks will read beyond this component and its node, a few components
  /// before its turn: a long phase waits otherwise on each such object in turn. Only addresses may be taken here,
  /// never read through, since what they lead to may not yet be loaded, nor even be there any more; the component's
  /// own fields are loaded. Called only once `setAsksAhead` is set.
  virtual void askAhead() const {}
  void setAsksAhead() { asksAhead_ = true; }
  /// How far into the component, from its start, the phases' hooks read of it, which the phases ask for ahead. The
  /// more a phase asks for that it does not read, the less of what it does read stays in the cache.
  void setReadBytes(std::size_t bytes) { readBytes_ = static_cast<std::uint16_t>(bytes); }

 private:
  friend class Node;
  friend class Stage;
  friend class DrawOrder;

  enum Phase { kStart, kStep, kUpdate, kLateUpdate, kPhaseCount };

  // A component that does not override one of these is asked once and then costs nothing.
  virtual void onStep() { wants_[kStep] = false; }
  virtual void onUpdate() { wants_[kUpdate] = false; }
  virtual void onLateUpdate() { wants_[kLateUpdate] = false; }

  virtual Visual* asVisual() { return nullptr; }
  virtual Panel* asPanel() { return nullptr; }

  void run(void (Component::*hook)(), std::string_view what);
  void sync();
  void end();
  void keep(std::shared_ptr<Job> job);

  Node* node_ = nullptr;
  std::vector<std::shared_ptr<Job>> jobs_;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool ended_ = false;
  bool asksAhead_ = false;
  bool wants_[kPhaseCount] = {true, true, true, true};
  bool listed_[kPhaseCount] = {};
  /// A shot's every step reads its component to within its first six cache lines' worth.
  std::uint16_t readBytes_ = 6 * 64;
};

/// Base of a component that clones of its node get a copy of: `class Sprite : public Copyable<Sprite, Visual>`.
/// A handle in the copy still leads to the original's tree, so find relatives by path in `onCreate`.
template <class Derived, class Base = Component>
class Copyable : public Base {
 public:
  using Base::Base;

 protected:
  std::unique_ptr<Component> copy() const override {
    return std::unique_ptr<Component>(new Derived(static_cast<const Derived&>(*this)));
  }
};

}  // namespace pelundo
