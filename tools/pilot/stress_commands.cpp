// A restless player and a hostile server. Both may make handlers fail; neither may bring the client down.

#include <limits>
#include <nlohmann/json.hpp>

#include "app/windows.h"
#include "engine/draw_order.h"
#include "engine/stage.h"
#include "pilot/commands.h"
#include "protocol/class_info.h"
#include "support/random.h"
#include "support/strings.h"

namespace pelundo::pilot {
namespace {

using platform::PointerPhase;

template <class T>
T pick(Random& random, std::initializer_list<T> choices) {
  return choices.begin()[random.range(0, static_cast<int>(choices.size()))];
}

Vec2 anywhere(Random& random) {
  return stage().screen().pixels * Vec2{random.range(0.0F, 1.0F), random.range(0.0F, 1.0F)};
}

/// The middle of a control that a press would reach, when one is found soon enough.
Vec2 someControl(Random& random) {
  constexpr int kTries = 20;
  DrawOrder order;
  const auto controls = order.arrange(stage(), DrawOrder::Purpose::Hitting);
  for (int tries = 0; tries < kTries && !controls.empty(); ++tries) {
    const Node& node = *controls[random.range(0, static_cast<int>(controls.size()))].node;
    const Vec2 middle = node.screenBox().centre();
    if (stage().hitTest(middle).get() == &node) return middle;
  }
  return anywhere(random);
}

void stroke(Pilot& pilot, Vec2 from, Vec2 to, int frames) {
  pilot.send(platform::PointerEvent{PointerPhase::Down, platform::Pointer::MouseLeft, from});
  pilot.runFrames(frames);
  pilot.send(platform::PointerEvent{PointerPhase::Move, platform::Pointer::MouseLeft, to});
  pilot.runFrames(1);
  pilot.send(platform::PointerEvent{PointerPhase::Up, platform::Pointer::MouseLeft, to});
}

void fidget(Pilot& pilot, Random& random) {
  const int roll = random.range(0, 200);
  const Vec2 place = someControl(random);
  if (roll < 140) {
    stroke(pilot, place, place, 1);
  } else if (roll < 160) {
    stroke(pilot, place, anywhere(random), pick(random, {1, 40}));
  } else if (roll < 175) {
    const platform::Key key = pick(random, {platform::Key::Escape, platform::Key::Enter, platform::Key::Backspace});
    for (const bool down : {true, false}) pilot.send(platform::KeyEvent{key, down});
  } else if (roll < 185) {
    pilot.send(platform::TextEvent{pick<std::string>(random, {"7", "99999999999", "Vega", "{0}[-]|", "星"})});
  } else if (roll < 195) {
    pilot.send(platform::WheelEvent{place, {0, random.range(-3.0F, 3.0F)}});
  } else if (roll < 199) {
    pilot.runFor(2);
  } else {
    pilot.server().drop();
  }
  pilot.runFrames(random.range(1, 8));
}

void monkey(Pilot& pilot, Arguments& arguments) {
  Random random(parseLong(arguments.word()));
  for (int steps = parseInt(arguments.word()); steps > 0; --steps) fidget(pilot, random);
  pilot.waitWhile([] {
    const bool isCovered = Windows::isActive(WinName::WaitWin) || Windows::isActive(WinName::LoadingWin);
    return isCovered && !Windows::isOpen(WinName::ConfirmWin) ? "a cover has stayed up" : "";
  });
  pilot.pardonFaults();
}

template <class Integer>
WireJson wildNumber(Random& random) {
  using Limits = std::numeric_limits<Integer>;
  return pick<Integer>(random, {0, 0, 1, -1, static_cast<Integer>(random.range(2, 50)), Limits::min(), Limits::max()});
}

WireJson wildRecord(Random& random, const ClassInfo& info, int depth);

WireJson wildValue(Random& random, const FieldInfo& field, int depth) {
  switch (field.type) {
    case WireType::Int8: return wildNumber<std::int8_t>(random);
    case WireType::Int16: return wildNumber<std::int16_t>(random);
    case WireType::Int32: return wildNumber<std::int32_t>(random);
    case WireType::Int64: return wildNumber<std::int64_t>(random);
    case WireType::Float: return pick(random, {0.0F, 0.5F, -1.0F, 3e38F, -3e38F});
    case WireType::Bool: return random.chance(0.5F);
    case WireType::Text: return pick<std::string>(random, {"", "1", "{3}|,[FF0000]%", "../星"});
    case WireType::Record: break;
  }
  return depth > 0 && random.chance(0.9F) ? wildRecord(random, *field.record, depth - 1) : WireJson();
}

WireJson wildRecord(Random& random, const ClassInfo& info, int depth) {
  WireJson record = WireJson::object();
  for (const FieldInfo& field : info.fields) {
    WireJson& value = record[field.name] = field.isList ? WireJson::array() : wildValue(random, field, depth);
    for (int count = field.isList ? random.range(0, 3) : 0; count > 0; --count)
      value.push_back(wildValue(random, field, depth));
  }
  return record;
}

/// Sends every reply and push twice: with its defaults, and with wild values.
void hostile(Pilot& pilot, Arguments& arguments) {
  constexpr int kDepth = 3;
  Random random(parseLong(arguments.word()));
  for (const ClassInfo* info : replyClasses()) {
    pilot.server().push(info->id, WireJson::object());
    pilot.server().push(info->id, wildRecord(random, *info, kDepth));
    pilot.runFrames(3);
  }
  pilot.runFor(2);
  pilot.pardonFaults();
}

}  // namespace

std::span<const Command> stressCommands() {
  static constexpr Command kCommands[] = {{"monkey", monkey}, {"hostile", hostile}};
  return kCommands;
}

}  // namespace pelundo::pilot
