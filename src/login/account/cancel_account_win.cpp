/*
 * Runs the account deletion window off one value, the deletion time that the server reports. Both
 * replies, to the query sent on opening and to a request or withdrawal, end in refData, which
 * stores that time and redraws the window from it. A timer of one second then drives two
 * countdowns: the wait for another mailed code, and the time left until a pending deletion.
 */
#include "login/account/cancel_account_win.h"

#include "app/sound.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/window.h"
#include "login/account/mail_code.h"
#include "protocol/153_account_deletion.h"
#include "protocol/proto_user_info.h"
#include "texts/app/questions.h"
#include "texts/login/login.h"
#include "ui/markup.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {}  // namespace

void CancelAccountWin::started() {
  infoBox = get("AnchorCenter/infoBox")->attach<View>();
  infoBox->setText("nameLab", escapeMarkup(Common::userVo->my_user_name));
  infoBox->setText("infoBox2/codeBt/btLab", Inter(text::SendCode));
  onClick("AnchorCenter/cancelBt", [this] { clickCloseWin(); });
  onClick(infoBox->get("infoBox2/codeBt"), [this] { askForCode(); });
  onTap(infoBox->get("infoBox2/confirmBt"), [this] { requestDeletion(); });
  // Withdrawing needs neither code nor mail. Its answer is a recv_user_log_out like that of a
  // request, and the time in it decides which box shows next.
  onTap(infoBox->get("infoBox3/backBt"), [] { Net::send(send_user_log_out{.is_log_out = false}); });
  onTap(infoBox->get("agreeBox/chooseBt"), [this] { toggleAgreement(); });
  onTap(infoBox->get("agreeBox/helpBt"), [this] { setActive("AnchorCenter/cancelRuleBox", true); });
  for (const char* name : {"closeBt", "clickBox", "confirmBt"}) {
    const Handle<Node> control = get("AnchorCenter/cancelRuleBox")->get(name);
    onClick(control, [control] { IncClass::closeMiniWin(control); });
  }
  Net::send(send_get_user_log_out_info{});
  every("timer", 0, 1, [this] { tick(); });
}

void CancelAccountWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_user_log_out_info& reply) { refData(reply.log_out_time); },
      [this](const recv_user_log_out& reply) {
        // When getBackResult turns the result down, the stored time and the boxes stay as they
        // were.
        if (IncClass::getBackResult(reply.result)) refData(reply.log_out_time);
      });
}

void CancelAccountWin::refData(int deletionTime) {
  endCancelTime = deletionTime;
  const bool isPending = endCancelTime > 0;
  infoBox->setActive("infoBox1", !isPending && !Common::isBindMail);
  infoBox->setActive("infoBox2", !isPending && Common::isBindMail);
  infoBox->setActive("infoBox3", isPending);
  infoBox->setActive("agreeBox", !isPending);
  infoBox->setText("infoBox2/mailLab", Common::BindMail);
  // Both times are in seconds of the server's clock: a deletion at 10000 seen at 6400 leaves 3600.
  // With nothing pending the figure means nothing, but infoBox3 is hidden then.
  infoBox->setText("infoBox3/timeLab", IncClass::secondToDayTime(endCancelTime - Common::userVo->system_time));
  infoBox->get<Button>("infoBox2/confirmBt")->setEnabled(false);
  closeBt->setActive(!isPending);
  get<Button>("AnchorCenter/cancelBt")->setEnabled(!isPending);
}

void CancelAccountWin::tick() {
  if (getCodeTimeNum > 0) {
    --getCodeTimeNum;
    infoBox->setText("infoBox2/codeBt/btLab", getCodeTimeNum == 0 ? Inter(text::SendCode) : toText(getCodeTimeNum));
  }
  // Redraws only while a deletion is pending. refData also disables the confirm button, so
  // redrawing each second in the other state would undo the player's agreement.
  if (endCancelTime > 0) refData(endCancelTime);
}

void CancelAccountWin::toggleAgreement() {
  // This local is the check mark and hides the method tick() within the function.
  const auto tick = infoBox->get<Sprite>("agreeBox/chooseBt");
  const bool isAgreed = tick->state() != LookState::On;
  tick->setOn(isAgreed);
  infoBox->get<Button>("infoBox2/confirmBt")->setEnabled(isAgreed);
}

void CancelAccountWin::askForCode() {
  // The button itself stays enabled during the wait, so this test is what stops a second request.
  if (getCodeTimeNum >= 1) return;
  playButtonSound();
  getCodeTimeNum = kMailCodeWaitSeconds;
  requestMailCode(*this, Common::BindMail);
}

void CancelAccountWin::requestDeletion() {
  const auto code = tryParse<int>(infoBox->get<Input>("infoBox2/inputCodeTxt")->text());
  if (!code) return IncClass::tipWin(text::WrongEntry);
  Net::send(send_user_log_out{.code = *code, .mail = Common::BindMail, .is_log_out = true});
}

}  // namespace pelundo
