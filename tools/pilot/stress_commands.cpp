// A restless player and a hostile server. Both may make handlers fail; neither may bring the client down, nor leave it
// behind a cover that never goes.

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "app/back_key.h"
#include "app/base_ui.h"
#include "app/contracts/battle.h"
#include "app/contracts/hud.h"
#include "app/contracts/login.h"
#include "app/contracts/modes.h"
#include "app/main.h"
#include "app/names/app.h"
#include "app/names/login.h"
#include "app/rows.h"
#include "app/window_rules.h"
#include "app/windows.h"
#include "engine/draw_order.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "net/router.h"
#include "pilot/commands.h"
#include "pilot/sight.h"
#include "protocol/class_info.h"
#include "protocol/codec.h"
#include "support/random.h"
#include "support/strings.h"
#include "ui/widgets.h"

namespace pelundo::pilot {
namespace {

using platform::PointerPhase;

template <class T>
T pick(Random& random, std::initializer_list<T> choices) {
  return choices.begin()[random.range(0, static_cast<int>(choices.size()))];
}

// What covers the screen

/// How long a player would try to get past one cover, or wait for it to go, before calling the client stuck.
constexpr double kLongestCoverSeconds = 120;

/// Windows that take every tap while they are up, and that the player can only wait out.
constexpr std::string_view kWaitCovers[] = {WinName::WaitWin, WinName::LoadingWin, WinName::ServerTransferWaitWin};

bool isFeatureWindow(const WindowBase& window) {
  return dynamic_cast<const BaseUI*>(&window) && !WindowRules::staysOnEscape(window.getWinName());
}

/// What stands between the player and the scene: a wait cover, else the window that a tap in the middle would reach.
/// Nothing when the scene or its HUD takes that tap.
WindowBase* currentCover() {
  for (const std::string_view name : kWaitCovers) {
    if (Windows::isActive(name)) return Windows::find(name);
  }
  const Handle<Node> middle = stage().hitTest(stage().screen().pixels / 2.0F);
  const Handle<WindowBase> window = middle ? middle->componentAbove<WindowBase>() : nullptr;
  return window && isFeatureWindow(*window) ? window.get() : nullptr;
}

std::string coverStillUp() {
  for (const std::string_view name : kWaitCovers) {
    if (Windows::isActive(name)) return concat("a cover has stayed up: ", name);
  }
  return "";
}

/// Notices one cover that stays up, the same one, for longer than a player would try to get past it.
class CoverWatch {
 public:
  void look() {
    WindowBase* cover = currentCover();
    const double now = stage().time();
    if (!cover || cover != cover_.get()) {
      cover_ = cover;
      since_ = now;
      return;
    }
    if (now - since_ > kLongestCoverSeconds) {
      fail(concat("a cover has stayed up for ", static_cast<int>(now - since_), " s: ", cover->getWinName()));
    }
  }

