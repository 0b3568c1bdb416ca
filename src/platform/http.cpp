/*
 * Runs GET requests side by side on one curl multi handle, moved on only when the owner calls in.
 * `get` appends a `Transfer` to a list, `State::advance` lets curl work and fills in `response`
 * for those that ended, and `poll` takes these out and calls back. A filled `response` is the one
 * mark of an ended transfer, whether curl, `answerer` or a refusal in `get` set it.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <optional>

#include "platform/browser.h"

namespace pelundo::platform {
namespace {

constexpr std::size_t kMaxBodyBytes = 64 << 20;
constexpr long kMaxRedirects = 5;
constexpr long kConnectTimeoutSeconds = 30;
constexpr int kFirstErrorStatus = 400;
// Also about how far `waitForAnswers` may overrun its age limit.
constexpr int kWaitSliceMilliseconds = 20;

/// One request on its way.
struct Transfer {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  std::string body;
  HttpClient::Callback done;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  std::optional<HttpResponse> response;

  float age() const { return std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count(); }
};

// Returning less than `count` makes curl end the transfer with a write error, so a body of exactly
// `kMaxBodyBytes` passes and one byte more fails.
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
  // The byte must be unsigned, or none would reach 0x80: "ä" in UTF-8 becomes "%C3%A4". A "%"
  // stays, so escapes already made are not escaped twice.
  for (const unsigned char c : url) escaped += c == ' ' || c >= 0x80 ? fmt::format("%{:02X}", c) : std::string(1, c);
  return escaped;
}

void configure(Transfer& transfer, const HttpRequest& request) {
  for (const auto& [name, value] : request.headers) {
    // Appending returns the head of the same list, so the pointer is released first: `reset` would
    // otherwise free the list it is given.
    transfer.headers.reset(curl_slist_append(transfer.headers.release(), (name + ": " + value).c_str()));
  }
  CURL* handle = transfer.handle.get();
  const bool secure = curl_strnequal(request.url.c_str(), "https", 5);
  curl_easy_setopt(handle, CURLOPT_URL, escapeLooseBytes(request.url).c_str());
  // Curl copies the address but not this list, which must live as long as the transfer.
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
  curl_easy_setopt(handle, CURLOPT_USERAGENT, "Pelundo");
  curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // A request that began on https may not be redirected to plain http.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  // 2.5 becomes 2500. Anything below a millisecond, negatives included, becomes 0, which curl
  // takes as no limit.
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.0F, request.timeoutSeconds) * 1000));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.body);
  if (request.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1");
}

HttpResponse takeResponse(Transfer& transfer, CURLcode result) {
  long status = 0;
  curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
  // The status may be set even so, as when the time runs out halfway through a body; the part
  // received is dropped.
  if (result != CURLE_OK) return {static_cast<int>(status), "", curl_easy_strerror(result)};
  return {static_cast<int>(status), std::move(transfer.body),
          status >= kFirstErrorStatus ? fmt::format("HTTP status {}", status) : ""};
}

}  // namespace

struct HttpClient::State {
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
  // A list, because curl holds a pointer to each `body`: a transfer must not move in memory while
  // others come and go.
  std::list<Transfer> transfers;

  ~State() {
    for (const Transfer& transfer : transfers) curl_multi_remove_handle(multi.get(), transfer.handle.get());
  }

  void advance() {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
      Transfer& transfer =
          *std::ranges::find(transfers, message->easy_handle, [](const Transfer& each) { return each.handle.get(); });
      // Read before the handle is removed, since removing it invalidates `message`.
      transfer.response = takeResponse(transfer, message->data.result);
      curl_multi_remove_handle(multi.get(), transfer.handle.get());
    }
  }
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

void HttpClient::get(const HttpRequest& request, Callback done) {
  if (!state_) state_ = std::make_unique<State>();
  // Listed before any check, so that a refused request is also answered through `poll`, in its
  // turn, and never from within `get`.
  Transfer& transfer = state_->transfers.emplace_back();
  transfer.done = std::move(done);
  if (!isWebAddress(request.url) || hasLineBreakInHeader(request)) {
    transfer.response = HttpResponse{.error = "Not a valid web request"};
    return;
  }
  if (answerer) {
    transfer.response = answerer(request);
    return;
  }
  configure(transfer, request);
  curl_multi_add_handle(state_->multi.get(), transfer.handle.get());
}

void HttpClient::poll() {
  if (inFlight() == 0) return;
  state_->advance();
  // Taken out first, because a callback may ask again.
  std::list<Transfer> ended;
  for (auto next = state_->transfers.begin(); next != state_->transfers.end();) {
    // Stepped on before the splice, which carries the node, and any iterator to it, into `ended`.
    if (const auto transfer = next++; transfer->response) ended.splice(ended.end(), state_->transfers, transfer);
  }
  // `ended` is local, so a callback may call `get` or even `cancelAll`; the rest of this batch is
  // still called back.
  for (Transfer& transfer : ended) transfer.done(std::move(*transfer.response));
}

void HttpClient::waitForAnswers(float maxAgeSeconds) {
  if (inFlight() == 0) return;
  // A request past the age is not ended, it merely stops holding up the wait.
  const auto isAwaited = [&](const Transfer& each) { return !each.response && each.age() < maxAgeSeconds; };
  for (state_->advance(); std::ranges::any_of(state_->transfers, isAwaited); state_->advance()) {
    curl_multi_poll(state_->multi.get(), nullptr, 0, kWaitSliceMilliseconds, nullptr);
  }
}

// Counts answered transfers too, until `poll` takes them out.
int HttpClient::inFlight() const { return state_ ? static_cast<int>(state_->transfers.size()) : 0; }

// Destroying the state detaches and frees every transfer with its callback; the next `get` makes a
// new one.
void HttpClient::cancelAll() { state_.reset(); }

HttpClient& http() {
  static HttpClient client;
  return client;
}

}  // namespace pelundo::platform
