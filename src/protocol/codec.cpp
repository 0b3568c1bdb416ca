/*
 * Puts a whole object on the wire as a presence marker followed by whatever the class's own reader
 * or writer handles, starting at depth 0. The two lookups by id end in the same reading path, and
 * the failure functions turn each kind of misfit into a CodecError.
 */
#include "protocol/codec.h"

#include <fmt/format.h>

#include "protocol/class_info.h"
#include "protocol/wire_writer.h"

namespace pelundo {

void failShortBody() { throw CodecError("the body ends inside a value"); }

void failNesting(const ClassInfo& info) { throw CodecError(std::string(info.name) + " is nested too deeply"); }

void failTooLong(const char* field, std::size_t count) {
  throw CodecError(fmt::format("{} is too long for the wire: {}", field, count));
}

namespace proto_config {
namespace {

Message decodeAs(const ClassInfo* info, ByteView body) { return info ? getobj(*info, body) : Message(); }

}  // namespace

void AddBuf(const ClassInfo& info, const void* object, Bytes& body, Texts texts) {
  // The length on entry is the point to return to: the writer may have changed the body's size by
  // the time a field throws.
  const std::size_t kept = body.size();
  try {
    WireWriter out(body, texts);
    out.moveTo(out.marker(out.place(), object != nullptr));
    if (object) info.write(out, object, 0);
    out.finish();
  } catch (...) {
    body.resize(kept);
    throw;
  }
}

Message getobj(const ClassInfo& info, ByteView body) {
  WireReader in(body);
  // Emptiness is tested first, so that a marker is read only from a body with bytes in it.
  if (body.empty() || !in.marker()) return {};
  Message message(info);
  info.read(in, message.data(), 0);
  return message;
}

Message get_recv_obj(MessageId id, ByteView body) { return decodeAs(findReplyClass(id), body); }

Message get_send_obj(MessageId id, ByteView body) { return decodeAs(findRequestClass(id), body); }

}  // namespace proto_config
}  // namespace pelundo
