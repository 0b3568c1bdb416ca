#pragma once

#include "net/frame.h"
#include "net/net.h"
#include "net/socket.h"

namespace pelundo::standin {

/// The game server's end of the wire: a loopback port and one connection, which the next one replaces. A second port
/// stands for the server of the next civilization, to which an ascending account moves; a connection remembers which
/// of the two it came through.
class GameLink {
 public:
  /// Port 0 takes a free one.
  GameLink(int port, int nextPort);

  int port() const { return listeningPort; }
  int nextPort() const { return nextListeningPort; }
  /// Whether the connection came through the next civilization's port.
  bool isAtNext() const { return connection.isAtNext; }
  bool isConnected() const { return static_cast<bool>(connection.socket); }
  void setReachable(bool reachable);

  /// The frames that one wait of at most `waitSeconds` brings.
  std::vector<ServerData> receive(double waitSeconds);
  /// Large bodies go gzipped. Without a connection the frame is lost.
  void send(MessageId id, Bytes body);
  void close() { connection.socket = Socket(); }

  /// Whether the client has taken in all that this end did, and this end all that the client did.
  bool agreesWith(const Net::Traffic& client) const;
  /// Whether the client has taken in all that this end sent it, and has seen this end close, whatever it sent itself.
  bool hasDelivered(const Net::Traffic& client) const;

 private:
  struct Connection {
    Socket socket;
    int peerPort = 0;
    bool isAtNext = false;
    FrameReader reader;
    std::size_t framesIn = 0;
    std::size_t framesOut = 0;
  };

  void accept(Socket& from);
  std::vector<ServerData> read();

  Socket listener;
  int listeningPort;
  Socket nextListener;
  int nextListeningPort;
  bool isReachable = true;
  Connection connection;
};

}  // namespace pelundo::standin
