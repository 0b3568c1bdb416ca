#pragma once

#include <string_view>

#include "app/view.h"

namespace pelundo {

struct ServerData;

/// What every window and scene view has: a name under which it is found while it lives, and the three calls that
/// others make by that name. The newest object of a name is the one that is found.
class WindowBase : public View {
 public:
  std::string_view getWinName() const { return name_; }

  /// Redraws from the current state.
  virtual void refreshData() {}
  /// Destroys the window at once.
  virtual void closeWin();
  /// Takes the frames of the message groups that the window owns. Unless overridden it shows their results.
  virtual void requestData(const ServerData& frame);

 protected:
  explicit WindowBase(std::string_view name);
  void onDestroy() override;

 private:
  friend class WindowOpener;

  std::string_view name_;
  bool wasOpenedByName_ = false;
};

}  // namespace pelundo
