/*
 * Connects the game with a channel's SDK in both directions. Outward, it fills the SDK's order and
 * role records from Common and hands them over; inward, it is the SDK's listener and turns answers
 * into calls on the login window, the waiting window and the payment flag. Requests return before
 * their outcome is known, so a true from onPay says only that the order was handed over. The role
 * records read Common::userVo, which must be loaded before a role is reported or an order is paid.
 */
#include "login/bridges/sdk_q.h"

#include <nlohmann/json.hpp>

#include "app/connection.h"
#include "app/dialogs.h"
#include "app/goods_counts.h"
#include "app/host_calls.h"
#include "app/json_text.h"
#include "app/state/build.h"
#include "app/state/login.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "engine/input_router.h"
#include "engine/stage.h"
#include "login/bridges/order.h"
#include "login/login_win.h"
#include "platform/device.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "support/log.h"
#include "texts/app/shell.h"

namespace pelundo {
namespace {

using Sdk = platform::ChannelSdk;

constexpr char kNone[] = "无";
constexpr int kAdultAge = 18;
/// The SDK's way of saying that it does not know the age.
constexpr int kUnknownAge = -1;

void showLog(std::string_view title, std::string_view message = {}) {
  logInfo("title: {}, message: {}", title, message);
}

// This text goes to the log and leaves out the token, which onLoginSuccess passes on separately.
std::string describe(const Sdk::UserInfo& user) {
  return concat("uid: ", user.uid, ", username: ", user.userName, ", msg: ", user.errMsg);
}

std::string describe(const Sdk::PayResult& result) {
  return concat("orderId: ", result.orderId, ", cpOrderId: ", result.cpOrderId, " ,extraParam", result.extraParam);
}

Sdk::GameRoleInfo payingRole() {
  return {.serverName = Common::serverName,
          .serverID = toText(Common::serverId),
          .gameRoleName = Common::userName,
          .gameRoleID = toText(Common::userId),
          .gameRoleBalance = toText(Common::userVo->money),
          .vipLevel = toText(Common::userVo->vip_lv),
          .gameRoleLevel = toText(IncClass::getUserLv()),
          .partyName = kNone,
          .roleCreateTime = toText(Common::userVo->reg_time)};
}

/// The SDK insists on fields that this game has no use for, and gets fixed values in them.
Sdk::GameRoleInfo reportedRole() {
  Sdk::GameRoleInfo role = payingRole();
  role.gameRoleGender = "男";
  role.gameRolePower = "38";
  role.partyId = "1100";
  role.professionId = "11";
  role.profession = "法师";
  role.partyRoleId = "1";
  role.partyRoleName = "帮主";
  role.friendlist = kNone;
  return role;
}

}  // namespace

// Without a channel SDK the component switches itself off and leaves Instance unset, so the facade
// finds no channel. That matters because sdk() dereferences the pointer without a test.
void SDK_Q::onCreate() {
  if (!platform::phone().channel) return setEnabled(false);
  Instance = this;
  sdk().listener = this;
}

void SDK_Q::onDestroy() {
  // The listener is cleared only while it is still this object, so that a later SDK_Q which has
  // registered itself is not cut off.
  if (platform::phone().channel && sdk().listener == this) sdk().listener = nullptr;
}

void SDK_Q::onUpdate() {
  const bool isAndroid = platform::device().kind == platform::DeviceKind::Android;
  // The check against Instance keeps a second SDK_Q from asking to exit on the same key press.
  if (isAndroid && Instance.get() == this && stage().input().keyWentDown(platform::Key::Escape)) onExit();
}

// An unknown product returns false before the SDK is called. Otherwise the outcome arrives in
// onPaySuccess, onPayFailed or onPayCancel.
bool SDK_Q::onPay() {
  const auto product = orderedRow();
  if (!product) return false;
  sdk().pay({.goodsID = toText(Common::payGameId),
             .goodsName = product->productName,
             .cpOrderID = toText(Common::orderId),
             .extrasParams = orderAttachment(),
             .amount = parseDouble(floatText(product->price))},
            payingRole());
  return true;
}

void SDK_Q::onCreatRole() { sdk().createRole(reportedRole()); }
void SDK_Q::onEnterGame() { sdk().enterGame(reportedRole()); }

// Starts from the fixed values of reportedRole and replaces some: the real guild id takes the
// place of "1100", and the profession and guild title become kNone. The guild info in userVo must
// be present.
void SDK_Q::onUpdateRoleInfo() {
  Sdk::GameRoleInfo role = reportedRole();
  role.partyId = toText(Common::userVo->short_guild_info->guild_id);
  role.professionId = "1";
  role.profession = role.partyRoleName = kNone;
  sdk().updateRole(role);
}

void SDK_Q::onChannelType() { Common::CPSCode = Common::QuickPlatCode = sdk().channelType(); }

// A channel with an exit dialog of its own asks the player itself; otherwise the game asks first
// and calls exit on consent. The program ends in onExitSuccess, not here.
void SDK_Q::onExit() {
  if (sdk().isChannelHasExitDialog()) return sdk().exit();
  IncClass::confirmWin(Inter(text::AskExitGame), {this, [] { sdk().exit(); }});
}

// Stage time stands still until onResumeGame puts the scale back to 1.
void SDK_Q::onPauseGame() {
  stage().timeScale = 0;
  sdk().callFunction(Sdk::Function::Pause);
}

void SDK_Q::onResumeGame() { stage().timeScale = 1; }
void SDK_Q::onUserId() { showLog("userId", sdk().userId()); }

void SDK_Q::onFuctionSupport(Sdk::Function function) {
  showLog("isFunctionSupported", sdk().isFunctionSupported(function) ? "yes" : "no");
}

void SDK_Q::onGetConfigValue(const std::string& key) { showLog("getConfigValue", sdk().getConfigValue(key)); }

void SDK_Q::onInitSuccess() { showLog("onInitSuccess"); }
void SDK_Q::onInitFailed(const std::string& errMsg) { showLog("onInitFailed", "msg: " + errMsg); }

void SDK_Q::onLoginSuccess(const Sdk::UserInfo& user) {
  showLog("onLoginSuccess", describe(user));
  // The login window gets three fields in one text, such as "42|abc|7" for uid 42, token abc and
  // channel type 7. With no login window open the answer is dropped.
  if (LoginWin::Instance) LoginWin::Instance->SDKLogin(concat(user.uid, "|", user.token, "|", sdk().channelType()));
}

void SDK_Q::onLoginFailed(const std::string& errMsg) {
  showLog("onLoginFailed", "msg: " + errMsg);
  // The window is told of a failure too, with an empty result in place of the three fields.
  if (LoginWin::Instance) LoginWin::Instance->SDKLogin("");
}

void SDK_Q::onSwitchAccountSuccess(const Sdk::UserInfo& user) {
  showLog("onSwitchAccountSuccess", describe(user));
  IncClass::returnLoginWin(false);
}

void SDK_Q::onLogoutSuccess() {
  showLog("onLogoutSuccess");
  IncClass::returnLoginWin(true);
}

void SDK_Q::onSucceed(const std::string& result) {
  // Parsing without exceptions turns malformed text into a discarded value, for which contains is
  // false, so the next line ends the call.
  const auto json = nlohmann::json::parse(result, nullptr, false);
  if (!json.contains("FunctionType") || !json.contains("age")) return;
  // Answers to other SDK functions arrive here as well and are ignored.
  if (jsonText(json, "FunctionType") != toText(Sdk::Function::RealNameRegister)) return;
  const int age = parse<std::int16_t>(jsonText(json, "age"));
  // An age of 0 or -1 leaves the stored age as it was.
  if (age > 0) Common::userAge = age;
  if (json.contains("realName")) Common::isAllowEnterGame = toLowerAscii(jsonText(json, "realName")) == "true";
  // Must follow the realName line, whose result it reads. With age -1 and realName "true", entry
  // is allowed and the age becomes 18; without a realName field the earlier permission decides.
  if (age == kUnknownAge && Common::isAllowEnterGame) Common::userAge = kAdultAge;
}

void SDK_Q::onPaySuccess(const Sdk::PayResult& result) {
  showLog("onPaySuccess", describe(result));
  closeWaitWin("paySuccess");
}

// Failure and cancelling clear the payment flag directly, while success goes through closeWaitWin.
void SDK_Q::onPayFailed(const Sdk::PayResult& result) {
  showLog("onPayFailed", describe(result));
  Common::isPaying = false;
}

void SDK_Q::onPayCancel(const Sdk::PayResult& result) {
  showLog("onPayCancel", describe(result));
  Common::isPaying = false;
}

void SDK_Q::onExitSuccess() {
  showLog("onExitSuccess");
  sdk().exitGame();
}

}  // namespace pelundo
