// Stand-ins for a phone's services. They note every call, and the script gives their answers.

#include <map>

#include "pilot/commands.h"
#include "platform/phone.h"
#include "support/strings.h"

namespace pelundo::pilot {
namespace {

using namespace platform;

/// The calls that no `called` has claimed, each as its name and arguments with blanks between.
List<std::string> calls;

// Joins the words with single blanks, so `note("store.buy", "gem")` is kept as "store.buy gem".
// `called` and `uncalled` search this form, so a changed word order here also changes what scripts
// must write.
template <class... Words>
void note(const Words&... words) {
  calls.push_back(join({toText(words)...}, " "));
}

class StandInHost final : public AndroidHost {
  // Notes the method and its arguments but not the first parameter, so a script cannot tell calls
  // apart by that one. The caller gets an empty text whatever the method.
  std::string call(const std::string&, const std::string& method, const std::vector<Argument>& arguments) override {
    List<std::string> words{method};
    for (const Argument& argument : arguments)
      words.push_back(std::visit([](auto& value) { return toText(value); }, argument));
    note(join(words, " "));
    return {};
  }
};

class StandInChannel final : public ChannelSdk {
  void login() override { note("channel.login"); }
  void logout() override { note("channel.logout"); }
  void pay(const OrderInfo& order, const GameRoleInfo& role) override {
    note("channel.pay", order.cpOrderID, order.goodsID, order.amount, order.extrasParams, role.gameRoleID);
  }
  void createRole(const GameRoleInfo& role) override { note("channel.createRole", role.gameRoleID); }
  void enterGame(const GameRoleInfo& role) override { note("channel.enterGame", role.gameRoleID); }
  void updateRole(const GameRoleInfo& role) override {
    note("channel.updateRole", role.gameRoleID, role.gameRoleLevel);
  }
  int channelType() override { return 77; }
  void callFunction(Function function) override { note("channel.callFunction", function); }
  bool isFunctionSupported(Function) override { return true; }
  std::string userId() override { return "channel-user"; }
  std::string getConfigValue(const std::string&) override { return {}; }
  void showToolBar(int place) override { note("channel.showToolBar", place); }
  void hideToolBar() override { note("channel.hideToolBar"); }
  bool isChannelHasExitDialog() override { return false; }
  void exit() override { note("channel.exit"); }
  void exitGame() override { note("channel.exitGame"); }
};

/// Sells every product but those with "gone" in their id.
class StandInStore final : public Store {
  void initialize(const std::vector<Product>& products) override { note("store.initialize", products.size()); }
  bool isAvailable(const std::string& productId) override { return !contains(productId, "gone"); }
  void buy(const std::string& productId) override { note("store.buy", productId); }
  // Answers before it returns and notes nothing, so `called` cannot find a restore.
  void restore(std::function<void(bool)> done) override { done(true); }
};

// Signing in is the one request here whose answer waits: `authenticate` keeps the callback in
// `answer` until `signIn` or `dismissSignIn` takes it out. Progress and scores are accepted on the
// spot.
struct StandInGameCenter final : GameCenter {
  void authenticate(Done done) override { answer = std::move(done); }
  bool isAuthenticated() override { return !id.empty(); }
  std::string playerId() override { return id; }
  std::string playerName() override { return "Stargazer"; }
  void reportProgress(const std::string&, double, Done done) override { done(true); }
  void reportScore(const std::string&, std::int64_t, Done done) override { done(true); }
  void showAchievements() override { note("gameCenter.showAchievements"); }
  void showLeaderboard() override { note("gameCenter.showLeaderboard"); }

