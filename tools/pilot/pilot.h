#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/main_loop.h"
#include "standin/standin.h"
#include "support/fault.h"

namespace pelundo::pilot {

/// Plays a script against the stage of a main loop, as a player would. docs/testing.md lists the commands.
class Pilot {
 public:
  /// How long a command waits, in game time.
  static constexpr double kPatienceSeconds = 15;

  /// Without a stand-in, the commands that speak to it fail. What the script prints, and its failures, go to `out`.
  Pilot(MainLoop& loop, standin::Standin* server, std::ostream& out);

  /// True when every line has passed. A failure is printed with `name` and the line's number.
  bool play(std::istream& script, const std::string& name);

  std::filesystem::path shotFolder;
  /// Follows the name of every screenshot, such as "-es" where the whole script plays in one language.
  std::string shotSuffix;
  /// Goes on after faults and findings of the audit, and fails only at the end.
  bool keepGoing = false;

  // What commands are written with

  /// Runs one command. Throws when it fails.
  void perform(std::string_view line);

  void runFrames(int count);
  /// Called after each frame that `runFrames` runs, where set.
  std::function<void()> afterEachFrame;
  void runFor(double seconds);
  /// Runs frames until `obstacle` gives an empty text, and fails with its last one when patience runs out.
  void waitWhile(const std::function<std::string()>& obstacle, double seconds = kPatienceSeconds);
  void send(const platform::Event& event) { loop_.send(event); }
  /// Lets what is fading in arrive, then writes the picture and gives its path.
  std::filesystem::path takeShot(const std::string& name);
  /// The screen as it is drawn now.
  platform::Image frame() { return loop_.screenshot(); }
  /// Fails the script once the running command has ended.
  void object(std::string finding) { findings_.push_back(std::move(finding)); }
  /// Forgets the faults so far, and gives them.
  std::vector<std::string> pardonFaults() { return faults_.take(); }

  standin::Standin& server() const;
  const MainLoop& loop() const { return loop_; }
  std::ostream& out() const { return out_; }

  struct Request : standin::Received {
    /// The number of the player's actions before it came.
    int action = 0;
  };
  /// The requests that no `sent` has claimed, oldest first.
  std::vector<Request> requests;
  int actions = 0;
  /// A fault that holds one of these texts does not fail the script.
  std::vector<std::string> allowedFaults;
  std::vector<std::string> openedUrls;

 private:
  void collectFaults();
  /// Objects to each frame since the last look that the kept frame's check found to differ.
  void objectToKeptDifference();
  void report(const std::string& heading, const std::string& shotName);

  MainLoop& loop_;
  standin::Standin* server_;
  std::ostream& out_;
  FaultWatch faults_;
  std::vector<std::string> findings_;
  int keptDiffering_ = 0;
};

}  // namespace pelundo::pilot
