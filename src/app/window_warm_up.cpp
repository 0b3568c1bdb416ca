#include "app/window_warm_up.h"

#include "app/main.h"
#include "app/names/app.h"
#include "app/registry.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "ui/templates.h"

namespace pelundo {

bool WindowWarmUp::isIdle() const {
  const Main* main = Main::Instance.get();
  return stage().isWatched && main && !main->isLockLoad && main->queuedFrames() == 0 &&
         stage().scenes().currentName() == WinName::City;
}

void WindowWarmUp::onUpdate() {
  if (!isIdle()) return;
  if (names_.empty()) names_ = registeredWindows();
  while (next_ < names_.size()) {
    const std::string& name = names_[next_++];
    if (stage().scenes().isDefined(name) || !templates::exists(name)) continue;
    guard("getting a window ready", [&] { templates::preload(name); });
    return;
  }
  detach();
}

}  // namespace pelundo
