/*
 * Builds the scene's root with its cameras and layers, loads the configuration, and opens the
 * login or the opening movie. After that, onStep polls the network and runs one queued frame,
 * while onUpdate follows the screen, the focus, the zoom and the back key. Common::mapSize is the
 * shared zoom: the main camera and the three HUDs read it on each update, but the other windows
 * are rescaled only when setScale is called.
 */
#include "app/main.h"

#include "app/back_key.h"
#include "app/base_ui.h"
#include "app/configuration.h"
#include "app/connection.h"
#include "app/contracts/base.h"
#include "app/contracts/galaxy.h"
#include "app/contracts/hud.h"
#include "app/contracts/login.h"
#include "app/contracts/map.h"
#include "app/contracts/modes.h"
#include "app/game_clock.h"
#include "app/names/dispatch.h"
#include "app/names/galaxy.h"
#include "app/names/login.h"
#include "app/notices.h"
#include "app/prefs_name.h"
#include "app/pushes.h"
#include "app/rows.h"
#include "app/sky_box.h"
#include "app/state/screen.h"
#include "app/window.h"
#include "app/window_warm_up.h"
#include "app/windows.h"
#include "engine/camera.h"
#include "engine/input_router.h"
#include "engine/main_loop.h"
#include "engine/panel.h"
#include "engine/stage.h"
#include "net/net.h"
#include "platform/preferences.h"

namespace pelundo {
namespace {

/// Above the windows and the notices, below the tutorial and the questions.
constexpr int kMovieDepth = 550;
/// Below every other camera.
constexpr int kSkyDepth = -100;

/// The star layers lie in the world, like the map, so the zoom is meant to change their size on screen.
bool isStarLayer(const Node& child) {
  return child.name() == WinName::CivilizationMapStellarWin || child.name() == WinName::ChooseRoadStellarWin;
}

void resizeStars() {
  for (const std::string_view name : {WinName::CivilizationMapWin, WinName::ChooseRoadWin}) {
    if (auto* chart = Windows::as<IStarChart>(name)) chart->setStarSizes();
  }
}

}  // namespace

void Main::onCreate() {
  // The old root must be shut down before Instance is overwritten, since the handle to it is
  // replaced on the next line.
  if (Instance) Instance->makeWayForSuccessor();
  Instance = this;
  node().outlivesScene = true;

  movieLayer = node().addChild("movieLayer");
  movieLayer->attach<Panel>(kMovieDepth);
  mainCamera = node().addChild("UIMainCamera")->attach<Camera>();
  stage().mainCamera = mainCamera;

  const auto sky = node().addChild("SkyBoxCamera");
  SkyBoxCamera = sky->attach<Camera>();
  SkyBoxCamera->depth = kSkyDepth;
  sky->attach<Panel>()->camera = SkyBoxCamera;
  skyBox = sky->attach<SkyBox>();
  node().attach<WindowWarmUp>();
}

void Main::onStart() {
  try {
    // The configuration comes first. An exception from any of these three steps reaches the
    // handler below, which reports it and throws it on.
    loadConfig(*this);
    tipsGoodsList = addTemplate("ItemGoodsGetWin", node())->get("AnchorCenter/tipsGoodsList");
    showLoginWin();
  } catch (const std::exception& failure) {
    // No window would ever open.
    abandonGame(std::string("The game cannot start: ") + failure.what());
    throw;
  }
}

// The old windows would run on against the emptied caches for as long as the loading window covers them.
void Main::makeWayForSuccessor() {
  stopTasks();
  cancelTimers();
  setEnabled(false);
  // The loading window is spared because it still covers the screen and later destroys this old
  // root.
  for (const Handle<Node>& child : node().children()) {
    if (child->name() != WinName::LoadingWin) child->destroy();
  }
}

void Main::showLoginWin() {
  launch(sysTime());
  launch(goodsMovie());
  const bool hasSeenOpening = platform::preferences().getInt(PrefsName::IsFirstRun) == 1;
  // The opening is shown until the preference reads 1; this code only reads that preference.
  openWindow(hasSeenOpening ? WinName::LoginWin : WinName::CGACT);
}

void Main::AddServerTask(GUITask task, ServerData frame) { TaskQueue.push_back({std::move(task), std::move(frame)}); }

void Main::onStep() {
  Net::poll();
  if (TaskQueue.empty()) return;
  // The entry is taken off the queue before it runs. A handler that throws is therefore not run
  // again with the same frame, and one that queues more frames adds them behind those already
  // waiting.
  const UIQueue next = std::move(TaskQueue.front());
  TaskQueue.pop_front();
  next.task(next.frame);
}

void Main::requestData(const ServerData& frame) {
  // A closed connection arrives through the same queue as a frame with a special head, so it is
  // handled after the frames that came before it.
  if (frame.HeadData == kConnectionClosed) return IncClass::showWaitConnectWin();

  const Message message = Net::recv(frame);
  if (!message) return;
  // A registered push handler takes precedence; messages without one go to the general result
  // handling.
  if (const auto* handler = detail::findPushHandler(frame.HeadData)) {
    (*handler)(message);
  } else {
    IncClass::getResult(message);
  }
}

void Main::onUpdate() {
  watchScreen();
  watchFocus();
  mainCamera->size = Common::mapSize;
  updateHuds();
  if (stage().input().keyWentDown(platform::Key::Escape)) onBackKey();
}

void Main::watchScreen() {
  const Screen& screen = stage().screen();
  // The small subtraction absorbs rounding noise: 1080.004 still gives 1080, while 1080.5 gives
  // 1081.
  Common::ScreenWidth = ceilToInt(screen.size.x - 0.01F);
  Common::ScreenHeight = ceilToInt(screen.size.y - 0.01F);
  Common::ScreenPx = Common::ScreenHeight / 2;
}

void Main::watchFocus() {
  const bool hasFocus = stage().input().windowFocused();
  // The exchange stands on the left of && so that the state is stored on every update. The call
  // fires once, on the change from unfocused to focused, and not at the start, because hadFocus
  // begins as true.
  if (!std::exchange(hadFocus, hasFocus) && hasFocus) onFocusRegained();
}

void Main::updateHuds() {
  for (const std::string_view name : {WinName::SysWin, WinName::AncientRelicSysWin, WinName::BossCrossSysWin}) {
    // A HUD that is not open is skipped.
    if (WindowBase* hud = Windows::find(name)) hud->node().setScale(Common::mapSize);
  }
  if (auto* hud = opened<ISysWin>()) {
    hud->showTravelButtons(Windows::isActive(WinName::Map), Windows::isActive(WinName::CityWin));
  }
}

void Main::setScale() {
  mainCamera->size = Common::mapSize;
  for (const Handle<Node>& child : node().children()) {
    if (isStarLayer(*child)) {
      resizeStars();
    } else if (!child->component<Camera>()) {
      child->setScale(Common::mapSize);
    }
  }
}

void Main::refreshWin(bool isRefresh, bool isRefreshMapItem) {
  if (isRefresh) {
    for (const Handle<BaseUI>& window : rowsOf<BaseUI>(node())) {
      // Refreshing one window may close another in the list, so each handle is tested just before
      // it is used.
      if (window) guard(window->getWinName(), [&] { window->refreshData(); });
    }
  }
  if (isRefreshMapItem) {
    for (IMapItem* item : allMapItems()) {
      if (item->worldCampId > 0) item->refreshColor();
    }
  }
}

void IncClass::exitGame() { quitGame(); }

}  // namespace pelundo
