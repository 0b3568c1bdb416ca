/*
 * Holds the tree that the scene is made of: each node owns its children and its components, and
 * its place is relative to its parent. Adding, moving, hiding and destroying come down to linking
 * or unlinking a node and working out anew which nodes are active, after which the components are
 * told. Those hooks may change the tree while it is being walked, so the walks that call them go
 * over copies of the lists or by index. Destroyed nodes and components stay in the graveyard until
 * `freeDestroyed`, which therefore must not run while a call on one of them is under way.
 */
#include "engine/node.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/camera.h"
#include "engine/gesture.h"
#include "engine/panel.h"
#include "engine/stage.h"
#include "support/numbers.h"

namespace pelundo {
namespace {

/// What has been destroyed during this frame, and may still be in use further up the call stack.
struct Graveyard {
  std::vector<std::unique_ptr<Node>> nodes;
  std::vector<std::unique_ptr<Component>> components;
};

Graveyard& graveyard() {
  static Graveyard instance;
  return instance;
}

/// How many changes of activity are being told to the components, one inside the other.
int syncsUnderWay = 0;

std::string nameOf(const std::type_info& type) {
  // The demangled name is allocated with `malloc`, so it is given back with `free`; it is null
  // where demangling fails, and the raw name serves instead.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

}  // namespace

struct Node::Handlers {
  Callback<> click;
  Callback<bool> press;
  Callback<const Gesture&> drag;
};

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
  for (const Attached& attached : components_) delete attached.component;
}

std::string Node::path() const { return parent_ && !parent_->isStageRoot_ ? parent_->path() + "/" + name_ : name_; }

Handle<Node> Node::child(int index) const {
  if (index < 0 || index >= childCount()) fail(fmt::format("{} has no child {}", path(), index));
  return children_[index].get();
}

List<Handle<Node>> Node::children() const {
  List<Handle<Node>> all;
  all.reserve(children_.size());
  for (const auto& child : children_) all.push_back(child.get());
  return all;
}

bool Node::isWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Handle<Node> Node::addChild(std::string name) { return adopt(std::make_unique<Node>(std::move(name))); }

void Node::addToChildren(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->siblingHint_ = static_cast<std::uint32_t>(children_.size());
  const bool isActive = child->active_;
  children_.push_back({std::move(child), isActive});
}

Handle<Node> Node::adopt(std::unique_ptr<Node> child) {
  Node& added = *child;
  addToChildren(std::move(child));
  // A hook may add to a node that is being destroyed; such a child is destroyed at once, and so
  // its components end as well.
  if (destroyed_) {
    added.destroy();
  } else {
    added.updateActivity();
    childrenChanged();
  }
  return added;
}

// The twin has no parent and so is not active until adopted. Click, press and drag handlers are
// not carried over, nor are components whose own `copy` gives nothing.
std::unique_ptr<Node> Node::copy() const {
  auto twin = std::make_unique<Node>(name_);
  twin->local_ = local_;
  twin->scale_ = scale_;
  twin->rotation_ = rotation();
  twin->alpha_ = alpha_;
  twin->size_ = size_;
  twin->pivot_ = pivot_;
  twin->depth = depth;
  twin->active_ = active_;
  twin->hitRule_ = hitRule_;
  twin->responsive = responsive;
  twin->components_.reserve(components_.size());
  for (const Attached& attached : components_) {
    if (auto component = attached.component->copy()) twin->own(component.release());
  }
  twin->children_.reserve(children_.size());
  for (const auto& child : children_) twin->addToChildren(child->copy());
  return twin;
}

void Node::setParent(Node& parent, Keep keep) {
  if (destroyed_) return;
  if (!parent_ || parent.isWithin(*this)) fail(fmt::format("{} cannot move under {}", path(), parent.path()));
  if (keep == Keep::WorldPlace) {
    // The place under the new parent that leaves the node where it is. The rotation is set before
    // the scale, which measures the y axis along the new direction: for a mirrored node that gives
    // a negative scale.
    const Affine place = parent.toWorld().inverse() * toWorld();
    setPosition(place.origin);
    setRotation(angleOf(place.x));
    setScale({glm::length(place.x), glm::dot(place.y, directionOf(rotation() + 90))});
  }
  // The node goes last among the new siblings. Its activity is worked out only once it hangs
  // there, so moving between two active parents does not switch its components off and on.
  parent.adopt(unlink());
}

std::unique_ptr<Node> Node::unlink() {
  const int index = siblingIndex();
  auto& siblings = parent_->children_;
  std::unique_ptr<Node> self = std::move(siblings[index].node);
  siblings.erase(siblings.begin() + index);
  parent_->childrenChanged();
  return self;
}

// Siblings that came or went before it have moved it only a few places since it was last seen, so the search goes
// outwards from there.
int Node::siblingIndex() const {
  if (!parent_ || parent_->children_.empty()) return 0;
  const auto& siblings = parent_->children_;
  const std::size_t count = siblings.size();
  const std::size_t hint = std::min<std::size_t>(siblingHint_, count - 1);
  for (std::size_t step = 0; step <= hint || hint + step < count; ++step) {
    // With five siblings and a hint of 2 this looks at 2, 3, 1, 4 and 0. Below zero the unsigned
    // index wraps to a huge one, which the bound rejects.
    for (const std::size_t index : {hint + step, hint - step}) {
      if (index < count && siblings[index].get() == this) {
        siblingHint_ = static_cast<std::uint32_t>(index);
        return static_cast<int>(index);
      }
    }
  }
  return 0;
}

void Node::setSiblingIndex(int index) {
  if (!parent_ || destroyed_) return;
  const int from = siblingIndex();
  const int to = std::clamp(index, 0, parent_->childCount() - 1);
  if (from == to) return;
  const auto begin = parent_->children_.begin();
  if (from < to) {
    // Moving from 1 to 3 turns A B C D into A C D B.
    std::rotate(begin + from, begin + from + 1, begin + to + 1);
  } else {
    std::rotate(begin + to, begin + from, begin + from + 1);
  }
  siblingHint_ = static_cast<std::uint32_t>(to);
  parent_->childrenChanged();
}

Node* Node::findNode(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  // Siblings may share a name, so when one does not lead to the rest of the path, the next is
  // tried.
  for (const auto& child : children_) {
    if (child->name_ != first) continue;
    if (Node* found = child->findNode(rest)) return found;
  }
  return nullptr;
}

void Node::failMissing(std::string_view path, const std::type_info& type) const {
  const std::string what = findNode(path) ? nameOf(type) + " on" : "widget";
  fail(fmt::format("no {} \"{}\" under {}", what, path, this->path()));
}

void Node::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  // A destroyed node is no longer among its parent's children.
  if (parent_ && !destroyed_) parent_->children_[siblingIndex()].isActive = active;
  updateActivity();
  if (parent_) parent_->childrenChanged();
}

