#pragma once

#include <string_view>

#include "app/view.h"

namespace pelundo {

struct ServerData;

/// What every window and scene view has: a name under which it is found while it lives, the three calls that others
/// make by that name, and a life cycle whose steps the base takes first.
///
/// A window writes its own part of each step in a hook: `created`, `started`, `destroyed` and `closing`. The engine's
/// `onCreate`, `onStart` and `onDestroy` are the base's and closed to windows, so no window can forget them.
/// The newest object of a name is the one that is found.
class WindowBase : public View {
 public:
  std::string_view getWinName() const { return name_; }

  /// Redraws from the current state.
  virtual void refreshData() {}
  /// Closes the window, unless `mayClose` refuses.
  void closeWin();
  /// Takes the frames of the message groups that the window owns. Unless overridden it shows their results.
  virtual void requestData(const ServerData& frame);

 protected:
  explicit WindowBase(std::string_view name);

  /// After the base has set the window up: bind the controls here.
  virtual void created() {}
  /// After the base's start, before the next draw: ask the server here.
  virtual void started() {}
  /// Before the base lets go of the window.
  virtual void destroyed() {}
  /// May refuse a close, or do something else in its place.
  virtual bool mayClose() { return true; }
  /// Once the close is allowed, in the order that the kind of window gives (see `leave`).
  virtual void closing() {}
  /// How the window goes once its close is allowed: here `closing`, then destroyed at once. A scene view that stays
  /// for the next visit overrides it. Calling it closes the window without asking `mayClose`.
  virtual void leave();

  /// For a window that finds its widgets with the map camera at size 1; set in its constructor. The base's set-up
  /// and `created` then run at that size, and the zoom is put back after them (`atMapSizeOne`).
  bool isCreatedAtMapSizeOne = false;
  /// The zoom when the window was made.
  float preMapSize = 1;

 private:
  friend class WindowOpener;

  void onCreate() final;
  void onStart() final;
  void onDestroy() final;
  /// The steps of a kind of window (BaseUI), before the window's own hooks.
  virtual void setUp() {}
  virtual void begin() {}

  std::string_view name_;
  bool wasOpenedByName_ = false;
};

}  // namespace pelundo
