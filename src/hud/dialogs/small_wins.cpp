/*
 * Wires three small dialogs to their actions. Both support buttons go through showAnswer, which
 * opens the support window before it closes the asking one.
 */
#include "hud/dialogs/small_wins.h"

#include "app/contracts/login.h"
#include "app/main.h"
#include "app/names/hud.h"
#include "engine/input_router.h"
#include "engine/stage.h"
#include "protocol/123_chat.h"
#include "ui/input.h"

namespace pelundo {
namespace {

void showAnswer(BaseUI& asker) {
  openWindow(WinName::SupportWin);
  asker.closeWin();
}

void showEvaluate() {
  // Without a platform account service the tap does nothing.
  if (auto* sdk = service<IPlatformAccount>()) sdk->evaluateApp();
}

}  // namespace

void ExitGameWin::started() {
  onClick("exitBt", IncClass::exitGame);
  onTap("badBt", [this] { showAnswer(*this); });
}

void EvaluateWin::started() {
  onTap("goodBt", showEvaluate);
  onTap("badBt", [this] { showAnswer(*this); });
}

void GmWin::started() {
  onTap("addBt", [this] { sendChat(); });
  get<Input>("inputLab")->setFocus(true);
}

void GmWin::onUpdate() {
  // Enter takes the same path as a tap on addBt, but not once the window is closing.
  if (stage().input().keyWentDown(platform::Key::Enter) && !isClosing()) get("addBt")->click();
}

void GmWin::sendChat() {
  const Handle<Input> inputLab = get<Input>("inputLab");
  Net::send(send_send_chat_info{.content = inputLab->text()});
  inputLab->setText("");
}

}  // namespace pelundo
