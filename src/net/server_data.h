#pragma once

#include "protocol/message_id.h"
#include "support/bytes.h"

namespace pelundo {

/// One received frame, unpacked.
struct ServerData {
  MessageId HeadData = 0;
  Bytes data{};
};

/// The frame without a body by which the main object learns that the connection has ended.
inline constexpr MessageId kConnectionClosed = 20022;

}  // namespace pelundo
