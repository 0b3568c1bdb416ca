/*
 * Turns named calls from the host, each with one text argument, into changes of windows, payment
 * state and preferences. registerHostCalls binds the names, and each handler takes its own
 * argument apart. Handlers that need a window look it up when the call arrives and drop the call
 * if it is not open.
 */
#include "app/host_calls.h"

#include "app/connection.h"
#include "app/contracts/hud.h"
#include "app/contracts/login.h"
#include "app/dialogs.h"
#include "app/main.h"
#include "app/prefs_name.h"
#include "app/registry.h"
#include "app/state/login.h"
#include "app/state/payment.h"
#include "app/tips.h"
#include "app/windows.h"
#include "platform/browser.h"
#include "platform/preferences.h"
#include "support/log.h"

namespace pelundo {
namespace {

/// Takes "account" or "account|password"; the empty text when the player backed out.
void getSdkAccount(const std::string& argument) {
  if (argument.empty()) return IncClass::hideWaitWin();
  const auto pieces = split(argument, '|');
  if (pieces.size() > 2) return IncClass::tipTextWin("systemError");
  if (auto* window = opened<IOperationWin>()) window->bindAccountCallBack(pieces.front(), pieces.back(), 0);
}

void downloadPro(const std::string& progress) {
  if (auto* login = opened<ILoginWin>()) login->showDownloadPro(progress);
}

void tipWinToGame(const std::string& textId) {
  // Text that is not a whole number is ignored.
  if (const auto id = tryParse<int>(textId)) IncClass::tipWin(*id);
}

/// Takes "product|price text".
void setPrice(const std::string& argument) {
  const auto pieces = split(argument, '|');
  const int index = Common::productIdList.findIndex([&](const auto& each) { return each.productId == pieces[0]; });
  // A call without a price part clears the stored text, and IncClass::getPrice then falls back to
  // the table's price. Products that are not in the list are ignored.
  if (index >= 0) Common::productIdList[index].priceStr = pieces.size() > 1 ? pieces[1] : "";
}

}  // namespace

void closeWaitWin(const std::string& next) {
  IncClass::hideWaitWin();
  if (next == "returnLogin") returnToLogin();
  if (next == "exitGame") IncClass::exitGame();
  // Cleared whatever `next` says, so the end of a wait also ends the paying state. Text other than
  // the two known words only closes the wait window.
  Common::isPaying = false;
}

void registerHostCalls() {
  onHostCall("closeWaitWin", closeWaitWin);
  onHostCall("getSdkAccount", getSdkAccount);
  onHostCall("downloadPro", downloadPro);
  onHostCall("tipWinToGame", tipWinToGame);
  onHostCall("setPrice", setPrice);
  onHostCall("setPushId", [](const std::string& id) { Common::pushClientId = id; });
  onHostCall("evaluateBack", [](const std::string&) { platform::preferences().setInt(PrefsName::IsEvaluate, 1); });
  onHostCall("gotoUrl", platform::openUrl);
  onHostCall("log", [](const std::string& line) { logInfo("{}", line); });
}

}  // namespace pelundo