 private:
  Handle<WindowBase> cover_;
  double since_ = 0;
};

void stroke(Pilot& pilot, Vec2 from, Vec2 to, int frames) {
  pilot.send(platform::PointerEvent{PointerPhase::Down, platform::Pointer::MouseLeft, from});
  pilot.runFrames(frames);
  pilot.send(platform::PointerEvent{PointerPhase::Move, platform::Pointer::MouseLeft, to});
  pilot.runFrames(1);
  pilot.send(platform::PointerEvent{PointerPhase::Up, platform::Pointer::MouseLeft, to});
}

/// Taps the backdrop of a panel that closes when the player taps beside it. False when there is none.
bool tapBeside(Pilot& pilot) {
  constexpr int kSteps = 8;
  for (int row = 0; row <= kSteps; ++row) {
    for (int column = 0; column <= kSteps; ++column) {
      const Vec2 place = stage().screen().pixels * Vec2{column, row} / static_cast<float>(kSteps);
      const Handle<Node> hit = stage().hitTest(place);
      const Handle<WindowBase> window = hit ? hit->componentAbove<WindowBase>() : nullptr;
      if (!window || hit->name() != "clickBox") continue;
      // A scene or HUD stays, but a box inside it may close when the player taps beside it.
      const bool isBackdrop = hit->parent() == window->node();
      if (isBackdrop && WindowRules::staysOnEscape(window->getWinName())) continue;
      stroke(pilot, place, place, 1);
      return true;
    }
  }
  return false;
}

/// Closes the box or window in front, as the close control that a player would tap. The desktop's Escape presses that
/// control; a phone's back key asks to leave the game instead, so there the phone is a desktop for the moment.
void closeFront(Pilot& pilot) {
  platform::DeviceKind& kind = platform::device().kind;
  const platform::DeviceKind was = std::exchange(kind, platform::DeviceKind::Desktop);
  for (const bool down : {true, false}) pilot.send(platform::KeyEvent{platform::Key::Escape, down});
  pilot.runFrames(1);
  kind = was;
}

/// Closes what a player would close before going on, and waits out what closes by itself. A question may stand in
/// front of a wait cover, as when reconnecting has failed, so the two alternate.
void calm(Pilot& pilot) {
  constexpr int kMostActions = 60;
  constexpr int kFramesBetween = 40;
  const double waitEnd = stage().time() + Pilot::kPatienceSeconds;
  for (int actions = 0; actions < kMostActions;) {
    const bool isBusy =
        showsBox(stage().root()) || rowsOf<BaseUI>(*Main::Instance).any([](const Handle<BaseUI>& window) {
          return window->active() && !window->isClosing() && isFeatureWindow(*window);
        });
    if (isBusy) {
      closeFront(pilot);
      ++actions;
    } else if (tapBeside(pilot)) {
      ++actions;
    } else if (coverStillUp().empty() || stage().time() > waitEnd) {
      break;
    }
    pilot.runFrames(kFramesBetween);
  }
  pilot.waitWhile(coverStillUp);
}

/// A HUD, a button on it that no lock or server state hides, and what the button opens.
struct HudTest {
  std::string_view hud;
  std::string_view button;
  std::string_view opens;
  std::string_view close;
};

/// The first whose HUD and button show is the one that counts.
constexpr HudTest kHudTests[] = {
    {WinName::SysWin, "SysWin/userImg", "see OperationWin", "close OperationWin"},
    {WinName::Battle, "Battle/settingsBt", "see Battle/settingBox", "tap settingBox/closeBt"},
    // The event areas' HUDs stand in for the ordinary one.
    {WinName::BossCrossSysWin, "BossCrossSysWin/beaconBt", "see BossCrossSysWin/beaconBox",
     "tap BossCrossSysWin/beaconBox/closeBt"},
    {WinName::AncientRelicSysWin, "AncientRelicSysWin/taskBt", "see AncientRelicTaskWin", "close AncientRelicTaskWin"},
    {WinName::LoginWin, "LoginWin/AnchorTopLeft/languageChangeBt", "see LanguageChangeWin", "close LanguageChangeWin"},
    // The Chinese builds choose no language, and tell the players' ages.
    {WinName::LoginWin, "LoginWin/AnchorBottomRight/ageTipsBt", "see LoginWin/ageTipsBox",
     "tap LoginWin/ageTipsBox/closeBt"},
};

/// A tap on the HUD of the scene still opens what it should.
void testHud(Pilot& pilot) {
  const auto test = std::ranges::find_if(
      kHudTests, [](const HudTest& each) { return Windows::isActive(each.hud) && !findNodes(each.button).empty(); });
  if (test == std::end(kHudTests)) fail("no HUD is shown");
  const std::string tap = concat("tap ", test->button);
  for (const std::string_view line : {std::string_view(tap), test->opens, test->close}) {
    try {
      pilot.perform(line);
    } catch (const Failure& failure) {
      fail(concat("the HUD does not answer: at \"", line, "\": ", failure.what()));
    }
  }
}

// The restless player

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

/// Random taps, drags, keys, text and waits, with now and then a dropped connection or a spell without one.
class Monkey {
 public:
  Monkey(Pilot& pilot, std::uint64_t seed) : pilot_(pilot), random_(seed) {}

