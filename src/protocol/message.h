#pragma once

#include <memory>
#include <optional>

#include "support/ref.h"

namespace pelundo {

struct ClassInfo;

/// A shared message or record of any class, or nothing.
class Message {
 public:
  Message() = default;
  /// A new object of the class, with every field at its default.
  explicit Message(const ClassInfo& info);

  explicit operator bool() const { return object != nullptr; }
  const ClassInfo* classInfo() const { return info; }
  void* data() const { return object.get(); }

  /// The object, or an absent record when it is of another class.
  template <class T>
  Ref<T> as() const {
    return info == &T::kClass ? Ref<T>(std::static_pointer_cast<T>(object)) : Ref<T>();
  }

  /// The `result` field, for the classes that have one.
  std::optional<int> result() const;

 private:
  const ClassInfo* info = nullptr;
  std::shared_ptr<void> object;
};

namespace detail {

template <class R, class Parameter>
Parameter parameterOf(R (*)(Parameter));
template <class R, class Closure, class Parameter>
Parameter parameterOf(R (Closure::*)(Parameter) const);
template <class Closure>
auto parameterOf(const Closure&) -> decltype(parameterOf(&Closure::operator()));

template <class T, class Handler>
bool offer(const Message& message, const Handler& handler, const T*) {
  const Ref<T> typed = message.as<T>();
  if (typed) handler(*typed);
  return static_cast<bool>(typed);
}

template <class T, class Handler>
bool offer(const Message& message, const Handler& handler, const Ref<T>*) {
  const Ref<T> typed = message.as<T>();
  if (typed) handler(typed);
  return static_cast<bool>(typed);
}

}  // namespace detail

/// The parameter type of a function or lambda with one parameter, without const or reference.
template <class Handler>
using HandledType = std::remove_cvref_t<decltype(detail::parameterOf(std::declval<Handler>()))>;

/// Calls the handler that takes the message's class, as `const T&`, `T&` or (to keep it) `Ref<T>`.
/// False when there is no such handler, or no message.
template <class... Handlers>
bool dispatch(const Message& message, const Handlers&... handlers) {
  return (detail::offer(message, handlers, static_cast<const HandledType<Handlers>*>(nullptr)) || ...);
}

}  // namespace pelundo
