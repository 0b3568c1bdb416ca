/*
 * Checks the loading of the server's text list against a local HTTP server, which counts the
 * requests and answers with one kind of failure after another until isWell is set.
 */
#include <atomic>

#include "config_fixture.h"
#include "engine/main_loop.h"
#include "serving.h"
#include "support/log.h"

namespace pelundo {
namespace {

using ServerTextsTest = ConfigFixture;

TEST_F(ServerTextsTest, OneChainRetriesAfterGrowingPausesAndKeepsTheListMeanwhile) {
  std::atomic<int> requests = 0;
  std::atomic<bool> isWell = false;
  httplib::Server server;
  server.Get("/list", [&](const httplib::Request& request, httplib::Response& response) {
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/x-www-form-urlencoded;system:2019");
    EXPECT_EQ(request.get_param_value("backpwd"), "s3cret99");
    const std::pair<int, const char*> failures[] = {{200, ""}, {500, "[]"}, {200, "null"}, {200, "<html>"}};
    // The count is read before it grows, so the first five requests get failures 0, 1, 2, 3 and 0:
    // each kind is met.
    const auto [status, body] = isWell ? std::pair{200, R"([{"key":"a","en":"new"}])"} : failures[requests % 4];
    ++requests;
    response.status = status;
    response.set_content(body, "text/plain");
  });
  const Serving serving(server);
  const LogCapture log;
  MainLoop loop(MainLoop::Mode::Stepped);
  const auto owner = loop.stage().root().attach<Component>();
  readServerTexts(R"([{"key":"a","en":"old"}])");

  owner->launch(loadServerTexts(serving.url("/list?backpwd=s3cret99")));
  loop.runFor(0.5);
  // A second launch takes the place of the first chain, whose single request is the 1 in the count
  // below.
  owner->launch(loadServerTexts(serving.url("/list?backpwd=s3cret99")));
  loop.runFor(10);
  EXPECT_EQ(requests, 1 + 4) << "the second chain asks after 0, 1, 3 and 7 seconds";
  EXPECT_EQ(IncClass::getServerLanguage("a"), "old");

  isWell = true;
  // A good reply ends the chain: 120 seconds bring just the sixth request.
  loop.runFor(120);
  EXPECT_EQ(requests, 6);
  EXPECT_EQ(IncClass::getServerLanguage("a"), "new");
  EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("s3cret99")));
}

}  // namespace
}  // namespace pelundo
