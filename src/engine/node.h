#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "support/callback.h"
#include "support/geometry.h"
#include "support/handle.h"
#include "support/list.h"

namespace pelundo {

class Camera;
class Component;
class Panel;
class Visual;
struct Gesture;

/// One object of the tree: a name, a place, a box, ordered children, and the components that give it behaviour.
///
/// Lengths are design pixels, y is up, and angles are degrees anticlockwise. A node belongs to its parent. A tree that
/// hangs under no stage (a template) is never active, so none of its components run.
class Node final : public Tracked {
 public:
  explicit Node(std::string name = {});
  Node(const Node&) = delete;
  ~Node();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  /// The names from the top of the tree down to this node, joined by "/".
  std::string path() const;

  // The tree

  Handle<Node> parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Handle<Node> child(int index) const;
  /// The children as they are now, so the tree may change during a walk over them.
  List<Handle<Node>> children() const;
  /// True also for this node itself.
  bool isWithin(const Node& ancestor) const;

  Handle<Node> addChild(std::string name);
  Handle<Node> adopt(std::unique_ptr<Node> child);
  /// A copy of this tree, under no parent, with the components that can be copied and without handlers.
  std::unique_ptr<Node> copy() const;
  /// A copy as the last child of `parent`, with this node's name and local place.
  Handle<Node> cloneInto(Node& parent) const { return parent.adopt(copy()); }

  enum class Keep { LocalPlace, WorldPlace };
  /// Becomes the last child of `parent`.
  void setParent(Node& parent, Keep keep = Keep::LocalPlace);
  int siblingIndex() const;
  /// An index past either end means that end.
  void setSiblingIndex(int index);

  /// The node at `path` ("a/b", hidden ones too; "" is this node), or its component of type T. May give nothing.
  template <class T = Node>
  Handle<T> find(std::string_view path = {}) const {
    Node* found = findNode(path);
    if constexpr (std::is_same_v<T, Node>) {
      return found;
    } else {
      return found ? found->component<T>() : nullptr;
    }
  }
  /// As `find`, but throws where that gives nothing.
  template <class T = Node>
  Handle<T> get(std::string_view path = {}) const {
    const Handle<T> found = find<T>(path);
    if (found.ticket() == Ticket{}) failMissing(path, typeid(T));
    return found;
  }

  // Showing and destroying

  /// This node's own switch.
  bool active() const { return active_; }
  /// This node and all above it are active, on the stage.
  bool activeInTree() const { return activeInTree_; }
  void setActive(bool active);

  /// Unlinks the node and ends its components now. Its memory stays until the frame ends. Twice is harmless.
  void destroy();
  void destroyAtFrameEnd() { destroyAfter(0); }
  void destroyAfter(float seconds);
  void destroyChildren();
  /// A child of the stage's root with this set survives a change of scene.
  bool outlivesScene = false;

  // Components

  /// Adds a component. Its `onCreate` runs before this returns or, on a hidden node, when that is first shown.
  template <class T, class... Args>
  Handle<T> attach(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    own(component);
    return component;
  }
  /// As `attach`, for a component made elsewhere.
  Handle<Component> attach(std::unique_ptr<Component> component);
  /// The first component that is a T, which may be an interface.
  template <class T>
  Handle<T> component() const {
    for (const Attached& attached : components_) {
      if (T* match = dynamic_cast<T*>(attached.component)) return {match, attached.ticket};
    }
    return nullptr;
  }
  /// The component of type T, attached now if there is none.
  template <class T>
  Handle<T> ensure() {
    const Handle<T> existing = component<T>();
    return existing ? existing : attach<T>();
  }
  /// The nearest T on this node or above it.
  template <class T>
  Handle<T> componentAbove() const {
    const Handle<T> own = component<T>();
    return own || !parent_ ? own : parent_->componentAbove<T>();
  }
  /// Every T on this node and below it, hidden ones too, parents first.
  template <class T>
  List<Handle<T>> componentsBelow() const {
    List<Handle<T>> found;
    if (const Handle<T> own = component<T>()) found.push_back(own);
    for (const auto& child : children_) found.append(child->componentsBelow<T>());
    return found;
  }
  List<Handle<Component>> components() const;

  // Place and look. A place that is not finite is ignored.

  Vec2 position() const { return local_.origin; }
  void setPosition(Vec2 position);
  void setX(float x) { setPosition({x, position().y}); }
  void setY(float y) { setPosition({position().x, y}); }
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale);
  void setScale(float scale) { setScale(Vec2{scale}); }
  float rotation() const;
  void setRotation(float degrees);
  /// Turns the node to face along `direction`, of length 1, without the trigonometry of an angle: for what turns
  /// at every step. The angle is worked out only when it is asked for.
  void setHeading(Vec2 direction);
  /// Multiplies the alpha of everything below.
  float alpha() const { return alpha_; }
  void setAlpha(float alpha);
  /// Raises this node and all below it within their panel. Equal depths draw in tree order.
  int depth = 0;

