/*
 * Builds the running game in a fixed order. prepare runs inside the initializer of loop_, so the
 * settings, the home folder and the check for layouts are done before the main loop exists. The
 * features are registered after that, and then the app starts.
 */
#include "main/client.h"

#include "app/feature.h"
#include "app/settings.h"
#include "main/features.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "support/fault.h"
#include "support/log.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

void readSettings(const ClientOptions& options) {
  const std::filesystem::path& assets = platform::device().assetFolder;
  const std::filesystem::path config = options.config.empty() ? assets / "config.json" : options.config;
  // This replaces the settings as a whole, so a web base from the options has to be applied after
  // it.
  settings() = Settings::read(config, assets / "deployment.json");
  if (!options.web.empty()) settings().useWebBase(options.web);
}

/// Does what may refuse the run before a window has opened.
MainLoop::Mode prepare(const ClientOptions& options) {
  readSettings(options);
  openHome(options.home);
  if (templates::names().empty()) fail("There are no layouts in " + platform::device().assetFolder.string());
  return options.mode;
}

}  // namespace

void openHome(const std::filesystem::path& home) {
  platform::device().homeFolder = home;
  if (home.empty()) return;
  std::filesystem::create_directories(home);
  openLogFile(home / "pelundo.log");
  platform::preferences() = platform::Preferences(home / "preferences.json");
}

Client::Client(const ClientOptions& options) : loop_(prepare(options), options.window) {
  registerFeatures();
  startApp();
}

// stopApp runs while loop_ still exists, since members are destroyed after this body.
Client::~Client() { stopApp(); }

}  // namespace pelundo
