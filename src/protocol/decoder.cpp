/*
 * Builds messages from bytes by walking the field tables, with no code per class. Each field in
 * turn consumes the front of the remaining view, so the order of reads is the format itself.
 * Records recurse through getFields with a growing depth, while other values go through
 * withValueType to the reader for their C++ type. A failed bounds check throws, and the
 * half-filled message is dropped.
 */
#include "protocol/class_info.h"
#include "protocol/codec.h"
#include "protocol/little_endian.h"
#include "protocol/nesting.h"
#include "support/strings.h"

namespace pelundo::proto_config {
namespace {

/// Reads a body from front to back. `take` is the one place where its bounds are checked.
class Decoder {
 public:
  explicit Decoder(ByteView body) : rest(body) {}

  bool getMarker() { return get<std::uint8_t>() != 0; }

  // The depth is checked before any field is read, which bounds the recursion whatever the bytes
  // say.
  void getFields(const ClassInfo& info, void* object, int depth) {
    checkNesting(info, depth);
    for (const FieldInfo& field : info.fields) {
      if (field.type == WireType::Record) {
        getRecords(field, field.in(object), depth + 1);
      } else {
        withValueType(field.type, [&]<class T>(std::type_identity<T>) { getValues<T>(field, field.in(object)); });
      }
    }
  }

 private:
  void getRecords(const FieldInfo& field, void* place, int depth) {
    const ClassInfo& info = *field.record;
    if (!field.isList) return getRecord(info, place, depth);
    const std::size_t count = getCount();
    // A count of 0 leaves the list as its class made it.
    if (count > 0) info.access->resize(place, count);
    for (std::size_t i = 0; i < count; ++i) getRecord(info, info.access->element(place, i), depth);
  }

  // An absent record is a single 0 byte and leaves the reference alone; a present one is created
  // first, then filled in place.
  void getRecord(const ClassInfo& info, void* ref, int depth) {
    if (getMarker()) getFields(info, info.access->create(ref), depth);
  }

  template <class T>
  void getValues(const FieldInfo& field, void* place) {
    if (!field.isList) return getValue(field.type, *static_cast<T*>(place));
    if constexpr (!std::is_same_v<T, bool>) {
      auto& list = static_cast<List<T>*>(place)->items();
      // The count comes before the elements, each of which has a marker of its own ahead of its
      // value.
      list.resize(getCount());
      for (T& element : list) {
        if (getMarker()) {
          getValue(field.type, element);
        } else if constexpr (std::is_same_v<T, WireText>) {
          element = "";
        }
      }
    }
  }

  // The narrow types have no marker and keep their sign: the byte FF gives -1. An Int32 has one:
  // 1000 is 01 E8 03 00 00, and 0 is the lone byte 00.
  void getValue(WireType type, int& value) {
    if (type == WireType::Int8) {
      value = get<std::int8_t>();
    } else if (type == WireType::Int16) {
      value = get<std::int16_t>();
    } else {
      value = getMarker() ? get<std::int32_t>() : 0;
    }
  }
  void getValue(WireType, std::int64_t& value) { value = getMarker() ? get<std::int64_t>() : 0; }
  void getValue(WireType, float& value) { value = get<float>(); }
  void getValue(WireType, bool& value) { value = getMarker(); }
  void getValue(WireType, WireText& text) {
    // Absent and empty texts both end up as an empty string here.
    const std::size_t length = getMarker() ? getCount() : 0;
    text = length > 0 ? validUtf8(textOf({take(length), length})) : std::string();
  }

  /// Every element takes a byte at least, so a false count fails before anything is allocated for it.
  std::size_t getCount() {
    // With 05 00 read and three bytes left, the count of 5 throws here.
    const std::size_t count = get<std::uint16_t>();
    require(count);
    return count;
  }

  template <class Number>
  Number get() {
    return loadLittleEndian<Number>(take(sizeof(Number)));
  }

  // The pointer leads into the body itself, so callers copy from it at once. The check must
  // precede subspan, whose behaviour is undefined past the end.
  const std::uint8_t* take(std::size_t count) {
    require(count);
    return std::exchange(rest, rest.subspan(count)).data();
  }

  void require(std::size_t count) const {
    if (rest.size() < count) throw CodecError("the body ends inside a value");
  }

  ByteView rest;
};

Message decodeAs(const ClassInfo* info, ByteView body) { return info ? getobj(*info, body) : Message(); }

}  // namespace

Message getobj(const ClassInfo& info, ByteView body) {
  Decoder decoder(body);
  if (body.empty() || !decoder.getMarker()) return {};
  Message message(info);
  decoder.getFields(info, message.data(), 0);
  return message;
}

Message get_recv_obj(MessageId id, ByteView body) { return decodeAs(findReplyClass(id), body); }

Message get_send_obj(MessageId id, ByteView body) { return decodeAs(findRequestClass(id), body); }

}  // namespace pelundo::proto_config
