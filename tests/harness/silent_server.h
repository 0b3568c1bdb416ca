#pragma once

#include <vector>

#include "net/frame.h"
#include "net/socket.h"

namespace pelundo {

/// A game server on the loopback address that takes the client's connection, hears its requests and says nothing.
class SilentServer {
 public:
  int port() const { return listener_.localPort(); }

  /// The requests that have come since the last call, over any connection.
  std::vector<ServerData> takeRequests();

 private:
  Socket listener_ = Socket::listen();
  Socket client_;
  FrameReader reader_;
  std::size_t framesHeard_ = 0;
};

}  // namespace pelundo
