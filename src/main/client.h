#pragma once

#include <filesystem>
#include <string>

#include "engine/main_loop.h"

namespace pelundo {

struct ClientOptions {
  /// The base of every region's web servers, in place of those of the settings.
  std::string web;
  /// In place of the packaged config.json.
  std::filesystem::path config;
  /// Where the preferences and the log are kept. Without one they last for the run only.
  std::filesystem::path home;

  MainLoop::Mode mode = MainLoop::Mode::OnScreen;
  platform::DisplayOptions window{.title = "Pelundo"};
};

/// Keeps the preferences and the log in this folder from now on; the preferences so far are dropped. Empty keeps
/// them in memory.
void openHome(const std::filesystem::path& home);

/// The running game: its settings read, every feature registered, and the scene "Main" ready for its first frame.
class Client {
 public:
  /// Throws, with a line fit for the player, when a setting is wrong or there is no screen.
  explicit Client(const ClientOptions& options);
  ~Client();

  MainLoop& loop() { return loop_; }

 private:
  MainLoop loop_;
};

}  // namespace pelundo
