#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "support/sanitizer.h"

#ifdef PELUNDO_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace pelundo {

/// Objects of one kind, kept in blocks of their own instead of each in a place of its own on the heap, so that a walk
/// over many of them reads memory that lies together. A slot given back is the first to be taken again, so the pool
/// holds no more slots than were ever in use at once (and those held back, below), and its blocks last as long as it
/// does. Main thread only.
///
/// Under the address sanitizer a slot out of use may be neither read nor written, so that an object used after it was
/// given back is caught as one used after it was freed from the heap would be. As the heap holds its freed blocks back
/// for a while, a slot given back then waits behind `kHeldBack` others before it is taken again: an object used after
/// it ended is caught even once others have been made since, where its slot would have held the next one.
template <class T, std::size_t kSlotsPerBlock = 256, std::size_t kHeldBack = kAddressSanitizer ? 4096 : 0>
class SlotPool {
 public:
  SlotPool() = default;
  SlotPool(const SlotPool&) = delete;
  SlotPool& operator=(const SlotPool&) = delete;
  ~SlotPool() {
    for (const auto& block : blocks_) markInUse(block.get(), kSlotsPerBlock);
  }

  template <class... Args>
  T* make(Args&&... args) {
    Slot* slot = take();
    try {
      return ::new (slot->bytes) T(std::forward<Args>(args)...);
    } catch (...) {
      giveBack(slot);
      throw;
    }
  }

  /// Ends an object that `make` gave, and gives its slot back.
  void free(T* object) {
    if (!object) return;
    object->~T();
    giveBack(reinterpret_cast<Slot*>(object));
  }

  /// Every slot the pool holds, in use or not.
  std::size_t slotCount() const { return blocks_.size() * kSlotsPerBlock; }
  std::size_t inUse() const { return inUse_; }

 private:
  union Slot {
    Slot* next;
    alignas(T) std::byte bytes[sizeof(T)];
  };

  Slot* take() {
    ++inUse_;
    if (Slot* slot = free_) {
      markInUse(slot);
      free_ = slot->next;
      return slot;
    }
    if (blocks_.empty() || unused_ == 0) {
      blocks_.push_back(std::make_unique_for_overwrite<Slot[]>(kSlotsPerBlock));
      markUnused(blocks_.back().get(), kSlotsPerBlock);
      unused_ = kSlotsPerBlock;
    }
    Slot* slot = &blocks_.back()[kSlotsPerBlock - unused_--];
    markInUse(slot);
    return slot;
  }

  void giveBack(Slot* slot) {
    --inUse_;
    if constexpr (kHeldBack > 0) {
      markUnused(slot);
      if (heldBack_.size() < kHeldBack) {
        heldBack_.push_back(slot);
        return;
      }
      slot = std::exchange(heldBack_[oldestHeld_], slot);
      oldestHeld_ = (oldestHeld_ + 1) % kHeldBack;
      markInUse(slot);
    }
    slot->next = free_;
    free_ = slot;
    markUnused(slot);
  }

  static void markUnused([[maybe_unused]] Slot* slots, [[maybe_unused]] std::size_t count = 1) {
#ifdef PELUNDO_ADDRESS_SANITIZER
    ASAN_POISON_MEMORY_REGION(slots, count * sizeof(Slot));
#endif
  }
  static void markInUse([[maybe_unused]] Slot* slots, [[maybe_unused]] std::size_t count = 1) {
#ifdef PELUNDO_ADDRESS_SANITIZER
    ASAN_UNPOISON_MEMORY_REGION(slots, count * sizeof(Slot));
#endif
  }

  std::vector<std::unique_ptr<Slot[]>> blocks_;
  /// The slots at the end of the last block that were never taken.
  std::size_t unused_ = 0;
  Slot* free_ = nullptr;
  std::size_t inUse_ = 0;
  /// The slots given back last, not yet free, in a ring whose oldest is the next to be freed.
  std::vector<Slot*> heldBack_;
  std::size_t oldestHeld_ = 0;
};

}  // namespace pelundo
