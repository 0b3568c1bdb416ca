// The account box of the settings window, which turns a visitor's account into a lasting one.

#include "app/code_button.h"
#include "app/constants/platform.h"
#include "app/contracts/login.h"
#include "app/dialogs.h"
#include "app/main.h"
#include "app/prefs_name.h"
#include "app/saved_accounts.h"
#include "app/state/build.h"
#include "app/state/login.h"
#include "app/state/web.h"
#include "app/tips.h"
#include "app/window.h"
#include "config/language.h"
#include "config/word_filter.h"
#include "engine/web.h"
#include "hud/settings/operation_win.h"
#include "platform/preferences.h"
#include "protocol/146_account.h"
#include "texts/app/questions.h"
#include "texts/hud/settings.h"
#include "texts/login/login.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

// Credential lengths are counted in UTF-16 units, and the shorter of account and password has to
// reach this.
constexpr int kShortestCredential = 6;
constexpr int kPhoneNumberLength = 11;
constexpr int kPhoneCodeLength = 6;
// The `type` with which `bindAccountCallBack` also stores the Game Center id once the link
// succeeds.
constexpr int kGameCenterAccount = 1;
// Shown in dialogs in place of the password. Its length is fixed, so it says nothing about how
// long the real one is.
constexpr char kPasswordMask[] = "******";

// Gate for both registration requests: without a stored visitor record there is nothing to
// convert, and they return without sending.
bool isVisitorSaved() { return SavedAccounts::has(SavedAccounts::visitorKey()); }

// The platform's answer to either comes back through `bindAccountCallBack`.
void logInToStore() {
  // The platform account service is optional; where a build has none, confirming the dialog does
  // nothing.
  if (auto* sdk = service<IPlatformAccount>()) sdk->login();
}

void logInToGameCenter() {
  if (auto* sdk = service<IPlatformAccount>()) sdk->loginGameCenter();
}

// Stores the credentials twice, as the previous login and as the registered account. The values
// come from the server's reply, not from the input fields.
void rememberAccount(const SavedAccount& credentials) {
  SavedAccounts::savePrevious(credentials);
  SavedAccounts::save(PrefsName::MyRegAccount, credentials);
  IncClass::tipWin(Inter(text::AccountRegistered, credentials.account, kPasswordMask));
}

void rememberPhone(const std::string& phone) {
  platform::preferences().setString(PrefsName::PrePhoneNum, phone);
  // The visitor's credentials stay valid after a phone is linked, so they are copied under the
  // phone's key. This has to happen before `ceaseToBeVisitor` forgets the visitor's record, or
  // there would be nothing left to copy.
  if (const auto visitor = SavedAccounts::find(SavedAccounts::visitorKey())) {
    SavedAccounts::save(SavedAccounts::phoneKey(phone), *visitor);
  }
  IncClass::tipWin(Inter(text::PhoneLinked, phone));
}

// Last step of every successful binding. The visitor's record is dropped here, so whatever is
// still needed from it must have been saved under another key beforehand.
void ceaseToBeVisitor() {
  Common::isAcccount = true;
  SavedAccounts::forget(SavedAccounts::visitorKey());
}

}  // namespace

void offerToKeepVisitor() {
  // The exchange clears the flag even when the player already has an account, so one raised flag
  // leads to one offer at most.
  if (!std::exchange(Common::isVisitorUnkept, false) || Common::isAcccount) return;
  IncClass::confirmWin(Inter(text::VisitorNotKept),
                       [] { openWindow<IOperationWin>([](IOperationWin& settings) { settings.showAccountBox(); }); });
}

void OperationWin::bindAccountBox() {
  accountBox = get("accountBox");
  accountList = accountBox->get("bindingBox/accountListBox/accountListGridBox/accountList");
  registeredBox = accountBox->get("registeredBox");
  phoneBox = accountBox->get("phoneBox");

  // Closing only hides the box; the fields keep what was typed.
  onTap(accountBox->get("bindingBox/closeBt"), [this] { accountBox->setActive(false); });
  onTap(accountList->get("accountMy"), [this] { registeredBox->setActive(true); });
  onTap(accountList->get("accountPhone"), [this] { phoneBox->setActive(true); });
  onTap(accountList->get("account3"), [] { IncClass::confirmWin(Inter(text::AskLinkGameCenter), logInToGameCenter); });
  onTap(accountList->get("account6"), [] { IncClass::confirmWin(Inter(text::AskLinkGooglePlay), logInToStore); });
  onTap(accountList->get("account7"), [] { IncClass::confirmWin(Inter(text::AskLinkAmazon), logInToStore); });

  for (const auto name : {"inputid", "inputpw"}) {
    // Both fields share one handler, which cleans the two of them whichever one changed.
    registeredBox->get<Input>(name)->onChange = {this, [this] { filterCredentials(); }};
  }
  onTap(registeredBox->get("registeredBt"), [this] { askToRegister(); });

  // The countdown component must be attached here, because `sendGetPhoneCode` looks it up on this
  // node.
  phoneBox->get("getConfirmNumBt")->attach<CodeButton>();
  onTap(phoneBox->get("getConfirmNumBt"), [this] { sendGetPhoneCode(); });
  onTap(phoneBox->get("registeredBt"), [this] { sendBindPhone(); });
}

void OperationWin::showAccountBox() {
  // Both forms are hidden first, so the box opens on the list of ways even if a form was showing
  // when it was last closed.
  registeredBox->setActive(false);
  phoneBox->setActive(false);
  accountBox->get("bindingBox")->setActive(true);
  accountBox->setActive(true);
}

