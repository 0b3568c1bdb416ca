#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "support/fault.h"
#include "support/handle.h"

namespace pelundo {

/// Something to call later. It runs under the guard, does nothing when it is empty or its owner has gone, and may be
/// replaced while it runs.
///
///     Callback<int> onPick = {this, [this](int id) { choose(id); }};
template <class... Args>
class Callback {
 public:
  using Function = std::function<void(Args...)>;

  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(const Tracked* owner, Function function) : Callback(owner->ticket(), std::move(function)) {}
  Callback(Ticket owner, Function function) : owner_(owner), function_(share(std::move(function))) {}
  /// A plain function, or a lambda that captures nothing, needs no owner.
  template <class Plain>
  Callback(Plain function) requires(std::is_invocable_v<Plain, Args...> &&
                                    (std::is_empty_v<Plain> || std::is_pointer_v<Plain>))
      : function_(share(function)) {}

  /// For a function that captures only values, records and handles.
  static Callback unowned(Function function) {
    Callback callback;
    callback.function_ = share(std::move(function));
    return callback;
  }

  explicit operator bool() const { return function_ && (!owner_ || owner_->alive()); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = function_;
    try {
      (*running)(std::forward<Args>(args)...);
    } catch (...) {
      reportCaught("callback");
    }
  }

 private:
  static std::shared_ptr<const Function> share(Function function) {
    return function ? std::make_shared<const Function>(std::move(function)) : nullptr;
  }

  std::optional<Ticket> owner_;
  std::shared_ptr<const Function> function_;
};

}  // namespace pelundo
