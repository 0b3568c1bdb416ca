#pragma once

#include "net/frame.h"
#include "net/net.h"
#include "net/socket.h"

namespace pelundo::standin {

/// The game server's end of the wire: a loopback port and one connection, which the next one replaces.
class GameLink {
 public:
  /// Port 0 takes a free one.
  explicit GameLink(int port);

  int port() const { return listeningPort; }
  void setReachable(bool reachable);

  /// The frames that one wait of at most `waitSeconds` brings.
  std::vector<ServerData> receive(double waitSeconds);
  /// Large bodies go gzipped. Without a connection the frame is lost.
  void send(MessageId id, Bytes body);
  void close() { connection.socket = Socket(); }

  /// Whether the client has taken in all that this end did, and this end all that the client did.
  bool agreesWith(const Net::Traffic& client) const;

 private:
  struct Connection {
    Socket socket;
    int peerPort = 0;
    FrameReader reader;
    std::size_t framesIn = 0;
    std::size_t framesOut = 0;
  };

  void accept();
  std::vector<ServerData> read();

  Socket listener;
  int listeningPort;
  Connection connection;
};

}  // namespace pelundo::standin
