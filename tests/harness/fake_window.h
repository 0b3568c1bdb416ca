#pragma once

// Stand-ins for the windows of other features, which note what is asked of them.

#include <string>
#include <vector>

#include "app/main.h"
#include "app/registry.h"
#include "app/window_base.h"
#include "ui/templates.h"

namespace pelundo {

/// Derive from it and from a contract to stand in for more than refreshing and closing.
class FakeWindow : public WindowBase {
 public:
  using Calls = std::vector<std::string>;

  explicit FakeWindow(std::string_view name) : WindowBase(name) {}

  /// What all fakes were asked since the last call, as "BagWin.refreshData".
  static Calls takeCalls() { return std::exchange(calls, {}); }

  void refreshData() override { note("refreshData"); }
  void closeWin() override {
    note("closeWin");
    WindowBase::closeWin();
  }

 protected:
  template <class... Arguments>
  void note(std::string_view call, const Arguments&... arguments) {
    calls.push_back(concat(getWinName(), ".", call, concat(" ", arguments)...));
  }

 private:
  static inline Calls calls;
};

/// A fake that is open from now on.
template <class Fake = FakeWindow>
Fake& openFake(std::string_view name) {
  return *Main::Instance->node().addChild(std::string(name))->attach<Fake>(name);
}

/// A fake that the code under test may open: `registerFake<WinName::HeroWin>()`.
template <const std::string_view& name, class Fake = FakeWindow>
void registerFake() {
  if (!templates::exists(name)) templates::add(concat("<Node name=\"", name, "\"/>"), concat(name, ".xml"));
  registerWindow(name, [] { return std::unique_ptr<WindowBase>(new Fake(name)); });
}

}  // namespace pelundo