// The whole tree is marked before any component hears of it, so that each sees the final state. A hook may hide or move
// a node that is marked but not yet told, which takes it out of that walk; so such a node is told at once.
void Node::updateActivity() {
  const bool before = activeInTree_;
  markActivity();
  // An unchanged node still goes on during another walk, since that one may have marked it without
  // having told it.
  if (activeInTree_ == before && syncsUnderWay == 0) return;
  ++syncsUnderWay;
  syncComponents();
  --syncsUnderWay;
}

void Node::markActivity() {
  const bool now = active_ && !destroyed_ && (isStageRoot_ || (parent_ && parent_->activeInTree_));
  // Nothing below an unchanged node can have changed, so the walk ends here.
  if (now == activeInTree_) return;
  activeInTree_ = now;
  for (const auto& child : children_) child->markActivity();
}

void Node::syncComponents() {
  for (const Handle<Component>& component : components()) component->sync();
  for (const Handle<Node>& child : children()) {
    if (child->active_) child->syncComponents();
  }
}

void Node::destroy() {
  if (destroyed_ || !parent_) return;
  // Set before unlinking, which runs the parent's hooks, so that a second `destroy` from there
  // does nothing.
  destroyed_ = true;
  graveyard().nodes.push_back(unlink());
  markActivity();
  endComponents();
  retireTree();
}

void Node::endComponents() {
  // Marks each node on the way down, so that what a hook adds to it later is destroyed too.
  destroyed_ = true;
  for (const Handle<Component>& component : components()) component->end();
  for (const Handle<Node>& child : children()) child->endComponents();
}

void Node::retireTree() {
  retire();
  for (const auto& child : children_) child->retireTree();
}

void Node::destroyAfter(float seconds) {
  if (!destroyed_) Stage::current().destroyLater(*this, seconds);
}

void Node::destroyChildren() {
  List<Handle<Node>> all = children();
  // From the last to the first, so that taking one out of the vector shifts none of the others.
  all.reverse();
  for (const Handle<Node>& child : all) child->destroy();
}

// Each round puts an empty graveyard in place and then frees the old contents, whose destructors
// may bury more; hence the loop.
void Node::freeDestroyed() {
  while (!graveyard().nodes.empty() || !graveyard().components.empty()) std::exchange(graveyard(), {});
}

Handle<Component> Node::attach(std::unique_ptr<Component> component) {
  const Handle<Component> handle = *component;
  own(component.release());
  return handle;
}

void Node::own(Component* component) {
  components_.push_back({component, component->ticket()});
  component->node_ = this;
  if (Panel* panel = component->asPanel()) panel_ = panel;
  // Set only while there is exactly one visual; a second clears it.
  if (Visual* visual = component->asVisual()) onlyVisual_ = ++visuals_ == 1 ? visual : nullptr;
  if (destroyed_) {
    component->end();
  } else {
    component->sync();
  }
}

