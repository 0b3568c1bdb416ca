/*
 * Does three jobs against a mailed code: binding an address, removing it, and setting a new
 * password. Binding and removal go through sendBinding to the game server, and takeBinding
 * finishes them with the help of the request kept in bindSendUpdateAccount. Recovery talks to the
 * web server in two steps, checkCode and then changePassword. initData shows the controls for the
 * chosen job, and the two mail boxes share a single countdown for the next code.
 */
#include "login/account/safe_win.h"

#include "app/constants/platform.h"
#include "app/contracts/hud.h"
#include "app/state/build.h"
#include "app/state/login.h"
#include "app/state/web.h"
#include "app/tips.h"
#include "app/web_result.h"
#include "app/window.h"
#include "login/account/mail_code.h"
#include "login/login_win.h"
#include "texts/app/questions.h"
#include "texts/login/account.h"
#include "texts/login/login.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

// These names serve as path prefixes, so each box needs children called getConfirmNumBt, inputMail
// and inputConfirmNum.
constexpr std::string_view kMailBoxes[] = {"mailBox", "removeMailBox"};
constexpr std::string_view kCodeTimer = "getCodeTimer";
constexpr int kShortestPassword = 6;

}  // namespace

void SafeWin::initData(Mode mode) {
  const int code = Common::PlatCode;
  // mailBox serves both binding and recovery; just the button below it differs, confirmBt for the
  // one and nextBt for the other.
  setActive("mailBox", mode != Mode::UnbindMail);
  setActive("removeMailBox", mode == Mode::UnbindMail);
  setActive("mailBox/confirmBt", mode == Mode::BindMail);
  setActive("mailBox/nextBt", mode == Mode::RecoverPassword);
  setActive("mailBox/confirmBt/tipsLab1", code == PlatCode::OurAndriod);
  setActive("mailBox/confirmBt/tipsLab2",
            PlatCode::AppStoreList.contains(code) || PlatCode::GooglePlayList.contains(code));
}

void SafeWin::started() {
  for (const char* path : {"mailBox/closeBt", "setPasswordBox/closeBt"}) onClick(path, [this] { clickCloseWin(); });
  for (const char* path : {"removeMailBox/closeBt", "removeMailBox/clickBox"}) onClick(path, [this] { closeWin(); });
  for (const std::string_view box : kMailBoxes)
    onTap(concat(box, "/getConfirmNumBt"), [this, box] { askForCode(box); });
  onTap("mailBox/confirmBt",
        [this] { sendBinding("mailBox", replaceAll(typed("mailBox/inputMail"), " ", ""), false); });
  // The address to remove comes from Common and not from the input, so editing the field cannot
  // change which address is unbound.
  onTap("removeMailBox/confirmBt", [this] { sendBinding("removeMailBox", Common::BindMail, true); });
  onTap("mailBox/nextBt", [this] { checkCode(); });
  onTap("setPasswordBox/confirmBt", [this] { changePassword(); });
  for (const Handle<Input>& input : get("setPasswordBox")->componentsBelow<Input>()) {
    // Spaces are dropped as they are typed, so changePassword can compare and send the texts as
    // they stand. Should setText raise onChange again, the second pass finds no space left.
    input->onChange = {this, [input] { input->setText(replaceAll(input->text(), " ", "")); }};
  }
  // askForCode reads the address from the input of its box, so this one has to be filled before a
  // code for removal can be requested.
  get<Input>("removeMailBox/inputMail")->setText(Common::BindMail);
  showCodeButtons(Inter(text::SendCode), true);
}

void SafeWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_update_account& reply) { takeBinding(reply.result); });
}

std::string SafeWin::typed(std::string_view inputPath) const { return get<Input>(inputPath)->text(); }

void SafeWin::askForCode(std::string_view box) {
  getCodeTimeNum = kMailCodeWaitSeconds;
  // Any earlier countdown is stopped first, so that two timers never count the same number down.
  cancelTimer(kCodeTimer);
  every(kCodeTimer, 0, 1, [this] { getCodeTimer(); });
  requestMailCode(*this, typed(concat(box, "/inputMail")));
}

void SafeWin::getCodeTimer() {
  // The number drops before it is shown, so a wait of 60 reads 59 first and 0 last; the call after
  // that stops the timer and enables the buttons again.
  if (getCodeTimeNum >= 1) return showCodeButtons(Inter(text::ResendCodeIn, --getCodeTimeNum), false);
  cancelTimer(kCodeTimer);
  showCodeButtons(Inter(text::SendCode), true);
}

void SafeWin::showCodeButtons(const std::string& label, bool isEnabled) {
  // The hidden box is updated along with the visible one, because both stand under the same wait.
  for (const std::string_view box : kMailBoxes) {
    get<Button>(concat(box, "/getConfirmNumBt"))->setEnabled(isEnabled);
    setText(concat(box, "/getConfirmNumBt/lab"), label);
  }
}

void SafeWin::sendBinding(std::string_view box, const std::string& mail, bool isRemoval) {
  const auto code = tryParse<int>(typed(concat(box, "/inputConfirmNum")));
  if (!code) return IncClass::tipTextWin(text::WrongEntry);
  // The request is kept because takeBinding goes by the result alone and must look here for what
  // was asked. An entry that is no number returns above and leaves the former request in place.
  send_update_account& request = bindSendUpdateAccount.emplace();
  request.mail = mail;
  request.code = *code;
  request.plat = Common::CPSCode;
  request.unbind = isRemoval ? 1 : 0;
  Net::send(request);
}

void SafeWin::takeBinding(int result) {
  if (!IncClass::getBackResult(result)) return;
  // Common changes only after the server has accepted: unbind 0 stores the new address, 1 clears
  // it. A refused result leaves the window open for another try.
  if (bindSendUpdateAccount) {
    Common::isBindMail = bindSendUpdateAccount->unbind == 0;
    Common::BindMail = Common::isBindMail ? std::string(bindSendUpdateAccount->mail) : "";
    if (Common::isBindMail) IncClass::tipTextWin(text::MailBound);
  }
  if (auto* settings = opened<IOperationWin>()) settings->refOperation();
  closeWin();
}

void SafeWin::checkCode() {
  requestResult(*this, Common::CheckCodeUrl.request(typed("mailBox/inputMail"), typed("mailBox/inputConfirmNum"), ""),
                {this, [this] {
                   // The box is hidden but its inputs keep their text, which changePassword sends
                   // again as address and code.
                   setActive("mailBox", false);
                   setActive("setPasswordBox", true);
                 }});
}

void SafeWin::changePassword() {
  const std::string password = typed("setPasswordBox/inputPassword");
  // The length is counted in UTF-16 units: a common Chinese character counts as one, a character
  // beyond 16 bits as two. Five units are refused and six pass.
  if (utf16Length(password) < kShortestPassword) return IncClass::tipWin(text::CredentialsTooShort);
  if (password != typed("setPasswordBox/inputPasswordAgain")) return IncClass::tipWin(text::PasswordsDiffer);
  const auto request =
      Common::ChangePassword.request(typed("mailBox/inputMail"), typed("mailBox/inputConfirmNum"), "", password);
  requestResult(*this, request, {this, [this] {
                                   IncClass::tipWin(text::PasswordChanged);
                                   // The login window may not exist at this point, in which case
                                   // the new password is set and this window simply closes.
                                   if (LoginWin::Instance) LoginWin::Instance->setPasswordAndLogin();
                                   closeWin();
                                 }});
}

}  // namespace pelundo
