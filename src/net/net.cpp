/*
 * Owns the single server connection and carries messages both ways. Frames from the socket gather
 * in the inbox until poll() takes them out and queues each one for the receivers chosen by its
 * message id. Outgoing messages first pass a counter that goes up before a send and down again
 * after a successful one.
 */
#include "net/net.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <mutex>

#include "net/router.h"
#include "net/socket_vo.h"
#include "protocol/codec.h"
#include "protocol/ids.h"
#include "support/log.h"

namespace pelundo::Net {
namespace {

constexpr int kMaxUnfinishedSends = 30;

/// Replies that carry a password, a purchase token or an identity number.
constexpr MessageId kSecretReplies[] = {proto_head_config::recv_update_account, proto_head_config::recv_other_pay,
                                        proto_head_config::recv_user_code_attest};

/// The one hand-off from the receive thread to the main thread.
class Inbox {
 public:
  void add(ServerData frame) {
    const std::lock_guard lock(mutex);
    frames.push_back(std::move(frame));
  }

  // Taking the whole batch at once keeps the lock short: frames are handled without it while new
  // ones can still be added.
  std::vector<ServerData> takeAll() {
    const std::lock_guard lock(mutex);
    return std::exchange(frames, {});
  }

 private:
  std::mutex mutex;
  std::vector<ServerData> frames;
};

Inbox inbox;
std::unique_ptr<SocketVo> socketVo;

bool connectTo(const std::string& host, int port) {
  // The old connection goes first, so a failed attempt leaves no socket at all.
  socketVo.reset();
  if (Socket socket = Socket::connect(host, port)) {
    socketVo = std::make_unique<SocketVo>(std::move(socket), [](ServerData frame) { inbox.add(std::move(frame)); });
  }
  return socketVo != nullptr;
}

void SocketControlCenter(ServerData frame) {
  const auto receivers = chooseReceivers(frame.HeadData, hooks.isOpen);
  if (receivers.empty()) return;
  // Every receiver but the last gets a copy, and the last takes the frame itself. The test for an
  // empty list above is what makes back() valid.
  for (std::size_t n = 0; n + 1 < receivers.size(); ++n) hooks.queue(receivers[n], frame);
  hooks.queue(receivers.back(), std::move(frame));
}

bool passSendGuard() {
  // The count is tested before it rises, so 31 unfinished sends can pass and the next is dropped
  // without a message.
  if (sendNum > kMaxUnfinishedSends) return false;
  ++sendNum;
  return true;
}

void giveUpSending(std::string_view reason) {
  sendNum = 0;
  logWarning("{}", reason);
  closeSocket();
  if (hooks.showWaitConnectWin) hooks.showWaitConnectWin();
}

/// Enough of a body to see what went wrong, and no more, since a server may send megabytes.
constexpr std::size_t kLoggedBytes = 64;

// For the secret replies only the id and the size are logged, never a byte of the body.
void logUnreadable(const ServerData& frame) {
  const std::size_t size = frame.data.size();
  if (std::ranges::count(kSecretReplies, frame.HeadData) > 0) {
    logError("{} ({} bytes)", frame.HeadData, size);
  } else if (size > kLoggedBytes) {
    const auto start = std::span(frame.data).first(kLoggedBytes);
    logError("{}[{},...] ({} bytes)", frame.HeadData, fmt::to_string(fmt::join(start, ",")), size);
  } else {
    logError("{}[{}]", frame.HeadData, fmt::to_string(fmt::join(frame.data, ",")));
  }
}

}  // namespace

// The last server is tried first. The jump address replaces it only after a successful connection,
// so later reconnects go there too.
bool connect() {
  if (reconnect()) return true;
  if (!connectTo(Common::JumpIp, Common::JumpPort)) return false;
  Common::serverIp = Common::JumpIp;
  Common::serverPort = Common::JumpPort;
  return true;
}

bool reconnect() { return connectTo(Common::serverIp, Common::serverPort); }

bool isConnected() { return socketVo && socketVo->isConnected(); }

// Unlike reset(), this keeps the socket object.
void closeSocket() {
  if (socketVo) socketVo->close();
}

void reset() {
  // The socket goes before the inbox is emptied, since a live one could still add frames
  // afterwards.
  socketVo.reset();
  inbox.takeAll();
  sendNum = 0;
}

void poll() {
  for (ServerData& frame : inbox.takeAll()) SocketControlCenter(std::move(frame));
}

// Fails quietly, unlike sendObject: a missing connection just clears the counter, and a failed
// send closes the socket without raising the waiting window.
void send(MessageId id) {
  if (!passSendGuard()) return;
  if (!isConnected()) {
    sendNum = 0;
    return;
  }
  try {
    socketVo->SendData(id, {});
    --sendNum;
  } catch (const std::exception&) {
    closeSocket();
  }
}

void sendObject(MessageId id, const ClassInfo& info, const void* request) {
  if (!passSendGuard()) return;
  if (!isConnected()) return giveUpSending("No Socket");
  try {
    Bytes body;
    // Encoding happens inside the try block, so a request that cannot be encoded ends the
    // connection just as a failed send does.
    proto_config::AddBuf(info, request, body);
    socketVo->SendData(id, std::move(body));
    --sendNum;
  } catch (const std::exception&) {
    giveUpSending("SocketError");
  }
}

// A body that cannot be decoded is logged and yields an empty message; other exceptions pass
// through to the caller.
Message recv(const ServerData& frame) {
  try {
    return proto_config::get_recv_obj(frame.HeadData, frame.data);
  } catch (const CodecError&) {
    logUnreadable(frame);
    return {};
  }
}

Traffic traffic() {
  if (!socketVo) return {};
  return {
      .localPort = socketVo->localPort(),
      .receiving = socketVo->isReceiving(),
      .framesSent = socketVo->framesSent(),
      .framesReceived = socketVo->framesReceived(),
  };
}

}  // namespace pelundo::Net
