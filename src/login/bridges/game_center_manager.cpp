/*
 * Signs the player in to Game Center and passes scores and achievements on to it. Every outcome of
 * login ends in loginBack, which on success puts the id and name into Common and then continues in
 * the window that is shown.
 */
#include "login/bridges/game_center_manager.h"

#include "app/contracts/hud.h"
#include "app/dialogs.h"
#include "app/state/login.h"
#include "app/tips.h"
#include "login/login_win.h"
#include "platform/phone.h"
#include "support/log.h"
#include "texts/login/platform.h"

namespace pelundo::GameCenterManager {
namespace {

using platform::GameCenter;

constexpr int kGameCenterBinding = 1;

GameCenter* service() { return platform::phone().gameCenter.get(); }
// The service is null where the phone offers none, so it is tested before it is asked anything.
bool isSignedIn() { return service() && service()->isAuthenticated(); }

GameCenter::Done logAs(const char* handler) {
  // Only the pointer is captured, and the callback may run much later, so the handler has to be a
  // string literal.
  return [handler](bool success) { logInfo("*** {}: success = {}", handler, toText(success)); };
}

void loginBack(bool success) {
  IncClass::hideWaitWin();
  if (!success) return IncClass::tipWin(text::GameCenterFailed);
  Common::gamecenterUserId = service()->playerId();
  Common::gamecenterUserName = service()->playerName();
  logInfo("*** HandleAuthenticated: userName = {}", Common::gamecenterUserName);
  // The login window comes before the settings. With neither shown, the id and name just stay in
  // Common.
  if (auto* login = shown<LoginWin>()) {
    login->gameCenterCallBack();
  } else if (auto* settings = shown<IOperationWin>()) {
    settings->bindAccountCallBack(Common::gamecenterUserId, "", kGameCenterBinding);
  }
}

}  // namespace

void login() {
  // A phone without the service takes the failure path, so the wait window still goes away and the
  // player is told.
  if (!service()) return loginBack(false);
  service()->authenticate([](bool success) { guard("signing in", [success] { loginBack(success); }); });
}

void ReportProgress(const std::string& achievementId, double progress) {
  if (isSignedIn()) service()->reportProgress(achievementId, progress, logAs("HandleProgressReported"));
}

void ReportScore(const std::string& leaderboardId, std::int64_t score) {
  if (isSignedIn()) service()->reportScore(leaderboardId, score, logAs("HandleScoreReported"));
}

void ShowAchievements() {
  if (isSignedIn()) service()->showAchievements();
}

void ShowLeaderboard() {
  if (isSignedIn()) service()->showLeaderboard();
}

}  // namespace pelundo::GameCenterManager
