#pragma once

#include <string>
#include <utility>

#include "support/bytes.h"

namespace pelundo {

/// Owns one TCP socket. One thread may read while another writes or shuts it down.
class Socket {
 public:
  Socket() = default;
  explicit Socket(int descriptor) : descriptor(descriptor) {}
  Socket(Socket&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
  Socket& operator=(Socket&& other) noexcept;
  ~Socket();

  /// Connects to an IPv4 or IPv6 literal, or to the first address of a name. No socket on a failure or a time-out.
  static Socket connect(const std::string& host, int port);
  /// Listens on the IPv4 or IPv6 loopback address; port 0 takes a free one. Throws when it cannot.
  static Socket listen(const std::string& loopback = "127.0.0.1", int port = 0);
  /// Holds a port of the loopback address without listening, so that connections to it are refused and no other
  /// program is given it meanwhile. Throws when it cannot.
  static Socket hold(const std::string& loopback, int port);
  Socket accept() const;

  explicit operator bool() const { return descriptor >= 0; }
  int handle() const { return descriptor; }
  int localPort() const;
  int peerPort() const;

  /// Waits for bytes, without a time-out. 0 means that the stream has ended, well or badly.
  std::size_t read(std::span<std::uint8_t> buffer) const;
  /// Writes all of the bytes, or throws.
  void write(ByteView bytes) const;
  /// Ends the stream both ways and wakes a waiting reader.
  void shutDown() const;

 private:
  int descriptor = -1;
};

}  // namespace pelundo
