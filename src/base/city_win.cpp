/*
 * Sets up the base's ground once and has the server fill it. started attaches a Build to the
 * layout's node for each site and tower slot, lists them in Common, and only then calls
 * refreshData, which empties the slots and requests the building list. A return from another scene
 * goes through initData, which keeps the same nodes and requests the list again. Tower slots,
 * wreckage and mode entrances start hidden.
 */
#include "base/city_win.h"

#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/contracts/hud.h"
#include "app/main.h"
#include "app/names/dispatch.h"
#include "app/navigation.h"
#include "app/red_points.h"
#include "app/rows.h"
#include "app/sky_box.h"
#include "app/sound.h"
#include "app/state/base.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/unlock.h"
#include "base/build.h"
#include "base/item_wreckage.h"
#include "base/towers/towers.h"
#include "engine/camera.h"
#include "engine/panel.h"
#include "protocol/103_buildings.h"
#include "protocol/proto_user_info.h"
#include "tables/build_config.h"
#include "tables/build_posi_config.h"
#include "tables/map_area_config.h"
#include "ui/stretched_line.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

struct Site {
  std::string_view name;
  int buildId;
  int buildSortId;
};

// The name is that of the layout's node and, for the mode entrances, also what openWin is called
// with.
constexpr Site kSites[] = {
    {"coreBox", BuildId::Core, BuildSort::Core},
    {"exploreBox", BuildId::Story, BuildSort::Story},
    {"scienceBox", BuildId::Science, BuildSort::Science},
    {"shipBox", BuildId::RigFactroy, BuildSort::RigFactroy},
    {"employBox", BuildId::Employ, BuildSort::Employ},
    {"warBox", BuildId::Dock, BuildSort::Dock},
    {"specialWarehouseBox", BuildId::SpecialWarehouse, BuildSort::SpecialWarehouse},
    {"metalBox", BuildId::Metal, BuildSort::Metal},
    {"particleBox", BuildId::Particle, BuildSort::Particle},
    {"metalWarehouseBox", BuildId::MetalWarehouse, BuildSort::MetalWarehouse},
    {"particleWarehouseBox", BuildId::ParticleWarehouse, BuildSort::ParticleWarehouse},
    {"tradingBox", BuildId::Trading, BuildSort::Trading},
    {"defensiveFieldBox", BuildId::CityDef, BuildSort::CityDef},
    {"marchBt", BuildId::March, BuildSort::March},
    {"raidBt", BuildId::Raid, BuildSort::Raid},
    {"arenaBt", BuildId::Arena, BuildSort::Arena},
};

constexpr char kMusic[] = "city";
constexpr int kWreckageSlots = 10;
constexpr int kMapUnitsPerSkyDegree = 180;

template <class Row>
Vec2 placeOf(RowRef<Row> row) {
  return Vec2(row->X, row->Y);
}

// A mode entrance is looked up by its kind and may have no row; it then keeps the place the layout
// gave it. The other sites are looked up by id, and addBuildings reads their row without a test,
// so each needs one in the table.
RowRef<build_config> rowOf(const Site& site) {
  if (!BuildSort::isModeEntry(site.buildSortId)) return build_config::GetObj(site.buildId);
  return build_config::findFirst([&](const auto& row) { return row.BuildSortId == site.buildSortId; });
}

void resumeExpedition() {
  if (Common::battleTypeClient == BattleType::March) openWindow(WinName::MarchWin);
}

template <class Contract>
void startOrOpen() {
  // A base or HUD that is already open gets initData instead of being opened a second time.
  if (auto* window = opened<Contract>()) return window->initData();
  openWindow(Contract::window);
}

}  // namespace

void CityModule::started() {
  startOrOpen<ICityWin>();
  startOrOpen<ISysWin>();
}

void CityWin::created() {
  dragLayer = get("clickBox");
  cityBg = get<Sprite>("bgLayer/cityBg");
  buildPanel = get<ScrollView>("buildPanel");
  movePanel = get("buildPanel/movePanel");
  buildButtonList = movePanel->get("buildButtonList");
  buildButtonGrid = buildButtonList->get("buildButtonGrid");
  effectPanel = get("effectPanel");
  effectPanel->component<Panel>()->camera = Main::Instance->mainCamera;
}

