/*
 * Collects what the game client sends without ever writing back: takeRequests() drains the held
 * connection, then accepts the next waiting one, until neither has anything to read.
 */
#include "harness/silent_server.h"

#include <poll.h>

#include <array>

#include "net/net.h"

namespace pelundo {
namespace {

bool isReadable(const Socket& socket, int milliseconds = 0) {
  pollfd wanted{.fd = socket.handle(), .events = POLLIN};
  return socket && poll(&wanted, 1, milliseconds) > 0;
}

}  // namespace

std::vector<ServerData> SilentServer::takeRequests() {
  constexpr int kPatienceMilliseconds = 5000;
  std::vector<ServerData> requests;
  std::array<std::uint8_t, 4096> buffer{};
  const auto keep = [&](ServerData frame) {
    requests.push_back(std::move(frame));
    ++framesHeard_;
  };
  // The client's own count of sent frames tells whether some are still under way, so only then is
  // a read worth waiting for. The port check keeps out the count of another connection.
  const auto isBehind = [&] {
    const Net::Traffic traffic = Net::traffic();
    return client_ && client_.peerPort() == traffic.localPort && framesHeard_ < traffic.framesSent;
  };

  for (;;) {
    while (isReadable(client_, isBehind() ? kPatienceMilliseconds : 0)) {
      const std::size_t length = client_.read(buffer);
      if (length == 0) client_ = {};
      reader_.feed({buffer.data(), length}, keep);
    }
    if (!isReadable(listener_)) return requests;
    client_ = listener_.accept();
    reader_ = {};
    framesHeard_ = 0;
  }
}

}  // namespace pelundo
