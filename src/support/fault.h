#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelundo {

/// What game code throws when it cannot go on. It ends the running handler and nothing else.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& reason);

enum class Fault { Exception, MissingWidget, MissingTemplate, MissingText, MissingPicture, MissingSound };

/// Logs something that went wrong but that the client survives. Safe from any thread.
void reportFault(Fault kind, std::string_view detail);

/// Reports the exception being handled. Call it only inside a catch block.
void reportCaught(std::string_view where);

/// Runs one handler. An exception is reported instead of spreading; false tells that there was one.
template <class Handler>
bool guard(std::string_view where, Handler&& handler) {
  try {
    handler();
    return true;
  } catch (...) {
    reportCaught(where);
    return false;
  }
}

/// Collects the faults reported while it lives, so that tests and scripted runs can fail on them.
/// Watches nest: only the newest one hears a fault.
class FaultWatch {
 public:
  FaultWatch();
  ~FaultWatch();
  FaultWatch(const FaultWatch&) = delete;
  FaultWatch& operator=(const FaultWatch&) = delete;

  /// The faults since the last call, as "kind: detail".
  std::vector<std::string> take();

 private:
  friend void reportFault(Fault, std::string_view);
  std::vector<std::string> faults_;
};

}  // namespace pelundo
