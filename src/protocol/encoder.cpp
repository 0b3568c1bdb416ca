/*
 * Writes objects by walking the field tables, in the same order and with the same markers as the
 * decoder reads. Bytes go through `claim`, which hands out room at the end of the body and grows
 * it when short; the destructor then cuts off the unused room. Translated texts are replaced on
 * the way out and the object keeps the stored ones, but absent lazy records are created in the
 * object itself.
 */
#include <fmt/format.h>

#include <limits>

#include "protocol/class_info.h"
#include "protocol/codec.h"
#include "protocol/little_endian.h"
#include "protocol/nesting.h"

namespace pelundo::proto_config {
namespace {

[[noreturn]] void failTooLong(const FieldInfo& field, std::size_t count) {
  throw CodecError(fmt::format("{} is too long for the wire: {}", field.name, count));
}

// Only a class with a TranslatedUnlessNoKey field needs `is_no_key`, which must then be a Bool:
// the first test spares all others the lookup.
bool isNoKey(const ClassInfo& info, const FieldInfo& field, const void* object) {
  return field.getter == Getter::TranslatedUnlessNoKey &&
         *static_cast<const bool*>(info.findField("is_no_key")->in(object));
}

/// Appends objects to a body, which it grows ahead of need and trims when it is done.
class Encoder {
 public:
  Encoder(Bytes& body, Texts texts) : body(body), next(body.data() + body.size()), end(next), texts(texts) {}
  ~Encoder() { body.resize(used()); }

  void putObject(const ClassInfo& info, const void* object, int depth) {
    // A null object is just a 0 byte, so it ends the recursion before the depth is checked.
    if (!putMarker(object != nullptr)) return;
    checkNesting(info, depth);
    for (const FieldInfo& field : info.fields) {
      // Records must be tested first: a lazy one is not Plain either, and would otherwise be read
      // as a text to translate.
      if (field.type == WireType::Record) {
        putRecords(field, field.in(object), depth + 1);
      } else if (field.getter != Getter::Plain && texts == Texts::Translated) {
        putTranslated(info, field, object);
      } else {
        withValueType(field.type, [&]<class T>(std::type_identity<T>) { putValues<T>(field, field.in(object)); });
      }
    }
  }

 private:
  void putRecords(const FieldInfo& field, const void* place, int depth) {
    const ClassInfo& info = *field.record;
    const RecordAccess& access = *info.access;
    if (!field.isList) {
      const void* record = access.held(place);
      // The new record is stored through a const pointer, so the object must not lie in constant
      // memory. A class that lazily holds itself would go on making records until checkNesting
      // throws.
      if (!record && field.getter == Getter::Lazy) record = access.create(const_cast<void*>(place));
      return putObject(info, record, depth);
    }
    const std::size_t size = access.size(place);
    putCount(field, size);
    for (std::size_t i = 0; i < size; ++i) putObject(info, access.held(access.element(place, i)), depth);
  }

  template <class T>
  void putValues(const FieldInfo& field, const void* place) {
    if (!field.isList) return putValue(field, *static_cast<const T*>(place));
    if constexpr (!std::is_same_v<T, bool>) {
      const auto& list = static_cast<const List<T>*>(place)->items();
      putCount(field, list.size());
      for (const T& element : list) {
        // List elements carry a marker besides the one of their value: an Int32 of 7 is 01 01 07
        // 00 00 00, and a 0 is 01 00.
        if (putMarker(isPresent(element))) putValue(field, element);
      }
    }
  }

  void putTranslated(const ClassInfo& info, const FieldInfo& field, const void* object) {
    const auto& stored = *static_cast<const WireText*>(field.in(object));
    // An empty text has nothing to translate and goes out as stored, so its marker still tells
    // whether it was set.
    if (stored.empty() || isNoKey(info, field, object)) return putValue(field, stored);
    putValue(field, WireText(translatedText(stored)));
  }

  void putValue(const FieldInfo& field, int value) {
    if (field.type == WireType::Int8) return put(static_cast<std::int8_t>(value));
    if (field.type == WireType::Int16) return put(static_cast<std::int16_t>(value));
    // Zero costs one byte instead of five, and the decoder turns the 0 marker back into 0.
    if (putMarker(value != 0)) put<std::int32_t>(value);
  }
  void putValue(const FieldInfo&, std::int64_t value) {
    if (putMarker(value != 0)) put(value);
  }
  void putValue(const FieldInfo&, float value) { put(value); }
  void putValue(const FieldInfo&, bool value) { putMarker(value); }
  // An unset text is 00, while a set but empty one is 01 00 00.
  void putValue(const FieldInfo& field, const WireText& text) {
    if (!putMarker(text.isSet())) return;
    putCount(field, text.size());
    if (!text.empty()) std::memcpy(claim(text.size()), text.data(), text.size());
  }

  static bool isPresent(const WireText& text) { return text.isSet(); }
  static bool isPresent(auto /*number*/) { return true; }

  bool putMarker(bool present) {
    put<std::uint8_t>(present ? 1 : 0);
    return present;
  }

  void putCount(const FieldInfo& field, std::size_t count) {
    // Without this, 65536 would wrap to a count of 0 and the elements after it would be read as
    // other fields.
    if (count > std::numeric_limits<std::uint16_t>::max()) failTooLong(field, count);
    put(static_cast<std::uint16_t>(count));
  }

  template <class Number>
  void put(Number value) {
    storeLittleEndian(claim(sizeof value), value);
  }

  // The pointer holds only until the next claim, which may move the body's storage.
  std::uint8_t* claim(std::size_t count) {
    if (static_cast<std::size_t>(end - next) < count) [[unlikely]]
      grow(count);
    return std::exchange(next, next + count);
  }

  [[gnu::noinline]] void grow(std::size_t count) {
    const std::size_t kept = used();
    // Doubling keeps regrowth rare: with 10 bytes used and 4 wanted, the body becomes 28 long, and
    // is trimmed to 14 if nothing follows. Both pointers are set again because resize may move the
    // bytes.
    body.resize(2 * (kept + count));
    next = body.data() + kept;
    end = body.data() + body.size();
  }

  std::size_t used() const { return static_cast<std::size_t>(next - body.data()); }

  Bytes& body;
  std::uint8_t* next;
  std::uint8_t* end;
  Texts texts;
};

}  // namespace

// The temporary encoder dies at the end of this statement, so the body has its true length on
// return.
void AddBuf(const ClassInfo& info, const void* object, Bytes& body, Texts texts) {
  Encoder(body, texts).putObject(info, object, 0);
}

}  // namespace pelundo::proto_config
