// Ways into the game, and short cuts to a window or a state.

#include "app/contracts/login.h"
#include "app/dialogs.h"
#include "app/item_data.h"
#include "app/main.h"
#include "app/prefs_name.h"
#include "app/registry.h"
#include "app/settings.h"
#include "app/state/build.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/state/web.h"
#include "app/tips.h"
#include "app/windows.h"
#include "config/language.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "engine/web.h"
#include "login/login_records.h"
#include "net/net.h"
#include "pilot/commands.h"
#include "pilot/shared_state.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "protocol/100_login.h"
#include "ui/templates.h"

namespace pelundo::pilot {
namespace {

// Performed in this order, as each line needs the window or box that the earlier ones bring up.
// The closing `see` and `gone` lines make sure that the city is there and the loading window is
// not.
constexpr std::string_view kWayIn[] = {
    "tap CGACT/closeBt",
    "tap LoginWin/agreementBox/chooseBox/confirmBt",
    "tap LoginWin/quickLoginBox/accountList/accountBt",
    "type LoginWin/inputAccountBox/inputid pilot01",
    "type LoginWin/inputAccountBox/inputpw pilot0123",
    "tap LoginWin/inputAccountBox/loginBt",
    "tap LoginWin/server0_E",
    "tap LoginWin/serverBox_0/server1",
    "tap LoginWin/serverBox_0/noRoleBox/createBt",
    "see CityWin",
    "see SysWin",
    "gone LoadingWin",
};

// Keep this and the password equal to what kWayIn types, so that `enter` and `join` log in with
// the same account.
constexpr std::string_view kAccount = "pilot01";
constexpr std::string_view kPassword = "pilot0123";

void enter(Pilot& pilot, Arguments&) {
  for (const std::string_view line : kWayIn) {
    try {
      pilot.perform(line);
    } catch (const Failure& failure) {
      // The failure is thrown anew with its line in front, since the reason alone would not tell
      // which of the steps was stuck.
      fail(concat("at \"", line, "\": ", failure.what()));
    }
  }
  awaitQuiet(pilot);
}

void skipHelp(Pilot&, Arguments&) {
  // The mark is a preference of 1 under the HelpWin prefix and the window's name, for every window
  // registered at the time of the call.
  for (const std::string& name : registeredWindows()) platform::preferences().setInt(PrefsName::HelpWin + name, 1);
}

void startWithoutWindows(Pilot& pilot) {
  // Set before awaitQuiet runs frames, so that the game finds it from the first of them on. The
  // windows opened in those frames are then destroyed, while children of Main without a WindowBase
  // stay.
  platform::preferences().setInt(PrefsName::IsFirstRun, 1);
  awaitQuiet(pilot);
  for (const Handle<Node>& child : Main::Instance->node().children()) {
    if (child->component<WindowBase>()) child->destroy();
  }
}

/// The web login's reply to this build, as the login window asks for it.
LoginVo logInOnTheWeb(Pilot& pilot) {
  // Shared with the callback, which outlives a wait that gives up.
  const auto answer = std::make_shared<std::optional<web::Response>>();
  web::get(Common::LoginUrl.request(kAccount, kPassword, Common::PlatCode, Common::Ver, Common::AppKeyId,
                                    Common::ChanelId, Common::pushClientId, Common::languageKey),
           Callback<const web::Response&>::unowned([answer](const web::Response& response) { *answer = response; }));
  // The request is answered while frames run, so the optional stays empty until the callback fills
  // it. Past this wait it can be dereferenced.
  pilot.waitWhile([&] { return *answer ? "" : "the web login has not answered"; });
  if (!(*answer)->ok()) fail(concat("the web login failed: ", (*answer)->error));
  return LoginVo::parse((*answer)->body);
}

/// Enters the first server that the web login lists for this build, as a player who picks it.
void join(Pilot& pilot, Arguments& arguments) {
  // The preferences come first because the next call already runs the game.
  skipHelp(pilot, arguments);
  startWithoutWindows(pilot);
  const LoginVo login = logInOnTheWeb(pilot);
  // Checked here because front() on an empty list is undefined.
  if (login.service_list.empty()) fail("the web login lists no server for this build");
  Common::accountStr = kAccount;
  Common::openId = login.open_id;
  Common::myOnlyOpenId = login.my_only_open_id;
  Common::userAge = login.user_age;
  useServer(*login.service_list.front());
  // Follows useServer, so that all three ids are equal once the server has been chosen.
  Common::preServerId = Common::initServerId = Common::serverId;
  Common::areaCode = login.code_name;
  Common::JumpIp = login.jump_ip;
  Common::JumpPort = login.jump_port;
  if (!Net::connect()) fail("the stand-in refuses the connection");
  // Needs the connection made above and the ids stored before it. Sending does not wait for an
  // answer; the positive user id awaited next is the sign that the player's record has come.
  Net::send(send_login{.open_id = Common::openId,
                       .plat = Common::PlatCode,
                       .server_id = Common::serverId,
                       .language = Common::languageKey});
  pilot.waitWhile([] { return Common::userId > 0 ? "" : "the player's record has not come"; });
  awaitQuiet(pilot);
}

void scene(Pilot& pilot, Arguments& arguments) {
  const std::string name = arguments.word();
  // An unknown name fails here at once, before the action is counted, instead of after a long wait
  // for a scene that cannot come.
  if (!stage().scenes().isDefined(name)) fail(concat("no feature registers the scene ", name));
  ++pilot.actions;
  openScene(name);
  pilot.waitWhile([&] {
    // Two stages in one wait: first the scene must have changed, then its loading window must be
    // gone. The explicit std::string gives both returns the same type, as the lambda needs.
    if (stage().scenes().currentName() != name) return "the scene is still " + stage().scenes().currentName();
    return std::string(Windows::isActive(WinName::LoadingWin) ? "the loading window has not closed" : "");
  });
  awaitQuiet(pilot);
}

void open(Pilot& pilot, Arguments& arguments) {
  const std::string name = arguments.word();
  if (!findWindowFactory(name)) fail(concat("no feature registers the window ", name));
  // As the first command of a run this starts the game and clears its opening windows, so that the
  // one asked for stands alone. In a running game the open windows are left as they are.
  if (stage().frameCount() == 0) startWithoutWindows(pilot);
  ++pilot.actions;
  openWindow(name);
  pilot.waitWhile([&] { return Main::Instance->isLockLoad ? "the window is still loading" : ""; });
  awaitQuiet(pilot);
}

void close(Pilot& pilot, Arguments& arguments) {
  const std::string name = arguments.word();
  ++pilot.actions;
  Windows::get(name).closeWin();
  pilot.waitWhile([&] { return Windows::isActive(name) ? "it is still open" : ""; });
}

void help(Pilot& pilot, Arguments& arguments) {
  ++pilot.actions;
  IncClass::showHelpWin(arguments.word(), "");
}

void describeSkill(Pilot& pilot, Arguments& arguments) {
  ++pilot.actions;
  // A passing node that only carries the skill's id to desTipWin; it is destroyed as soon as that
  // call returns.
  const Handle<Node> icon = Main::Instance->node().addChild("heldSkill");
  icon->attach<ItemData>()->id = parseInt(arguments.word());
  IncClass::desTipWin(icon, true);
  icon->destroy();
}

void set(Pilot&, Arguments& arguments) {
  const std::string name = arguments.word();
  // The name is one word and the value all that follows, so JSON may contain spaces.
  setSharedState(name, arguments.rest());
}

void preference(Pilot&, Arguments& arguments) {
  const std::string key = arguments.word();
  const std::string value = arguments.rest();
  // The form of the value picks the type stored: `12` is kept as an integer, `en` as a string.
  if (const auto number = tryParse<int>(value)) {
    platform::preferences().setInt(key, *number);
  } else {
    platform::preferences().setString(key, value);
  }
}

void language(Pilot&, Arguments& arguments) {
  const std::string code = arguments.word();
  saveLanguageChoice(code);
  IncClass::setLangue();
  // The code is saved before it is known to be valid; only the key that setLangue leaves behind
  // shows whether the game took it.
  if (Common::languageKey != code) fail(concat("the game has no language \"", code, "\""));
  // Before the first frame the saved choice is enough. Later, translations and template prototypes
  // may date from the former language, so both are renewed.
  if (stage().frameCount() == 0) return;
  loadTranslations();
  templates::dropPrototypes();
}

// Guards the settings that describe the device and the build. Commands that run frames, such as
// `enter`, `join` or `open`, must therefore come after these.
void requireUnstarted() {
  if (stage().frameCount() > 0) fail("this must come before anything that lets the game run");
}

void poseAsPlatform(Pilot&, Arguments& arguments) {
  requireUnstarted();
  poseAs(deviceKindNamed(arguments.word()));
}

void poseAsBuild(Pilot&, Arguments& arguments) {
  requireUnstarted();
  // The key id is the first word and the platform code the second; separate statements keep that
  // order.
  settings().AppKeyId = arguments.word();
  settings().PlatCode = parseInt(arguments.word());
}

void host(Pilot& pilot, Arguments& arguments) {
  const std::string method = arguments.word();
  ++pilot.actions;
  if (!callFromHost(method, arguments.rest())) fail(concat("nothing answers to the host call ", method));
  // One frame lets the game act on the call before the next command.
  pilot.runFrames(1);
}

}  // namespace

bool isQuiet() { return Main::Instance->queuedFrames() == 0 && !Main::Instance->isLockLoad; }

// Quiet must last three frames in a row, since a single one may fall between a request and its
// answer. Two quiet frames, a busy one and three quiet ones make six. After 120 frames it returns
// without failing, so callers that need a certain state wait for it themselves.
void awaitQuiet(Pilot& pilot) {
  constexpr int kRoundTripFrames = 3;
  constexpr int kMostFrames = 120;
  for (int quiet = 0, frame = 0; quiet < kRoundTripFrames && frame < kMostFrames; ++frame) {
    pilot.runFrames(1);
    quiet = isQuiet() ? quiet + 1 : 0;
  }
}

// The pointers serve as identities to compare later and do not keep the nodes alive.
std::unordered_set<const Node*> openWindowNodes() {
  std::unordered_set<const Node*> open;
  for (const Handle<Node>& child : Main::Instance->node().children()) {
    if (child->component<WindowBase>()) open.insert(child.get());
  }
  return open;
}

// Brings the game back to a state noted earlier: `present` comes from openWindowNodes, and `scene`
// is the scene that was current then. Windows already open at that time are kept, even if their
// contents have changed.
void closeWindowsSince(Pilot& pilot, const std::unordered_set<const Node*>& present, const std::string& scene) {
  constexpr int kQuietFrames = 3;
  for (const Handle<Node>& child : Main::Instance->node().children()) {
    if (child->component<WindowBase>() && !present.contains(child.get())) child->destroy();
  }
  // Let the destruction take effect before the scene is looked at.
  pilot.runFrames(kQuietFrames);
  if (stage().scenes().currentName() == scene) return;
  openScene(scene);
  pilot.waitWhile([&] { return stage().scenes().currentName() == scene ? "" : "the scene has not come back"; });
  awaitQuiet(pilot);
}

platform::DeviceKind deviceKindNamed(std::string_view name) {
  if (name == "android") return platform::DeviceKind::Android;
  if (name == "ios") return platform::DeviceKind::Ios;
  // fail throws, so the last return is reached for `desktop` alone.
  if (name != "desktop") fail(concat("\"", name, "\" is not desktop, android or ios"));
  return platform::DeviceKind::Desktop;
}

std::span<const Command> setUpCommands() {
  static constexpr Command kCommands[] = {
      {"help", help},
      {"describe-skill", describeSkill},
      {"enter", enter},
      {"join", join},
      {"skip-help", skipHelp},
      {"scene", scene},
      {"open", open},
      {"close", close},
      {"set", set},
      {"pref", preference},
      {"host", host},
      {"language", language},
      {"build", poseAsBuild},
      {"platform", poseAsPlatform},
  };
  return kCommands;
}

}  // namespace pelundo::pilot
