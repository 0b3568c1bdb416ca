#pragma once

#include "app/feature.h"
#include "app/main.h"
#include "app/registry.h"
#include "app/rows.h"
#include "app/settings.h"
#include "engine/main_loop.h"
#include "engine/resources.h"
#include "platform/http.h"

namespace pelundo {

/// A started client on the stepped clock with no window open, which every window's benchmark builds on. The web
/// answers every call with an empty list.
class BenchClient {
 public:
  static constexpr double kSettleSeconds = 0.5;

  /// `registerFeature` registers the feature whose windows the benchmark opens; the shell's own come first.
  explicit BenchClient(void (*registerFeature)()) {
    settings() = Settings::parse(*resources::readFile("config.json"), *resources::readFile("deployment.json"));
    platform::http().answerer = [](const auto&) { return platform::HttpResponse{.status = 200, .body = "[]"}; };
    registerApp();
    registerFeature();
    startApp();
    settle();
    for (const auto& window : rowsOf<WindowBase>(*Main::Instance)) window->node().destroy();
  }

  ~BenchClient() {
    stopApp();
    clearRegistry();
    platform::http().answerer = nullptr;
  }

  BenchClient(const BenchClient&) = delete;
  BenchClient& operator=(const BenchClient&) = delete;

  /// Lets replies, fades and loads come to rest.
  void settle() { loop.runFor(kSettleSeconds); }

  /// Updates and builds the batches.
  void frame() {
    loop.runFrame();
    loop.draw();
  }

  MainLoop loop{MainLoop::Mode::Stepped};
};

}  // namespace pelundo
