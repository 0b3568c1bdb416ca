/*
 * Starts local httplib servers on the test's own machine and sends requests to them through
 * HttpClient. Requests are queued with `get`, and their callbacks run from `poll`, so the tests
 * hold the client in that order and look at results only afterwards. A status of 0 stands for a
 * request that got no HTTP answer, which sets it apart from an answered error such as 404.
 */
#include "platform/http.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <future>
#include <thread>

#include "serving.h"

namespace pelundo::platform {
namespace {

using testing::HasSubstr;
using testing::Not;

// Runs one request to its end on a client of its own. The callback writes to a local, so it has to
// run before this returns; if `poll` delivers nothing, `value()` throws and the test fails.
HttpResponse fetch(const HttpRequest& request) {
  HttpClient client;
  std::optional<HttpResponse> response;
  client.get(request, [&](HttpResponse arrived) { response = std::move(arrived); });
  EXPECT_FALSE(response) << "called back before poll";
  client.waitForAnswers(60);
  client.poll();
  return response.value();
}

TEST(Http, SendsHeadersFollowsRedirectsAndTellsErrorsFromAnswers) {
  httplib::Server server;
  server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.get_header_value("X-Kind") + request.get_param_value("name"), "text/plain");
  });
  server.Get("/moved", [](const auto&, httplib::Response& response) { response.set_redirect("/echo?name=new"); });
  server.Get("/escape", [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
  const Serving serving(server);

  // The space and the Cyrillic letters have to be escaped on the way out for the server to decode
  // the same name again.
  EXPECT_EQ(fetch({serving.url("/echo?name=Вега 7"), {{"X-Kind", "ship:"}}}).body, "ship:Вега 7");
  EXPECT_EQ(fetch({serving.url("/moved")}).body, "new");
  const HttpResponse unknown = fetch({serving.url("/unknown?password=hunter2")});
  EXPECT_EQ(unknown.status, 404);
  EXPECT_THAT(unknown.error, testing::AllOf(Not(""), Not(HasSubstr("hunter2"))));

  // Had the line break in the last header been sent, `/echo` would have answered "a", so the empty
  // body shows that nothing came back.
  for (const HttpRequest& refused : {HttpRequest{serving.url("/escape")}, HttpRequest{"file:///etc/passwd"},
                                     HttpRequest{serving.url("/echo"), {{"X-Kind", "a\r\nX-Other: b"}}}}) {
    const HttpResponse response = fetch(refused);
    EXPECT_FALSE(response.ok()) << refused.url;
    EXPECT_EQ(response.body, "");
  }
}

TEST(Http, ASilentServerTimesOutWithoutHoldingUpOtherRequests) {
  std::promise<void> release;
  httplib::Server server;
  // A promise gives out its future only once; sharing it makes the handler copyable and lets both
  // silent requests wait on it.
  server.Get("/silent", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
  const Serving serving(server);

  HttpClient client;
  std::vector<int> statuses;
  const auto note = [&](const HttpResponse& response) { statuses.push_back(response.status); };
  client.get({serving.url("/silent")}, note);
  client.get({.url = serving.url("/silent"), .timeoutSeconds = 0.05F}, note);
  client.get({serving.url("/other")}, note);
  while (client.inFlight() > 1) client.poll();
  client.waitForAnswers(0);
  client.cancelAll();
  client.poll();
  // The handlers block until this, so it has to come before `serving` and `server` are destroyed.
  release.set_value();
  // The 0 is the request that timed out after 0.05 seconds and the 404 is `/other`. The cancelled
  // request adds no status, even after another `poll`.
  EXPECT_THAT(statuses, testing::UnorderedElementsAre(0, 404));
}

TEST(Http, RefusesACertificateThatNobodyVouchesFor) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // With issuer and subject the same and its own key signing it, the certificate leads to no
  // authority.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from an hour ago until an hour from now, so that its dates give no reason to refuse it.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer server(certificate.get(), key.get());
  const Serving serving(server);

  const HttpResponse response = fetch({serving.url("/", "https")});
  EXPECT_EQ(response.status, 0);
  EXPECT_THAT(response.error, HasSubstr("certificate"));
}

}  // namespace
}  // namespace pelundo::platform
