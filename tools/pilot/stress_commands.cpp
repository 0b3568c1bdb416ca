// A restless player, and how a restless or hostile run ends: as a player would, past every cover. Neither may bring the
// client down, nor leave it behind a cover that never goes.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/back_key.h"
#include "app/base_ui.h"
#include "app/contracts/battle.h"
#include "app/contracts/hud.h"
#include "app/contracts/login.h"
#include "app/contracts/modes.h"
#include "app/contracts/quests.h"
#include "app/main.h"
#include "app/names/app.h"
#include "app/names/login.h"
#include "app/rows.h"
#include "app/window_rules.h"
#include "app/windows.h"
#include "engine/draw_order.h"
#include "engine/stage.h"
#include "pilot/commands.h"
#include "pilot/sight.h"
#include "support/random.h"
#include "support/strings.h"
#include "ui/input.h"
#include "ui/sprite.h"

namespace pelundo::pilot {
namespace {

using platform::PointerPhase;

// What covers the screen

/// How long a player would try to get past one cover, or wait for it to go, before calling the client stuck.
constexpr double kLongestCoverSeconds = 120;

/// Windows that take every tap while they are up, and that the player can only wait out.
constexpr std::string_view kWaitCovers[] = {WinName::WaitWin, WinName::LoadingWin, WinName::ServerTransferWaitWin};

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

/// Taps what the tutorial marks, as the player does to go on: a row that points at a control lets nothing else through,
/// and a tap beside it counts for nothing. False when the tutorial marks nothing.
bool tapGuideMark(Pilot& pilot) {
  const std::vector<Node*> marks = findNodes(concat(WinName::NewGuideWin, "/clickFrame"));
  if (marks.empty() || !marks.front()->activeInTree()) return false;
  const std::optional<Vec2> pixel = aimAt(*marks.front()).pixel;
  if (!pixel) return false;
  stroke(pilot, *pixel, *pixel, 1);
  return true;
}

/// Takes the way past a wait that has given up, as the transfer's wait offers the login once its time is out. False
/// when no wait offers one, or something stands in front of it.
bool tapWayPastWait(Pilot& pilot) {
  if (!Windows::isActive(WinName::ServerTransferWaitWin)) return false;
  const std::vector<Node*> way = findNodes(concat(WinName::ServerTransferWaitWin, "/reLoginBt"));
  const std::optional<Vec2> pixel = way.empty() ? std::nullopt : aimAt(*way.front()).pixel;
  if (!pixel) return false;
  stroke(pilot, *pixel, *pixel, 1);
  return true;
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
    // A first start's login asks for the agreement before anything else answers.
    {WinName::LoginWin, "LoginWin/AnchorCenter/agreementBox/chooseBox/confirmBt",
     "gone LoginWin/AnchorCenter/agreementBox", "see LoginWin/AnchorTopLeft/languageChangeBt"},
    {WinName::LoginWin, "LoginWin/AnchorTopLeft/languageChangeBt", "see LanguageChangeWin", "close LanguageChangeWin"},
    // The Chinese builds choose no language, and tell the players' ages.
    {WinName::LoginWin, "LoginWin/AnchorBottomRight/ageTipsBt", "see LoginWin/ageTipsBox",
     "tap LoginWin/ageTipsBox/closeBt"},
};

}  // namespace

std::string coverStillUp() {
  for (const std::string_view name : kWaitCovers) {
    if (Windows::isActive(name)) return concat("a cover has stayed up: ", name);
  }
  return "";
}

bool isFeatureWindow(const WindowBase& window) {
  return dynamic_cast<const BaseUI*>(&window) && !WindowRules::staysOnEscape(window.getWinName());
}

void stroke(Pilot& pilot, Vec2 from, Vec2 to, int frames) {
  pilot.send(platform::PointerEvent{PointerPhase::Down, platform::Pointer::MouseLeft, from});
  pilot.runFrames(frames);
  pilot.send(platform::PointerEvent{PointerPhase::Move, platform::Pointer::MouseLeft, to});
  pilot.runFrames(1);
  pilot.send(platform::PointerEvent{PointerPhase::Up, platform::Pointer::MouseLeft, to});
}

/// Closes what a player would close before going on, and waits out what closes by itself, for as long as a player
/// would wait for a cover to go. A question may stand in front of a wait cover, as when reconnecting has failed or the
/// transfer's wait has timed out, so the two alternate, and a wait that has given up is left by the way it offers.
void calm(Pilot& pilot) {
  constexpr int kMostActions = 60;
  constexpr int kFramesBetween = 40;
  const double waitEnd = stage().time() + kLongestCoverSeconds;
  for (int actions = 0; actions < kMostActions;) {
    // A message that sent the client back to the login may have it sign in to the phone's account again, and the
    // player closes that sheet as the restless one does.
    dismissSignIn();
    const bool isBusy =
        showsBox(stage().root()) || rowsOf<BaseUI>(*Main::Instance).any([](const Handle<BaseUI>& window) {
          return window->active() && !window->isClosing() && isFeatureWindow(*window);
        });
    if (isBusy) {
      closeFront(pilot);
      ++actions;
    } else if (tapGuideMark(pilot) || tapBeside(pilot) || tapWayPastWait(pilot)) {
      ++actions;
    } else if (coverStillUp().empty() || stage().time() > waitEnd) {
      break;
    }
    pilot.runFrames(kFramesBetween);
  }
  pilot.waitWhile(coverStillUp);
}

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

std::optional<Vec2> someControlOf(Random& random, const std::function<bool(const Node&)>& isWanted) {
  constexpr int kTries = 20;
  DrawOrder order;
  std::vector<const Node*> controls;
  for (const auto& each : order.arrange(stage(), DrawOrder::Purpose::Hitting)) {
    if (isWanted(*each.node)) controls.push_back(each.node);
  }
  for (int tries = 0; tries < kTries && !controls.empty(); ++tries) {
    const Node& node = *controls[random.range(0, static_cast<int>(controls.size()))];
    const Vec2 middle = node.screenBox().centre();
    if (stage().hitTest(middle).get() == &node) return middle;
  }
  return std::nullopt;
}

namespace {

// The restless player

Vec2 anywhere(Random& random) {
  return stage().screen().pixels * Vec2{random.range(0.0F, 1.0F), random.range(0.0F, 1.0F)};
}

/// The middle of a control that a press would reach, when one is found soon enough.
Vec2 someControl(Random& random) {
  const std::optional<Vec2> control = someControlOf(random, [](const Node&) { return true; });
  return control ? *control : anywhere(random);
}

/// A control on the way from the login window back into the game.
struct WayIn {
  std::string_view path;
  /// What the player types into it, when it is a field that holds anything else.
  std::string_view typed = {};
  /// The mark that a tap on it sets: taken only while the mark is off.
  std::string_view mark = {};
};

/// The controls of the way back in, the last first: a player who lands on the login window after a dropped connection
/// takes the next of them that shows. The Chinese builds ask for the agreement to be ticked before every login, and log
/// in with a phone's number and the code that the server sends it.
constexpr WayIn kWayBackIn[] = {
    {.path = "LoginWin/haveRoleBox/enterBt"},
    {.path = "LoginWin/noRoleBox/createBt"},
    {.path = "LoginWin/serverBox_0/server1"},
    {.path = "LoginWin/server0_E"},
    {.path = "LoginWin/enterGameBox/enterGameBt"},
    {.path = "LoginWin/quickLoginBox/accountList/accountBt"},
    {.path = "LoginWin/inputNumBox/inputid", .typed = "13800000000"},
    {.path = "LoginWin/inputNumBox/inputpw", .typed = "123456"},
    {.path = "LoginWin/inputNumBox/loginBt"},
    {.path = "LoginWin/agreementChooseBox/chooseBox", .mark = "chooseImg"},
    {.path = "LoginWin/AnchorCenter/sdkLoginBt"},
    {.path = "LoginWin/chooseBox/confirmBt"},
};

bool isDone(const WayIn& way, const Node& control) {
  if (!way.typed.empty()) {
    const Handle<Input> field = control.component<Input>();
    return field && field->text() == way.typed;
  }
  if (!way.mark.empty()) {
    const Handle<Sprite> mark = control.find<Sprite>(way.mark);
    return mark && mark->state() == LookState::On;
  }
  return false;
}

/// The next step of the way back in, and where a tap takes it, when the login window shows one that nothing covers.
std::optional<std::pair<const WayIn*, Vec2>> wayBackIn() {
  if (!Windows::isActive(WinName::LoginWin)) return std::nullopt;
  for (const WayIn& way : kWayBackIn) {
    for (Node* control : findNodes(way.path)) {
      if (isDone(way, *control)) continue;
      if (const Aim aim = aimAt(*control); aim.pixel) return std::pair{&way, *aim.pixel};
    }
  }
  return std::nullopt;
}

/// Random taps, drags, keys, text and waits, with now and then a dropped connection or a spell without one. On the
/// login screen it mostly logs in again, so that a long run spends its steps in the game's windows; the rest of its
/// steps there still reach the languages and the other buttons.
class Monkey {
 public:
  Monkey(Pilot& pilot, std::uint64_t seed) : pilot_(pilot), random_(seed) {}

  void step() {
    constexpr int kLoginChances = 4;
    const auto wayIn = wayBackIn();
    if (wayIn && random_.range(0, kLoginChances) > 0) {
      takeWayIn(*wayIn->first, wayIn->second);
    } else {
      act();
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
  /// Taps the control, and types over what its field holds.
  void takeWayIn(const WayIn& way, Vec2 place) {
    stroke(pilot_, place, place, 1);
    if (way.typed.empty()) return;
    pilot_.runFrames(1);
    for (const bool down : {true, false}) {
      pilot_.send(platform::KeyEvent{.key = platform::Key::A, .down = down, .control = true});
    }
    pilot_.send(platform::TextEvent{std::string(way.typed)});
  }

  /// One random action.
  void act() {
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
  }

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

}  // namespace

std::span<const Command> stressCommands() {
  static constexpr Command kCommands[] = {{"monkey", monkey}};
  return kCommands;
}

}  // namespace pelundo::pilot