  void step() {
    const int roll = random_.range(0, 400);
    const Vec2 place = someControl(random_);
    if (roll < 280) {
      stroke(pilot_, place, place, 1);
    } else if (roll < 320) {
      stroke(pilot_, place, anywhere(random_), pick(random_, {1, 40}));
    } else if (roll < 350) {
      const platform::Key key = pick(random_, {platform::Key::Escape, platform::Key::Enter, platform::Key::Backspace});
      for (const bool down : {true, false}) pilot_.send(platform::KeyEvent{key, down});
    } else if (roll < 370) {
      pilot_.send(platform::TextEvent{pick<std::string>(random_, {"7", "99999999999", "Vega", "{0}[-]|", "星"})});
    } else if (roll < 390) {
      pilot_.send(platform::WheelEvent{place, {0, random_.range(-3.0F, 3.0F)}});
    } else if (roll < 397) {
      pilot_.runFor(2);
    } else if (roll < 399) {
      pilot_.server().drop();
    } else {
      goOffline();
    }
    pilot_.runFrames(random_.range(1, 8));
    if (stage().time() >= onlineAt_) pilot_.server().setReachable(true);
    // Nobody answers the phone's sign-in sheet for the script, so the player closes it.
    dismissSignIn();
    covers_.look();
    noteFaults();
    ++steps_;
  }

  /// Each kind of failed handler, with the step that first met it, so that `monkey SEED STEP` comes to it again.
  void tellFaults(std::ostream& out) const {
    for (const auto& [fault, seen] : faults_) {
      out << "monkey: at step " << seen.first << " and " << seen.count - 1 << " times after: " << fault << '\n';
    }
  }

  /// A client handler may fail under random play, but the stand-in has to answer whatever the client asks.
  void noteFaults() {
    for (const std::string& fault : pilot_.pardonFaults()) {
      // Its replies and its timed jobs alike.
      if (fault.find("stand-in") != std::string::npos) fail(concat("the stand-in, not the client, failed: ", fault));
      // Numbers differ from one meeting to the next; the kind is the rest.
      std::string kind;
      std::ranges::transform(fault, std::back_inserter(kind),
                             [](char each) { return each >= '0' && each <= '9' ? '#' : each; });
      Seen& seen = faults_.try_emplace(kind, Seen{.first = steps_ + 1}).first->second;
      ++seen.count;
    }
  }

  /// Ends with the connection allowed again, and with no cover left up, given as long as a cover may take to go: a
  /// purchase while the store is still starting keeps its wait up for the store's retries.
  void finish() {
    pilot_.server().setReachable(true);
    pilot_.waitWhile(
        [] {
          const bool isCovered = Windows::isActive(WinName::WaitWin) || Windows::isActive(WinName::LoadingWin);
          return isCovered && !Windows::isOpen(WinName::ConfirmWin) ? "a cover has stayed up" : "";
        },
        kLongestCoverSeconds);
  }

 private:
  /// Long enough, now and then, for the client to give up reconnecting.
  void goOffline() {
    constexpr float kLongestSeconds = 25;
    pilot_.server().setReachable(false);
    pilot_.server().drop();
    onlineAt_ = stage().time() + random_.range(1.0F, kLongestSeconds);
  }

  struct Seen {
    int first = 0;
    int count = 0;
  };

