/*
 * Reads the command line into one set of options, then plays a script of commands against a client
 * built in this process. The device identity and random seed are set first, then the server is
 * chosen, then the client is built, and last the pilot that drives the client's loop. The exit
 * code is 0 only when the script passes; a failed script and an exception both give 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "main/client.h"
#include "pilot/commands.h"
#include "platform/browser.h"
#include "support/random.h"

namespace pelundo::pilot {
namespace {

constexpr std::uint64_t kSeed = 1;

constexpr char kUsualSize[] = "1334x750";

struct Options {
  ClientOptions client;
  std::string platform = "desktop";
  std::string size = kUsualSize;
  std::filesystem::path shots;
  std::string language;
  bool keepGoing = false;
  bool draws = false;
  std::string script;
};

/// The same English device on every machine.
void poseAsDevice(std::string_view kind) {
  // Only the asset folder comes from the real machine; the other fields not named here fall back
  // to their defaults before the kind is applied.
  platform::device() = {.id = "pilot", .assetFolder = platform::detectDevice().assetFolder};
  poseAs(deviceKindNamed(kind));
  Random::shared() = Random(kSeed);
}

bool fly(Options options) {
  const bool readsInput = options.script == "-";
  std::ifstream file(options.script);
  // On Linux a directory can open as a stream without error, so it is ruled out separately. For
  // "-" the state of the file stream does not matter.
  if (!readsInput && (!file || std::filesystem::is_directory(options.script))) fail("cannot read " + options.script);
  poseAsDevice(options.platform);

  // Stays empty when a web address is given. Declared before the client and the pilot, so it is
  // destroyed after both.
  std::optional<standin::Standin> server;
  if (options.client.web.empty()) options.client.web = server.emplace().webUrl();
  options.client.mode = server ? MainLoop::Mode::Stepped : MainLoop::Mode::Unseen;
  if (options.draws) {
    options.client.mode = server ? MainLoop::Mode::SteppedAndDrawn : MainLoop::Mode::OnScreen;
    options.client.window.offscreen = true;
  }
  const glm::ivec2 size(parseSize(options.size));
  options.client.window.width = size.x;
  options.client.window.height = size.y;
  Client client(options.client);

  Pilot pilot(client.loop(), server ? &*server : nullptr, std::cout);
  // By default the shots go beside the asset folder: assets in build/assets give build/shots.
  pilot.shotFolder = options.shots.empty() ? platform::device().assetFolder.parent_path() / "shots" : options.shots;
  pilot.keepGoing = options.keepGoing;
  if (!options.language.empty()) {
    // Language "de" at size 800x600 ends up as the suffix "-de-800x600".
    pilot.shotSuffix = "-" + options.language;
    pilot.perform("language " + options.language);
  }
  // A script played at another size than usual writes its shots beside those of the usual size.
  if (options.size != kUsualSize) pilot.shotSuffix += "-" + options.size;
  // Links are recorded for the script and reported as opened, so no real browser starts.
  platform::setBrowser([&pilot](const std::string& url) {
    pilot.openedUrls.push_back(url);
    return true;
  });
  const bool passed = pilot.play(readsInput ? std::cin : file, readsInput ? "script" : options.script);
  platform::setBrowser({});
  return passed;
}

}  // namespace
}  // namespace pelundo::pilot

int main(int argc, char** argv) {
  pelundo::pilot::Options options;
  CLI::App commandLine("Plays a script against the real client, with no display. See docs/testing.md.", "pilot");
  commandLine.add_option("--web", options.client.web, "Outside servers and the real clock")->type_name("URL");
  commandLine.add_option("--config", options.client.config, "In place of the packaged config.json")->type_name("FILE");
  commandLine.add_option("--home", options.client.home, "Keeps the preferences and the log")->type_name("DIR");
  commandLine.add_option("--platform", options.platform, "The kind of device")->type_name("desktop|android|ios");
  commandLine.add_option("--size", options.size, "The screen, in pixels")->type_name("WxH");
  commandLine.add_option("--shots", options.shots, "Where screenshots go, in place of build/shots")->type_name("DIR");
  // The environment variable counts only when the option is not given.
  commandLine.add_option("--language", options.language, "Plays the script in this language, and names the shots so")
      ->type_name("CODE")
      ->envname("PELUNDO_LANGUAGE");
  commandLine.add_flag("-k,--keep-going", options.keepGoing, "Goes on after faults and findings of the screen audit");
  commandLine.add_flag("--draw", options.draws, "Draws every frame as on screen, into a window that nobody sees");
  commandLine.add_option("script", options.script, "A file of commands, or - for standard input")->required();
  // Returns from main at once on a parse error or after printing the help.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    return pelundo::pilot::fly(options) ? 0 : 1;
  } catch (const std::exception& failure) {
    std::cerr << "pilot: " << failure.what() << '\n';
    return 1;
  }
}
