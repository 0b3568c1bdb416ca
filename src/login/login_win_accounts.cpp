// The login window's account, registration and phone boxes, and the visitor account.

#include <random>

#include "app/code_button.h"
#include "app/dialogs.h"
#include "app/prefs_name.h"
#include "app/state/web.h"
#include "app/tips.h"
#include "login/login_win.h"
#include "login/regions.h"
#include "platform/preferences.h"
#include "texts/app/questions.h"
#include "texts/app/shell.h"
#include "texts/login/login.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

// Applies when an account is registered; a login with a typed account does not check it.
constexpr int kShortestCredential = 6;
constexpr int kVisitorCredentialLength = 18;
constexpr int kPhoneNumberLength = 11;

// Each of the three boxes has these two inputs; in the phone box they take the number and the code.
Handle<Input> idInput(const Node& box) { return box.get<Input>("inputid"); }
Handle<Input> secretInput(const Node& box) { return box.get<Input>("inputpw"); }

std::string withoutBlanks(const std::string& text) { return replaceAll(text, " ", ""); }

}  // namespace

// The bounds are inclusive, so the places run from 0 to 35 for the 36 characters. A `length` of 0
// gives an empty text; a negative one must not be passed, as it would turn into a huge size.
std::string randomCode(int length) {
  constexpr std::string_view kCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::random_device entropy;
  std::uniform_int_distribution<std::size_t> place(0, kCharacters.size() - 1);
  std::string code(length, ' ');
  for (char& character : code) character = kCharacters[place(entropy)];
  return code;
}

// Finds the three boxes and wires them; it must run before anything shows a box or reads an input.
void LoginWin::setUpAccountBoxes() {
  inputAccountBox = loginBox->get("accountBox/inputAccountBox");
  const Handle<Input> account = idInput(inputAccountBox);
  account->onChange = {this, [account] { account->setText(withoutBlanks(account->text())); }};
  // Enter in the name logs in once the password is there too, else goes on to it.
  account->onSubmit = {this, [this] {
                         const Handle<Input> password = secretInput(inputAccountBox);
                         if (password->text().empty()) return password->setFocus(true);
                         loginWithTypedAccount();
                       }};
  secretInput(inputAccountBox)->onSubmit = {this, [this] { loginWithTypedAccount(); }};
  bindPasswordEye(inputAccountBox);
  onTap(inputAccountBox->get("loginBt"), [this] { loginWithTypedAccount(); });
  onTap(inputAccountBox->get("numLoginBt"), [this] { showPhoneAcountBox(); });
  onTap(inputAccountBox->get("registeredBt"), [this] { showRegisteredBox(); });
  onTap(inputAccountBox->get("forgetBt"), [this] { recoverPassword(); });

  registeredBox = loginBox->get("accountBox/registeredBox");
  // One handler serves both inputs and goes over the two of them at each change.
  idInput(registeredBox)->onChange = secretInput(registeredBox)->onChange = {this, [this] { onInputChange(); }};
  bindPasswordEye(registeredBox);
  onTap(registeredBox->get("registeredBt"), [this] { doRegister(LoginVo::kNamedAccount); });
  // Only switches boxes, so the login inputs stay as they were; the phone box's button goes
  // through `showInputAccountBox`, which fills in the saved account again.
  onTap(registeredBox->get("accountLoginBt"), [this] { showAccountPart(inputAccountBox); });
  onTap(registeredBox->get("numLoginBt"), [this] { showPhoneAcountBox(); });

  inputNumBox = loginBox->get("accountBox/inputNumBox");
  onTap(inputNumBox->get("loginBt"), [this] { doPhoneLogin(); });
  onTap(inputNumBox->get("getConfirmNumBt"), [this] { sendGetPhoneCode(); });
  onTap(inputNumBox->get("accountLoginBt"), [this] { showInputAccountBox(); });
  onTap(inputNumBox->get("inputpw/backBt"), [this] {
    // Without this reset, `showPhoneAcountBox` would open at the code step again.
    isSendPhoneCodeYet = false;
    showPhoneStep(false);
  });
}

