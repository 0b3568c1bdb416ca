#pragma once

// What the generated readers are made of: each class reads its fields in order with these, in straight lines.

#include <cstring>

#include "protocol/nesting.h"
#include "support/strings.h"

namespace pelundo {

[[noreturn]] void failShortBody();

/// Reads a body from front to back. `require` is the one place where its bounds are checked.
class WireReader {
 public:
  explicit WireReader(ByteView body) : next(body.data()), end(body.data() + body.size()) {}

  bool marker() { return byte() != 0; }
  int int8() { return static_cast<std::int8_t>(byte()); }
  int int16() { return number<std::int16_t>(); }
  int int32() { return marker() ? number<std::int32_t>() : 0; }
  std::int64_t int64() { return marker() ? number<std::int64_t>() : 0; }
  float float32() { return number<float>(); }
  bool flag() { return marker(); }

  /// Both an unset text and an empty one are read as a set empty text.
  void text(WireText& text) {
    const std::size_t length = marker() ? count() : 0;
    const std::string_view bytes(reinterpret_cast<const char*>(next), length);
    next += length;
    if (isAscii(bytes)) {
      text.set(bytes);
    } else {
      text.set(validUtf8(bytes));
    }
  }

  template <auto read, class T>
  void values(List<T>& list) {
    auto& items = list.items();
    items.resize(count());
    for (T& item : items) {
      if (marker()) item = (this->*read)();
    }
  }

  void texts(List<WireText>& list) {
    auto& items = list.items();
    items.resize(count());
    for (WireText& item : items) {
      if (marker()) {
        text(item);
      } else {
        item = "";
      }
    }
  }

  template <class T>
  void record(Ref<T>& ref, int depth) {
    if (!marker()) return;
    ref = makeRef<T>();
    readFields(*this, *ref.get(), depth);
  }
  template <class T>
  void record(LazyRef<T>& lazy, int depth) {
    record(lazy.peek(), depth);
  }

  template <class T>
  void records(List<Ref<T>>& list, int depth) {
    auto& items = list.items();
    items.resize(count());
    for (Ref<T>& item : items) record(item, depth);
  }

 private:
  std::uint8_t byte() {
    require(1);
    return *next++;
  }

  template <class Number>
  Number number() {
    require(sizeof(Number));
    Number value;
    std::memcpy(&value, next, sizeof value);
    next += sizeof value;
    return value;
  }

  /// Every element takes a byte at least, so a false count fails before anything is allocated for it.
  std::size_t count() {
    const std::size_t count = number<std::uint16_t>();
    require(count);
    return count;
  }

  void require(std::size_t count) const {
    if (static_cast<std::size_t>(end - next) < count) [[unlikely]]
      failShortBody();
  }

  const std::uint8_t* next;
  const std::uint8_t* end;
};

}  // namespace pelundo
