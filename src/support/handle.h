#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace pelundo {

/// Names one Tracked object for good, also after it has gone. The default names none.
struct Ticket {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  /// The object has not been destroyed.
  bool alive() const;
  /// The object's memory has not been freed.
  bool readable() const;
  bool operator==(const Ticket&) const = default;
};

/// Base of the objects that handles and callbacks can watch. Main thread only.
/// An object is first destroyed (retired) and later freed; a copy is an object of its own.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked();

  Ticket ticket() const { return ticket_; }
  bool alive() const { return ticket_.alive(); }

 protected:
  /// From now on handles test false, though they may still be read until the object is freed.
  void retire();

 private:
  Ticket ticket_;
};

[[noreturn]] void failDeadHandle();

namespace handle_slots {
/// The generation of every slot, read by each test of a handle: a walk over a large tree makes millions a second.
extern const std::uint32_t* generations;
}  // namespace handle_slots

inline bool Ticket::alive() const { return handle_slots::generations[slot] == generation; }

inline bool Ticket::readable() const { return handle_slots::generations[slot] - generation < 2; }

/// Refers to a Tracked object without owning it. It tests false once the object is destroyed, and reading it throws
/// once the object is freed, which for nodes and components is at the end of that frame.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : object_(object), ticket_(object ? object->ticket() : Ticket{}) {}
  Handle(T& object) : Handle(&object) {}
  template <class U>
  Handle(const Handle<U>& other) requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
      : Handle(other.get()) {}
  /// A view of a tracked object through an interface that is not itself tracked.
  Handle(T* view, Ticket ticket) : object_(view), ticket_(view ? ticket : Ticket{}) {}

  explicit operator bool() const { return ticket_.alive(); }
  T* operator->() const {
    if (!ticket_.readable()) failDeadHandle();
    return object_;
  }
  T& operator*() const { return *operator->(); }
  operator T&() const { return **this; }

  /// The object while it is alive, else null.
  T* get() const { return ticket_.alive() ? object_ : nullptr; }
  /// Where the object lies or lay, alive or not, without the test that reads the table of generations: only for
  /// asking memory ahead, never to be read through.
  const void* address() const { return object_; }
  Ticket ticket() const { return ticket_; }

  /// Handles are equal when they give the same object, or none.
  bool operator==(const Handle& other) const { return get() == other.get(); }

 private:
  T* object_ = nullptr;
  Ticket ticket_;
};

}  // namespace pelundo