  /// The box that visuals draw in and the pointer hits.
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);
  void setWidth(float width) { setSize({width, size_.y}); }
  void setHeight(float height) { setSize({size_.x, height}); }
  /// Where the origin lies in the box, from (0, 0) at its bottom left to (1, 1). The default is the centre.
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 pivot);
  Rect box() const { return {-pivot_ * size_, (1.0F - pivot_) * size_}; }
  /// What it holds reaches far beyond its box, as the content of a scroll view does: a clip judges its children, never
  /// it by its box.
  bool overflows = false;

  // Spaces: a node's own, the world's (what a camera looks at), and the screen's (pixels from the top left).

  const Affine& toParent() const { return local_; }
  Affine toWorld() const;
  Affine toScreen() const;
  Vec2 worldPosition() const { return toWorld().origin; }
  void setWorldPosition(Vec2 position);
  Vec2 fromWorld(Vec2 point) const { return toWorld().inverse().apply(point); }
  Vec2 fromScreen(Vec2 pixel) const { return toScreen().inverse().apply(pixel); }
  /// A point of `other`'s space in this node's, as they are seen on screen, whichever cameras show them.
  Vec2 fromNode(const Node& other, Vec2 point = {}) const { return fromScreen(other.toScreen().apply(point)); }
  Rect screenBox() const { return toScreen().apply(box()); }
  /// The camera that shows this node, if the stage has one.
  Handle<Camera> camera() const;

  // The pointer. A handler replaces the one before it, and the first handler makes the node hittable.

  /// Whether the box takes the pointer, keeping it from what lies behind.
  bool hittable() const { return hitRule_ == HitRule::Always || (hitRule_ == HitRule::WithHandler && handlers_); }
  void setHittable(bool hittable) { hitRule_ = hittable ? HitRule::Always : HitRule::Never; }
  /// When false the box still takes the pointer, but neither presses nor clicks: a disabled control.
  bool responsive = true;

  void setOnClick(Callback<> handler);
  /// Called with true on the press, and with false on the release, wherever that happens.
  void setOnPress(Callback<bool> handler);
  /// Takes the drags that start on or below this node: `DragStart`, `Drag` and `DragEnd`.
  void setOnDrag(Callback<const Gesture&> handler);
  bool hasClickHandler() const;
  /// Run the handlers, as the pointer would.
  void click();
  void press(bool down);
  /// Offers a gesture to the drag handler and the components; true when one of them takes it.
  bool offer(const Gesture& gesture);

 private:
  friend class Component;
  friend class Stage;
  friend class DrawOrder;

  /// An owned component. Its ticket is kept here so that look-ups need not see the class.
  struct Attached {
    Component* component;
    Ticket ticket;
  };
  struct Handlers;
  enum class HitRule : char { WithHandler, Always, Never };
  /// A child, and whether it is active, told here so that a walk passes the hidden ones by without reading them or
  /// what they hold: a battle keeps thousands, its idle shots and the bars of its ships.
  struct Child {
    std::unique_ptr<Node> node;
    bool isActive;

    Node* get() const { return node.get(); }
    Node* operator->() const { return node.get(); }
  };

  /// Frees what has been destroyed. The stage calls it when a frame ends.
  static void freeDestroyed();

  Node* findNode(std::string_view path) const;
  [[noreturn]] void failMissing(std::string_view path, const std::type_info& type) const;
  void own(Component* component);
  void disown(Component& component);
  std::unique_ptr<Node> unlink();
  void updateActivity();
  void markActivity();
  void syncComponents();
  void endComponents();
  void retireTree();
  void notify(void (Component::*hook)(), std::string_view what);
  void childrenChanged();
  Handlers& handlers();
  void addToChildren(std::unique_ptr<Node> child);

  // A walk over the tree reads these, up to the children, in the node's first two cache lines' worth; with so many
  // nodes in a battle, each further line read costs as much as the rest of the walk.
  Affine local_;
  float alpha_ = 1;
  bool active_ = true;
  bool activeInTree_ = false;
  bool isStageRoot_ = false;
  bool destroyed_ = false;
  HitRule hitRule_ = HitRule::WithHandler;
  /// A heading was set since `rotation_` was last worked out.
  mutable bool rotationStale_ = false;
  Panel* panel_ = nullptr;
  /// How many of the components draw, so that a walk over the tree passes the others by without reading them; and
  /// the one that does when there is only one, so that drawing it need not look for it.
  std::uint16_t visuals_ = 0;
  Visual* onlyVisual_ = nullptr;
  Vec2 size_{0};
  Vec2 pivot_{0.5F};
  std::vector<Child> children_;
  std::vector<Attached> components_;
  Vec2 scale_{1};
  mutable float rotation_ = 0;
  Node* parent_ = nullptr;
  /// Where this node was last seen among its siblings, where the search for it starts.
  mutable std::uint32_t siblingHint_ = 0;
  std::unique_ptr<Handlers> handlers_;
  std::string name_;
};

}  // namespace pelundo
