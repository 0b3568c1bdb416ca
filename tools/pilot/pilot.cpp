#include "pilot/pilot.h"

#include <istream>
#include <ostream>
#include <utility>

#include "pilot/commands.h"
#include "pilot/sight.h"
#include "support/strings.h"

namespace pelundo::pilot {
namespace {

/// Longer than a window or a row takes to fade in.
constexpr double kSettleSeconds = 0.5;

const Command& findCommand(std::string_view name) {
  for (const auto& group : {playerCommands(), checkCommands(), serverCommands(), setUpCommands(), phoneCommands(),
                            stressCommands(), hostileCommands(), homeCommands(), measureCommands()}) {
    // The first group that knows the name wins, so a name used twice hides the later command. The
    // result refers into the group's own array, not into the temporary list of spans.
    const auto found = std::ranges::find(group, name, &Command::name);
    if (found != group.end()) return *found;
  }
  fail(concat("there is no command \"", name, "\""));
}

}  // namespace

Pilot::Pilot(MainLoop& loop, standin::Standin* server, std::ostream& out) : loop_(loop), server_(server), out_(out) {}

bool Pilot::play(std::istream& script, const std::string& name) {
  bool passed = true;
  int number = 0;
  for (std::string text; std::getline(script, text);) {
    ++number;
    const std::string_view line = trimmedView(text);
    if (line.empty() || line.starts_with('#')) continue;
    // Tells a line that threw from one that finished with findings: `keepGoing` carries on after
    // the second kind only.
    bool stuck = false;
    try {
      perform(line);
    } catch (const std::exception& failure) {
      object(failure.what());
      stuck = true;
    }
    // Runs after a throw as well, so that the report shows the faults beside the failure they may
    // explain.
    collectFaults();
    if (findings_.empty()) continue;
    passed = false;
    report(concat(name, ":", number, ": ", line), concat("failed-", std::filesystem::path(name).stem().string()));
    if (stuck || !keepGoing) break;
  }
  return passed;
}

void Pilot::perform(std::string_view line) {
  Arguments arguments(line);
  const Command& command = findCommand(arguments.word());
  command.run(*this, arguments);
  // Checked after the command has run, so each command must read all its words: `key enter twice`
  // strikes the key and then fails over "twice".
  if (!arguments.empty()) fail(concat(command.name, " has no use for \"", arguments.rest(), "\""));
}

void Pilot::collectFaults() {
  objectToKeptDifference();
  for (const std::string& fault : faults_.take()) {
    const bool allowed = std::ranges::any_of(allowedFaults, [&](const auto& text) { return contains(fault, text); });
    // A fault that recurs every frame is listed once per line.
    if (!allowed && std::ranges::count(findings_, fault) == 0) object(fault);
  }
}

// With PELUNDO_KEEP_FRAMES=check, each frame drawn from kept pictures is drawn whole as well, and compared.
void Pilot::objectToKeptDifference() {
  const platform::KeptFrame* kept = loop_.lastKept();
  if (!kept || kept->differingFrames() == keptDiffering_) return;
  // Yields the new frames only and remembers the total: with 5 seen before and 7 now, it reports 2
  // and keeps 7. `runFrames` and `collectFaults` can thus both ask without reporting a frame
  // twice.
  const int frames = kept->differingFrames() - std::exchange(keptDiffering_, kept->differingFrames());
  const platform::KeptFrame::Difference& last = kept->lastDifference();
  const auto colour = [](const platform::Pixel& pixel) {
    return concat(int{pixel.r}, " ", int{pixel.g}, " ", int{pixel.b}, " ", int{pixel.a});
  };
  object(concat(frames, frames == 1 ? " frame" : " frames",
                " drawn from kept pictures differed from the same drawn whole", frames == 1 ? "" : ", the last", " in ",
                last.pixels, " pixels, the first at ", last.x, ",", last.y, " showing ", colour(last.shown), " for ",
                colour(last.whole), "; shown are ", listOf(shownWindows())));
}

void Pilot::report(const std::string& heading, const std::string& shotName) {
  out_ << heading << '\n';
  for (const std::string& finding : std::exchange(findings_, {})) out_ << "  " << finding << '\n';
  // `play` calls this outside its own try block, so a picture that cannot be taken must not throw
  // past here.
  try {
    const std::filesystem::path shot = takeShot(shotName);
    out_ << "  screenshot: " << shot.string() << '\n';
  } catch (const std::exception& failure) {
    out_ << "  no screenshot: " << failure.what() << '\n';
  }
}

// What the script made the stand-in send between frames (a push, a player's record, a dropped connection) has reached
// the client before the next frame, however its receiving thread was scheduled, so that every run takes it in the same
// frame.
void Pilot::runFrames(int count) {
  for (; count > 0; --count) {
    if (server_) server_->deliver();
    loop_.runFrame();
    objectToKeptDifference();
    if (server_) {
      server_->settle();
      for (standin::Received& request : server_->takeReceived()) requests.push_back({std::move(request), actions});
    }
    // Comes last, so the hook already finds this frame's requests in the list.
    if (afterEachFrame) afterEachFrame();
  }
}

void Pilot::runFor(double seconds) {
  // The tolerance keeps rounding in the summed time from adding a frame too many.
  const double end = stage().time() + seconds - Stage::kTimeTolerance;
  while (stage().time() < end) runFrames(1);
}

// It looks less and less often, since a look costs more than a frame.
void Pilot::waitWhile(const std::function<std::string()>& obstacle, double seconds) {
  constexpr int kLongestGap = 12;
  const double end = stage().time() + seconds;
  for (int looks = 0;; ++looks) {
    const std::string reason = obstacle();
    if (reason.empty()) return;
    // Checked after the obstacle, so even a wait of zero seconds looks once, and a condition met
    // by the last frames still passes.
    if (stage().time() >= end) fail(reason);
    // Looks 0 to 3 are followed by one frame each, 4 to 7 by two, and from look 44 on the gap
    // stays at 12.
    runFrames(std::min(1 + looks / 4, kLongestGap));
  }
}

std::filesystem::path Pilot::takeShot(const std::string& name) {
  runFor(kSettleSeconds);
  std::filesystem::create_directories(shotFolder);
  const std::filesystem::path file = shotFolder / (name + shotSuffix + ".png");
  loop_.screenshot().savePng(file);
  return file;
}

standin::Standin& Pilot::server() const {
  if (!server_) fail("this needs the stand-in server, which does not run with --web");
  return *server_;
}

}  // namespace pelundo::pilot
