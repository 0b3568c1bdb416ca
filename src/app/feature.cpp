#include "app/feature.h"

#include "app/connection.h"
#include "app/dialogs/confirm_win.h"
#include "app/dialogs/confirm_yes_win.h"
#include "app/dialogs/tip_win.h"
#include "app/dialogs/word_tip_win.h"
#include "app/feature_pushes.h"
#include "app/host_calls.h"
#include "app/main.h"
#include "app/names/app.h"
#include "app/player_pushes.h"
#include "app/registry.h"
#include "app/sound.h"
#include "app/tips.h"
#include "app/window.h"
#include "config/table_source.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "protocol/200_main.h"
#include "ui/button.h"

namespace pelundo {
namespace {

/// The frame is for the object that is open now, even if another has taken its name when the frame's turn comes.
template <class Receiver>
void queueFor(Receiver& receiver, ServerData frame) {
  const auto task = [&receiver](const ServerData& due) { receiver.requestData(due); };
  Main::Instance->AddServerTask({&receiver, task}, std::move(frame));
}

void queueFrame(std::string_view receiver, ServerData frame) {
  if (receiver == Net::kMainObject) {
    queueFor(*Main::Instance, std::move(frame));
  } else {
    queueFor(Windows::get(receiver), std::move(frame));
  }
}

void joinLowerLayers() {
  Net::hooks = {.isOpen = Windows::isOpen, .queue = queueFrame, .showWaitConnectWin = IncClass::showWaitConnectWin};
  setKeyTranslator([](const std::string& key) { return IncClass::getInterLanguageReturnKey(key); });
  // The tip's own start reads tables, so it must not be made in the middle of a table's load.
  setConfigErrorTip([](const std::string& message) {
    if (Main::Instance) Main::Instance->after(0, [message] { IncClass::tipWin(message); });
  });
  Button::playSound = [](const std::string& name) { SoundAction::PlayUISound(name); };
}

}  // namespace

void registerApp() {
  joinLowerLayers();
  registerScene(WinName::Main, [](Node& root) { root.addChild("Main")->attach<Main>(); });
  registerWindows<ConfirmWin, ConfirmYesWin, TipWin, WordTipWin>();
  registerPlayerPushes();
  registerFeaturePushes();
  onPush(reConnect);
  registerHostCalls();
}

void startApp() { stage().scenes().open(std::string(WinName::Main)); }

void stopApp() {
  // Windows say goodbye to the server as they go, and none of that must start a reconnection.
  Net::hooks.showWaitConnectWin = [] {};
  if (Main::Instance) Main::Instance->node().destroyChildren();
  stage().root().destroyChildren();
  Net::reset();
}

}  // namespace pelundo
