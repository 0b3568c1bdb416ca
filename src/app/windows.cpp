#include "app/windows.h"

#include <unordered_map>

#include "app/base_ui.h"
#include "app/battle_context.h"
#include "app/constants/battle.h"
#include "app/contracts/base.h"
#include "app/contracts/fleet.h"
#include "app/main.h"
#include "app/map_size.h"
#include "app/names/war.h"
#include "app/registry.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/tips.h"
#include "app/window.h"
#include "app/window_changes.h"
#include "app/window_rules.h"
#include "config/texts.h"
#include "net/net.h"
#include "protocol/proto_user_info.h"
#include "support/log.h"
#include "texts/app/shell.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

using SetUp = std::function<void(WindowBase&)>;

/// The newest object of each window, destroyed ones too. The keys are class names, which last for the run.
std::unordered_map<std::string_view, Handle<WindowBase>> newest;
/// Each window's start and its end.
std::uint64_t openedOrClosed = 0;

/// A panel placed in a box of a window is as large as the box, which follows the screen and may grow after it came:
/// the room's chat takes the whole of its corner, where it kept the size of its template beside an empty band.
struct FillsItsBox final : Component {
  void onUpdate() override { node().setSize(node().parent()->size()); }
};

Handle<WindowBase> newestOf(std::string_view name) {
  const auto found = newest.find(name);
  return found == newest.end() ? nullptr : found->second;
}

bool lacksRouteToTarget() {
  const bool marches = Common::battleTypeClient == BattleType::Sigle || Common::battleTypeClient == BattleType::Stand;
  return marches && !IncClass::checkisAllowChooseRoad(Common::userVo->my_area_id, Common::battleAreaId);
}

bool hasClass(std::string_view name) {
  if (findWindowFactory(name)) return true;
  logWarning("There is no window class named {}", name);
  return false;
}

void setUpOpenWindow(std::string_view name, const SetUp& setUp) {
  if (WindowBase* window = Windows::find(name); window && setUp) setUp(*window);
}

/// A closing window can no longer be seen, so it goes at once rather than stand for the one asked for, which would
/// take the new text or question with it, or leave the player's tap unanswered.
void makeWayForNew(std::string_view name) {
  if (const auto* old = Windows::as<BaseUI>(name); old && old->isClosing()) old->node().destroy();
}

}  // namespace

/// The ways in which a window comes to be.
class WindowOpener {
 public:
  static void make(std::string_view name, bool isOpenedByName) {
    const auto node = addTemplate(name, *Main::Instance);
    node->setScale(Common::mapSize);
    auto window = findWindowFactory(name)();
    window->wasOpenedByName_ = isOpenedByName;
    node->attach(std::move(window));
    logInfo("Opened {}", name);
  }

  static void LoadWindowNow(std::string_view name) {
    make(name, true);
    if (name != WinName::CityWin) Common::NowWin = name;
  }

  static void LoadWindow(std::string name, SetUp setUp) {
    const Handle<Main> main = Main::Instance;
    const auto finish = [main, name, setUp, before = newestOf(name).ticket()](bool) {
      main->isLockLoad = false;
      if (main != Main::Instance) return;
      // A second request during the load is served at once, and one object is enough.
      if (newestOf(name).ticket() == before) LoadWindowNow(name);
      setUpOpenWindow(name, setUp);
    };
    templates::load(name, {main.ticket(), finish});
    main->isLockLoad = true;
  }
};

WindowBase::WindowBase(std::string_view name) : name_(name) { newest[name] = this; }

void WindowBase::onCreate() {
  const auto create = [this] {
    setUp();
    created();
  };
  if (isCreatedAtMapSizeOne) {
    atMapSizeOne(preMapSize, create);
  } else {
    create();
  }
}

void WindowBase::onStart() {
  begin();
  started();
  ++openedOrClosed;
}

void WindowBase::closeWin() {
  if (mayClose()) leave();
}

void WindowBase::leave() {
  closing();
  node().destroy();
}

void WindowBase::requestData(const ServerData& frame) { IncClass::getResult(Net::recv(frame)); }

void WindowBase::onDestroy() {
  destroyed();
  if (wasOpenedByName_) Common::NowWin.clear();
  ++openedOrClosed;
}

std::uint64_t Windows::openingsAndClosings() { return openedOrClosed; }

WindowBase* Windows::find(std::string_view name) { return newestOf(name).get(); }

WindowBase& Windows::get(std::string_view name) {
  WindowBase* window = find(name);
  if (!window) fail(concat(name, " is not open"));
  return *window;
}

bool Windows::isActive(std::string_view name) {
  const WindowBase* window = find(name);
  return window && window->activeAndEnabled();
}

void Windows::refresh(std::string_view name) {
  if (WindowBase* window = find(name)) window->refreshData();
}

void Windows::close(std::string_view name) {
  if (WindowBase* window = find(name)) window->closeWin();
}

void Windows::setActive(std::string_view name, bool isShown) {
  if (WindowBase* window = find(name)) window->setActive(isShown);
}

WindowBase* Windows::create(std::string_view name) {
  makeWayForNew(name);
  if (!isOpen(name) && hasClass(name)) WindowOpener::make(name, false);
  return find(name);
}

WindowBase* Windows::place(std::string_view name, Node& parent) {
  const WindowFactory make = findWindowFactory(name);
  if (!make) return nullptr;
  auto window = make();
  WindowBase* placed = window.get();
  const Handle<Node> node = addTemplate(name, parent);
  node->setSize(parent.size());
  node->attach<FillsItsBox>();
  node->attach(std::move(window));
  logInfo("Placed {} in {}", name, parent.name());
  return placed;
}

void openWindow(std::string_view name, SetUp setUp) {
  makeWayForNew(name);
  const bool isOpen = Windows::isOpen(name);
  if (isOpen && Common::NowWin == name) return setUpOpenWindow(name, setUp);
  if (name == WinName::WarWin && lacksRouteToTarget()) {
    Common::resetBattleTarget();
    return IncClass::tipTextWin(text::NoRouteToArea);
  }
  if (isOpen && WindowRules::isGuarded(name)) return setUpOpenWindow(name, setUp);
  if (!hasClass(name)) return IncClass::tipTextWin(Inter(text::WindowNotAvailable));

  if (auto* strengthen = name == WinName::StrengthenWin ? opened<IStrengthenWin>() : nullptr) {
    strengthen->initData();
  } else if (WindowRules::isImmediate(name) || Main::Instance->isLockLoad) {
    WindowOpener::LoadWindowNow(name);
  } else {
    return WindowOpener::LoadWindow(std::string(name), std::move(setUp));
  }
  setUpOpenWindow(name, setUp);
}

}  // namespace pelundo