void Node::disown(Component& component) {
  // A component not found here is left alone, so one already taken out is not buried twice, which
  // would free it twice.
  if (std::erase_if(components_, [&](const Attached& attached) { return attached.component == &component; }) == 0) {
    return;
  }
  if (panel_ == component.asPanel()) panel_ = nullptr;
  // Down from two to one: `onlyVisual_` was empty, so the one that remains is searched for.
  if (component.asVisual() && --visuals_ == 1) {
    for (const Attached& attached : components_)
      onlyVisual_ = onlyVisual_ ? onlyVisual_ : attached.component->asVisual();
  } else if (visuals_ == 0) {
    onlyVisual_ = nullptr;
  }
  graveyard().components.emplace_back(&component);
}

List<Handle<Component>> Node::components() const {
  List<Handle<Component>> all;
  all.reserve(components_.size());
  for (const Attached& attached : components_) all.push_back({attached.component, attached.ticket});
  return all;
}

void Node::notify(void (Component::*hook)(), std::string_view what) {
  // Goes by index and reads the size each time, because a hook may attach components and so move
  // the vector's storage.
  for (std::size_t index = 0; index < components_.size() && !destroyed_; ++index) {
    components_[index].component->run(hook, what);
  }
}

void Node::childrenChanged() { notify(&Component::onChildrenChanged, "children changed"); }

void Node::setPosition(Vec2 position) {
  if (isFinite(position)) local_.origin = position;
}

void Node::setScale(Vec2 scale) {
  if (scale == scale_ || !isFinite(scale)) return;
  scale_ = scale;
  local_ = Affine::from(position(), rotation(), scale_);
}

float Node::rotation() const {
  if (std::exchange(rotationStale_, false)) {
    // With an x scale of 0 the angle comes from the y axis turned back a quarter: for a scale of
    // (0, 2) and a y axis of (0, 2) that is (1, 0), so 0 degrees. With both scales 0 the last
    // known angle stays.
    const Vec2 axis = scale_.x != 0 ? local_.x / scale_.x : Vec2{local_.y.y, -local_.y.x} / scale_.y;
    rotation_ = scale_.x == 0 && scale_.y == 0 ? rotation_ : angleOf(axis);
  }
  return rotation_;
}

void Node::setRotation(float degrees) {
  if (degrees == rotation() || !std::isfinite(degrees)) return;
  rotation_ = degrees;
  local_ = Affine::from(position(), rotation_, scale_);
}

void Node::setHeading(Vec2 direction) {
  if (!isFinite(direction)) return;
  local_.setHeading(direction, scale_);
  // The angle is worked out only when `rotation` is asked for it.
  rotationStale_ = true;
}

void Node::setAlpha(float alpha) { alpha_ = clamp01(alpha); }

void Node::setSize(Vec2 size) {
  if (size == size_ || !isFinite(size)) return;
  size_ = size;
  notify(&Component::onResize, "resize");
}

void Node::setPivot(Vec2 pivot) {
  if (pivot == pivot_ || !isFinite(pivot)) return;
  pivot_ = pivot;
  notify(&Component::onResize, "resize");
}

Affine Node::toWorld() const { return parent_ ? parent_->toWorld() * local_ : local_; }

Affine Node::toScreen() const { return Stage::current().worldToScreen(camera().get()) * toWorld(); }

void Node::setWorldPosition(Vec2 position) { setPosition(parent_ ? parent_->fromWorld(position) : position); }

Handle<Camera> Node::camera() const {
  if (panel_ && panel_->camera) return panel_->camera;
  return parent_ ? parent_->camera() : Stage::current().mainCamera;
}

Node::Handlers& Node::handlers() {
  if (!handlers_) handlers_ = std::make_unique<Handlers>();
  return *handlers_;
}

void Node::setOnClick(Callback<> handler) { handlers().click = std::move(handler); }
void Node::setOnPress(Callback<bool> handler) { handlers().press = std::move(handler); }
void Node::setOnDrag(Callback<const Gesture&> handler) { handlers().drag = std::move(handler); }
bool Node::hasClickHandler() const { return handlers_ && handlers_->click; }

void Node::click() {
  if (handlers_ && !destroyed_) handlers_->click();
}

void Node::press(bool down) {
  if (handlers_ && !destroyed_) handlers_->press(down);
}

bool Node::offer(const Gesture& gesture) {
  // A drag handler takes the gesture before the components see it.
  if (gesture.isDrag() && handlers_ && handlers_->drag) {
    handlers_->drag(gesture);
    return true;
  }
  bool taken = false;
  for (const Handle<Component>& component : components()) {
    // Each enabled component hears it, even after one has taken it. An earlier one may have
    // destroyed the next, hence the check.
    if (component && component->enabled()) guard("gesture", [&] { taken |= component->onGesture(gesture); });
  }
  return taken;
}

}  // namespace pelundo
