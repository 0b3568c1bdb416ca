#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "standin/standin.h"
#include "support/fault.h"

int main(int argc, char** argv) {
  using namespace pelundo;
  constexpr double kJobCheckSeconds = 0.02;

  standin::Options options;
  CLI::App app("Stands in for the game's web server and game server, on loopback, until it is stopped.");
  app.add_option("--web-port", options.webPort, "Port of the web server; a free one by default");
  app.add_option("--game-port", options.gamePort, "Port of the game server; a free one by default");
  app.add_option("--next-game-port", options.nextGamePort,
                 "Port of the next civilization's game server, where an ascension goes on; a free one by default");
  app.add_option("--fixtures", options.fixtures, "Folder of the fixtures")->check(CLI::ExistingDirectory);
  bool isNewPlayer = false;
  app.add_flag("--new-player", isNewPlayer, "The commander is new, and the first login begins the tutorial");
  CLI11_PARSE(app, argc, argv);

  try {
    platform::device().assetFolder = platform::detectDevice().assetFolder;
    standin::Standin server(options);
    server.checkFixtures();
    if (isNewPlayer) server.editPlayer(WireJson::parse(R"({"new_step": 1, "new_step_sortid": 1})"));
    fmt::print("web {}\ngame 127.0.0.1:{}\nnext civilization 127.0.0.1:{}\n", server.webUrl(), server.gamePort(),
               server.nextGamePort());
    // Standard output to a pipe is held in a buffer, so without the flush a program that started
    // this one and waits for the ports would not see them while the loop runs.
    std::fflush(stdout);
    FaultWatch faults;
    while (true) {
      server.serve(kJobCheckSeconds);
      for (const std::string& fault : faults.take()) fmt::print(stderr, "standin: {}\n", fault);
      server.takeReceived();  // Nobody reads the log here, and it must not grow.
    }
  } catch (const std::exception& failure) {
    fmt::print(stderr, "standin: {}\n", failure.what());
    return 1;
  }
}
