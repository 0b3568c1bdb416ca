#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "net/server_data.h"
#include "protocol/message.h"

namespace pelundo {

namespace Common {
inline std::string serverIp;
inline int serverPort = 8888;
/// The address to fall back on.
inline std::string JumpIp;
inline int JumpPort = 0;
}  // namespace Common

/// The connection to the game server, as the rest of the client sees it. All of it is for the main thread.
namespace Net {

/// The receiver of the frames that no window owns.
inline constexpr std::string_view kMainObject = "Main";

/// What the connection needs of the application above it.
struct Hooks {
  std::function<bool(std::string_view window)> isOpen;
  /// Takes a frame for an open window or for `kMainObject`.
  std::function<void(std::string_view receiver, ServerData frame)> queue;
  /// A request with a body could not be sent.
  std::function<void()> showWaitConnectWin;
};
inline Hooks hooks;

/// The send guard: sends begun and not completed. Above 30, requests are dropped.
inline int sendNum = 0;

/// Closes any old connection and connects to the server's address, or else to the fallback, which then becomes the
/// server's address. Blocks until it knows.
bool connect();
/// The same without the fallback.
bool reconnect();
bool isConnected();
/// Like every end of a connection, this brings the main object a `kConnectionClosed` frame.
void closeSocket();
/// Closes the connection and forgets the frames that `poll` has not handed out.
void reset();

/// Hands the frames that have arrived to `hooks.queue`, in order, dropping those whose windows are closed.
void poll();

/// Sends a frame without a body.
void send(MessageId id);
void sendObject(MessageId id, const ClassInfo& info, const void* request);

/// For the few requests that travel under another class's id.
template <class Request>
void send(MessageId id, const Request& request) {
  sendObject(id, Request::kClass, &request);
}

/// A request without fields goes out as its id alone.
template <class Request>
requires std::is_class_v<Request>
void send(const Request& request) {
  if constexpr (std::is_empty_v<Request>) {
    send(Request::kId);
  } else {
    send(Request::kId, request);
  }
}

/// The frame's reply or push. Nothing when its id has no such class, or its body is empty or broken (which is logged).
Message recv(const ServerData& frame);

/// What has passed over the newest connection, so that a test can wait until nothing is in flight.
struct Traffic {
  int localPort = 0;
  bool receiving = false;  ///< false once the end of the connection is ready for `poll`
  std::size_t framesSent = 0;
  std::size_t framesReceived = 0;
};
Traffic traffic();

}  // namespace Net
}  // namespace pelundo
