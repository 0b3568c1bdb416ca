#pragma once

// What the generated writers are made of: each class writes its fields in order with these, in straight lines.
//
// Every step takes the place to write at and gives the place after it. A generated writer keeps that place in a local
// variable: bytes written through a pointer could change any member, so a place kept in the writer would be read back
// from memory after every byte.

#include <cstring>

#include "protocol/codec.h"
#include "protocol/wire_reader.h"

namespace pelundo {

[[noreturn]] void failTooLong(const char* field, std::size_t count);

/// Appends objects to a body, which it grows ahead of need.
class WireWriter {
 public:
  using Place = std::uint8_t*;

  WireWriter(Bytes& body, proto_config::Texts texts)
      : body(body), next(body.data() + body.size()), end(next), translating(texts == proto_config::Texts::Translated) {}
  WireWriter(const WireWriter&) = delete;
  WireWriter& operator=(const WireWriter&) = delete;

  /// Where a class's writer starts, and where it leaves the body when it is done.
  Place place() const { return next; }
  void moveTo(Place at) { next = at; }
  /// Trims the room grown ahead. Until then the body holds it, and after a failure its owner cuts it back.
  void finish() { body.resize(static_cast<std::size_t>(next - body.data())); }

  Place marker(Place at, bool present) {
    at = room(at, 1);
    *at = present ? 1 : 0;
    return at + 1;
  }
  Place int8(Place at, int value) { return put(at, static_cast<std::int8_t>(value)); }
  Place int16(Place at, int value) { return put(at, static_cast<std::int16_t>(value)); }
  Place int32(Place at, int value) { return markedNumber(at, static_cast<std::int32_t>(value)); }
  Place int64(Place at, std::int64_t value) { return markedNumber(at, value); }
  Place float32(Place at, float value) { return put(at, value); }
  Place flag(Place at, bool value) { return marker(at, value); }

  Place text(Place at, const WireText& text, const char* field) {
    return text.isSet() ? chars(at, text, field) : marker(at, false);
  }
  /// A translated field goes as the player reads it, unless the body is for a client, which translates it itself.
  Place translated(Place at, const WireText& stored, const char* field, bool isNoKey = false) {
    if (!translating || stored.empty() || isNoKey || !hasKeyTranslator()) return text(at, stored, field);
    return chars(at, translatedText(stored), field);
  }

  template <auto write, class T>
  Place values(Place at, const List<T>& list, const char* field) {
    const auto& items = list.items();
    at = count(at, items.size(), field);
    for (const T& item : items) at = (this->*write)(marker(at, true), item);
    return at;
  }

  Place texts(Place at, const List<WireText>& list, const char* field) {
    const auto& items = list.items();
    at = count(at, items.size(), field);
    for (const WireText& item : items) at = item.isSet() ? text(marker(at, true), item, field) : marker(at, false);
    return at;
  }

  template <class T>
  Place record(Place at, const Ref<T>& ref, int depth) {
    at = marker(at, static_cast<bool>(ref));
    if (!ref) return at;
    moveTo(at);
    writeFields(*this, *ref.get(), depth);
    return place();
  }
  /// A lazy record is never sent as absent: it is made, and stays in its object.
  template <class T>
  Place record(Place at, const LazyRef<T>& lazy, int depth) {
    return record(at, lazy.ref(), depth);
  }

  template <class T>
  Place records(Place at, const List<Ref<T>>& list, const char* field, int depth) {
    const auto& items = list.items();
    at = count(at, items.size(), field);
    for (const Ref<T>& item : items) at = record(at, item, depth);
    return at;
  }

 private:
  Place count(Place at, std::size_t count, const char* field) {
    const auto narrow = static_cast<std::uint16_t>(count);
    if (narrow != count) [[unlikely]]
      failTooLong(field, count);
    return put(at, narrow);
  }

  /// A set text: its marker, length and bytes, with one look at the room left.
  Place chars(Place at, std::string_view text, const char* field) {
    const auto size = static_cast<std::uint16_t>(text.size());
    if (size != text.size()) [[unlikely]]
      failTooLong(field, text.size());
    at = room(at, 1 + sizeof size + size);
    at[0] = 1;
    std::memcpy(at + 1, &size, sizeof size);
    std::memcpy(at + 1 + sizeof size, text.data(), size);
    return at + 1 + sizeof size + size;
  }

  /// `00` for zero, else `01` and the number: both written at once, and only the marker kept for zero.
  template <class Number>
  Place markedNumber(Place at, Number value) {
    at = room(at, 1 + sizeof value);
    at[0] = value != 0 ? 1 : 0;
    std::memcpy(at + 1, &value, sizeof value);
    return at + (value != 0 ? 1 + sizeof value : 1);
  }

  template <class Number>
  Place put(Place at, Number value) {
    at = room(at, sizeof value);
    std::memcpy(at, &value, sizeof value);
    return at + sizeof value;
  }

  Place room(Place at, std::size_t count) {
    if (static_cast<std::size_t>(end - at) < count) [[unlikely]]
      return grow(at, count);
    return at;
  }

  [[gnu::noinline]] Place grow(Place at, std::size_t count) {
    const auto kept = static_cast<std::size_t>(at - body.data());
    body.resize(2 * (kept + count));
    end = body.data() + body.size();
    return body.data() + kept;
  }

  Bytes& body;
  Place next;
  Place end;
  bool translating;
};

}  // namespace pelundo
