/*
 * Throws failures, and turns faults into log lines that the newest watch also keeps. reportCaught
 * works out the text of an exception and then goes through reportFault like the rest. One mutex
 * guards both the stack of watches and the faults each of them holds.
 */
#include "support/fault.h"

#include <mutex>
#include <utility>

#include "support/log.h"

namespace pelundo {
namespace {

struct Watches {
  std::mutex mutex;
  std::vector<FaultWatch*> stack;
};

Watches& watches() {
  static Watches instance;
  return instance;
}

std::string_view nameOf(Fault kind) {
  switch (kind) {
    case Fault::MissingWidget: return "missing widget";
    case Fault::MissingTemplate: return "missing template";
    case Fault::MissingText: return "missing text";
    case Fault::MissingPicture: return "missing picture";
    case Fault::MissingSound: return "missing sound";
    case Fault::Exception: break;
  }
  return "exception";
}

}  // namespace

void fail(const std::string& reason) { throw Failure(reason); }

void reportFault(Fault kind, std::string_view detail) {
  std::string line = fmt::format("{}: {}", nameOf(kind), detail);
  // Logged before the lock is taken, so a slow log does not hold up the watches.
  logLine(LogLevel::Warning, line);
  const std::scoped_lock lock(watches().mutex);
  if (!watches().stack.empty()) watches().stack.back()->faults_.push_back(std::move(line));
}

void reportCaught(std::string_view where) {
  try {
    // Rethrowing is how the exception's type is found again. With none being handled, this would
    // end the program.
    throw;
  } catch (const std::exception& error) {
    reportFault(Fault::Exception, fmt::format("{}: {}", where, error.what()));
  } catch (...) {
    reportFault(Fault::Exception, where);
  }
}

FaultWatch::FaultWatch() {
  const std::scoped_lock lock(watches().mutex);
  watches().stack.push_back(this);
}

FaultWatch::~FaultWatch() {
  const std::scoped_lock lock(watches().mutex);
  // Erased by value, not popped, so watches may end in any order.
  std::erase(watches().stack, this);
}

std::vector<std::string> FaultWatch::take() {
  const std::scoped_lock lock(watches().mutex);
  return std::exchange(faults_, {});
}

}  // namespace pelundo
