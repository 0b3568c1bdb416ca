#pragma once

// What the generated writers are made of: each class writes its fields in order with these, in straight lines.

#include <cstring>
#include <limits>

#include "protocol/codec.h"
#include "protocol/wire_reader.h"

namespace pelundo {

[[noreturn]] void failTooLong(const char* field, std::size_t count);

/// Appends objects to a body, which it grows ahead of need and trims when it is done.
class WireWriter {
 public:
  WireWriter(Bytes& body, proto_config::Texts texts)
      : body(body), next(body.data() + body.size()), end(next), translating(texts == proto_config::Texts::Translated) {}
  ~WireWriter() { body.resize(used()); }
  WireWriter(const WireWriter&) = delete;
  WireWriter& operator=(const WireWriter&) = delete;

  bool marker(bool present) {
    *claim(1) = present ? 1 : 0;
    return present;
  }
  void int8(int value) { put(static_cast<std::int8_t>(value)); }
  void int16(int value) { put(static_cast<std::int16_t>(value)); }
  void int32(int value) { markedNumber(static_cast<std::int32_t>(value)); }
  void int64(std::int64_t value) { markedNumber(value); }
  void float32(float value) { put(value); }
  void flag(bool value) { marker(value); }

  void text(const WireText& text, const char* field) {
    if (marker(text.isSet())) chars(text, field);
  }
  /// A translated field goes as the player reads it, unless the body is for a client, which translates it itself.
  void translated(const WireText& stored, const char* field, bool isNoKey = false) {
    if (!translating || stored.empty() || isNoKey) return text(stored, field);
    marker(true);
    chars(translatedText(stored), field);
  }

  template <auto write, class T>
  void values(const List<T>& list, const char* field) {
    const auto& items = list.items();
    count(items.size(), field);
    for (const T& item : items) {
      marker(true);
      (this->*write)(item);
    }
  }

  void texts(const List<WireText>& list, const char* field) {
    const auto& items = list.items();
    count(items.size(), field);
    for (const WireText& item : items) {
      if (marker(item.isSet())) text(item, field);
    }
  }

  template <class T>
  void record(const Ref<T>& ref, int depth) {
    if (marker(static_cast<bool>(ref))) writeFields(*this, *ref.get(), depth);
  }
  /// A lazy record is never sent as absent: it is made, and stays in its object.
  template <class T>
  void record(const LazyRef<T>& lazy, int depth) {
    record(lazy.ref(), depth);
  }

  template <class T>
  void records(const List<Ref<T>>& list, const char* field, int depth) {
    const auto& items = list.items();
    count(items.size(), field);
    for (const Ref<T>& item : items) record(item, depth);
  }

 private:
  void count(std::size_t count, const char* field) {
    if (count > std::numeric_limits<std::uint16_t>::max()) [[unlikely]]
      failTooLong(field, count);
    put(static_cast<std::uint16_t>(count));
  }

  void chars(std::string_view text, const char* field) {
    count(text.size(), field);
    if (!text.empty()) std::memcpy(claim(text.size()), text.data(), text.size());
  }

  /// `00` for zero, else `01` and the number: both written at once, and only the marker kept for zero.
  template <class Number>
  void markedNumber(Number value) {
    room(1 + sizeof value);
    next[0] = value != 0 ? 1 : 0;
    std::memcpy(next + 1, &value, sizeof value);
    next += value != 0 ? 1 + sizeof value : 1;
  }

  template <class Number>
  void put(Number value) {
    std::memcpy(claim(sizeof value), &value, sizeof value);
  }

  std::uint8_t* claim(std::size_t count) {
    room(count);
    return std::exchange(next, next + count);
  }

  void room(std::size_t count) {
    if (static_cast<std::size_t>(end - next) < count) [[unlikely]]
      grow(count);
  }

  [[gnu::noinline]] void grow(std::size_t count) {
    const std::size_t kept = used();
    body.resize(2 * (kept + count));
    next = body.data() + kept;
    end = body.data() + body.size();
  }

  std::size_t used() const { return static_cast<std::size_t>(next - body.data()); }

  Bytes& body;
  std::uint8_t* next;
  std::uint8_t* end;
  bool translating;
};

}  // namespace pelundo
