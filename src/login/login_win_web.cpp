// The login window's web calls.

#include <nlohmann/json.hpp>

#include "app/contracts/login.h"
#include "app/dialogs.h"
#include "app/json_text.h"
#include "app/prefs_name.h"
#include "app/state/login.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "app/state/web.h"
#include "app/tips.h"
#include "config/language.h"
#include "engine/stage.h"
#include "login/bridges/sdk_q.h"
#include "login/login_win.h"
#include "login/regions.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "support/log.h"
#include "texts/app/shell.h"
#include "texts/login/login.h"

namespace pelundo {
namespace {

using platform::DeviceKind;

constexpr float kLoginTimeoutSeconds = 10;
constexpr int kPhoneNumberLength = 11;
/// A shorter mail address or phone number is the web server's way of saying that there is none.
constexpr int kShortestContact = 4;

/// Tells the web server where an account comes from.
std::string_view storePrefix(bool isSdkLogin) {
  // The order decides: with IsTest set there is no prefix at all, and an account that did not come
  // through the SDK gets CQ# whatever the store. An SDK login from a platform in none of the lists
  // goes without a prefix.
  if (Common::IsTest) return "";
  if (!isSdkLogin) return "CQ#";
  if (PlatCode::GooglePlayList.contains(Common::PlatCode)) return "GP#";
  if (PlatCode::AmazonList.contains(Common::PlatCode)) return "AZ#";
  if (PlatCode::AppStoreList.contains(Common::PlatCode)) return "IOS#";
  return PlatCode::SamsungList.contains(Common::PlatCode) ? "SM#" : "";
}

// Parses without throwing. A bad body gives a discarded value, for which contains() is false, so
// callers can test for fields straight away.
nlohmann::json jsonOf(const web::Response& response) { return nlohmann::json::parse(response.body, nullptr, false); }

// Fields missing from the reply leave the current values alone. Contact info without a comma is
// ignored as a whole.
void keepContactInfo(const nlohmann::json& reply) {
  if (reply.contains("contact_info")) {
    const List<std::string> parts = split(jsonText(reply, "contact_info"), ',');
    if (parts.size() >= 2) {
      Common::QQGroup = parts[0];
      if (platform::device().kind == DeviceKind::Android) Common::QQGroupKey = parts[1];
      if (platform::device().kind == DeviceKind::Ios) Common::QQGroupKey = parts[2];
    }
  }
  if (reply.contains("pay_type")) Common::payType = parseInt(jsonText(reply, "pay_type"));
  if (reply.contains("connect_info")) Common::Connect_Info = jsonText(reply, "connect_info");
}

void keepIdentity(const LoginVo& reply) {
  Common::openId = reply.open_id;
  Common::myOnlyOpenId = reply.my_only_open_id;
  Common::userCodePi = reply.user_code_pi;
  Common::CPSCode = reply.plat;
  // One reply field feeds two flags: anything but a visitor counts as an account, and only a named
  // account sets isMyAccount as well. saveAccount reads the first flag, so this has to run before
  // it.
  Common::isAcccount = reply.is_user != LoginVo::kVisitor;
  Common::isMyAccount = reply.is_user == LoginVo::kNamedAccount;
  Common::BindMail = reply.mail_str;
  Common::isBindMail = utf16Length(reply.mail_str) >= kShortestContact;
  Common::BindPhone = reply.tel;
  // A number of "0" has length 1 and counts as not bound, while the text itself is kept as it
  // came.
  Common::isBindPhone = utf16Length(reply.tel) >= kShortestContact;
  Common::ShareUrl = {reply.share_url};
  Common::shareInfo = reply.share_url_info;
}

// Puts the server and role lists where the server box reads them. The first role's player becomes
// the user until chooseRole picks another; without roles the old userId stays.
void keepServers(const LoginVo& reply) {
  Common::JumpIp = reply.jump_ip;
  Common::JumpPort = reply.jump_port;
  Common::allServerVos = reply.service_list;
  Common::allRoleVos = reply.user_list;
  if (!reply.user_list.empty()) Common::userId = reply.user_list.front()->player_id;
  Common::preServerId = reply.service_id;
  const auto last = reply.service_list.find([&](const auto& server) { return server->service_id == reply.service_id; });
  // Makes the last server current before any slot is chosen. An id below 1, or one not in the
  // list, leaves the address as it was.
  if (last && reply.service_id >= 1) useServer(*last);
}

}  // namespace

// Asks the web server for the account and its servers. A failed request keeps isAutoLogin, so a
// retry that succeeds can still enter by itself; an unusable reply clears it.
Task LoginWin::loginGetServerList() {
  web::Request request = Common::LoginUrl.request(concat(storePrefix(isSdkLogin), login.account), login.password,
                                                  Common::PlatCode, Common::Ver, Common::AppKeyId, Common::ChanelId,
                                                  Common::pushClientId, Common::languageKey);
  request.timeoutSeconds = kLoginTimeoutSeconds;
  const web::Response response = co_await web::fetch(request);
  IncClass::hideWaitWin();
  if (!response.ok()) {
    logWarning("The web login failed: {}", response.error);
    askToRetryLogin();
    co_return;
  }
  try {
    // Whatever takeLoginReply throws while it fills the window is caught below too, and is logged
    // as an unusable reply.
    takeLoginReply(LoginVo::parse(response.body));
  } catch (const std::exception& failure) {
    logWarning("The web login's reply is unusable: {}", failure.what());
    Common::isAutoLogin = false;
    askToRetryLogin();
    IncClass::tipTextWin("Server list error");
  }
}

void LoginWin::askToRetryLogin() {
  // Before the answer, since the Escape key closes the question without one.
  backLogin();
  // Moves to the next domain before repeating the login, so the retry does not ask the address
  // that has just failed. Declining moves on as well, which readies the next manual attempt.
  const auto reLoadLogin = [this] {
    reLoadHttp();
    onLogin(login);
  };
  IncClass::confirmWin(Inter(text::WebLoginFailed), {this, reLoadLogin}, {this, [this] { reLoadHttp(); }});
}

// Each code but the accepted one returns to the login first and then explains itself. Codes
// without a branch of their own are treated as a wrong account or password.
void LoginWin::takeLoginReply(const LoginVo& reply) {
  if (reply.code == LoginVo::kAccepted) return acceptAccount(reply);
  backLogin();
  const Callback<> back{this, [this] { backLogin(); }};
  if (reply.code == LoginVo::kClientTooOld) {
    const bool isAndroid = platform::device().kind == DeviceKind::Android;
    IncClass::confirmWin(
        isAndroid ? Inter(text::UpdateNeededWithContact, Common::Connect_Info) : Inter(text::UpdateNeeded),
        {this, [this] { gotoDownload(); }}, back);
  } else if (reply.code == LoginVo::kRefusedWithInfo) {
    IncClass::confirmWin(reply.info, back, back);
  } else {
    // Drops the entry saved for the typed phone number as well as the previous account, since the
    // server has just refused them.
    SavedAccounts::forget(SavedAccounts::phoneKey(phoneStr));
    SavedAccounts::forgetPrevious();
    IncClass::tipTextWin(text::WrongAccountOrPassword);
  }
}

// The order matters: showChooseServerBox may choose a server and enter the game at once, so
// identity, age rules, the update switch and the servers must be in place before it.
// serverListTime must be set by then too, because a closed server's countdown starts from it.
void LoginWin::acceptAccount(const LoginVo& reply) {
  if (!reply.notice_list.empty()) {
    Common::noticeVos = reply.notice_list;
    setActive("AnchorTopLeft/noteBt", true);
    // An armed login opens no notices, though the button for them is shown all the same.
    if (!Common::isAutoLogin) openWindow(WinName::NoticeWin);
  }
  if (isDesktopBuild() && !reply.code_name.empty()) showDesktopRegion(reply.code_name);
  keepIdentity(reply);
  applyAgeRules(reply);
  saveAccount(reply);
  isOpenUpdateDownload = reply.is_update == 1;
  keepServers(reply);
  serverListTime = stage().time();
  markRegionsWithRoles();
  showChooseServerBox();
  startAutoLoginTimer();
}

// Shows one region on a desktop. The letter R is turned into E, so Russian players get the world
// region, with the Russian buttons added when their country is ru. An unknown letter leaves all
// regions hidden and the word list empty.
void LoginWin::showDesktopRegion(const std::string& letter) {
  hideRegions();
  const std::string_view wanted = letter == kRussia.letter ? kWorld.letter : std::string_view(letter);
  const Region* region = std::ranges::find(kRegions, wanted, &Region::letter);
  if (region == std::end(kRegions)) return ReplaceKey::setList({}, WordRegion::International);
  ReplaceKey::chooseList(region->words);
  showRegion(*region);
  showRegionButtons(kRussia, wanted == kWorld.letter && Common::userCountry == kRussia.language);
}

void LoginWin::applyAgeRules(const LoginVo& reply) {
  Common::userAge = reply.user_age;
  Common::isNeedCheckId = reply.is_limit_acc == 0;
  Common::checkIdOnlineTime = reply.online_time;
  // With a check required and an age of 0, the window opens and cannot be closed by the player.
  // doEnterGame holds channel builds back separately, through isAllowEnterGame.
  if (Common::isNeedCheckId && Common::userAge == 0) {
    openWindow<ICheckIdWin>([](ICheckIdWin& check) { check.isAllowClose = false; });
  }
  if (usesChannelSdk() && SDK_Q::Instance) SDK_Q::Instance->callCheckId();
}

// Files the login under one key: the phone's if the reply has an 11-character number, otherwise
// that of the registered account or of the visitor. It relies on isAcccount, set by keepIdentity.
void LoginWin::saveAccount(const LoginVo& reply) {
  Common::accountStr = login.account;
  Common::password = login.password;
  // A platform's account is a secret when it is its own password, as Game Center's is: its own entry remembers it.
  if (isSdkLogin && login.account == login.password) return SavedAccounts::forgetPrevious();
  SavedAccounts::savePrevious(login);
  if (utf16Length(reply.tel) == kPhoneNumberLength) {
    isSendPhoneCodeYet = false;
    platform::preferences().setString(PrefsName::PrePhoneNum, reply.tel);
    SavedAccounts::save(SavedAccounts::phoneKey(reply.tel), login);
  } else {
    SavedAccounts::save(Common::isAcccount ? PrefsName::MyRegAccount : SavedAccounts::visitorKey(), login);
    // A visitor's password is its only key, and without a keyring it goes with this run.
    Common::isVisitorUnkept = !Common::isAcccount && !platform::keepsSecrets();
  }
}

void LoginWin::markRegionsWithRoles() {
  for (const Region& region : kRegions) {
    // Roles know only their server's id, so a region is marked by going from its servers to the
    // roles: one role on one server of that language is enough.
    const bool hasRole = Common::allServerVos.any([&](const auto& server) {
      return server->language == region.language &&
             Common::allRoleVos.any([&](const auto& role) { return role->server_id == server->service_id; });
    });
    serverListBox->get(concat("server0_", region.letter, "/roleImg"))->setActive(hasRole);
  }
}

// Tells three replies apart: a bare number is the id of a text to show, an object with my_acc and
// pwd logs in with them, and anything else is a failure, shown only if tellsFailure is set.
Task LoginWin::fetchAccountAndLogin(web::Request request, bool tellsFailure) {
  const web::Response response = co_await web::fetch(request);
  const nlohmann::json reply = jsonOf(response);
  const auto refusal = tryParse<int>(response.body);
  if (response.ok() && refusal) {
    IncClass::tipTextWin(*refusal);
  } else if (response.ok() && reply.contains("my_acc") && reply.contains("pwd")) {
    onLogin({jsonText(reply, "my_acc"), jsonText(reply, "pwd")});
  } else if (tellsFailure) {
    IncClass::tipWin(text::ConnectionLost);
  }
}

// Starts both requests without waiting for either, so their replies may arrive in any order.
void LoginWin::loadData() {
  launch(getHelpUrl());
  launch(getUpdateDownloadUrl());
}

Task LoginWin::getHelpUrl() {
  const web::Response response = co_await web::fetch(Common::GetHelpUrl.request(Common::AppKeyId));
  showUpdatedVersion();
  try {
    // The body parses without throwing, but reading its fields may throw; the catch keeps that
    // from ending the task with an error.
    if (response.ok()) keepContactInfo(jsonOf(response));
  } catch (const std::exception& failure) {
    logWarning("The contact information is unusable: {}", failure.what());
  }
}

Task LoginWin::getUpdateDownloadUrl() {
  // An advertising channel, when set, takes the place of the ordinary one in this request only.
  const std::string channel = Common::ChanelIdAD.empty() ? Common::ChanelId : Common::ChanelIdAD;
  const web::Response response =
      co_await web::fetch(Common::GetAppstoreIdUrl.request(Common::AppKeyId, Common::PlatCode, channel));
  const nlohmann::json reply = jsonOf(response);
  if (response.ok() && reply.contains("info")) Common::UpdateDownloadUrl = jsonText(reply, "info");
}

void LoginWin::reLoadHttp() {
  const List<std::string> bases = split(Common::DomainNameArr, '|');
  // The index is raised before use and wraps around: with three domains and an index of 0,
  // successive calls take entries 1, 2 and 0.
  Common::URLHead = bases[++domainIndex % bases.size()];
  // Has to follow the new URLHead and precede loadData, which sends its requests through the
  // addresses in Common.
  Common::setHttp();
  loadData();
}

}  // namespace pelundo
