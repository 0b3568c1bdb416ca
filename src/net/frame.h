#pragma once

#include <functional>

#include "net/server_data.h"
#include "support/fault.h"

namespace pelundo {

/// A frame is its total length (int32), a compression flag (1 byte), the message id (uint16) and the body, whose first
/// and last bytes change places before any compression.
inline constexpr std::size_t kFrameHeadLength = 7;
/// The bound on a frame, and on its body once unpacked.
inline constexpr std::size_t kMaxFrameLength = 64 * 1024 * 1024;

/// A stream that cannot be cut into frames any more.
class FrameError : public Failure {
 public:
  using Failure::Failure;
};

/// The client never compresses; a server may.
enum class Packing { Plain, Gzip };

/// The frame that carries this body.
Bytes GetObjBety(MessageId id, Bytes body, Packing packing = Packing::Plain);

/// Cuts a stream into frames, however it was split into reads.
class FrameReader {
 public:
  /// Reports every frame that these bytes complete. After it has thrown, the stream is lost.
  void feed(ByteView bytes, const std::function<void(ServerData)>& onFrame);

 private:
  Bytes pending;
};

}  // namespace pelundo
