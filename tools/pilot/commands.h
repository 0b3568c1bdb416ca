#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>

#include "pilot/arguments.h"
#include "pilot/pilot.h"
#include "platform/device.h"
#include "protocol/field_types.h"
#include "support/random.h"

namespace pelundo {
class Node;
class WindowBase;
}  // namespace pelundo

namespace pelundo::pilot {

struct Command {
  std::string_view name;
  void (*run)(Pilot&, Arguments&);
};

std::span<const Command> playerCommands();
std::span<const Command> checkCommands();
std::span<const Command> serverCommands();
std::span<const Command> setUpCommands();
std::span<const Command> phoneCommands();
std::span<const Command> stressCommands();
std::span<const Command> hostileCommands();
std::span<const Command> homeCommands();
std::span<const Command> measureCommands();

/// From a number, or the name of a request's or a reply's class; anything else fails the line.
MessageId messageIdOf(std::string_view written);

/// Becomes that kind of device, with stand-ins for its services.
void poseAs(platform::DeviceKind kind);

platform::DeviceKind deviceKindNamed(std::string_view name);

/// Closes the phone's sign-in sheet, if one is up, as a player who does not sign in: a phone always answers it,
/// where a script may leave it waiting.
void dismissSignIn();

/// Whether the client has dealt with every frame from the server, and no window is loading.
bool isQuiet();
/// Runs until the client is quiet, and has stayed so for as long as the answers to what it asked would take.
void awaitQuiet(Pilot& pilot);

/// The nodes of the windows that are open now.
std::unordered_set<const Node*> openWindowNodes();
/// Closes the windows that have opened since `present` was taken, at once, and shows the scene again if one of them
/// changed it: what a round of openings does after each.
void closeWindowsSince(Pilot& pilot, const std::unordered_set<const Node*>& present, const std::string& scene);

/// Whether what the server sent may cause this fault, as a `FaultWatch` gives it, so that `hostile` pardons it.
bool mayFailOnWildMessage(std::string_view fault);

/// How a restless or hostile run ends: closes what a player would close before going on and waits out what closes by
/// itself, then taps the HUD of the scene, which must still open what it should.
void calm(Pilot& pilot);
void testHud(Pilot& pilot);

/// Why the player can only wait: the wait cover that is up, if one is.
std::string coverStillUp();
/// A window of a feature, which a player closes before going on: not a scene, a HUD or a wait cover.
bool isFeatureWindow(const WindowBase& window);
/// The middle of a control that a press would reach, among those wanted, when one is found soon enough.
std::optional<Vec2> someControlOf(Random& random, const std::function<bool(const Node&)>& isWanted);
/// A press at one place and its release at another, FRAMES frames later.
void stroke(Pilot& pilot, Vec2 from, Vec2 to, int frames);

template <class T>
T pick(Random& random, std::initializer_list<T> choices) {
  return choices.begin()[random.range(0, static_cast<int>(choices.size()))];
}

/// Waits until the path names something that is shown, and gives all that it names.
std::vector<Node*> awaitNodes(Pilot& pilot, const std::string& path);

}  // namespace pelundo::pilot
