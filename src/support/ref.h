#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace pelundo {

[[noreturn]] void failAbsentRecord();

/// Shares one record, which its holders change in place. It may be absent, and reading it then throws.
/// Two references are equal when they share the same record.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::shared_ptr<T> record) : record_(std::move(record)) {}
  template <class U>
  Ref(const Ref<U>& other) requires std::is_convertible_v<U*, T*> : record_(other.shared()) {}

  explicit operator bool() const { return record_ != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!record_) failAbsentRecord();
    return record_.get();
  }

  /// The record, or null.
  T* get() const { return record_.get(); }
  const std::shared_ptr<T>& shared() const { return record_; }

  bool operator==(const Ref& other) const { return record_.get() == other.record_.get(); }

 private:
  std::shared_ptr<T> record_;
};

/// A new record with default fields.
template <class T>
Ref<T> makeRef() {
  return Ref<T>(std::make_shared<T>());
}

/// A new record that starts as a (shallow) copy of `value`.
template <class T>
Ref<T> makeRef(T value) {
  return Ref<T>(std::make_shared<T>(std::move(value)));
}

}  // namespace pelundo
