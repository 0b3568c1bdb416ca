// The star layer: the region's areas and the stargates between them, coloured by the camps at their ends, and how
// the layer pans, zooms and keeps its stars in view.

#include "galaxy/star_map/civilization_map_win.h"

#include "app/colors.h"
#include "app/names/dispatch.h"
#include "app/names/galaxy.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/windows.h"
#include "dispatch/stars/item_stargate.h"
#include "dispatch/stars/item_stellar.h"
#include "protocol/120_star_map.h"
#include "protocol/proto_planet_info.h"
#include "protocol/proto_user_info.h"
#include "tables/map_area_config.h"
#include "tables/planet_line_config.h"
#include "ui/sprite.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

constexpr char kStellarPrefix[] = "stellar_";
constexpr float kOpeningAlpha = 0.1F;
/// The sky behind the areas: the nebula of the world map, a little brighter than the route picker's.
constexpr char kSky[] = "sky_map";

std::string starLayerTemplate(const std::string& code) {
  if (Common::civilizationLv == 0) return "CivilizationMapStellarWinClass_0";
  return concat("CivilizationMapStellarWinClass_", Common::civilizationLv, "_", code);
}

/// The camp of the guild holding an end's planet; an end without a node, record or planet counts as no camp.
int campAt(const ItemStellar* end) {
  if (!end || !end->dataVo || !end->dataVo->planet_info) return 0;
  return end->dataVo->planet_info->short_guild_info->world_camp_id;
}

}  // namespace

int gateTypeBetween(int ownCamp, int fromCamp, int toCamp, bool hasBothEnds) {
  if (!hasBothEnds || ownCamp == 0) return ItemStargate::kNeutral;
  if (fromCamp == ownCamp && toCamp == ownCamp) return ItemStargate::kOwnCamp;
  if (fromCamp >= 1 && fromCamp != ownCamp && toCamp >= 1 && toCamp != ownCamp) return ItemStargate::kOtherCamps;
  return ItemStargate::kNeutral;
}

void CivilizationMapWin::forgetStarLayer() {
  // What belonged to the old layer goes with it, so that nothing reaches a destroyed node later.
  if (stars.layer) stars.layer->destroy();
  stars = {};
  nowChooseStellar = nullptr;
  myStellarItem = nullptr;
  chooseImg = nullptr;
  stellarItemVos.clear();
  gateItemVos.clear();
  allBattleStateIconVos.clear();
  allBossIconVos.clear();
  allDiscoverIconVos.clear();
}

void CivilizationMapWin::openMap(const std::string& code) {
  forgetStarLayer();
  // The details told of an area of the old layer.
  setActive("AnchorRight/manorBox", false);
  const std::string name = starLayerTemplate(code);
  if (!templates::exists(name)) return;
  stars = starLayerFrom(name, WinName::CivilizationMapStellarWin, getDepth());
  const Handle<Sprite> sky = stars.clickBox->get<Sprite>();
  sky->setSprite(kSky);
  sky->color = ColorType::NoColor;
  stars.movePanel->setPosition({0, 0});
  onClick(*stars.clickBox, [this] { setActive("AnchorRight/manorBox", false); });
  stars.stellarBox->setAlpha(kOpeningAlpha);

  addStellars();
  chooseImg = addTemplate("ItemCivilizationMapWinChooseTips", stars.movePanel);
  chooseImg->setName("chooseImg");
  chooseImg->setActive(false);
  loadLine();
  setStarSizes();
  Net::send(send_get_planet_area_list{});
  refreshData(0);
}

void CivilizationMapWin::addStellars() {
  for (const Handle<Node>& child : stars.serverListBox->children()) {
    if (child->name().find(kStellarPrefix) == std::string::npos) continue;
    stellarItemVos.push_back(child->attach<ItemStellar>());
  }
  for (const auto row : map_area_config::GetList()) {
    const std::string wanted = concat(kStellarPrefix, row->Id);
    const auto stellar = stellarItemVos.find([&](const auto& each) { return each->node().name() == wanted; });
    if (stellar) stellar->initData(row);
  }
}

void CivilizationMapWin::loadLine() {
  gateItemVos.clear();
  for (const auto lane : planet_line_config::GetList()) {
    const auto from = stellarOf(lane->FromAreaId);
    const auto to = stellarOf(lane->ToAreaId);
    if (!from || !to) continue;
    if (gateItemVos.any([&](const auto& gate) { return gate->planetLineConfigVo->Id == lane->Id; })) continue;
    const Handle<Node> line = addTemplate("ItemCivilizationMapLine", from->node().parent());
    const Handle<ItemStargate> gate = line->attach<ItemStargate>();
    gate->initData(lane);
    line->setPosition(from->node().position());
    stretchLane(*line, from->node(), to->node());
    gateItemVos.push_back(gate);
  }
}

// The star layer keeps its size as the camera zooms, so the area's place needs no zoom: it is where the panel moves.
void CivilizationMapWin::centreOn(const Node& marker) {
  stars.movePanel->setPosition(-placeOf(marker) - stars.stellarBox->position());
}

void CivilizationMapWin::checkGateLine() {
  const int ownCamp = Common::userVo->world_camp_id;
  for (const auto& gate : gateItemVos) {
    const auto from = stellarOf(gate->planetLineConfigVo->FromAreaId);
    const auto to = stellarOf(gate->planetLineConfigVo->ToAreaId);
    gate->initData(gateTypeBetween(ownCamp, campAt(from.get()), campAt(to.get()), from && to));
  }
}

void CivilizationMapWin::onUpdate() {
  if (_isClose || isClosing() || Windows::isOpen(WinName::ChooseRoadWin)) return;
  zoom();
  if (stars.movePanel) keepStarsInView(*stars.movePanel, *stars.stellarBox, *stars.serverBox, stellarItemVos);
}

void CivilizationMapWin::zoom() { followStarZoom(zoom_, 1, kMaxSize, stars.clickBox.get()); }

void CivilizationMapWin::setStarSizes() {
  if (!stars.layer) return;
  const float zoom = Common::mapSize;
  sizeStarLayer(stars, stellarItemVos, get("titleBar")->size().y, get("footBar")->size().y);
  for (const Handle<Node>& child : stars.movePanel->children()) {
    if (child != stars.serverListBox) child->setScale(zoom);
  }
  for (const auto& gate : gateItemVos) gate->node().setScale({1, zoom});
}

Handle<ItemStellar> CivilizationMapWin::stellarOf(int areaId) const {
  return stellarItemVos.find(
      [&](const auto& each) { return each && each->mapAreaConfigVo && each->mapAreaConfigVo->Id == areaId; });
}

Vec2 CivilizationMapWin::placeOf(const Node& marker) const {
  return stars.serverListBox->position() + marker.position();
}

}  // namespace pelundo