void LoginWin::recoverPassword() {
  openWindow<ISafeWin>([this](ISafeWin& safe) {
    safe.initData(ISafeWin::Mode::RecoverPassword);
    // The recovery's box is shorter than the login box, whose buttons would peek out below it: the login box steps
    // aside until the recovery has closed.
    loginBox->setActive(false);
    launch(showLoginBoxOnceRecovered());
  });
}

// Waits only for the window to close, so the login box comes back whether or not the password was
// changed.
Task LoginWin::showLoginBoxOnceRecovered() {
  co_await waitUntil([] { return !Windows::isOpen(WinName::SafeWin); });
  loginBox->setActive(true);
}

// The eye is on while the password can be read. A tap then masks the input and turns the eye off;
// the next tap does the reverse. The handler keeps handles of its own instead of the `box`
// reference.
void LoginWin::bindPasswordEye(Node& box) {
  onTap(box.get("showPasswordBt"), [eye = box.get<Sprite>("showPasswordBt"), input = secretInput(box)] {
    input->password = eye->state() == LookState::On;
    eye->setOn(!input->password);
  });
}

// Shows one of the three boxes and hides the others. `part` must be one of them, since any other
// node would leave all three hidden.
void LoginWin::showAccountPart(Node& part) {
  for (const Handle<Node>& each : {inputAccountBox, registeredBox, inputNumBox}) each->setActive(each.get() == &part);
}

// Fills in as much as is known: name and password together, else the name with the cursor in the
// password, else nothing with the cursor in the name.
void LoginWin::showInputAccountBox() {
  showAccountPart(inputAccountBox);
  const auto saved = SavedAccounts::find(PrefsName::MyRegAccount);
  if (saved && !saved->account.empty() && !saved->password.empty()) {
    idInput(inputAccountBox)->setText(saved->account);
    return secretInput(inputAccountBox)->setText(saved->password);
  }
  // Without a keyring the password lasts for one run, but the name is still known.
  const std::string name = SavedAccounts::nameOf(PrefsName::MyRegAccount);
  if (name.empty()) return idInput(inputAccountBox)->setFocus(true);
  idInput(inputAccountBox)->setText(name);
  secretInput(inputAccountBox)->setFocus(true);
}

// Empties the two inputs and starts no login; the player types the new password.
void LoginWin::setPasswordAndLogin() {
  idInput(inputAccountBox)->setText("");
  secretInput(inputAccountBox)->setText("");
}

void LoginWin::loginWithTypedAccount() {
  if (idInput(inputAccountBox)->text().empty()) return IncClass::tipWin(text::EnterAccount);
  // An earlier platform login may have left this true.
  isSdkLogin = false;
  onLogin({idInput(inputAccountBox)->text(), secretInput(inputAccountBox)->text()});
}

// The desktop build offers registration in tests only; elsewhere the box opens.
void LoginWin::showRegisteredBox() {
  if (Common::PlatCode == PlatCode::PC && !Common::IsTest) return IncClass::tipTextWin(text::NotInThisVersion);
  showAccountPart(registeredBox);
}

// The password is not filtered: the one that is registered must be the one that was typed.
void LoginWin::onInputChange() {
  const Handle<Input> account = idInput(registeredBox);
  const Handle<Input> password = secretInput(registeredBox);
  account->setText(replaceAll(withoutBlanks(ReplaceKey::doReplace(account->text())), "@", ""));
  password->setText(withoutBlanks(password->text()));
}

// Registers what the registration inputs hold, for the button as well as for a new visitor;
// `isUser` tells the two apart.
void LoginWin::doRegister(int isUser) {
  isSdkLogin = false;
  const std::string account = idInput(registeredBox)->text();
  const std::string password = secretInput(registeredBox)->text();
  // The shorter of the two decides: a name of 8 with a password of 5 is refused. Lengths are in
  // UTF-16 units, so a character outside the basic plane counts as two.
  if (std::min(utf16Length(account), utf16Length(password)) < kShortestCredential) {
    return IncClass::tipTextWin(text::CredentialsTooShort);
  }
  launch(fetchAccountAndLogin(
      Common::RegisterAccountUrl.request(Common::PlatCode, account, password, isUser, Common::Ver), true));
}

