#include "standin/web_server.h"

#include <httplib.h>

#include <thread>

#include "support/fault.h"

namespace pelundo::standin {
namespace {

constexpr auto kLoopback = "127.0.0.1";
constexpr std::size_t kThreads = 2;

}  // namespace

struct WebServer::State {
  httplib::Server server;
  int port = 0;
  std::thread listener;
};

WebServer::WebServer(int port, Handler handler) : state(std::make_unique<State>()) {
  httplib::Server& server = state->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server.set_keep_alive_max_count(1);  // An idle connection would hold a thread, and the shutdown, for seconds.
  server.set_tcp_nodelay(true);
  server.set_socket_options([](socket_t socket) {
    const int on = 1;  // The default, SO_REUSEPORT, would let two stand-ins share a port.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  server.Get(".*", [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
    const WebReply reply = handler(request.path, {request.params.begin(), request.params.end()});
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
  });

  state->port = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
  if (state->port < 0) fail("the web server cannot listen");
  state->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();  // Until then, `stop` would do nothing.
}

WebServer::~WebServer() {
  state->server.stop();
  state->listener.join();
}

int WebServer::port() const { return state->port; }

}  // namespace pelundo::standin
