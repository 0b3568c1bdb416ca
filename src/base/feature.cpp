/*
 * Registers the base's scene and windows and gives the rest of the app a view of the buildings
 * through IBuilds. Builds keeps no data of its own: its calls read the handles in Common, which
 * CityWin works on too. registerBase also subscribes to the raid push and puts it in
 * UntoldAttacks, from which CityWin takes it later.
 */
#include "base/feature.h"

#include "app/names/app.h"
#include "app/pushes.h"
#include "app/registry.h"
#include "app/state/base.h"
#include "base/build.h"
#include "base/city_win.h"
#include "base/interior/interior_win.h"
#include "base/science/battle_science_win.h"
#include "base/science/science_civilized_win.h"
#include "base/towers/module_win.h"
#include "base/towers/tower_wins.h"
#include "base/untold_attacks.h"
#include "base/windows/build_info_win.h"
#include "base/windows/build_list_win.h"
#include "base/windows/speed_up_wins.h"
#include "protocol/103_buildings.h"

namespace pelundo {
namespace {

struct Builds final : IBuilds {
  std::vector<IBuild*> buildings() override { return living(Common::allBuildItemVos); }
  std::vector<IBuild*> fortresses() override { return living(Common::allFortressBuildItemVos); }
  IBuild* selected() override { return Common::nowBuild ? Common::nowBuild.get() : nullptr; }

  // A handle may outlive its building, so dead ones are skipped and the result can be shorter than
  // the list. The pointers are plain and own nothing, so use them at once rather than storing
  // them.
  static std::vector<IBuild*> living(const List<Handle<Build>>& handles) {
    std::vector<IBuild*> builds;
    for (const Handle<Build>& build : handles) {
      if (build) builds.push_back(build.get());
    }
    return builds;
  }
};

}  // namespace

void registerBase() {
  registerScene(WinName::City, [](Node& root) { root.addChild("CityModule")->attach<CityModule>(); });
  registerWindows<CityWin, BuildInfoWin, BuildListWin, BuildingSpeedUpWin, RepairSpeedUpWin>();
  registerWindows<ScienceCivilizedWin, BattleScienceWin, InteriorWin>();
  registerWindows<SpaceTowerChooseWin, SpaceTowerInfoWin, SpaceTowerUpgradeWin, ModuleWin>();
  provide<IBuilds>(std::make_unique<Builds>());
  // A raid told before the base has opened, as on the way in from the login, waits for it.
  onPush([](Ref<recv_get_user_atk_info> push) { UntoldAttacks::hold(std::move(push)); });
}

}  // namespace pelundo
