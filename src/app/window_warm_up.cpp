#include "app/window_warm_up.h"

#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "app/main.h"
#include "app/names/app.h"
#include "app/registry.h"
#include "app/window_base.h"
#include "engine/main_loop.h"
#include "engine/scenes.h"
#include "engine/stage.h"

namespace pelundo {
namespace {

/// Half a second without a window coming or going.
constexpr int kFramesAtRest = 30;
/// Templates written out ahead of being laid out, at most: the thread keeps well ahead of the frames, and a warm-up
/// that goes leaves it little to finish.
constexpr int kWrittenAhead = 8;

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

/// What the thread has written out, for the frames to take. A template that it could not write out comes without its
/// expansion, and the frame builds it as a window would, so that the fault is told as it always is.
struct WindowWarmUp::Mailbox {
  struct Written {
    std::string name;
    std::shared_ptr<templates::Expansion> expansion;
  };

  std::mutex mutex;
  std::vector<Written> written;
};

WindowWarmUp::WindowWarmUp() : building_(kBuildingPerFrame), mailbox_(std::make_shared<Mailbox>()) {}

WindowWarmUp::~WindowWarmUp() = default;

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

bool WindowWarmUp::layOut(const std::string& name, templates::Preloading* preloading) {
  bool more = false;
  guard("getting a window ready", [&] { preloading ? void(more = preloading->step()) : templates::preload(name); });
  if (readied_.empty() || readied_.back() != name) readied_.push_back(name);
  if (!more) ++finished_;
  return more;
}

void WindowWarmUp::expandAhead() {
  std::vector<Mailbox::Written> written;
  {
    const std::lock_guard lock(mailbox_->mutex);
    written.swap(mailbox_->written);
  }
  for (Mailbox::Written& each : written) {
    const double size = each.expansion ? each.expansion->elements : 0;
    std::shared_ptr<templates::Preloading> preloading;
    guard("getting a window ready", [&] {
      if (each.expansion) preloading = std::make_shared<templates::Preloading>(std::move(*each.expansion));
    });
    building_.add(size, [this, name = std::move(each.name), preloading] { return layOut(name, preloading.get()); });
  }
  while (posted_ < names_.size() && posted_ - finished_ < kWrittenAhead) {
    if (!worker_) worker_ = std::make_unique<Worker>();
    const std::string& name = names_[posted_++];
    if (templates::isBuilt(name)) {
      ++finished_;
      continue;
    }
    worker_->post([mailbox = mailbox_, name] {
      Mailbox::Written done{.name = name};
      try {
        done.expansion = std::make_shared<templates::Expansion>(templates::expand(name));
      } catch (const std::exception&) {
        // Built on the main thread instead, which tells what is wrong with it.
      }
      const std::lock_guard lock(mailbox->mutex);
      mailbox->written.push_back(std::move(done));
    });
  }
}

void WindowWarmUp::onUpdate() {
  const bool atRest = isAtRest();
  readied_.clear();
  if (!isIdle()) return;
  if (names_.empty()) {
    names_ = templatesToWarm();
    warmUpFeatures();
  }
  expandAhead();
  // Making a texture may take several milliseconds; the window that needs it next then takes none. A frame that lays
  // out templates already spends what it can spare.
  if (building_.runFrame() == 0 && atRest) spareThisFrame();
  // With all ready, the thread and the memory that it kept for itself go.
  if (finished_ == names_.size()) worker_.reset();
}

}  // namespace pelundo
