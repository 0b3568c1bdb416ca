// What a player does, as real input events.

#include <array>
#include <cmath>
#include <ostream>

#include "engine/input_router.h"
#include "pilot/commands.h"
#include "pilot/sight.h"
#include "ui/input.h"
#include "ui/scroll_view.h"

namespace pelundo::pilot {
namespace {

using platform::Key;
using platform::Pointer;
using platform::PointerEvent;
using platform::PointerPhase;

constexpr double kTapSeconds = 2 * Stage::kStepSeconds;
constexpr int kDragFrames = 12;
/// The finger rests before it lifts, so that nothing glides on.
constexpr int kRestFrames = 12;

// Must keep the order of `Key`, since `keyNamed` turns a position into a key. The assertion below
// notices a changed count, but not two names swapped.
constexpr std::array<std::string_view, 15> kKeyNames{"escape", "enter", "tab",    "backspace", "delete",
                                                     "space",  "left",  "right",  "up",        "down",
                                                     "home",   "end",   "pageup", "pagedown",  "f11"};
static_assert(kKeyNames.size() == static_cast<std::size_t>(Key::A));

Key keyNamed(const std::string& name) {
  // Relies on the letters following one another in `Key`: "c" is `Key::A` plus 2.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return Key(static_cast<int>(Key::A) + name[0] - 'a');
  const auto found = std::ranges::find(kKeyNames, name == "return" ? "enter" : name);
  if (found == kKeyNames.end()) fail(concat("there is no key \"", name, "\""));
  return Key(found - kKeyNames.begin());
}

// A finger leaves no hover behind to show in screenshots.
void touch(Pilot& pilot, PointerPhase phase, Vec2 pixel, Pointer finger = Pointer::Touch0) {
  pilot.send(PointerEvent{phase, finger, pixel});
}

// Works outwards from the parent through every enclosing scroll view, because a node shown by the
// inner view may still lie outside the outer one.
void scrollTo(const Node& node) {
  Handle<ScrollView> view = node.parent()->componentAbove<ScrollView>();
  for (; view; view = view->node().parent()->componentAbove<ScrollView>()) {
    if (view->axes == ScrollView::Axes::Both) {
      view->centreOn(node);
    } else {
      view->reveal(node);
    }
  }
}

// Judges by the node's centre alone, so a row cut off at the edge counts as in view while its
// middle shows. Each viewport is taken to screen coordinates through the parent of its view, which
// is why the walk stops at the root.
bool isScrolledAway(Node& node) {
  for (const Node* inner = &node; inner->parent(); inner = inner->parent().get()) {
    const Handle<ScrollView> view = inner->component<ScrollView>();
    if (view && !inner->parent()->toScreen().apply(view->viewport()).contains(placeOf(node).centre())) return true;
  }
  return false;
}

/// Of several matches, those that are covered or disabled do not count.
Aim aimAtPath(const std::string& path) {
  const std::vector<Node*> nodes = findNodes(path);
  if (nodes.empty()) return {.obstacle = explainAbsence(path)};
  // Scrolls for a single match only; with several it is not yet known which one is meant.
  if (nodes.size() == 1 && isScrolledAway(*nodes.front())) scrollTo(*nodes.front());

  Aim chosen;
  std::vector<std::string> reachable;
  for (Node* node : nodes) {
    const Aim aim = aimAt(*node);
    if (aim.pixel) reachable.push_back(nameOf(*node));
    // Keeps the first aim that has a pixel, or else the obstacle of the last node. With one
    // covered and one free match, the free one is chosen; with two free ones, the path is refused
    // as ambiguous below.
    if (!chosen.pixel) chosen = {aim.pixel, aim.pixel ? "" : concat(nameOf(*node), " ", aim.obstacle)};
  }
  if (reachable.size() < 2) return chosen;
  return {.obstacle = concat(reachable.size(), " nodes match; choose one with [1] or [its text]: ", listOf(reachable))};
}

/// Reads "X Y", or a path, for which it waits until a press would reach it.
Vec2 awaitPressPoint(Pilot& pilot, Arguments& arguments) {
  if (arguments.startsWithNumber()) return arguments.point();
  const std::string path = arguments.word();
  Aim aim;
  // Each look aims afresh, as the node may move or be uncovered meanwhile. The wait ends only on
  // an empty obstacle, which `aimAtPath` gives together with a pixel, so the dereference below
  // holds. A point given in numbers skips all this.
  pilot.waitWhile([&] { return (aim = aimAtPath(path)).obstacle; });
  return *aim.pixel;
}

/// Reads "X Y", or a path, whose middle it gives whatever lies over it.
Vec2 awaitPoint(Pilot& pilot, Arguments& arguments) {
  return arguments.startsWithNumber() ? arguments.point()
                                      : placeOf(*awaitNodes(pilot, arguments.word()).front()).centre();
}

void pressFor(Pilot& pilot, Vec2 pixel, double seconds) {
  // Counted before the finger goes down, so that a request sent during the press already carries
  // the new number.
  ++pilot.actions;
  touch(pilot, PointerPhase::Down, pixel);
  pilot.runFor(seconds);
  touch(pilot, PointerPhase::Up, pixel);
  // Gives the game a frame to act on the lifted finger before the next command looks.
  pilot.runFrames(1);
}

// Leaves one frame between key down and key up. The event is a copy, so clearing `down` does not
// touch the caller's.
void strike(Pilot& pilot, platform::KeyEvent event) {
  pilot.send(event);
  pilot.runFrames(1);
  event.down = false;
  pilot.send(event);
}

void tap(Pilot& pilot, Arguments& arguments) { pressFor(pilot, awaitPressPoint(pilot, arguments), kTapSeconds); }

/// Prints the pixel that `tap` would press, as "where PATH X Y", for a player outside the pilot: the run in a real
/// window finds its targets so in every language.
void where(Pilot& pilot, Arguments& arguments) {
  // Reads from a copy, so that `awaitPressPoint` still finds the path in the original.
  const std::string path = Arguments(arguments).word();
  const Vec2 pixel = awaitPressPoint(pilot, arguments);
  pilot.out() << "where " << path << ' ' << std::lround(pixel.x) << ' ' << std::lround(pixel.y) << '\n';
}

// A tap on a mark that the ground beneath takes, wherever the camera shows it.
void tapThrough(Pilot& pilot, Arguments& arguments) {
  const std::string path = arguments.word();
  Aim aim;
  pilot.waitWhile([&] {
    const std::vector<Node*> nodes = findNodes(path);
    if (nodes.empty()) return explainAbsence(path);
    aim = aimThrough(*nodes.front());
    return aim.obstacle.empty() ? std::string() : concat(nameOf(*nodes.front()), " ", aim.obstacle);
  });
  pressFor(pilot, *aim.pixel, kTapSeconds);
}

void hold(Pilot& pilot, Arguments& arguments) {
  // Read in a statement of its own: as arguments of one call, the point and the seconds could be
  // evaluated in either order, and the words must be taken as written, place first.
  const Vec2 pixel = awaitPressPoint(pilot, arguments);
  pressFor(pilot, pixel, arguments.number());
}

// Leaves the finger down, for `move` and `release` to carry on from.
void press(Pilot& pilot, Arguments& arguments) {
  const Vec2 pixel = awaitPressPoint(pilot, arguments);
  ++pilot.actions;
  touch(pilot, PointerPhase::Down, pixel);
  pilot.runFor(kTapSeconds);
}

void move(Pilot& pilot, Arguments& arguments) {
  const Vec2 to = awaitPoint(pilot, arguments);
  // Taken after `awaitPoint`, which may run frames, and before the first step, since each step
  // changes the pointer's position.
  const Vec2 from = stage().input().pointer().position;
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // Goes in 12 equal steps, the last exactly on the target: from x 0 to x 120 it passes 10, 20
    // and so on.
    touch(pilot, PointerPhase::Move, glm::mix(from, to, static_cast<float>(frame) / kDragFrames), Pointer::MouseLeft);
    pilot.runFrames(1);
  }
  pilot.runFrames(kRestFrames);
}

void release(Pilot& pilot, Arguments&) {
  touch(pilot, PointerPhase::Up, stage().input().pointer().position);
  pilot.runFrames(1);
}

// The order of the calls is the order of the words: `press` takes the first place and `move` the
// second. Only `press` counts an action, so a drag is one.
void drag(Pilot& pilot, Arguments& arguments) {
  press(pilot, arguments);
  move(pilot, arguments);
  release(pilot, arguments);
}

void wheel(Pilot& pilot, Arguments& arguments) {
  const float notches = arguments.number();
  const Vec2 last = stage().input().pointer().position;
  // A pointer still at the origin is taken as one that has not been used, and the middle of the
  // screen serves instead.
  const Vec2 usual = last == Vec2{0} ? stage().screen().pixels / 2.0F : last;
  const Vec2 pixel = arguments.empty() ? usual : awaitPoint(pilot, arguments);
  ++pilot.actions;
  // Sends at most one notch per frame, with the sign of the whole: -2.5 becomes -1, -1 and -0.5.
  // Zero sends nothing.
  for (float left = std::abs(notches); left > 0; --left) {
    pilot.send(platform::WheelEvent{pixel, {0, std::copysign(std::min(left, 1.0F), notches)}});
    pilot.runFrames(1);
  }
  pilot.runFrames(kRestFrames);
}

void pinch(Pilot& pilot, Arguments& arguments) {
  constexpr Vec2 kSpread{100, 0};
  const float factor = arguments.number();
  const Vec2 middle = stage().screen().pixels / 2.0F;
  ++pilot.actions;
  // Frame 0 puts both fingers down, 1 to 12 move them and 13 lifts them.
  for (int frame = 0; frame <= kDragFrames + 1; ++frame) {
    const auto phase = frame == 0 ? PointerPhase::Down : frame > kDragFrames ? PointerPhase::Up : PointerPhase::Move;
    // With a factor of 2 each finger goes from 100 pixels off the middle to 200, passing 150 at
    // frame 6. The clamp holds the lifting frame, 13 of 12, at the final spread.
    const Vec2 spread = kSpread * glm::mix(1.0F, factor, clamp01(ratio(frame, kDragFrames)));
    touch(pilot, phase, middle - spread);
    touch(pilot, phase, middle + spread, Pointer::Touch1);
    pilot.runFrames(1);
  }
}

void type(Pilot& pilot, Arguments& arguments) {
  tap(pilot, arguments);
  // Without this check the text would be sent with no field to take it, and the script would fail
  // only later, far from the cause.
  if (!dynamic_cast<Input*>(stage().input().focus().get())) fail("the tap gave no input field the keyboard");
  // Selects what the field holds, so that the new text replaces it. With no text given, Delete
  // clears the field instead.
  strike(pilot, {.key = Key::A, .control = true});
  if (arguments.empty()) return strike(pilot, {.key = Key::Delete});
  pilot.send(platform::TextEvent{arguments.rest()});
  pilot.runFrames(1);
}

void key(Pilot& pilot, Arguments& arguments) {
  const std::string chord = toLowerAscii(arguments.word());
  ++pilot.actions;
  // Takes what follows the last plus sign: "ctrl+shift+s" gives "s". With no plus sign, `rfind`
  // returns `npos`, which wraps to 0 when 1 is added, so the whole word is the key.
  strike(pilot, {.key = keyNamed(chord.substr(chord.rfind('+') + 1)),
                 .shift = contains(chord, "shift+"),
                 .control = contains(chord, "ctrl+")});
}

// Does not count as an action, so requests that arrive during the wait keep the number of the
// action before it.
void wait(Pilot& pilot, Arguments& arguments) { pilot.runFor(arguments.number()); }

void size(Pilot& pilot, Arguments& arguments) { pilot.send(platform::ResizeEvent{parseSize(arguments.word())}); }

}  // namespace

std::span<const Command> playerCommands() {
  static constexpr Command kCommands[] = {
      {"tap", tap},
      {"hold", hold},
      {"drag", drag},
      {"press", press},
      {"move", move},
      {"release", release},
      {"wheel", wheel},
      {"pinch", pinch},
      {"type", type},
      {"key", key},
      {"wait", wait},
      {"size", size},
      {"tap-through", tapThrough},
      {"where", where},
  };
  return kCommands;
}

}  // namespace pelundo::pilot
