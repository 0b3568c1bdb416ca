/*
 * Collects one of four reasons, with a typed text for the fourth, sends them as a web request and
 * closes once the report is taken. chooseType keeps _type, the marks on the buttons and the input
 * box in step; sendReport reads and tests the text before sendUrl builds the request from the
 * stored fields.
 */
#include "social/players/report_win.h"

#include "app/dialogs.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/state/web.h"
#include "app/tips.h"
#include "app/web_result.h"
#include "texts/social/report_win.h"
#include "ui/input.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

constexpr float kTimeoutSeconds = 3;
// Also the number of the reason that takes a text. kInput and the test in sendReport name
// chooseBt4 directly, so a change here has to reach them too.
constexpr int kReasons = 4;
constexpr std::string_view kInput = "chooseBt4/inputTxt";

}  // namespace

void ReportWin::created() {
  onClick("confirmBt", [this] { sendReport(); });
  onTap("cancelBt", [this] { closeWin(); });
  for (int type = 1; type <= kReasons; ++type) {
    onClick(concat("chooseBt", type), [this, type] { chooseType(type); });
  }
  setActive(kInput, false);
}

void ReportWin::initData(std::int64_t userId, const std::string& userName) {
  _userId = userId;
  _userName = userName;
  setActive(kInput, false);
  setText("nameLab", Inter(text::ReportWhom, escapeMarkup(userName)));
}

void ReportWin::chooseType(int type) {
  SoundAction::PlayUISound(SoundName::AllButton);
  _type = type;
  setActive(kInput, type == kReasons);
  // Sets all the buttons, so the earlier choice goes off: type 2 leaves them off, on, off, off.
  for (int each = 1; each <= kReasons; ++each) setOn(concat("chooseBt", each), each == type);
}

void ReportWin::sendReport() {
  SoundAction::PlayUISound(SoundName::AllButton);
  _info = _type == kReasons ? get<Input>(kInput)->text() : "";
  if (isOn("chooseBt4") && _info.empty()) return IncClass::tipTextWin(Inter(text::ReportNeedsReason));
  if (!isSending) sendUrl();
}

// The service answers 0 for a report taken, or the id of a text that says why not.
void ReportWin::sendUrl() {
  platform::HttpRequest request = Common::AddReportUrl.request(_userId, Common::userId, Common::serverId, _type, _info);
  request.timeoutSeconds = kTimeoutSeconds;
  // Raised before the request starts, so that an answer can only clear the flag after it was set.
  isSending = true;
  const Callback<> answered{this, [this] { isSending = false; }};
  requestResult(*this, request,
                {this,
                 [this] {
                   IncClass::tipTextWin(Inter(text::ReportSent));
                   closeWin();
                 }},
                answered, answered);
}

}  // namespace pelundo