  Pilot& pilot_;
  Random random_;
  CoverWatch covers_;
  double onlineAt_ = 0;
  int steps_ = 0;
  std::map<std::string, Seen> faults_;
};

void monkey(Pilot& pilot, Arguments& arguments) {
  Monkey monkey(pilot, parseLong(arguments.word()));
  const int steps = parseInt(arguments.word());
  // The failed handlers are told even when a cover stays up or the HUD does not answer.
  const auto tell = [&] {
    monkey.noteFaults();
    monkey.tellFaults(pilot.out());
  };
  try {
    for (int step = 0; step < steps; ++step) monkey.step();
    monkey.finish();
    calm(pilot);
    testHud(pilot);
  } catch (const Failure&) {
    tell();
    throw;
  }
  tell();
}

// The hostile server

/// How deep records go, and how long a list may be at the top and below it.
constexpr int kDepth = 3;
constexpr int kLongList = 200;
constexpr int kShortList = 2;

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

/// Mark-up as a player might type it into a name, a chat line or a notice. It must show as it stands, so a label that
/// holds it and reads mark-up has taken another player's text for the client's own.
constexpr std::string_view kTypedMarkup = "[0A0B0C]";

/// The texts of the protocol that other players typed: names, chat lines, notices, mail and log arguments.
bool isTyped(const ClassInfo& info, const FieldInfo& field) {
  static const std::set<std::pair<std::string_view, std::string_view>> kTyped = {
      {"proto_short_user_name", "user_name"},
      {"proto_short_user_name", "user_nickname"},
      {"proto_short_guild_info", "guild_name"},
      {"proto_short_guild_info", "guild_nickname"},
      {"proto_short_guild_name", "guild_name"},
      {"proto_short_guild_name", "guild_nickname"},
      {"proto_parameter_info", "name"},
      {"proto_parameter_info", "nickname_info"},
      {"proto_user_info", "my_user_name"},
      {"proto_user_info", "user_nickname"},
      {"proto_chat_info", "content"},
      {"proto_private_chat_info", "content"},
      {"proto_mail_info", "parameter_list"},
      {"proto_guild_log_info", "parameter_list"},
      {"proto_discuss_message_info", "message"},
      {"proto_discuss_user_info", "info"},
      {"proto_user_guild_info", "info"},
      {"proto_user_guild_info", "info_des"},
      {"proto_battle_army_info", "hero_name"},
      {"proto_hero_info", "hero_name"},
      {"recv_private_chat", "content"},
      {"recv_chat_translate", "info"},
      {"recv_battle_fort_lib_ref_battle_fort_info", "atk_user_name"},
      {"recv_ref_guild_battle_fort_info", "atk_user_name"},
  };
  return field.type == WireType::Text && kTyped.contains({info.name, field.name});
}

WireJson wildRecord(Random& random, const ClassInfo& info, int depth) {
  WireJson record = WireJson::object();
  for (const FieldInfo& field : info.fields) {
    WireJson& value = record[field.name] = field.isList ? WireJson::array() : wildValue(random, field, depth);
    for (int count = field.isList ? random.range(0, 3) : 0; count > 0; --count)
      value.push_back(wildValue(random, field, depth));
    if (!isTyped(info, field)) continue;
    const std::string typed = concat(kTypedMarkup, "Vega[-]");
    if (field.isList) {
      for (WireJson& each : value) each = typed;
    } else {
      value = typed;
    }
  }
  return record;
}

template <class Integer>
WireJson extremeNumber(Random& random) {
  using Limits = std::numeric_limits<Integer>;
  return random.chance(0.5F) ? Limits::min() : Limits::max();
}

std::string longText() {
  constexpr int kRepeats = 300;
  std::string text;
  for (int count = 0; count < kRepeats; ++count) text += "星 Vega{0}[FF0000][u]%s\n";
  return text;
}

WireJson extremeRecord(Random& random, const ClassInfo& info, int depth);

/// Each number at one end of its range, texts long or odd, and every record present.
WireJson extremeValue(Random& random, const FieldInfo& field, int depth) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  switch (field.type) {
    case WireType::Int8: return extremeNumber<std::int8_t>(random);
    case WireType::Int16: return extremeNumber<std::int16_t>(random);
    case WireType::Int32: return extremeNumber<std::int32_t>(random);
    case WireType::Int64: return extremeNumber<std::int64_t>(random);
    case WireType::Float: return pick(random, {kInfinity, -kInfinity, std::numeric_limits<float>::quiet_NaN()});
    case WireType::Bool: return true;
    case WireType::Text: return depth == kDepth ? longText() : pick<std::string>(random, {"%n%s", "\n\n", "[-][-]"});
    case WireType::Record: break;
  }
  return depth > 0 ? extremeRecord(random, *field.record, depth - 1) : WireJson();
}

WireJson extremeRecord(Random& random, const ClassInfo& info, int depth) {
  WireJson record = WireJson::object();
  for (const FieldInfo& field : info.fields) {
    WireJson& value = record[field.name] = field.isList ? WireJson::array() : extremeValue(random, field, depth);
    for (int count = field.isList ? (depth == kDepth ? kLongList : kShortList) : 0; count > 0; --count)
      value.push_back(extremeValue(random, field, depth));
  }
  return record;
}

Bytes encode(const ClassInfo& info, const WireJson& json) {
  Bytes body;
  proto_config::AddBuf(info, fromJson(info, json).data(), body, proto_config::Texts::Stored);
  return body;
}

struct HostileBody {
  std::string_view kind;
  Bytes bytes;
};

/// What a hostile server sends for one message: no body, a cut one, every default, wild values and extreme ones.
std::vector<HostileBody> hostileBodies(Random& random, const ClassInfo& info) {
  Bytes cut = encode(info, wildRecord(random, info, kDepth));
  cut.resize(random.range(0, static_cast<int>(cut.size())));
  std::vector<HostileBody> bodies;
  bodies.push_back({"no body", Bytes()});
  bodies.push_back({"a cut body", std::move(cut)});
  bodies.push_back({"its defaults", encode(info, WireJson::object())});
  bodies.push_back({"wild values", encode(info, wildRecord(random, info, kDepth))});
  bodies.push_back({"extreme values", encode(info, extremeRecord(random, info, kDepth))});
  return bodies;
}

/// The windows of a message group that were open at the start, which a reply may have closed since.
void reopen(Pilot& pilot, MessageId id, const std::set<std::string_view>& wereOpen) {
  for (const std::string_view name : candidateWindows(id)) {
    if (!wereOpen.contains(name) || Windows::isOpen(name) || stage().scenes().isDefined(std::string(name))) continue;
    openWindow(name);
    pilot.waitWhile([] { return Main::Instance->isLockLoad ? "a window is still loading" : ""; });
  }
}

/// Which messages a hostile run sends: message groups such as 102, ids or class names, and ids left out after a "-".
class Choice {
 public:
  explicit Choice(Arguments& arguments) {
    while (!arguments.empty()) {
      const std::string word = arguments.word();
      const bool isLeftOut = word.starts_with('-');
      const std::string_view name = std::string_view(word).substr(isLeftOut ? 1 : 0);
      const auto number = tryParse<int>(name);
      if (isLeftOut) {
        leftOut_.insert(messageIdOf(name));
      } else if (number && *number < kIdsPerGroup * 10) {
        groups_.insert(*number);
      } else {
        ids_.insert(messageIdOf(name));
      }
    }
  }

