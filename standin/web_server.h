#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace pelundo::standin {

struct WebReply {
  std::string body;
  int status = 200;
};

/// Serves HTTP GETs on loopback, on threads of its own, while it lives.
class WebServer {
 public:
  using Handler = std::function<WebReply(const std::string& path, const std::map<std::string, std::string>& query)>;

  /// Port 0 takes a free one. Throws when it cannot listen.
  WebServer(int port, Handler handler);
  ~WebServer();

  int port() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace pelundo::standin
