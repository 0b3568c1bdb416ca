/*
 * Runs two one-second timers while an account is moved. The first counts the shared estimate down
 * and draws the number and the bar. A good reply makes upBack() store the login target in Common,
 * set both counts to 15 and start the second timer, which ends at the login. The two overlap until
 * the last seconds, when closeTick() stops the first and takes over the labels.
 */
#include "galaxy/civilization/civilization_transfer_win.h"

#include "app/colors.h"
#include "app/connection.h"
#include "app/dialogs.h"
#include "app/sound.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "protocol/145_civilization.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "texts/galaxy/civilization.h"
#include "texts/login/transfer.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr int kSecondsToLogin = 15;
constexpr int kLastSeconds = 3;

}  // namespace

void CivilizationTransferWin::created() {
  onClick("AnchorCenter/clickBox", [this] { showGameTip(); });
  onTap("AnchorBottom/reLoginBt", [] { IncClass::returnLoginWin(false); });
}

void CivilizationTransferWin::started() {
  // A guild's ascension waits under the cover until its reply, which comes to this window once it is open.
  IncClass::hideWaitWin();
  setText("AnchorCenter/stateLab", Inter(text::TransferUnderWay));
  _gameTipStrArr = split(Inter(text::AscendTips), '|');
  setActive("AnchorBottom/reLoginBt", false);
  // Keeps the full length for the bar, since tick() counts the shared estimate itself down.
  _needTimeNum = Common::userVo->estimate_time;
  every("timer", 0, 1, [this] { tick(); });
}

void CivilizationTransferWin::tick() {
  int& estimate = Common::userVo->estimate_time;
  // The test uses the value before the decrement: an estimate of 1 still shows 0, and the tick
  // that finds 0 ends the wait.
  const int old = estimate--;
  if (old < 1) {
    cancelTimer("timer");
    IncClass::tipWin(text::TransferTimedOut);
    setActive("AnchorBottom/reLoginBt", true);
    return;
  }
  setText("AnchorCenter/numLab", estimate);
  // With 60 at the start and 45 left the bar stands at 15/60, a quarter. The guard avoids a
  // division by zero.
  setFill("AnchorCenter/barImg",
          _needTimeNum > 0 ? static_cast<float>(_needTimeNum - estimate) / static_cast<float>(_needTimeNum) : 1.0F);
}

void CivilizationTransferWin::showGameTip() {
  if (_gameTipStrArr.empty()) return;
  playButtonSound();
  if (_tipIndex >= static_cast<int>(_gameTipStrArr.size())) _tipIndex = 0;
  const List<std::string> parts = split(_gameTipStrArr[_tipIndex], ',');
  // An entry that does not split into exactly two parts leaves the old tip standing, yet the index
  // still moves on.
  if (parts.size() == 2) setText("AnchorBottom/gameTip", parts[1]);
  ++_tipIndex;
}

void CivilizationTransferWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_up_civilization& reply) { upBack(reply); });
}

void CivilizationTransferWin::upBack(const recv_up_civilization& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  Common::autoLoginServerIp = reply.ip;
  Common::autoLoginServerPort = reply.service_port;
  // The login names the server that the account leaves; the new server knows it by that.
  Common::initServerId = Common::serverId;
  Common::isAutoLogin = true;
  _timeNum = kSecondsToLogin;
  Common::userVo->estimate_time = kSecondsToLogin;
  _needTimeNum = kSecondsToLogin;
  tween::fill(*get<Sprite>("AnchorCenter/barImg"), 1, kSecondsToLogin);
  cancelTimer("closeTimer");
  every("closeTimer", 0, 1, [this] { closeTick(); });
}

void CivilizationTransferWin::closeTick() {
  const int old = _timeNum--;
  if (old < 1) {
    cancelTimer("timer");
    cancelTimer("closeTimer");
    IncClass::returnLoginWin(false);
    return closeWin();
  }
  // From 15, the twelfth tick leaves 3 and is the first to pass here. The label then shows 3, 2, 1
  // and 0, and the sixteenth tick closes the window.
  if (_timeNum > kLastSeconds) return;
  cancelTimer("timer");
  setText("AnchorCenter/numLab", "-");
  setText("AnchorCenter/stateLab", concat(ColorType::Yellow, Inter(text::TransferDone), " (", _timeNum, ")[-]"));
}

}  // namespace pelundo
