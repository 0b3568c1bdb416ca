// From the chosen server into the game: the version check, the game server's login, and the automatic entry.

#include "app/contracts/login.h"
#include "app/contracts/map.h"
#include "app/dialogs.h"
#include "app/names/app.h"
#include "app/prefs_name.h"
#include "app/sound.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "config/language.h"
#include "config/table_source.h"
#include "login/bridges/sdk_class.h"
#include "login/login_win.h"
#include "login/regions.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "protocol/100_login.h"
#include "protocol/proto_user_info.h"
#include "support/clock.h"
#include "texts/app/shell.h"
#include "texts/login/account.h"
#include "texts/login/login.h"
#include "texts/results/general.h"

namespace pelundo {
namespace {

using platform::preferences;

// Armed by doEnterGame and cancelled as soon as a reply arrives. If it fires, reconnect takes
// over.
constexpr std::string_view kFallbackTimer = "reconnect";
constexpr std::string_view kAutoLoginTimer = "autoLoginTimer";
constexpr float kFallbackSeconds = 4;
constexpr float kAutoLoginPollSeconds = 0.02F;
constexpr int kFirstTutorial = 1;
/// The one refusal that is not shown: the server box already counts down to the opening.
constexpr int kServerNotOpenYet = text::ServerOpensIn;

/// The highest minor of a major version, and the highest patch of a minor one.
struct Newest {
  int minor;
  int patch;
};

/// Nothing when an entry of the server's is not a version.
std::optional<Newest> newestAccepted(const List<std::string>& client) {
  // Starting from the client's own numbers keeps the result from falling below them. The patch
  // counts entries of the client's own minor, not of the newest one: client 1.4.2 against
  // 1.5.0,1.4.7 gives minor 5 and patch 7.
  Newest newest{parseInt(client[1]), parseInt(client[2])};
  for (const std::string& entry : split(Common::serverVerStr, ',')) {
    const List<std::string> version = split(entry, '.');
    // One malformed entry voids the whole list, and showAndCheckVerUpdate then lets the client
    // pass.
    if (version.size() < 3) return std::nullopt;
    if (version[0] != client[0]) continue;
    newest.minor = std::max(newest.minor, parseInt(version[1]));
    if (version[1] == client[1]) newest.patch = std::max(newest.patch, parseInt(version[2]));
  }
  return newest;
}

// Made on first use and read back from the preferences afterwards, so later logins send the same
// code. The suffix is the clock's milliseconds within the second: 12.5 s adds 500.
std::string deviceCode() {
  constexpr int kRandomCharacters = 30;
  if (preferences().getString(PrefsName::DeviceCode).empty()) {
    const auto milliseconds = toLong(Clock::current().unixSeconds() * 1000) % 1000;
    preferences().setString(PrefsName::DeviceCode, concat(randomCode(kRandomCharacters), milliseconds));
  }
  return preferences().getString(PrefsName::DeviceCode);
}

// chooseRole puts the role's server into initServerId and chooseServer resets it to 0, so the
// login names the role's server when a role was picked and the chosen server otherwise.
void sendLogin() {
  Net::send(send_login{.open_id = Common::openId,
                       .plat = Common::CPSCode,
                       .server_id = Common::initServerId >= 1 ? Common::initServerId : Common::serverId,
                       .push_id = Common::pushClientId,
                       .is_test = Common::IsTest,
                       .my_only_open_id = Common::myOnlyOpenId,
                       .device_code = deviceCode(),
                       .language = Common::languageKey,
                       .online_time = Common::checkIdOnlineTime,
                       .user_id = Common::userId,
                       .v = Common::Ver,
                       .age = Common::userAge,
                       .user_code_pi = Common::userCodePi});
}

}  // namespace

// Tells chooseServer whether it may enter by itself. False comes only with a question on the
// screen; an unreadable version, a nonzero IsLoadLocalConfigVer or another platform than
// OurAndriod passes. For client 1.4.2 a newest minor of 5 demands the update, while a newest patch
// of 7 merely offers it, and only if the login reply set isOpenUpdateDownload.
bool LoginWin::showAndCheckVerUpdate() {
  const List<std::string> client = split(Common::Ver, '.');
  if (client.size() < 3) return true;
  if (Common::IsLoadLocalConfigVer == 0) {
    const auto newest = newestAccepted(client);
    if (!newest) return true;
    const bool updatesItself = Common::PlatCode == PlatCode::OurAndriod;
    const Callback<> download{this, [this] { gotoDownload(); }};
    if (updatesItself && parseInt(client[1]) < newest->minor) {
      IncClass::confirmWin(Inter(text::UpdateNeeded), download, {this, [this] { backLogin(); }});
      return false;
    }
    // The minor already equals the newest by now, since newestAccepted returns none below the
    // client's, so only the patch is left to compare.
    if (updatesItself && isOpenUpdateDownload && parseInt(client[2]) < newest->patch) {
      IncClass::confirmWin(Inter(text::UpdateOffered, concat(client[0], ".", newest->minor, ".", newest->patch)),
                           download);
      return false;
    }
  }
  showUpdatedVersion();
  return true;
}

void LoginWin::doEnterGame() {
  if (Common::serverIp.empty()) return IncClass::tipTextWin(text::ChooseServerFirst);
  if (usesChannelSdk() && Common::isNeedCheckId && !Common::isAllowEnterGame) {
    return IncClass::tipWin(text::LoginNeedsRealName);
  }
  // A fallback armed by an earlier attempt could otherwise still fire after connecting fails
  // below, and switch the address.
  cancelTimer(kFallbackTimer);
  IncClass::showWaitWin();
  if (!Net::connect()) {
    IncClass::hideWaitWin();
    return IncClass::tipWin(text::GameServerUnreachable);
  }
  sendLogin();
  after(kFallbackTimer, kFallbackSeconds, [this] { reconnect(); });
}

// Gives an unanswered login one more try at the jump address. Once serverIp is that address, the
// next timeout ends with the tip, so doEnterGame and reconnect cannot call each other forever.
void LoginWin::reconnect() {
  Net::closeSocket();
  if (Common::serverIp == Common::JumpIp || Common::JumpIp.empty()) {
    IncClass::hideWaitWin();
    return IncClass::tipTextWin(text::ConnectionLost);
  }
  Common::serverIp = Common::JumpIp;
  Common::serverPort = Common::JumpPort;
  doEnterGame();
}

void LoginWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_login& reply) { enterGame(reply.result); });
}

