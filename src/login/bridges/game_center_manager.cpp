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

void loginBack(bool success) {
  IncClass::hideWaitWin();
  if (!success) return IncClass::tipWin(text::GameCenterFailed);
  Common::gamecenterUserId = service()->playerId();
  Common::gamecenterUserName = service()->playerName();
  logInfo("*** HandleAuthenticated: userName = {}", Common::gamecenterUserName);
  if (auto* login = shown<LoginWin>()) {
    login->gameCenterCallBack();
  } else if (auto* settings = shown<IOperationWin>()) {
    settings->bindAccountCallBack(Common::gamecenterUserId, "", kGameCenterBinding);
  }
}

}  // namespace

void login() {
  if (!service()) return loginBack(false);
  service()->authenticate([](bool success) { guard("signing in", [success] { loginBack(success); }); });
}

}  // namespace pelundo::GameCenterManager