// True means that an entry was there, not that a login began. One that cannot be read is
// forgotten, so the next press finds none and the caller goes on to its usual way.
bool LoginWin::loginWithEntry(const std::string& key) {
  if (!SavedAccounts::has(key)) return false;
  if (const auto saved = SavedAccounts::find(key)) {
    onLogin(*saved);
  } else {
    SavedAccounts::forget(key);
  }
  return true;
}

// A saved visitor is used again; the question, and with it a new account, comes only when there is
// none.
void LoginWin::randomAccAndPwd() {
  isSdkLogin = false;
  if (loginWithEntry(SavedAccounts::visitorKey())) return;
  IncClass::confirmWin(Inter(text::PlayAsVisitor), {this, [this] { confirmVistorReg(); }});
}

// The generated name and password go through the inputs of the registration box because
// `doRegister` reads them there; the box itself need not be showing. At 18 characters both pass
// its length check.
void LoginWin::confirmVistorReg() {
  idInput(registeredBox)->setText(randomCode(kVisitorCredentialLength));
  secretInput(registeredBox)->setText(randomCode(kVisitorCredentialLength));
  doRegister(LoginVo::kVisitor);
}

void LoginWin::showPhoneAcountBox() {
  showAccountPart(inputNumBox);
  const std::string previous = platform::preferences().getString(PrefsName::PrePhoneNum);
  if (!previous.empty()) idInput(inputNumBox)->setText(previous);
  // Once a code has been asked for, the box opens again at the code step, so the player can still
  // enter it.
  showPhoneStep(isSendPhoneCodeYet);
}

// The number and the code take turns. Which input is active is also how `doPhoneLogin` knows the
// step.
void LoginWin::showPhoneStep(bool isCodeStep) {
  idInput(inputNumBox)->setActive(!isCodeStep);
  secretInput(inputNumBox)->setActive(isCodeStep);
  inputNumBox->get("getConfirmNumBt")->setActive(isCodeStep);
  inputNumBox->get<Label>("loginBt/btLab")->setText(Inter(isCodeStep ? text::LogInWithCode : text::NextStep));
}

// One button serves both steps. The first press, with the number showing, asks for a code; the
// second sends the code in. A number with a saved entry skips both and logs in at once.
void LoginWin::doPhoneLogin() {
  isSdkLogin = false;
  // Stored before anything else, as `sendGetPhoneCode` looks for a saved entry under `phoneStr`.
  phoneStr = idInput(inputNumBox)->text();
  if (utf16Length(phoneStr) != kPhoneNumberLength) return IncClass::tipTextWin(text::WrongPhoneNumber);
  if (loginWithEntry(SavedAccounts::phoneKey(phoneStr))) return;
  if (!secretInput(inputNumBox)->active()) return sendGetPhoneCode();

  const std::string code = secretInput(inputNumBox)->text();
  // Codes have 4 or 6 characters; one of 5 is turned down here without a request.
  if (utf16Length(code) != 4 && utf16Length(code) != 6) return IncClass::tipTextWin(text::WrongEntry);
  launch(fetchAccountAndLogin(Common::GetPhoneAccount.request(phoneStr, code, Common::PlatCode), false));
}

void LoginWin::sendGetPhoneCode() {
  if (loginWithEntry(SavedAccounts::phoneKey(phoneStr))) return;
  // The step changes before the countdown starts, since the button that carries it is active in
  // the code step only.
  showPhoneStep(true);
  // When the countdown does not start, no request goes out, but the code step stays open for a
  // code that has already come.
  if (!inputNumBox->get("getConfirmNumBt")->ensure<CodeButton>()->startCountdown()) return;

  const std::string phone = idInput(inputNumBox)->text();
  if (utf16Length(phone) != kPhoneNumberLength) return IncClass::tipTextWin(text::WrongPhoneNumber);
  isSendPhoneCodeYet = true;
  web::get(Common::GetPhoneCode.request(phone), {});
}

}  // namespace pelundo
