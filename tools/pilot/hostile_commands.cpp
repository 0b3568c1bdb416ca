// A hostile server: every reply and push with no body, a cut one, defaults, wild values and extreme ones. Handlers may
// fail on them; the client may not go down.

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "app/main.h"
#include "app/registry.h"
#include "app/state/screen.h"
#include "app/window_rules.h"
#include "app/windows.h"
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

/// The ports on which the stand-in takes the client: its game server and the next one, for transfers.
struct StandinPorts {
  int game = 0;
  int next = 0;
};

/// A reply that sends the client to another server (a transfer's "ip" and "service_port") names one of the stand-in's
/// or one that cannot be reached at all, whatever its other values, so that the client never dials a port on this
/// machine that the stand-in does not hold, nor asks a name server for a wild name.
WireJson keptToStandin(Random& random, WireJson record, const StandinPorts& ports) {
  constexpr int kPastLastPort = 65536;
  using Limits = std::numeric_limits<std::int32_t>;
  if (record.contains("ip")) record["ip"] = pick<std::string>(random, {"", "127.0.0.1"});
  if (record.contains("service_port")) {
    record["service_port"] = pick(random, {0, -1, kPastLastPort, Limits::min(), Limits::max(), ports.game, ports.next});
  }
  return record;
}

/// What a hostile server sends for one message: no body, a cut one, every default, wild values and extreme ones.
std::vector<HostileBody> hostileBodies(Random& random, const ClassInfo& info, const StandinPorts& ports) {
  const auto wild = [&] { return keptToStandin(random, wildRecord(random, info, kDepth), ports); };
  Bytes cut = encode(info, wild());
  cut.resize(random.range(0, static_cast<int>(cut.size())));
  std::vector<HostileBody> bodies;
  bodies.push_back({"no body", Bytes()});
  bodies.push_back({"a cut body", std::move(cut)});
  bodies.push_back({"its defaults", encode(info, WireJson::object())});
  bodies.push_back({"wild values", encode(info, wild())});
  bodies.push_back({"extreme values", encode(info, keptToStandin(random, extremeRecord(random, info, kDepth), ports))});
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

/// The bodies of one message, each followed by what it left, when something open would take it.
bool attack(Pilot& pilot, Random& random, const ClassInfo& info, std::set<std::string>& reported) {
  constexpr int kFramesBetween = 2;
  const std::vector<std::string_view> receivers = chooseReceivers(info.id, Windows::isOpen);
  if (receivers.empty()) return false;
  const StandinPorts ports{.game = pilot.server().gamePort(), .next = pilot.server().nextGamePort()};
  for (HostileBody& body : hostileBodies(random, info, ports)) {
    pilot.server().pushBody(info.id, std::move(body.bytes));
    pilot.runFrames(kFramesBetween);
    objectToTypedMarkup(pilot, info.name, reported);
    tellPardoned(pilot, info, receivers, body.kind);
  }
  return true;
}

/// The names of the registered windows that are open now.
std::set<std::string> openWindowNames() {
  std::set<std::string> names;
  for (const std::string& name : registeredWindows()) {
    if (Windows::isOpen(name)) names.insert(name);
  }
  return names;
}

bool liesInFeatureWindow(const Node& node) {
  const Handle<WindowBase> window = node.componentAbove<WindowBase>();
  return window && isFeatureWindow(*window);
}

/// What a hostile run does: the messages that it chose, and how many taps follow them.
struct HostileRun {
  Random random;
  Choice choice;
  int taps = 0;
  std::set<std::string> reported;
  std::vector<MessageId> sent;
};

/// Taps on the controls of the open feature windows, as a player goes on after the wild messages: rows, buttons and
/// tabs, which open windows of their own on what those messages left behind. Each window that a tap opens takes the
/// chosen messages that it would take, and once no feature window is left in the scene of the start, those open at the
/// start open again.
void tapAround(Pilot& pilot, HostileRun& run, const std::set<std::string_view>& wereOpen) {
  constexpr int kFramesAfterTap = 6;
  std::set<std::string> attacked = openWindowNames();
  const std::string scene = Common::NowLoadScene;
  for (int tap = 1; tap <= run.taps; ++tap) {
    std::optional<Vec2> place = someControlOf(run.random, liesInFeatureWindow);
    // Not over another scene, such as a battle that a tap began, nor while a cover is up.
    if (!place && Common::NowLoadScene == scene && coverStillUp().empty()) {
      for (const std::string_view name : wereOpen) {
        // A HUD is the scene's, which a tap may have left for another with its own.
        const bool isFeature = !stage().scenes().isDefined(std::string(name)) && !WindowRules::staysOnEscape(name);
        if (isFeature && !Windows::isOpen(name)) openWindow(name);
      }
      pilot.waitWhile([] { return Main::Instance->isLockLoad ? "a window is still loading" : ""; });
      place = someControlOf(run.random, liesInFeatureWindow);
    }
    // A scene that a tap left for another may hold none: then anything that a press reaches.
    if (!place) place = someControlOf(run.random, [](const Node&) { return true; });
    if (!place) continue;
    const Handle<Node> target = stage().hitTest(*place);
    const std::string what = concat("tap ", tap, " of ", run.taps, " on ", target ? nameOf(*target) : "nothing");
    stroke(pilot, *place, *place, 1);
    pilot.runFrames(kFramesAfterTap);
    tellPardoned(pilot, what);
    for (const std::string& name : openWindowNames()) {
      if (!attacked.insert(name).second) continue;
      for (const ClassInfo* info : replyClasses()) {
        const auto candidates = candidateWindows(info->id);
        if (!run.choice.holds(info->id) || std::ranges::find(candidates, name) == candidates.end()) continue;
        if (attack(pilot, run.random, *info, run.reported)) run.sent.push_back(info->id);
      }
    }
  }
}

/// `hostile SEED [taps N] [GROUP|ID|-ID...]`: every reply and push that the open windows or the main object would
/// take, or those chosen, then N taps among the open windows. Then closes what a player would close, waits out the
/// covers and taps the HUD.
void hostile(Pilot& pilot, Arguments& arguments) {
  Random random(parseLong(arguments.word()));
  int taps = 0;
  if (Arguments ahead = arguments; !ahead.empty() && ahead.word() == "taps") {
    arguments.word();
    taps = parseInt(arguments.word());
  }
  HostileRun run{.random = random, .choice = Choice(arguments), .taps = taps};

  std::set<std::string_view> wereOpen;
  for (const ClassInfo* info : replyClasses()) {
    for (const std::string_view name : candidateWindows(info->id)) {
      if (Windows::isOpen(name)) wereOpen.insert(name);
    }
  }
  for (const ClassInfo* info : replyClasses()) {
    if (!run.choice.holds(info->id)) continue;
    reopen(pilot, info->id, wereOpen);
    if (attack(pilot, run.random, *info, run.reported)) run.sent.push_back(info->id);
  }
  tapAround(pilot, run, wereOpen);
  // Which messages had a receiver open, for counting what a set of scripts covers.
  std::ranges::sort(run.sent);
  const auto [end, last] = std::ranges::unique(run.sent);
  run.sent.erase(end, last);
  pilot.out() << "hostile sent " << run.sent.size() << " of " << replyClasses().size() << " replies and pushes:";
  for (const MessageId id : run.sent) pilot.out() << ' ' << id;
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

std::span<const Command> hostileCommands() {
  static constexpr Command kCommands[] = {{"hostile", hostile}};
  return kCommands;
}

}  // namespace pelundo::pilot
