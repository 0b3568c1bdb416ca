#include "app/back_key.h"

#include "app/constants/platform.h"
#include "app/dialogs.h"
#include "app/main.h"
#include "app/names/hud.h"
#include "app/rows.h"
#include "app/state/build.h"
#include "app/window.h"
#include "app/window_rules.h"
#include "engine/panel.h"
#include "engine/stage.h"
#include "platform/device.h"
#include "texts/app/shell.h"

namespace pelundo {
namespace {

/// The shown box below the node that is drawn in front of the others, if there is one.
Handle<Panel> frontBox(const Node& under) {
  Handle<Panel> front;
  for (const Handle<Panel>& panel : under.componentsBelow<Panel>()) {
    const bool isShownBox = !panel->closer.empty() && panel->node().activeInTree();
    if (isShownBox && (!front || panel->depth >= front->depth)) front = panel;
  }
  return front;
}

/// Presses the close control of the front box below the node, as the player would. False when no box shows; a box
/// without a way out keeps the key.
bool closeFrontBox(const Node& under) {
  const Handle<Panel> box = frontBox(under);
  if (!box) return false;
  const Handle<Node> closer = box->node().find(box->closer);
  if (closer && closer->activeInTree() && closer->responsive) closer->click();
  return true;
}

void closeTopWindow() {
  auto windows = rowsOf<BaseUI>(*Main::Instance).filter([](const Handle<BaseUI>& window) {
    return window->active() && !window->isClosing() && !WindowRules::staysOnEscape(window->getWinName());
  });
  // Of equal depths the later one is drawn on top, and that is the one the player means.
  windows.sortBy([](const Handle<BaseUI>& window) { return window->getDepth(); });
  if (windows.empty()) {
    // Over the scene and the HUDs, the key closes their boxes.
    closeFrontBox(stage().root());
  } else if (!closeFrontBox(windows.back()->node())) {
    // As its close button would: what the window clears or asks on leaving (a ladder to come back to, a raid room
    // to leave on the server) must not stay behind a window that the key closed.
    windows.back()->clickCloseWin();
  }
}

void offerExit() {
  const bool isOverseas =
      AppKey::Pelundo_Inter.contains(Common::AppKeyId) || AppKey::Pelundo_JP.contains(Common::AppKeyId);
  // The channel SDK answers the key itself.
  const bool isChinese = AppKey::Pelundo_CN.contains(Common::AppKeyId) && Common::PlatCode != PlatCode::SDK_Quick;
  if (isOverseas && Net::isConnected()) {
    openWindow(WinName::ExitGameWin);
  } else if (isOverseas || isChinese) {
    IncClass::confirmWin(Inter(text::AskExitGame), IncClass::exitGame);
  }
}

}  // namespace

bool showsBox(const Node& under) { return static_cast<bool>(frontBox(under)); }

void onBackKey() {
  switch (platform::device().kind) {
    case platform::DeviceKind::Desktop: return closeTopWindow();
    case platform::DeviceKind::Android: return offerExit();
    case platform::DeviceKind::Ios: return;
  }
}

}  // namespace pelundo
