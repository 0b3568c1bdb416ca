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
#include "ui/input.h"

namespace pelundo {
namespace {

constexpr int kAdultAge = 18;
constexpr std::string_view kReportTimer = "sendRefreshOnlineTimer";
constexpr float kReportSeconds = 10;
constexpr char kCancelLeaves[] = "\n点击[取消]将返回登录界面。";

/// What a minor below an age may pay, in yuan.
struct PayLimit {
  int belowAge;
  float atOnce;
  float inAll;
  const char* rule;
};
constexpr PayLimit kPayLimits[] = {
    {8, -1, -1, "未满8周岁的用户不可充值!"},
    {16, 50, 200, "8周岁以上未满16周岁的用户，单次充值金额不得超过50元人民币，每月充值金额累计不得超过200元人民币!"},
    {kAdultAge, 100, 400,
     "16周岁以上未满18周岁的用户，单次充值金额不得超过100元人民币，每月充值金额累计不得超过400元人民币!"}};

/// Null for an adult.
const PayLimit* payLimit() {
  const PayLimit* limit =
      std::ranges::find_if(kPayLimits, [](const auto& each) { return Common::userAge < each.belowAge; });
  return limit == std::end(kPayLimits) ? nullptr : limit;
}

/// A member of the JSON object in a reply, when it is a number in range.
template <class Number>
std::optional<Number> numberIn(const web::Response& response, const char* key) {
  const auto json = nlohmann::json::parse(response.body, nullptr, false);
  return json.contains(key) ? tryParse<Number>(jsonText(json, key)) : std::nullopt;
}

void tipAge() {
  const PayLimit* limit = payLimit();
  IncClass::tipWin(concat("实名验证成功!", limit ? "\n" : "", limit ? limit->rule : ""));
  if (SysWin::Instance) SysWin::Instance->showCheckIdBt();
}

void closeVerifiedWindow() {
  if (!CheckIdWin::Instance) return;
  CheckIdWin::Instance->isAllowClose = true;
  CheckIdWin::Instance->closeWin();
}

void checkIdBack(const recv_user_code_attest& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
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
  if (reply.result == 0) Main::Instance->cancelTimer(kReportTimer);
}

void takeOnlineTime(const web::Response& response) {
  if (!response.ok()) return;
  if (const int seconds = numberIn<int>(response, "online_time").value_or(0); seconds > 0) {
    Common::checkIdOnlineTime = seconds;
  }
  if (Main::Instance->isTimerPending(kReportTimer)) return;
  Main::Instance->every(kReportTimer, 0, kReportSeconds, sendRefreshOnlineTimer);
}

class AgeRules final : public IAgeRules {
  bool checkPayIsAllow(float price) override {
    if (!Common::isNeedCheckId) return true;
    if (Common::userAge == 0) {
      IncClass::tipWin("您未实名认证，不可充值!");
      openWindow<CheckIdWin>([](CheckIdWin& window) { window.isAllowClose = true; });
      return false;
    }
    const PayLimit* limit = payLimit();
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
  if (name.empty()) return IncClass::tipTextWin("名称不能为空!");
  if (idNumber.empty()) return IncClass::tipTextWin("身份证号码不能为空!");
  if (!CheckIDCard::CheckCard(idNumber)) return IncClass::tipTextWin("身份证号码不对!");
  launch(doCheckId(name, idNumber));
}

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
  if (Common::userAge < 0 || Common::userAge >= kAdultAge) return false;
  const char* reason = Common::userAge == 0 ? "未进行实名认证将无法再进行游戏，请先进行实名认证!"
                                            : "未满18周岁的用户限制周五、周六、周日及法定节假日可游戏1小时!";
  // Over the login window nothing else would take this one away.
  IncClass::confirmWin(concat(reason, kCancelLeaves), {}, Callback<>(this, [this] {
                         if (Windows::isOpen(WinName::LoginWin)) leave();
                         returnToLogin();
                       }));
  return false;
}

}  // namespace pelundo
