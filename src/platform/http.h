#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pelundo::platform {

/// A GET of an http or https address.
struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers{};
  /// For the whole exchange; 0 waits for as long as the server keeps the connection.
  float timeoutSeconds = 0;
};

struct HttpResponse {
  /// 0 when no answer came.
  int status = 0;
  std::string body;
  /// Why it failed, a status of 400 or more included; empty on success. Never holds the address.
  std::string error;

  bool ok() const { return error.empty(); }
};

/// Runs requests side by side without blocking. Certificates are checked. Callbacks run only inside `poll`.
class HttpClient {
 public:
  using Callback = std::function<void(HttpResponse)>;

  HttpClient();
  ~HttpClient();

  void get(const HttpRequest& request, Callback done);
  /// Moves the transfers on, and calls back for those that have ended, in the order in which they were asked for.
  void poll();
  /// Blocks until every request has ended or is `maxAgeSeconds` old, so that the next `poll` finds them all.
  void waitForAnswers(float maxAgeSeconds);
  int inFlight() const;
  /// Abandons every request without calling back.
  void cancelAll();

  /// While set, this answers in place of the network, for tests.
  std::function<HttpResponse(const HttpRequest&)> answerer;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// The client that the main loop polls.
HttpClient& http();

}  // namespace pelundo::platform
