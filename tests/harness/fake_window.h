#pragma once

// Stand-ins for the windows of other features, which note what is asked of them.

#include <string>
#include <vector>

#include "app/base_ui.h"
#include "app/main.h"
#include "app/registry.h"
#include "ui/templates.h"

namespace pelundo {

/// The one record of what all fakes were asked.
class FakeCalls {
 public:
  using Calls = std::vector<std::string>;

  /// The calls since the last time, as "BagWin.refreshData".
  static Calls takeCalls() { return std::exchange(calls, {}); }

 protected:
  static inline Calls calls;
};

/// Derive from it and from a contract to stand in for more than refreshing and closing.
template <class Base>
class FakeOf : public Base, public FakeCalls {
 public:
  explicit FakeOf(std::string_view name) : Base(name) {}

  void refreshData() override { note("refreshData"); }
  bool mayClose() override {
    note("closeWin");
    return Base::mayClose();
  }

 protected:
  template <class... Arguments>
  void note(std::string_view call, const Arguments&... arguments) {
    calls.push_back(concat(this->getWinName(), ".", call, concat(" ", arguments)...));
  }
};

/// Closes at once, and does nothing at its start.
struct FakeWindow : FakeOf<WindowBase> {
  using FakeOf::FakeOf;
};

/// Starts, fades and closes as real windows do.
struct FakeUi : FakeOf<BaseUI> {
  using FakeOf::FakeOf;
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
