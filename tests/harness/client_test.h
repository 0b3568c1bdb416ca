#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "app/main.h"
#include "app/window.h"
#include "config/table_row.h"
#include "expected_faults.h"
#include "harness/silent_server.h"
#include "platform/events.h"
#include "platform/http.h"
#include "protocol/codec.h"

namespace pelundo {

class MainLoop;

/// The real client with no screen, on a stepped clock, with the shipped tables and layouts and fresh state. The test
/// plays the servers: nothing answers a request until it says so. Each test begins with a player logged in, every
/// function unlocked, every first-open help seen and no window open.
///
///     struct BagTest : ClientTest {
///       BagTest() : ClientTest({registerHud}) {}
///     };
///
/// Paths start at the main object, so with the name of a window: "BagWin/AnchorCenter/useBt".
class ClientTest : public testing::Test {
 protected:
  static constexpr std::int64_t kUserId = 1001;
  static constexpr int kHomeAreaId = 2;
  /// The server's time at login: a Saturday at 12:00 by the game's clock.
  static constexpr int kServerTime = 1773460800;

  /// `features` are the registrations of the folders that the test needs, besides the shell's.
  explicit ClientTest(std::vector<void (*)()> features = {});
  ~ClientTest() override;

  /// `boot`, then `logIn`. Override it to change settings or preferences first, or to stay at the login.
  void SetUp() override;
  /// Opens the scene "Main", and runs until its first window has started.
  void boot();
  /// Closes every window, connects, and gives the client a player without any traffic.
  void logIn();

  /// A table's row, to be changed for this test only: `editRow(item_config::GetObj(1)).Rank = 3`.
  template <class Row>
  Row& editRow(RowRef<Row> row) {
    rowRestorers_.push_back([row, saved = *row] { const_cast<Row&>(*row) = saved; });
    return const_cast<Row&>(*row);
  }

  // Time

  MainLoop& loop() { return *loop_; }
  void frames(int count = 1);
  void wait(double seconds);

  /// Opens a window and runs until it has started and faded in.
  template <class T>
  T& open() {
    return dynamic_cast<T&>(open(windowName<T>()));
  }
  WindowBase& open(std::string_view name);

  // The game server

  /// Routes a reply or push as if it had arrived, and runs until it has been handled.
  template <class Reply>
  void receive(const Reply& reply) {
    receiveFrame({Reply::kId, proto_config::encode(reply, proto_config::Texts::Stored)});
  }
  void receiveFrame(ServerData frame);

  /// The ids of the requests sent since the last call, which forgets them.
  std::vector<MessageId> takeSentIds();
  /// The same requests, read back as the server would read them.
  std::vector<Message> takeSentMessages();
  /// The oldest request of this class that has not been taken, or an absent one.
  template <class Request>
  Ref<Request> takeSent() {
    const auto frame = takeSentFrame(Request::kId);
    if (!frame) return nullptr;
    return frame->data.empty() ? makeRef<Request>() : proto_config::decode<Request>(frame->data);
  }

  // The web servers

  /// From now on a request whose address contains `urlPart` gets `body`. Any other gets a 404.
  void answerWeb(const std::string& urlPart, const std::string& body) { webAnswers_[urlPart] = body; }
  /// The addresses asked for so far that contain `urlPart`.
  std::vector<std::string> webRequests(std::string_view urlPart = "") const;
  /// Every request made to the web servers, whole, in order.
  std::vector<platform::HttpRequest> webCalls;
  /// What has been opened in the browser.
  std::vector<std::string> openedUrls;

  // The screen

  template <class T = Node>
  Handle<T> at(std::string_view path) const {
    return Main::Instance->get<T>(path);
  }
  /// It exists, and neither it nor anything above it is hidden.
  bool isShown(std::string_view path) const;
  std::string textAt(std::string_view path) const;
  /// Where the label's text is written on the screen, its ink rather than its box.
  Rect writtenAt(std::string_view path) const;
  /// The texts of all shown labels at and below `path`, a line each.
  std::string textsIn(std::string_view path) const;
  /// The floating tip's text, and the open question's; empty when there is none.
  std::string tip() const;
  std::string question() const;

  /// Clicks where the node is on screen, then runs a frame. The test fails when something else is in the way.
  void tap(std::string_view path) { tap(*at(path)); }
  void tap(Node& target);
  void pressKey(platform::Key key);

 private:
  std::optional<ServerData> takeSentFrame(MessageId id);
  void hearRequests();
  platform::HttpResponse answer(const platform::HttpRequest& request);

  std::unique_ptr<MainLoop> loop_;
  SilentServer server_;
  std::vector<ServerData> sent_;
  std::map<std::string, std::string> webAnswers_;
  std::vector<std::string> webRequests_;
  std::vector<std::function<void()>> rowRestorers_;
};

}  // namespace pelundo