  // Empty means signed out, which is how `isAuthenticated` reads it.
  std::string id;
  Done answer;
};

// Fails the script line instead of reaching through a null pointer. The service is missing when
// `poseAs` chose another kind of device, such as the channel on iOS, and the listener when the
// game has registered none.
template <class Service>
auto& listenerOf(const std::unique_ptr<Service>& service) {
  if (!service || !service->listener) fail("nobody listens to that service");
  return *service->listener;
}

void finishPurchase(Arguments& arguments) {
  // The product is a single word and whatever follows goes to the listener whole, so this word has
  // to be read before `rest`. The outcome is noted too, so that a script can check it with `called
  // store.complete gem`.
  const std::string product = arguments.word();
  const Store::Outcome outcome = listenerOf(phone().store).ProcessPurchase(product, arguments.rest());
  note(outcome == Store::Outcome::Complete ? "store.complete" : "store.pending", product);
}

/// No id means that the sign-in has failed.
void signIn(Arguments& arguments) {
  auto* gameCenter = static_cast<StandInGameCenter*>(phone().gameCenter.get());
  if (!gameCenter || !gameCenter->answer) fail("nobody has asked to sign in");
  // Has to be set before the callback runs, since the game may ask for `playerId` or
  // `isAuthenticated` from within it.
  gameCenter->id = arguments.empty() ? "" : arguments.word();
  // Empties `answer` before calling, so each request is answered once, and a new request made
  // inside the callback is kept rather than wiped afterwards.
  std::exchange(gameCenter->answer, nullptr)(!gameCenter->id.empty());
}

const std::map<std::string, void (*)(Arguments&)> kAnswers = {
    {"channel.login",
     [](Arguments& in) {
       // Braces evaluate their elements from left to right, so the two words are read in the order
       // of the script: `phone channel.login a b` gives "a", an empty text and "b".
       listenerOf(phone().channel).onLoginSuccess({in.word(), "", in.word()});
     }},
    {"channel.loginFailed", [](Arguments&) { listenerOf(phone().channel).onLoginFailed("refused"); }},
    {"channel.logout", [](Arguments&) { listenerOf(phone().channel).onLogoutSuccess(); }},
    {"channel.result", [](Arguments& in) { listenerOf(phone().channel).onSucceed(in.rest()); }},
    {"channel.paid", [](Arguments&) { listenerOf(phone().channel).onPaySuccess({}); }},
    {"channel.payCancelled", [](Arguments&) { listenerOf(phone().channel).onPayCancel({}); }},
    {"store.ready", [](Arguments&) { listenerOf(phone().store).OnInitialized(); }},
    {"store.bought", finishPurchase},
    {"store.cancelled", [](Arguments&) { listenerOf(phone().store).OnPurchaseFailed(true); }},
    {"gameCenter.signIn", signIn},
};

void answer(Pilot& pilot, Arguments& arguments) {
  const std::string name = arguments.word();
  if (!kAnswers.contains(name)) fail(concat("the phone has no answer ", name));
  // Raised before the frame below, because `runFrames` stamps incoming requests with this number,
  // and those that the answer causes belong to the new action.
  ++pilot.actions;
  kAnswers.at(name)(arguments);
  pilot.runFrames(1);
}

// Waits for a call that contains the text, then removes the oldest match, so two equal calls need
// two `called` lines. Part of a call is enough: "channel.exit" also matches "channel.exitGame", if
// that came first.
void called(Pilot& pilot, Arguments& arguments) {
  const std::string text = arguments.rest();
  pilot.waitWhile([&] {
    const int index = calls.findIndex([&](const std::string& call) { return contains(call, text); });
    if (index < 0) return "the phone got these calls: " + join(calls, ", ");
    calls.removeAt(index);
    // The empty text ends the wait. It is spelled as a `std::string` because both returns of the
    // lambda must have the same type.
    return std::string();
  });
}

// Looks once without running a frame, so it speaks only of calls made so far and not yet claimed
// by `called`. It claims nothing itself.
void uncalled(Pilot&, Arguments& arguments) {
  const std::string text = arguments.rest();
  if (calls.any([&](const std::string& call) { return contains(call, text); })) fail("the phone got that call");
}

}  // namespace

// Refuses a waiting sign-in, and does nothing when none waits or the phone has no such game
// center.
void dismissSignIn() {
  auto* gameCenter = dynamic_cast<StandInGameCenter*>(phone().gameCenter.get());
  if (gameCenter && gameCenter->answer) std::exchange(gameCenter->answer, nullptr)(false);
}

void poseAs(DeviceKind kind) {
  device().kind = kind;
  // Drops the services of the former device first, along with their listeners and any waiting
  // sign-in, so that Android and iOS services never stand side by side. Other kinds keep none.
  phone() = {};
  if (kind == DeviceKind::Android) {
    phone().host = std::make_unique<StandInHost>();
    phone().channel = std::make_unique<StandInChannel>();
  } else if (kind == DeviceKind::Ios) {
    phone().store = std::make_unique<StandInStore>();
    phone().gameCenter = std::make_unique<StandInGameCenter>();
  }
}

std::span<const Command> phoneCommands() {
  // Static because the span only points at the array, which must outlive this call.
  static constexpr Command kCommands[] = {{"phone", answer}, {"called", called}, {"uncalled", uncalled}};
  return kCommands;
}

}  // namespace pelundo::pilot
