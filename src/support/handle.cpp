#include "support/handle.h"

#include <vector>

namespace pelundo {
namespace {

constexpr std::uint32_t kFirstGeneration = 2;
/// What the empty ticket reads before any object is tracked.
constexpr std::uint32_t kEmptySlot[] = {kFirstGeneration};

/// A slot's generation rises by one when its object is retired, and to two above the ticket's when it is freed.
struct Slots {
  std::vector<std::uint32_t> generations{kFirstGeneration};  // Slot 0 is never given out: it is the empty ticket's.
  std::vector<std::uint32_t> free;
};

Slots& slots() {
  static Slots* const instance = new Slots;  // Never freed, so that static objects may be tracked too.
  return *instance;
}

}  // namespace

constinit const std::uint32_t* handle_slots::generations = kEmptySlot;

Tracked::Tracked() {
  Slots& all = slots();
  if (all.free.empty()) {
    all.free.push_back(static_cast<std::uint32_t>(all.generations.size()));
    all.generations.push_back(kFirstGeneration);
    handle_slots::generations = all.generations.data();
  }
  ticket_ = {all.free.back(), all.generations[all.free.back()]};
  all.free.pop_back();
}

Tracked::~Tracked() {
  slots().generations[ticket_.slot] = ticket_.generation + 2;
  slots().free.push_back(ticket_.slot);
}

void Tracked::retire() { slots().generations[ticket_.slot] = ticket_.generation + 1; }

}  // namespace pelundo