  bool holds(MessageId id) const {
    if (leftOut_.contains(id)) return false;
    return (groups_.empty() && ids_.empty()) || groups_.contains(id / kIdsPerGroup) || ids_.contains(id);
  }

 private:
  static constexpr int kIdsPerGroup = 100;

  std::set<int> groups_;
  std::set<MessageId> ids_;
  std::set<MessageId> leftOut_;
};

/// Every label that reads mark-up and holds what another player typed, once for each place.
void objectToTypedMarkup(Pilot& pilot, std::string_view message, std::set<std::string>& reported) {
  const auto visit = [&](const auto& self, const Node& node) -> void {
    if (const Handle<Label> label = node.component<Label>();
        label && label->style().markup && label->text().find(kTypedMarkup) != std::string::npos) {
      if (std::string place = nameOf(node); reported.insert(place).second)
        pilot.object(
            concat("after ", message, ", ", place, " reads another player's text as mark-up: ", label->text()));
    }
    for (int index = 0; index < node.childCount(); ++index) self(self, *node.child(index));
  };
  visit(visit, stage().root());
}

/// Forgives the failures so far that a wild message may cause, and names each kind once, with the number of times, so
/// that nothing is hidden among them. Any other fails the script.
void tellPardoned(Pilot& pilot, std::string_view after) {
  std::vector<std::pair<std::string, int>> kinds;
  for (std::string& fault : pilot.pardonFaults()) {
    if (!mayFailOnWildMessage(fault)) {
      pilot.object(concat("after ", after, ", which may not cause it: ", fault));
      continue;
    }
    const auto seen = std::ranges::find(kinds, fault, &std::pair<std::string, int>::first);
    if (seen == kinds.end()) {
      kinds.emplace_back(std::move(fault), 1);
    } else {
      ++seen->second;
    }
  }
  for (const auto& [fault, count] : kinds) {
    pilot.out() << "hostile: pardoned, after " << after << ": " << fault;
    if (count > 1) pilot.out() << " (" << count << " times)";
    pilot.out() << '\n';
  }
}

void tellPardoned(Pilot& pilot, const ClassInfo& info, std::span<const std::string_view> receivers,
                  std::string_view body) {
  std::string names;
  for (const std::string_view name : receivers) names += concat(names.empty() ? "" : " and ", name);
  tellPardoned(pilot, concat(info.name, " (", info.id, ") with ", body, " for ", names));
}

/// `hostile SEED [GROUP|ID|-ID...]`: every reply and push that the open windows or the main object would take, or
/// those chosen. Then closes what a player would close, waits out the covers and taps the HUD.
void hostile(Pilot& pilot, Arguments& arguments) {
  constexpr int kFramesBetween = 2;
  Random random(parseLong(arguments.word()));
  const Choice choice(arguments);
  std::set<std::string> reported;

  std::set<std::string_view> wereOpen;
  for (const ClassInfo* info : replyClasses()) {
    for (const std::string_view name : candidateWindows(info->id)) {
      if (Windows::isOpen(name)) wereOpen.insert(name);
    }
  }
  std::vector<MessageId> sent;
  for (const ClassInfo* info : replyClasses()) {
    if (!choice.holds(info->id)) continue;
    reopen(pilot, info->id, wereOpen);
    const std::vector<std::string_view> receivers = chooseReceivers(info->id, Windows::isOpen);
    if (receivers.empty()) continue;
    for (HostileBody& body : hostileBodies(random, *info)) {
      pilot.server().pushBody(info->id, std::move(body.bytes));
      pilot.runFrames(kFramesBetween);
      objectToTypedMarkup(pilot, info->name, reported);
      tellPardoned(pilot, *info, receivers, body.kind);
    }
    sent.push_back(info->id);
  }
  // Which messages had a receiver open, for counting what a set of scripts covers.
  pilot.out() << "hostile sent " << sent.size() << " of " << replyClasses().size() << " replies and pushes:";
  for (const MessageId id : sent) pilot.out() << ' ' << id;
  pilot.out() << '\n';
  pilot.runFor(2);
  tellPardoned(pilot, "what came after");
  calm(pilot);
  // What the windows show may still be wild, such as the name of a picture that does not exist.
  testHud(pilot);
  tellPardoned(pilot, "closing the windows and tapping the HUD");
}

}  // namespace

// A handler, timer or task that a wild message leaves reading what is absent or out of range fails under its guard,
// and a text or a picture that it names may not exist (the text then shows its number). It may also name a request
// that has no class, which the client sends as told and the stand-in cannot answer. Anything else, such as a widget
// that the client's own layout lacks or a stand-in that fails on a request it knows, is a fault.
bool mayFailOnWildMessage(std::string_view fault) {
  // Its replies and its timed jobs alike.
  if (fault.starts_with("exception: stand-in")) return fault.ends_with("(no class)");
  return fault.starts_with("exception: ") || fault.starts_with("missing text: ") ||
         fault.starts_with("missing picture: ");
}

std::span<const Command> stressCommands() {
  static constexpr Command kCommands[] = {{"monkey", monkey}, {"hostile", hostile}};
  return kCommands;
}

}  // namespace pelundo::pilot
