#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "net/server_data.h"
#include "net/socket.h"

namespace pelundo {

/// One connection to the game server, with the thread that receives its frames. Whatever ends the receiving also
/// closes the connection.
class SocketVo {
 public:
  /// `onFrame` is called on the receive thread: for each frame in turn, and last with a `kConnectionClosed` frame.
  SocketVo(Socket connected, std::function<void(ServerData)> onFrame);
  ~SocketVo();

  bool isConnected() const { return connected; }
  /// Blocks until the frame is written. Throws when it cannot be.
  void SendData(MessageId id, Bytes body);
  /// Returns once the receive thread has ended.
  void close();

  int localPort() const { return port; }
  bool isReceiving() const { return receiving; }
  std::size_t framesSent() const { return sent; }
  std::size_t framesReceived() const { return received; }

 private:
  void ReceiveMsg();
  void receiveUntilEnd();

  Socket socket;
  std::function<void(ServerData)> onFrame;
  int port;
  std::atomic<bool> connected = true;
  std::atomic<bool> receiving = true;
  std::size_t sent = 0;
  std::atomic<std::size_t> received = 0;
  std::thread receiver;
};

}  // namespace pelundo