void CityWin::started() {
  every("towerUpgrade", 1, 1, countTowerUpgradeDown);
  SoundAction::PlayMusic(kMusic);
  // Moving the panel to the negated centre, (190, -500), brings the ground's point (-190, 500) to
  // the middle. groundShift restarts at 0 because the position it was part of is overwritten.
  movePanel->setPosition(-kBaseCentre);
  groundShift = Vec2(0);
  namesStepped.clear();
  reframe();
  keepGroundAboveFoot();
  addBuildings();
  addTowerSlots();
  addWreckageSlots();
  bindButtons();

  refreshData();
  Net::send(send_get_user_atk_info{});
  tellHeldAttacks();
  if (!Common::mapDataVo) IncClass::getMapResList();
  IncClass::refreshRedPoint();
  IncClass::getFunList();
  Common::areaName = map_area_config::GetObj(Common::userVo->my_area_id)->Name();
  resumeExpedition();
}

void CityWin::addBuildings() {
  // The list lives in Common, not in this window, so it could still hold the buildings of an
  // earlier base.
  Common::allBuildItemVos.clear();
  for (const Site& site : kSites) {
    const Handle<Build> build = movePanel->get(site.name)->attach<Build>(site.buildId, site.buildSortId);
    Common::allBuildItemVos.push_back(build);
    const auto row = rowOf(site);
    if (row) build->node().setPosition(placeOf(row));

    if (BuildSort::isModeEntry(site.buildSortId)) {
      onClick(build->buildBt->node(), [this, &site] { openWin(site.name); });
      build->setActive(false);
      continue;
    }
    onClick(build->buildBt->node(), [this, build] { openBuildButtonGroup(build); });
    // The walkway runs from the building that this one requires. Both ends come from the table, so
    // the order of kSites does not matter, and a Need_Build_Id without a row draws none.
    if (const auto needed = build_config::find(row->Need_Build_Id)) {
      addWalkway("CityWalkway", placeOf(needed), placeOf(row));
    }
  }
}

void CityWin::addTowerSlots() {
  Common::allFortressBuildItemVos.clear();
  const auto rows = build_posi_config::findAll([](const auto&) { return true; });
  for (int index = 0; index < rows.size(); ++index) {
    const auto row = rows[index];
    const Handle<Build> slot = movePanel->get(concat("fortress", row->Id))->attach<Build>(0, BuildSort::Fortress);
    // The slot was attached with building id 0, as its kind is unknown until a record names it.
    // This call stores the row that initData for a tower reads later.
    slot->clearData(row);
    slot->setActive(false);
    Common::allFortressBuildItemVos.push_back(slot);
    onClick(slot->buildBt->node(), [this, slot] { openFortressWin(slot); });
    // The remainder closes the ring: with 8 slots, index 7 is joined to (7 + 1) % 8 = 0.
    addWalkway("CityPerimeter", placeOf(row), placeOf(rows[(index + 1) % rows.size()]));
  }
}

void CityWin::addWreckageSlots() {
  for (int position = 1; position <= kWreckageSlots; ++position) {
    movePanel->get(concat("wreckage", position))->attach<ItemWreckage>()->setActive(false);
  }
}

void CityWin::addWalkway(std::string_view templateName, Vec2 from, Vec2 to) {
  stretchLine(addTemplate(templateName, movePanel->get("walkways")), from, to);
}

void CityWin::initData() {
  // A base that is already showing is left alone, with its zoom and music, and so is one without a
  // user id.
  if (active() || Common::userId == 0) return;
  SoundAction::PlayMusic(kMusic);
  setActive(true);
  reframe();
  newScaleSize = 1;
  applyZoom();
  IncClass::getFunList();
  resumeExpedition();
  refreshData();
  tellHeldAttacks();
}

void CityWin::refreshData() {
  // Emptied before the request, so that a tower missing from the new list does not keep its old
  // look. The other buildings stay as they are until their records come.
  for (Build& slot : Common::allFortressBuildItemVos) slot.clearData();
  Common::buildFortressVos.clear();
  Net::send(send_get_build_list{});
  showBackground();
}

void CityWin::showBackground() {
  const proto_user_info& player = *Common::userVo;
  // The map's y goes negated into the first angle and its x into the second: x 3600 and y 1800
  // give (-10, 20).
  Main::Instance->skyBox->rotation = Vec2(-player.my_y / kMapUnitsPerSkyDegree, player.my_x / kMapUnitsPerSkyDegree);
  const bool isStartingArea = map_area_config::GetObj(player.my_area_id)->Area_Sort == AreaSort::NewGuide;
  cityBg->setSprite(isStartingArea ? "BG_CityWin_Star" : "BG_CityWin_Glaxy");
}

void CityWin::showTowerRange(int isShow) {
  for (Build& slot : Common::allFortressBuildItemVos) slot.showRange(isShow == 1);
}

}  // namespace pelundo
