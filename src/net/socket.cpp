/*
 * Resolves a host and port, opens a descriptor of the matching family and connects or binds it,
 * after which bytes move through blocking calls. A failed lookup travels on as a null address and
 * a failed open as an empty Socket, so the factories need to test only the Socket. Connecting
 * reports trouble by returning an empty Socket, whereas binding, listening and writing throw.
 */
#include "net/socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <memory>
#include <system_error>

namespace pelundo {
namespace {

/// How long a connect, or a write to a peer that takes nothing, may block.
constexpr timeval kStallLimit{.tv_sec = 5, .tv_usec = 0};
constexpr int kSendBufferSize = 2048;
constexpr int kOn = 1;

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

Addresses resolve(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const bool valid = !host.empty() && port >= 0 && port <= std::numeric_limits<std::uint16_t>::max();
  if (!valid || getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) found = nullptr;
  return {found, &freeaddrinfo};
}

template <class Value>
void setOption(const Socket& socket, int level, int name, const Value& value) {
  setsockopt(socket.handle(), level, name, &value, sizeof value);
}

/// An accepted socket inherits these options from its listener.
Socket openFor(const Addresses& address) {
  if (!address) return {};
  Socket socket(::socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP));
  // Set before connecting, because Linux applies the send time-out to ::connect as well.
  setOption(socket, SOL_SOCKET, SO_SNDTIMEO, kStallLimit);
  setOption(socket, IPPROTO_TCP, TCP_NODELAY, kOn);
  return socket;
}

template <class Call>
auto despiteSignals(Call call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

int portOf(int descriptor, decltype(&getsockname) query) {
  sockaddr_in6 address{};  // Large enough for either family, and both keep the port in the same place.
  socklen_t length = sizeof address;
  return query(descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0 ? ntohs(address.sin6_port) : 0;
}

}  // namespace

// The old descriptor moves into the other Socket and is closed when that one is destroyed; for a
// temporary this is at the end of the statement.
Socket& Socket::operator=(Socket&& other) noexcept {
  std::swap(descriptor, other.descriptor);
  return *this;
}

Socket::~Socket() {
  if (descriptor >= 0) ::close(descriptor);
}

Socket Socket::connect(const std::string& host, int port) {
  const Addresses address = resolve(host, port);
  Socket socket = openFor(address);
  if (!socket) return {};
  const int result = despiteSignals([&] { return ::connect(socket.handle(), address->ai_addr, address->ai_addrlen); });
  // A connect interrupted by a signal carries on in the kernel, so the repeated call can find the
  // socket already connected, which counts as success.
  if (result != 0 && errno != EISCONN) return {};
  setOption(socket, SOL_SOCKET, SO_SNDBUF, kSendBufferSize);
  return socket;
}

Socket Socket::hold(const std::string& loopback, int port) {
  const Addresses address = resolve(loopback, port);
  Socket socket = openFor(address);
  setOption(socket, SOL_SOCKET, SO_REUSEADDR, kOn);
  // The socket is tested first because it is empty whenever the address is null, and the address
  // is dereferenced next.
  if (!socket || ::bind(socket.handle(), address->ai_addr, address->ai_addrlen) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot bind to " + loopback);
  }
  return socket;
}

Socket Socket::listen(const std::string& loopback, int port) {
  Socket socket = hold(loopback, port);
  if (::listen(socket.handle(), SOMAXCONN) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot listen on " + loopback);
  }
  return socket;
}

Socket Socket::accept() const {
  return Socket(despiteSignals([&] { return ::accept4(descriptor, nullptr, nullptr, SOCK_CLOEXEC); }));
}

int Socket::localPort() const { return portOf(descriptor, &getsockname); }

int Socket::peerPort() const { return portOf(descriptor, &getpeername); }

std::size_t Socket::read(std::span<std::uint8_t> buffer) const {
  const ssize_t count = despiteSignals([&] { return ::recv(descriptor, buffer.data(), buffer.size(), 0); });
  return count > 0 ? static_cast<std::size_t>(count) : 0;
}

// The kernel may take only part of the bytes: of 5000 it might accept 2048, and the loop then
// offers the remaining 2952. MSG_NOSIGNAL turns a broken connection into an error instead of a
// SIGPIPE, which by default ends the process. When this throws, some bytes may already have gone
// out.
void Socket::write(ByteView bytes) const {
  while (!bytes.empty()) {
    const ssize_t count = despiteSignals([&] { return ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
    if (count < 0) throw std::system_error(errno, std::generic_category(), "cannot send");
    bytes = bytes.subspan(static_cast<std::size_t>(count));
  }
}

// The descriptor stays open, so its number cannot be reused while another thread still reads from
// it.
void Socket::shutDown() const { ::shutdown(descriptor, SHUT_RDWR); }

}  // namespace pelundo
