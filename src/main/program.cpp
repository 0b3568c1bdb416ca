/*
 * Turns the command line into ClientOptions, builds the Client and runs its loop. A standard
 * exception on the way ends as one line on the error stream and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "main/client.h"
#include "platform/credentials.h"
#include "platform/device.h"

int main(int argc, char** argv) {
  using namespace pelundo;

  ClientOptions options;
  CLI::App commandLine("Pelundo, a strategy game in space.", "pelundo");
  commandLine.add_option("--web", options.web, "The address of the web servers, for every region")->type_name("URL");
  commandLine.add_option("--config", options.config, "Settings in place of the packaged config.json")
      ->type_name("FILE");
  commandLine.add_option("--home", options.home, "Where preferences and the log are kept")->type_name("DIR");
  commandLine.set_version_flag("--version", "Pelundo " PELUNDO_VERSION);
  // Returns from main at once for --help, --version or a bad option, before the device is touched.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    platform::device() = platform::detectDevice();
    // Has to follow detectDevice, which supplies the folder used when --home is not given.
    if (options.home.empty()) options.home = platform::device().homeFolder;
    platform::useSystemKeyring();
    Client(options).loop().run();
  } catch (const std::exception& failure) {
    std::cerr << "pelundo: " << failure.what() << '\n';
    return 1;
  }
}
