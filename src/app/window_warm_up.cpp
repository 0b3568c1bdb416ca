#include "app/window_warm_up.h"

#include <chrono>
#include <set>

#include "app/main.h"
#include "app/names/app.h"
#include "app/registry.h"
#include "app/window_base.h"
#include "engine/main_loop.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

/// An idle frame spends at most about this on templates; one larger than that has a frame to itself.
constexpr std::chrono::microseconds kBuildingPerFrame{3000};
/// Half a second without a window coming or going.
constexpr int kFramesAtRest = 30;

/// The windows first, then the other templates of the layout files that hold them: the rows they make as they open.
List<std::string> templatesToWarm() {
  List<std::string> names;
  std::set<std::string> windowFiles;
  for (const std::string& window : registeredWindows()) {
    if (stage().scenes().isDefined(window) || !templates::exists(window)) continue;
    names.push_back(window);
    windowFiles.insert(templates::originOf(window).file);
  }
  const std::set<std::string> windows(names.begin(), names.end());
  for (const std::string& name : templates::names()) {
    if (!windows.contains(name) && windowFiles.contains(templates::originOf(name).file)) names.push_back(name);
  }
  return names;
}

}  // namespace

bool WindowWarmUp::isIdle() const {
  const Main* main = Main::Instance.get();
  return stage().isWatched && main && !main->isLockLoad && main->queuedFrames() == 0 &&
         stage().scenes().currentName() == WinName::City;
}

bool WindowWarmUp::isAtRest() {
  int windows = 0;
  for (const Handle<Node>& child : node().children()) windows += child->component<WindowBase>() ? 1 : 0;
  if (windows_ >= 0 && windows != windows_) {
    wentLast_ = windows < windows_;
    framesUnchanged_ = 0;
  } else {
    ++framesUnchanged_;
  }
  windows_ = windows;
  return wentLast_ || framesUnchanged_ >= kFramesAtRest;
}

void WindowWarmUp::onUpdate() {
  const bool atRest = isAtRest();
  if (!isIdle()) return;
  // Making a texture may take a few milliseconds; the window that needs it next then takes none.
  if (atRest) spareThisFrame();
  if (names_.empty()) names_ = templatesToWarm();
  const auto start = std::chrono::steady_clock::now();
  while (next_ < names_.size()) {
    const std::string& name = names_[next_++];
    guard("getting a window ready", [&] { templates::preload(name); });
    if (std::chrono::steady_clock::now() - start >= kBuildingPerFrame) return;
  }
}

}  // namespace pelundo
