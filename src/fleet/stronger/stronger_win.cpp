/*
 * Wires numbered buttons to one switch that opens the matching window and then closes this one. A
 * branch that returns early, because something is still locked or the base has to be shown first,
 * skips that shared close, so the window stays for another tap. Closing it resets the client's
 * battle type.
 */
#include "fleet/stronger/stronger_win.h"

#include "app/constants/map.h"
#include "app/contracts/base.h"
#include "app/contracts/fleet.h"
#include "app/contracts/hud.h"
#include "app/fun_id.h"
#include "app/hints.h"
#include "app/names/base.h"
#include "app/names/dispatch.h"
#include "app/names/fleet.h"
#include "app/names/quests.h"
#include "app/names/shop.h"
#include "app/rules.h"
#include "app/state/battle.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/unlock.h"
#include "app/windows.h"
#include "protocol/proto_user_info.h"
#include "tables/map_area_config.h"

namespace pelundo {
namespace {

constexpr int kButtons = 6;
constexpr int kSupplyBoxPage = 3;
constexpr int kScienceBuilding = 3;

}  // namespace

void StrongerWin::created() {
  // Buttons count from 1 to 6, and the number is captured by value because the loop variable is
  // gone when the tap comes.
  for (int button = 1; button <= kButtons; ++button)
    onTap(concat("gotoBt", button), [this, button] { openWin(button); });
}

void StrongerWin::started() {
  if (map_area_config::GetObj(Common::userVo->my_area_id)->Area_Sort == AreaSort::NewGuide) {
    IncClass::buttonTip(*get("gotoBt1"));
  }
  IncClass::closeAllWin();
}

void StrongerWin::closing() { Common::battleTypeClient = 0; }

void StrongerWin::openWin(int button) {
  switch (button) {
    case 1: openWindow(WinName::StrengthenWin); break;
    case 2: openWindow(WinName::HeroWin); break;
    case 3:
      // The page travels through shared state, so it is set before the window opens.
      Common::autoOpenActivityType = kSupplyBoxPage;
      openWindow(WinName::ActivityWin);
      break;
    case 4: {
      // From the map the base comes first, and the way stays open for the second tap.
      const auto* base = opened<ICityWin>();
      if (base && !Windows::isActive(WinName::CityWin)) {
        if (auto* hud = opened<ISysWin>()) hud->goCity();
        return;
      }
      // The building is checked first; while it is locked, the function's own check and tip do not
      // run.
      if (!IncClass::checkBuildIsUnlock(kScienceBuilding) ||
          !IncClass::tipUnlockFun(FunId::isOpenBattleScience, UnlockTip::Always)) {
        return;
      }
      openWindow(WinName::BattleScienceWin);
      break;
    }
    case 5:
      if (!IncClass::tipUnlockFun(FunId::isOpenFormation, UnlockTip::AsTable)) return;
      openWindow(WinName::FormationWin);
      break;
    case 6: openWindow(WinName::CoreDeviceWin); break;
    default: break;
  }
  closeWin();
}

}  // namespace pelundo
