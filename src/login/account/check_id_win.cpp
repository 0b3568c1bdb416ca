/*
 * Applies the payment rules for minors and runs the window that checks a player's identity.
 * Common::userAge ties the two together: 0 means not verified yet, and it is set either from the
 * web server's answer or from a pushed attestation, after which the window is closed. Online time
 * takes a path of its own: it is fetched from the web server, kept in Common, and reported over
 * the game connection until a report is accepted. The pushes and the payment check work only once
 * registerAgeRules has run.
 */
#include "login/account/check_id_win.h"

#include <nlohmann/json.hpp>

#include "app/connection.h"
#include "app/contracts/login.h"
#include "app/dialogs.h"
#include "app/json_text.h"
#include "app/main.h"
#include "app/pushes.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/state/web.h"
#include "app/tips.h"
#include "app/window.h"
#include "engine/web.h"
#include "hud/sys_win.h"
#include "login/account/id_card.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "texts/app/shell.h"
#include "texts/login/account.h"
#include "ui/input.h"

namespace pelundo {
namespace {

constexpr int kAdultAge = 18;
constexpr std::string_view kReportTimer = "sendRefreshOnlineTimer";
constexpr float kReportSeconds = 10;

/// What a minor below an age may pay, in yuan.
struct PayLimit {
  int belowAge;
  float atOnce;
  float inAll;
  int rule;  ///< the text that tells it
};
// The rows must stay in ascending order of age, because payLimit takes the first one whose bound
// lies above the player's age. At 8 the first row no longer fits and the second gives 50 at once
// and 200 in all. The -1 in the first row is below every price from zero up, so under eight
// nothing can be paid.
constexpr PayLimit kPayLimits[] = {{8, -1, -1, text::NoPayUnderEight},
                                   {16, 50, 200, text::PayLimitUnderSixteen},
                                   {kAdultAge, 100, 400, text::PayLimitUnderEighteen}};

/// Null for an adult.
const PayLimit* payLimit() {
  // An unverified age of 0 also matches the first row, so a caller that must tell the two apart
  // has to test for 0 beforehand.
  const PayLimit* limit =
      std::ranges::find_if(kPayLimits, [](const auto& each) { return Common::userAge < each.belowAge; });
  return limit == std::end(kPayLimits) ? nullptr : limit;
}

/// A member of the JSON object in a reply, when it is a number in range.
template <class Number>
std::optional<Number> numberIn(const web::Response& response, const char* key) {
  // With exceptions turned off, a malformed body becomes a discarded value. For that, as for
  // anything but an object, contains() is false, so the result is empty and nothing is thrown.
  const auto json = nlohmann::json::parse(response.body, nullptr, false);
  return json.contains(key) ? tryParse<Number>(jsonText(json, key)) : std::nullopt;
}

void tipAge() {
  const PayLimit* limit = payLimit();
  IncClass::tipWin(concat(Inter(text::RealNameVerified), limit ? "\n" : "", limit ? Inter(limit->rule) : ""));
  if (SysWin::Instance) SysWin::Instance->showCheckIdBt();
}

void closeVerifiedWindow() {
  if (!CheckIdWin::Instance) return;
  // The flag has to come first: without it mayClose refuses an adult outright and shows a minor
  // the dialog about leaving.
  CheckIdWin::Instance->isAllowClose = true;
  CheckIdWin::Instance->closeWin();
}

void checkIdBack(const recv_user_code_attest& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  // The age is worked out here from the number in the reply and the local date. A number that
  // fails the check, or a birth in the future, leaves the old age and the window alone.
  const auto birth = CheckIDCard::CheckCard(reply.user_code);
  const auto age = birth ? CheckIDCard::ageOn(localNow(), *birth) : std::nullopt;
  if (!age) return;
  Common::userAge = *age;
  tipAge();
  closeVerifiedWindow();
}

void sendRefreshOnlineTimer() {
  Net::send(send_update_user_code_info{
      .age = Common::userAge, .online_time = Common::checkIdOnlineTime, .user_code_pi = Common::userCodePi});
}

void refreshOnlineTimeBack(const recv_update_user_code_info& reply) {
  // Until a report is answered with 0, the timer keeps repeating it.
  if (reply.result == 0) Main::Instance->cancelTimer(kReportTimer);
}

void takeOnlineTime(const web::Response& response) {
  if (!response.ok()) return;
  // A missing, unreadable or non-positive time keeps the value held so far.
  if (const int seconds = numberIn<int>(response, "online_time").value_or(0); seconds > 0) {
    Common::checkIdOnlineTime = seconds;
  }
  // One timer is enough: each report reads Common when it fires, so a newer time goes out without
  // a restart.
  if (Main::Instance->isTimerPending(kReportTimer)) return;
  Main::Instance->every(kReportTimer, 0, kReportSeconds, sendRefreshOnlineTimer);
}

class AgeRules final : public IAgeRules {
  bool checkPayIsAllow(float price) override {
    if (!Common::isNeedCheckId) return true;
    if (Common::userAge == 0) {
      IncClass::tipWin(text::NoPayUnverified);
      // The check is voluntary here, so the player may close the window. The payment is refused
      // all the same and has to be started again after verification.
      openWindow<CheckIdWin>([](CheckIdWin& window) { window.isAllowClose = true; });
      return false;
    }
    const PayLimit* limit = payLimit();
    // Both limits include their bound. At age 15 with 150 already paid, a price of 50 passes (200
    // in all), while with 151 paid it is refused.
    if (!limit || (price <= limit->atOnce && Common::userVo->pay_all_money + price <= limit->inAll)) return true;
    IncClass::tipWin(limit->rule);
    return false;
  }

