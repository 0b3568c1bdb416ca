/*
 * Runs the real client inside a test: replaces its device, web and browser, steps its loop, and
 * removes everything afterwards. The constructor resets shared state before registering the app,
 * and SetUp then starts it and logs a player in. Requests to the game server collect in one list
 * that the take functions consume, while replies go into the client's own queue, which runs until
 * it is empty. Taps and keys enter through the loop as platform events.
 */
#include "harness/client_test.h"

#include "app/feature.h"
#include "app/names/app.h"
#include "app/prefs_name.h"
#include "app/registry.h"
#include "app/rows.h"
#include "app/settings.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/time_formats.h"
#include "app/unlock.h"
#include "engine/main_loop.h"
#include "engine/resources.h"
#include "harness/shared_state.h"
#include "net/router.h"
#include "platform/browser.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "protocol/proto_user_info.h"
#include "support/random.h"
#include "ui/label.h"

namespace pelundo {
namespace {

/// Enough for a window to load in the background and start.
constexpr int kLoadFrames = 4;
constexpr double kFadeInSeconds = 0.3;

void resetDevice() {
  // The old asset folder is read into the new value before the assignment, so it alone survives
  // the reset.
  platform::device() = {.assetFolder = platform::device().assetFolder};
  platform::preferences() = {};
  // Must follow the line above, which empties the preferences.
  platform::preferences().setInt(PrefsName::IsFirstRun, 1);
  platform::forgetSecretsInMemory();
  // A fixed seed gives each test the same random sequence, whichever tests ran before it.
  Random::shared() = Random(1);
}

// Each value goes both to its own variable and to the user record, so that the two agree. Needs
// userVo to exist; `now` is in Unix seconds.
void givePlayer(std::int64_t userId, int areaId, int now) {
  Common::userId = Common::userVo->user_id = userId;
  Common::userName = Common::userVo->my_user_name = "Vega";
  Common::serverLanguage = Common::userVo->server_language = "en";
  Common::mapAreaId = Common::userVo->my_area_id = areaId;
  Common::userVo->system_time = now;
  Common::systemTime = IncClass::LiunxTimeToDateTime(now);
  for (Fun& fun : Common::funList) fun.isOpen = true;
  IncClass::getFunList();
}

}  // namespace

ClientTest::ClientTest(std::vector<void (*)()> features) {
  resetDevice();
  resetSharedState();
  settings() = Settings::parse(*resources::readFile("config.json"), *resources::readFile("deployment.json"));
  // This hook and the browser's capture `this`, so the destructor has to remove both.
  platform::http().answerer = [this](const auto& request) { return answer(request); };
  answerWeb("get_back_language_list", "[]");
  platform::setBrowser([this](const std::string& url) {
    openedUrls.push_back(url);
    return true;
  });

  loop_ = std::make_unique<MainLoop>(MainLoop::Mode::Stepped);
  registerApp();
  for (const auto registerFeature : features) registerFeature();
}

ClientTest::~ClientTest() {
  stopApp();
  loop_.reset();
  clearRegistry();
  // Undone newest first. If a test edits a row's Rank from 1 to 3 and then to 5, the restorers
  // saved 1 and 3; running them backwards ends at 1, forwards at 3.
  for (; !rowRestorers_.empty(); rowRestorers_.pop_back()) rowRestorers_.back()();
  platform::http().answerer = nullptr;
  platform::setBrowser(nullptr);
}

void ClientTest::SetUp() {
  boot();
  logIn();
}

void ClientTest::boot() {
  startApp();
  frames(kLoadFrames);
}

void ClientTest::logIn() {
  for (const auto& window : rowsOf<WindowBase>(*Main::Instance)) window->node().destroy();
  // Reaches only the windows registered by now, which is why features are registered in the
  // constructor.
  for (const std::string& name : registeredWindows()) platform::preferences().setInt(PrefsName::HelpWin + name, 1);
  Common::serverIp = "127.0.0.1";
  Common::serverPort = server_.port();
  // A failure leaves only this function, before the player is given; googletest then skips the
  // test body.
  ASSERT_TRUE(Net::connect());
  givePlayer(kUserId, kHomeAreaId, kServerTime);
}

void ClientTest::frames(int count) {
  for (int frame = 0; frame < count; ++frame) loop_->runFrame();
}

void ClientTest::wait(double seconds) { loop_->runFor(seconds); }

WindowBase& ClientTest::open(std::string_view name) {
  openWindow(name);
  frames(kLoadFrames);
  wait(kFadeInSeconds);
  return Windows::get(name);
}

// The receivers depend on which windows are open now, so open the window before its reply is sent.
// Frames queued while others are handled are run too.
void ClientTest::receiveFrame(ServerData frame) {
  for (const std::string_view receiver : chooseReceivers(frame.HeadData, Windows::isOpen)) {
    Net::hooks.queue(receiver, frame);
  }
  while (Main::Instance->queuedFrames() > 0) frames();
}

void ClientTest::hearRequests() {
  for (ServerData& request : server_.takeRequests()) sent_.push_back(std::move(request));
}

// Empties the list shared with takeSentMessages and takeSentFrame, so a request is returned by
// just one of them.
std::vector<MessageId> ClientTest::takeSentIds() {
  hearRequests();
  std::vector<MessageId> ids;
  for (const ServerData& request : std::exchange(sent_, {})) ids.push_back(request.HeadData);
  return ids;
}

std::vector<Message> ClientTest::takeSentMessages() {
  hearRequests();
  std::vector<Message> requests;
  for (const ServerData& request : std::exchange(sent_, {})) {
    requests.push_back(proto_config::get_send_obj(request.HeadData, request.data));
  }
  return requests;
}

// Removes only the first match. With ids 5, 8, 5 waiting, taking 5 leaves 8, 5 in that order.
std::optional<ServerData> ClientTest::takeSentFrame(MessageId id) {
  hearRequests();
  const auto found = std::ranges::find(sent_, id, &ServerData::HeadData);
  if (found == sent_.end()) return std::nullopt;
  ServerData request = std::move(*found);
  sent_.erase(found);
  return request;
}

// Requests are recorded before an answer is sought, so those that end in a 404 are listed too.
platform::HttpResponse ClientTest::answer(const platform::HttpRequest& request) {
  webRequests_.push_back(request.url);
  webCalls.push_back(request);
  // Backwards, so that of two parts that start alike the longer one answers.
  for (auto entry = webAnswers_.rbegin(); entry != webAnswers_.rend(); ++entry) {
    if (contains(request.url, entry->first)) return {.status = 200, .body = entry->second};
  }
  return {.status = 404, .error = "Not found"};
}

// Reads without clearing, so requests made while the app booted are included and a second call
// returns them again.
std::vector<std::string> ClientTest::webRequests(std::string_view urlPart) const {
  return List<std::string>(webRequests_).filter([&](const auto& url) { return contains(url, urlPart); }).items();
}

bool ClientTest::isShown(std::string_view path) const {
  const auto node = Main::Instance->find(path);
  return node && node->activeInTree();
}

std::string ClientTest::textAt(std::string_view path) const { return at<Label>(path)->text(); }

Rect ClientTest::writtenAt(std::string_view path) const {
  const Handle<Label> label = at<Label>(path);
  return label->node().toScreen().apply(label->textBox());
}

// Hidden and empty labels are skipped, and a missing path gives an empty string, just as a path
// without shown text does.
std::string ClientTest::textsIn(std::string_view path) const {
  List<std::string> texts;
  if (const auto node = Main::Instance->find(path)) {
    for (const auto& label : node->componentsBelow<Label>()) {
      if (label->activeAndEnabled() && !label->text().empty()) texts.push_back(label->text());
    }
  }
  return join(texts, "\n");
}

std::string ClientTest::tip() const { return textsIn(WinName::WordTipWin); }
std::string ClientTest::question() const { return textsIn(WinName::ConfirmWin); }

void ClientTest::tap(Node& target) {
  const Vec2 pixel = target.screenBox().centre();
  const auto hit = stage().hitTest(pixel);
  // The hit may lie inside the target, as a label on a button does, or be a parent that encloses
  // it. Otherwise the test is marked as failed but goes on, with no event sent.
  if (!hit || !(hit->isWithin(target) || target.isWithin(*hit))) {
    ADD_FAILURE() << "A tap on " << target.path() << " would hit " << (hit ? hit->path() : "nothing");
    return;
  }
  for (const auto phase : {platform::PointerPhase::Down, platform::PointerPhase::Up}) {
    loop_->send(platform::PointerEvent{.phase = phase, .position = pixel});
  }
  frames();
}

// The frame runs while the key is down. The release is sent after it, and no further frame runs
// here.
void ClientTest::pressKey(platform::Key key) {
  loop_->send(platform::KeyEvent{.key = key});
  frames();
  loop_->send(platform::KeyEvent{.key = key, .down = false});
}

}  // namespace pelundo
