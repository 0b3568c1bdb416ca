// What is done to many windows at once.

#include "app/contracts/base.h"
#include "app/contracts/battle.h"
#include "app/contracts/galaxy.h"
#include "app/contracts/hud.h"
#include "app/contracts/login.h"
#include "app/contracts/map.h"
#include "app/contracts/shop.h"
#include "app/goods_counts.h"
#include "app/names/app.h"
#include "app/names/dispatch.h"
#include "app/names/fleet.h"
#include "app/names/galaxy.h"
#include "app/names/hud.h"
#include "app/names/map.h"
#include "app/names/shop.h"
#include "app/names/war.h"
#include "app/sound.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "app/window_rules.h"
#include "app/windows.h"
#include "ui/button.h"

namespace pelundo {
namespace {

// The position is read from the map window itself, so it is saved before the last step closes that
// window. The city and system windows are only hidden and stay open.
void leaveForBattle() {
  if (const auto* map = opened<IMap>()) {
    Common::moveMapX = map->nowMapX;
    Common::moveMapY = map->nowMapY;
    Common::moveTargetId = 0;
    Common::moveTargetSortId = 0;
  }
  IncClass::closeAllWin();
  Windows::setActive(WinName::CityWin, false);
  Windows::setActive(WinName::SysWin, false);
  Windows::close(WinName::Map);
}

}  // namespace

void openScene(std::string_view name) {
  // The caller may pass Common::PreScence, which the switch changes.
  const std::string scene(name);
  Common::ReadyLoadScene = scene;
  if (scene == WinName::Battle) {
    leaveForBattle();
    // Closing the report of the last battle has asked for the scene before that.
    Common::ReadyLoadScene = scene;
  } else if (scene == WinName::City) {
    Windows::close(WinName::Map);
  } else if (scene == WinName::Map) {
    Windows::setActive(WinName::CityWin, false);
    // Set before the loading window is opened below, because WindowOpener::make scales a new
    // window's node by Common::mapSize.
    Common::mapSize = Common::preMapSize;
  }

  // LoadingWin is guarded, so openWindow would leave one that is already open as it is. It is
  // therefore told directly, and NowWin, which opening by name would have set, is set by hand.
  if (auto* loading = opened<ILoadingWin>()) {
    Common::NowWin = WinName::LoadingWin;
    loading->openScene();
  } else {
    openWindow(WinName::LoadingWin);
  }
}

void IncClass::closeAllWin() {
  for (const std::string_view name : WindowRules::featureWindows()) {
    // The city window is in the list but is never closed here: it only folds away its build
    // buttons. The others may still refuse through mayClose.
    if (name != WinName::CityWin) {
      guard(name, [name] { Windows::close(name); });
    } else if (auto* city = opened<ICityWin>()) {
      city->hideBuildButtonList();
    }
  }
}

// Closed windows are passed over, while hidden ones are refreshed too. The box and the star map
// are reached by contract because their calls take an argument.
void IncClass::refreshWinItem() {
  using namespace WinName;
  for (const auto name : {BagWin, EtherGiftWin}) Windows::refresh(name);
  if (auto* box = opened<IBoxWin>()) box->showCardNum(getCardNum());
  for (const auto name : {WarWin, RepairWin, ChangeUserNameWin}) Windows::refresh(name);
  if (auto* starMap = opened<ICivilizationMapWin>()) starMap->refreshData(0);
  for (const auto name : {StarExplorationWin, NpcInfoWin, FormationWin}) Windows::refresh(name);
}

// The sound plays only if the node itself carries a Button. The parent, which must exist, is
// hidden and not destroyed, so it can be shown again.
void IncClass::closeMiniWin(Node& button) {
  if (button.component<Button>()) playButtonSound();
  button.parent()->setActive(false);
}

}  // namespace pelundo