// The wait window and the fallback timer end before the result is looked at; a timer left running
// would close the socket of a login that succeeded. Positive results are refusals, zero or less
// goes on into the game.
void LoginWin::enterGame(int result) {
  IncClass::hideWaitWin();
  cancelTimer(kFallbackTimer);
  if (result == kServerNotOpenYet) return;
  if (result > 0) return IncClass::tipWin(IncClass::resultText(result));
  // The server pushes the player's record ahead of the reply. A success without one would open the game on nobody,
  // whose base and HUD refuse to show again once a battle is left: the login stays, to be tried again.
  if (Common::userId <= 0) return IncClass::tipTextWin(text::ConnectionLost);

  SoundAction::PlayUISound("Send1_0");
  const bool isInFirstTutorial = Common::userVo->new_step_sortid == kFirstTutorial;
  openScene(isInFirstTutorial ? WinName::Map : WinName::City);
  // The account is written only while none is stored, so a later entry with another account does
  // not replace it. Desktops store nothing at this point.
  if (preferences().getString(PrefsName::OpenId).empty()) {
    const bool isPhone = platform::device().kind != platform::DeviceKind::Desktop;
    // An account that is its own password stays out of the preferences.
    const std::string& account = login.account == login.password ? Common::openId : login.account;
    if (isPhone) preferences().setString(PrefsName::OpenId, account);
    if (isInFirstTutorial && Common::userVo->new_step == 1) SdkClass::onCreateRole();
  }
  closeWin();
  const std::string receipts = concat(PrefsName::PayReceipt, Common::serverId, "_", Common::userId);
  // Receipts are kept per server and player, and an empty JSON object is the starting value.
  // Writing it only when the entry is empty preserves receipts from earlier sessions.
  if (preferences().getString(receipts).empty()) preferences().setString(receipts, "{}");
}

void LoginWin::startAutoLoginTimer() {
  if (!Common::isAutoLogin || isTimerPending(kAutoLoginTimer)) return;
  every(kAutoLoginTimer, 0, kAutoLoginPollSeconds, [this] { autoLoginTimer(); });
}

// Ticks do nothing while the loading window is open or the flag is off, but the timer stays. The
// flag is cleared before doEnterGame, so one arming enters once.
void LoginWin::autoLoginTimer() {
  if (Windows::isOpen(WinName::LoadingWin) || !Common::isAutoLogin) return;
  Common::isAutoLogin = false;
  // An address given for the automatic login replaces the chosen server's and is used up by the
  // exchange. When it is empty, or the port is 0, the value set by useServer stays.
  if (!Common::autoLoginServerIp.empty()) Common::serverIp = std::exchange(Common::autoLoginServerIp, {});
  if (Common::autoLoginServerPort > 0) Common::serverPort = std::exchange(Common::autoLoginServerPort, 0);
  cancelTimer(kAutoLoginTimer);
  doEnterGame();
}

}  // namespace pelundo