  void refreshUserCodeTime() override {
    web::get(Common::UserCodeTimeUrl.request(Common::openId), {Main::Instance.get(), takeOnlineTime});
  }
};

}  // namespace

void registerAgeRules() {
  provide<IAgeRules>(std::make_unique<AgeRules>());
  onPush(checkIdBack, refreshOnlineTimeBack);
}

void CheckIdWin::started() {
  onTap("confirmBt", [this] { clickSend(); });
}

void CheckIdWin::clickSend() {
  const std::string name = get<Input>("inputName")->text();
  const std::string idNumber = get<Input>("inputId")->text();
  if (name.empty()) return IncClass::tipTextWin(text::RealNameEmpty);
  if (idNumber.empty()) return IncClass::tipTextWin(text::IdNumberEmpty);
  if (!CheckIDCard::CheckCard(idNumber)) return IncClass::tipTextWin(text::IdNumberWrong);
  launch(doCheckId(name, idNumber));
}

// The strings are taken by value because the coroutine goes on after clickSend has returned and
// its locals are gone.
Task CheckIdWin::doCheckId(std::string name, std::string idNumber) {
  const web::Response response = co_await web::fetch(Common::CheckIdUrl.request(Common::myOnlyOpenId, name, idNumber));
  if (!response.ok()) {
    IncClass::tipWin(text::ConnectionLost);
  } else if (const auto refusal = tryParse<int>(response.body)) {
    IncClass::tipTextWin(*refusal);
  } else if (const auto age = numberIn<std::int16_t>(response, "age")) {
    Common::userAge = *age;
    closeVerifiedWindow();
  }
}

bool CheckIdWin::mayClose() {
  if (isAllowClose) return true;
  // Only ages 0 to 17 get the dialog. An adult's window is closed through closeVerifiedWindow,
  // which sets the flag tested above.
  if (Common::userAge < 0 || Common::userAge >= kAdultAge) return false;
  const int reason = Common::userAge == 0 ? text::PlayNeedsRealName : text::MinorPlayTime;
  // Over the login window nothing else would take this one away.
  IncClass::confirmWin(concat(Inter(reason), "\n", Inter(text::CancelLeavesToLogin)), {}, Callback<>(this, [this] {
                         if (Windows::isOpen(WinName::LoginWin)) leave();
                         returnToLogin();
                       }));
  // The answer is no even while the dialog is up; leaving happens later, in its callback.
  return false;
}

}  // namespace pelundo
