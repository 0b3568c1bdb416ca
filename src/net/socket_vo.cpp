/*
 * Runs one connection: callers write frames on their own thread while a second thread reads bytes,
 * cuts them into frames and hands each to the callback. Either side can end it by shutting the
 * stream down, and the closing frame follows the last real one.
 */
#include "net/socket_vo.h"

#include "net/frame.h"
#include "support/log.h"

namespace pelundo {
namespace {

constexpr std::size_t kReceiveLength = 1'072'000;

}  // namespace

SocketVo::SocketVo(Socket connected, std::function<void(ServerData)> onFrame)
    : socket(std::move(connected)),
      onFrame(std::move(onFrame)),
      port(socket.localPort()),
      receiver([this] { ReceiveMsg(); }) {}

SocketVo::~SocketVo() { close(); }

void SocketVo::SendData(MessageId id, Bytes body) {
  socket.write(GetObjBety(id, std::move(body)));
  ++sent;
}

void SocketVo::close() {
  if (!receiver.joinable()) return;
  connected = false;
  // The shutdown wakes the blocked read so that the join can finish; only then is the descriptor
  // closed, with no reader left on it.
  socket.shutDown();
  receiver.join();
  socket = Socket();
}

void SocketVo::ReceiveMsg() {
  try {
    receiveUntilEnd();
  } catch (const std::exception& failure) {
    logWarning("Closing the connection: {}", failure.what());
  }
  connected = false;
  socket.shutDown();
  onFrame({.HeadData = kConnectionClosed});
  receiving = false;
}

void SocketVo::receiveUntilEnd() {
  Bytes buffer(kReceiveLength);
  FrameReader reader;
  while (const std::size_t count = connected ? socket.read(buffer) : 0) {
    reader.feed(std::span(buffer).first(count), [this](ServerData frame) {
      onFrame(std::move(frame));
      ++received;
    });
  }
}

}  // namespace pelundo