void OperationWin::showAccountWays() {
  // Phone and own-account binding need both the Chinese language and a Chinese app key; the three
  // store entries depend on the platform code alone.
  const bool isChinese = Common::languageKey == LanguageKey::cn && AppKey::Pelundo_CN.contains(Common::AppKeyId);
  accountList->get("accountPhone")->setActive(isChinese);
  accountList->get("accountMy")->setActive(isChinese);
  accountList->get("account3")->setActive(PlatCode::AppStoreList.contains(Common::PlatCode));
  accountList->get("account6")->setActive(PlatCode::GooglePlayList.contains(Common::PlatCode));
  accountList->get("account7")->setActive(PlatCode::AmazonList.contains(Common::PlatCode));
}

// The word filter leaves the password alone: the one that is registered must be the one that was typed.
void OperationWin::filterCredentials() {
  const Handle<Input> account = registeredBox->get<Input>("inputid");
  const Handle<Input> password = registeredBox->get<Input>("inputpw");
  // The account loses filtered words first, then spaces and "@": "my name@x" becomes "mynamex" if
  // the filter leaves it as it is.
  account->setText(replaceAll(replaceAll(ReplaceKey::doReplace(account->text()), " ", ""), "@", ""));
  password->setText(replaceAll(password->text(), " ", ""));
}

void OperationWin::askToRegister() {
  // Captured by value, so what is sent is the pair the player confirmed, whatever happens to the
  // fields while the dialog is open.
  const SavedAccount typed{registeredBox->get<Input>("inputid")->text(), registeredBox->get<Input>("inputpw")->text()};
  IncClass::confirmWin(Inter(text::AskRegister, typed.account, kPasswordMask),
                       {this, [this, typed] { sendRegister(typed); }});
}

void OperationWin::sendRegister(const SavedAccount& credentials) {
  if (!isVisitorSaved()) return;
  // "captain" with "12345" gives min(7, 5) = 5, which is below 6, so nothing is sent.
  if (std::min(utf16Length(credentials.account), utf16Length(credentials.password)) < kShortestCredential) {
    return IncClass::tipTextWin(text::CredentialsTooShort);
  }
  Net::send(
      send_update_account{.new_acc_id = credentials.account, .new_pwd = credentials.password, .plat = Common::CPSCode});
  // Stays disabled while the answer is awaited, so a second tap cannot send the request again. A
  // refusal enables it in `updateAccountBack`.
  registeredBox->get<Button>("registeredBt")->setEnabled(false);
}

void OperationWin::sendGetPhoneCode() {
  // No code is requested unless the countdown could be started.
  if (!phoneBox->get<CodeButton>("getConfirmNumBt")->startCountdown()) return;
  const std::string phone = phoneBox->get<Input>("inputid")->text();
  if (utf16Length(phone) != kPhoneNumberLength) return IncClass::tipTextWin(text::WrongPhoneNumber);
  web::get(Common::GetPhoneCode.request(phone), {});
}

void OperationWin::sendBindPhone() {
  if (!isVisitorSaved()) return;
  const std::string phone = phoneBox->get<Input>("inputid")->text();
  const std::string typedCode = phoneBox->get<Input>("inputConfirmNum")->text();
  if (utf16Length(phone) != kPhoneNumberLength) return IncClass::tipTextWin(text::WrongPhoneNumber);
  if (utf16Length(typedCode) != kPhoneCodeLength) return IncClass::tipTextWin(text::WrongEntry);
  // The code travels as a number, so "12ab56" passes the length check but ends here without a
  // request.
  const auto code = tryParse<int>(typedCode);
  if (!code) return;
  // The account and password fields are left at their defaults; the phone number and code mark
  // this as a phone binding.
  Net::send(send_update_account{.plat = Common::CPSCode, .tel = phone, .code = *code});
  phoneBox->get<Button>("registeredBt")->setEnabled(false);
}

// A refusal keeps the visitor's record: it is the only key to the account.
void OperationWin::updateAccountBack(const recv_update_account& reply) {
  if (!IncClass::getBackResult(reply.result)) {
    // Both forms are released, since a refusal is handled the same way whichever of them sent the
    // request.
    for (const Handle<Node>& box : {registeredBox, phoneBox}) box->get<Button>("registeredBt")->setEnabled(true);
    return;
  }
  // One message answers both requests; an empty phone number means that an account was registered.
  if (reply.tel.empty()) {
    rememberAccount({reply.new_acc_id, reply.new_pwd});
  } else {
    rememberPhone(reply.tel);
  }
  ceaseToBeVisitor();
  hideAccountOffer();
}

void OperationWin::hideAccountOffer() {
  accountBox->setActive(false);
  entry(kAccountEntry)->setActive(false);
}

// The answer is taken also when the window has closed meanwhile, or the wait cover would stay for good.
void OperationWin::bindAccountCallBack(const std::string& account, const std::string&, int type) {
  IncClass::showWaitWin();
  // The current login comes from `Common` and only the platform account from the callback, whose
  // password is ignored.
  const auto request = Common::BindAccountUrl.request(Common::CPSCode, Common::accountStr, Common::password, account);
  // Captures `type` and not `this`, because the window may be gone when the answer arrives.
  const auto takeAnswer = [type](const web::Response& response) {
    IncClass::hideWaitWin();
    // A failed request and a body that is not a number both end as no result: the cover is lifted
    // and the visitor's record stays.
    const auto result = response.ok() ? tryParse<int>(response.body) : std::nullopt;
    if (!result || !IncClass::getBackResult(*result)) return;
    if (type == kGameCenterAccount) SavedAccounts::saveGameCenterId(Common::gamecenterUserId);
    ceaseToBeVisitor();
    // The window is looked up again at this point and is left alone if it has closed.
    if (Instance) Instance->hideAccountOffer();
    IncClass::tipTextWin(text::AccountLinked);
  };
  web::get(request, {Main::Instance.get(), takeAnswer});
}

}  // namespace pelundo
