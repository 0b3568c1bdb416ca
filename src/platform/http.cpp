#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <list>

#include "platform/browser.h"

namespace pelundo::platform {
namespace {

constexpr std::size_t kMaxBodyBytes = 64 << 20;
constexpr long kMaxRedirects = 5;
constexpr long kConnectTimeoutSeconds = 30;
constexpr int kFirstErrorStatus = 400;

/// One request on its way.
struct Transfer {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  std::string body;
  HttpClient::Callback done;
};

std::size_t appendToBody(char* data, std::size_t, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kMaxBodyBytes) return 0;
  body.append(data, count);
  return count;
}

bool hasLineBreakInHeader(const HttpRequest& request) {
  return std::ranges::any_of(request.headers, [](const auto& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
  });
}

/// Blanks and letters beyond ASCII are escaped as a browser would; everything else is the caller's business.
std::string escapeLooseBytes(std::string_view url) {
  std::string escaped;
  for (const unsigned char c : url) escaped += c == ' ' || c >= 0x80 ? fmt::format("%{:02X}", c) : std::string(1, c);
  return escaped;
}

void configure(Transfer& transfer, const HttpRequest& request) {
  for (const auto& [name, value] : request.headers) {
    transfer.headers.reset(curl_slist_append(transfer.headers.release(), (name + ": " + value).c_str()));
  }
  CURL* handle = transfer.handle.get();
  const bool secure = curl_strnequal(request.url.c_str(), "https", 5);
  curl_easy_setopt(handle, CURLOPT_URL, escapeLooseBytes(request.url).c_str());
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
  curl_easy_setopt(handle, CURLOPT_USERAGENT, "Pelundo");
  curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.0F, request.timeoutSeconds) * 1000));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.body);
  if (request.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1");
}

HttpResponse takeResponse(Transfer& transfer, CURLcode result) {
  long status = 0;
  curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
  if (result != CURLE_OK) return {static_cast<int>(status), "", curl_easy_strerror(result)};
  return {static_cast<int>(status), std::move(transfer.body),
          status >= kFirstErrorStatus ? fmt::format("HTTP status {}", status) : ""};
}

}  // namespace

struct HttpClient::State {
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
  std::list<Transfer> running;
  std::deque<std::pair<Callback, HttpResponse>> ended;

  void advance() {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
      const auto transfer =
          std::ranges::find(running, message->easy_handle, [](const Transfer& each) { return each.handle.get(); });
      ended.emplace_back(std::move(transfer->done), takeResponse(*transfer, message->data.result));
      curl_multi_remove_handle(multi.get(), transfer->handle.get());
      running.erase(transfer);
    }
  }
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() { cancelAll(); }

void HttpClient::get(const HttpRequest& request, Callback done) {
  if (!state_) state_ = std::make_unique<State>();
  if (!isWebAddress(request.url) || hasLineBreakInHeader(request)) {
    state_->ended.emplace_back(std::move(done), HttpResponse{0, "", "Not a valid web request"});
    return;
  }
  Transfer& transfer = state_->running.emplace_back();
  transfer.done = std::move(done);
  configure(transfer, request);
  curl_multi_add_handle(state_->multi.get(), transfer.handle.get());
}

void HttpClient::poll(float waitSeconds) {
  if (inFlight() == 0) return;
  state_->advance();
  if (state_->ended.empty() && waitSeconds > 0) {
    curl_multi_poll(state_->multi.get(), nullptr, 0, static_cast<int>(waitSeconds * 1000), nullptr);
    state_->advance();
  }
  // Only those that had ended by now: a callback may ask again, and be refused at once again.
  for (auto count = state_->ended.size(); count > 0 && !state_->ended.empty(); --count) {
    auto [done, response] = std::move(state_->ended.front());
    state_->ended.pop_front();
    done(std::move(response));
  }
}

int HttpClient::inFlight() const {
  return state_ ? static_cast<int>(state_->running.size() + state_->ended.size()) : 0;
}

void HttpClient::cancelAll() {
  if (!state_) return;
  for (const Transfer& transfer : state_->running) curl_multi_remove_handle(state_->multi.get(), transfer.handle.get());
  state_->running.clear();
  state_->ended.clear();
}

HttpClient& http() {
  static HttpClient client;
  return client;
}

}  // namespace pelundo::platform
