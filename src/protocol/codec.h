#pragma once

#include "protocol/message.h"
#include "protocol/message_id.h"
#include "support/bytes.h"
#include "support/fault.h"

namespace pelundo {

/// A body that cannot be read, or an object that does not fit the wire.
class CodecError : public Failure {
 public:
  using Failure::Failure;
};

/// Turns objects into frame bodies and back. Nothing on the wire names a class or a field: both ends know the class
/// from the message id, and its fields follow one another in the order of the schema.
namespace proto_config {

/// `Stored` leaves the translated fields as they are, as a server does.
enum class Texts { Translated, Stored };

/// Appends the object, which may be null. Absent lazy records are made and stay in it.
/// When it fails, the body is left as it was.
void AddBuf(const ClassInfo& info, const void* object, Bytes& body, Texts texts = Texts::Translated);

/// Nothing for an empty body or an absent object. Bytes after the object are ignored.
Message getobj(const ClassInfo& info, ByteView body);

/// Nothing for an id without a class.
Message get_recv_obj(MessageId id, ByteView body);
Message get_send_obj(MessageId id, ByteView body);

template <class T>
Bytes encode(const T& object, Texts texts = Texts::Translated) {
  Bytes body;
  AddBuf(T::kClass, &object, body, texts);
  return body;
}

template <class T>
Ref<T> decode(ByteView body) {
  return getobj(T::kClass, body).template as<T>();
}

}  // namespace proto_config
}  // namespace pelundo
