#include "standin/game_link.h"

#include <poll.h>

#include <array>
#include <cmath>
#include <ratio>
#include <system_error>
#include <utility>

namespace pelundo::standin {
namespace {

constexpr auto kLoopback = "127.0.0.1";
constexpr std::size_t kGzipFrom = 1024;
constexpr std::size_t kReadLength = 65536;

timespec toTimespec(double seconds) {
  return {static_cast<time_t>(seconds), static_cast<long>(std::fmod(seconds, 1) * std::nano::den)};
}

}  // namespace

GameLink::GameLink(int port, int nextPort)
    : listener(Socket::listen(kLoopback, port)),
      listeningPort(listener.localPort()),
      nextListener(Socket::listen(kLoopback, nextPort)),
      nextListeningPort(nextListener.localPort()) {}

// While unreachable the ports stay held, so that another program on the machine, such as a client that connects
// elsewhere, cannot be given them before the stand-in listens again.
void GameLink::setReachable(bool reachable) {
  if (reachable == isReachable) return;
  isReachable = reachable;
  for (auto [socket, port] : {std::pair(&listener, listeningPort), std::pair(&nextListener, nextListeningPort)}) {
    *socket = Socket();
    *socket = reachable ? Socket::listen(kLoopback, port) : Socket::hold(kLoopback, port);
  }
}

std::vector<ServerData> GameLink::receive(double waitSeconds) {
  // A negative descriptor is left out of the wait.
  const int listening = isReachable ? listener.handle() : -1;
  const int listeningAtNext = isReachable ? nextListener.handle() : -1;
  pollfd watched[] = {{connection.socket.handle(), POLLIN, 0}, {listening, POLLIN, 0}, {listeningAtNext, POLLIN, 0}};
  const timespec wait = toTimespec(waitSeconds);
  if (ppoll(watched, std::size(watched), &wait, nullptr) <= 0) return {};
  // The old connection is read to its end before a new one takes its place.
  if (watched[0].revents != 0) return read();
  accept(watched[1].revents != 0 ? listener : nextListener);
  return {};
}

void GameLink::accept(Socket& from) {
  connection = {.socket = from.accept(), .isAtNext = &from == &nextListener};
  connection.peerPort = connection.socket.peerPort();
}

std::vector<ServerData> GameLink::read() {
  std::array<std::uint8_t, kReadLength> buffer;
  const std::size_t count = connection.socket.read(buffer);
  std::vector<ServerData> frames;
  const bool readable = guard("stand-in", [&] {
    connection.reader.feed(ByteView(buffer).first(count),
                           [&](ServerData frame) { frames.push_back(std::move(frame)); });
  });
  if (count == 0 || !readable) close();
  connection.framesIn += frames.size();
  return frames;
}

void GameLink::send(MessageId id, Bytes body) {
  if (!connection.socket) return;
  const Packing packing = body.size() >= kGzipFrom ? Packing::Gzip : Packing::Plain;
  try {
    connection.socket.write(GetObjBety(id, std::move(body), packing));
    ++connection.framesOut;
  } catch (const std::system_error&) {
    close();
  }
}

bool GameLink::agreesWith(const Net::Traffic& client) const {
  const bool hasConnected = client.localPort != 0;
  if (hasConnected && client.localPort != connection.peerPort) return false;
  if (!connection.socket) return !client.receiving;
  return client.receiving && client.framesSent == connection.framesIn && client.framesReceived == connection.framesOut;
}

// A client that no longer receives takes in nothing more, and nothing was sent yet on a connection that this end has
// not accepted. One that this end has closed is waited for until the client has seen the close.
bool GameLink::hasDelivered(const Net::Traffic& client) const {
  if (!client.receiving || client.localPort != connection.peerPort) return true;
  return connection.socket && client.framesReceived == connection.framesOut;
}

}  // namespace pelundo::standin
