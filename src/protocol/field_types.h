#pragma once

#include <cstdint>

#include "protocol/message_id.h"
#include "protocol/wire_text.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

struct ClassInfo;
class WireReader;
class WireWriter;

/// A record field that is never absent to its readers: the first read of an absent one stores an empty record.
template <class T>
class LazyRef {
 public:
  LazyRef() = default;
  LazyRef(std::nullptr_t) {}
  LazyRef(Ref<T> record) : held(std::move(record)) {}

  const Ref<T>& ref() const {
    if (!held) held = makeRef<T>();
    return held;
  }
  operator const Ref<T>&() const { return ref(); }
  T& operator*() const { return *ref(); }
  T* operator->() const { return &*ref(); }

  /// The record as it stands, absent or not, for the codec and copies that must not make one.
  const Ref<T>& peek() const { return held; }
  Ref<T>& peek() { return held; }

 private:
  mutable Ref<T> held;  // The only member: the wire's JSON form reaches it at the field's own address.
};

}  // namespace pelundo
