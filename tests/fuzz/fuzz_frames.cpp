// Feeds the client what a broken or hostile server might send: each input as a stream of frames, and as the body of the
// reply class that its first two bytes choose.

#include <cstdlib>

#include "fuzz_input.h"
#include "net/frame.h"
#include "protocol/class_info.h"
#include "protocol/codec.h"

namespace pelundo {
namespace {

Bytes encodeAgain(const Message& message) {
  Bytes body;
  if (message) proto_config::AddBuf(*message.classInfo(), message.data(), body);
  return body;
}

/// The first round fills in lazy records and mends texts. After that, what is read must be written back unchanged.
void readBody(MessageId id, ByteView body) {
  Bytes mended;
  try {
    mended = encodeAgain(proto_config::get_recv_obj(id, body));
  } catch (const CodecError&) {
    return;
  }
  const Bytes settled = encodeAgain(proto_config::get_recv_obj(id, mended));
  if (encodeAgain(proto_config::get_recv_obj(id, settled)) != settled) std::abort();
}

void readStream(ByteView stream, std::size_t cut) {
  FrameReader reader;
  try {
    for (const ByteView piece : {stream.first(cut), stream.subspan(cut)}) {
      reader.feed(piece, [](const ServerData& frame) { readBody(frame.HeadData, frame.data); });
    }
  } catch (const Failure&) {
    // This is how a bad frame ends a connection.
  }
}

}  // namespace
}  // namespace pelundo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelundo;
  const auto input = splitFuzzInput(data, size);
  if (!input) return 0;
  const auto [choice, rest] = *input;
  readBody(replyClasses()[choice % replyClasses().size()]->id, rest);
  readStream(rest, choice % (rest.size() + 1));
  return 0;
}
