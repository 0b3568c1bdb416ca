/*
 * Lets the player lay a route over a star map, area by area, from a start to a target. started
 * copies the two ends, builds the star layer, asks for the area list and draws the start; the
 * reply opens the lanes and replays an earlier route. Each accepted tap adds to areaIdVos, whose
 * last entry is the end from which the next step must lead. The enabled confirm button is what
 * marks the route as complete. Without a star layer the handles in stars stay empty, and the
 * lookups give null.
 */
#include "dispatch/road/choose_road_win.h"

#include "app/colors.h"
#include "app/constants/map.h"
#include "app/contracts/map.h"
#include "app/main.h"
#include "app/names/dispatch.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/tips.h"
#include "dispatch/stars/item_stargate.h"
#include "dispatch/stars/item_stellar.h"
#include "dispatch/war/war_win.h"
#include "engine/tween.h"
#include "protocol/present.h"
#include "protocol/proto_planet_info.h"
#include "protocol/proto_user_info.h"
#include "tables/planet_line_config.h"
#include "texts/app/shell.h"
#include "texts/dispatch/road.h"
#include "ui/button.h"
#include "ui/sprite.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

constexpr char kChooseImg[] = "ItemChooseRoadWinChooseImg";
// The id of the area where the step begins follows this prefix; reset finds the lines by it.
constexpr char kRoadLine[] = "roadLine_";
constexpr char kClosedLane[] = "LockLineImg";
/// The start and target tags sit at the top right of their area's ring, where no other area's name lies.
constexpr Vec2 kTipBeside{82, 40};
constexpr float kGlideSeconds = 0.6F;
constexpr float kBlinkSeconds = 0.5F;
constexpr float kOpenLaneThickness = 3;

/// The star layer of the player's galaxy; none above the levels that have one.
std::string starLayerTemplate() {
  if (Common::civilizationLv == 0) return "CivilizationMapStellarWinClass_0";
  if (Common::civilizationLv == 1) return concat("CivilizationMapStellarWinClass_1_", Common::areaCode);
  return "";
}

bool joins(const planet_line_config& lane, int areaId) { return lane.FromAreaId == areaId || lane.ToAreaId == areaId; }

// Meant for a lane that joins the area: for a lane from 3 to 7 it gives 7 for 3, and 3 for 7.
int otherEnd(const planet_line_config& lane, int areaId) {
  return lane.FromAreaId == areaId ? lane.ToAreaId : lane.FromAreaId;
}

/// The camp of the guild that holds the area's planet, 0 for none.
int holdingCamp(const proto_area_info& area) {
  return area.planet_info ? area.planet_info->short_guild_info->world_camp_id : 0;
}

}  // namespace

void ChooseRoadWin::created() {
  // Kept so that closing can give the shared map size back.
  preMapSize = Common::mapSize;
  confirmBt = get<Button>("AnchorBottomRight/confirmBt");
  resetBt = get<Button>("AnchorBottomRight/resetBt");
}

void ChooseRoadWin::started() {
  // The check below needs both ends, so they are copied first.
  copyEnds();
  if (!IncClass::checkisAllowChooseRoad(fromAreaId, toAreaId)) {
    IncClass::tipTextWin(text::NoRouteToArea);
    return closeWin();
  }
  onTap(confirmBt->node(), [this] { confirm(); });
  onTap(resetBt->node(), [this] { reset(); });
  confirmBt->setEnabled(false);

  // initRoad and the tips look up markers on this layer, so it has to exist before them.
  makeStarLayer();
  if (auto* map = opened<IMap>()) {
    // This is the shared preMapSize, not the window's member of that name, which keeps the value
    // from created.
    Common::mapSize = Common::preMapSize;
    map->mapChange();
  }
  Net::send(send_get_planet_area_list{});
  // Needs only the layer and not the area list, so the start is shown before the reply arrives.
  initRoad();
}

void ChooseRoadWin::copyEnds() {
  // Without a war window the two ends stay as they are.
  if (!WarWin::Instance) return;
  fromAreaId = WarWin::Instance->fromAreaId;
  toAreaId = WarWin::Instance->toAreaId;
}

// The star layer lies under the main object, just below this window, so that the map zooms while the buttons do not.
void ChooseRoadWin::makeStarLayer() {
  const std::string name = starLayerTemplate();
  const bool hasStars = !name.empty() && templates::exists(name);
  setActive("noStarsBox", !hasStars);
  setActive("AnchorBottomLeft/legendBox", hasStars);
  // With no layer there is no route to start over.
  resetBt->setEnabled(hasStars);
  if (!hasStars) return;
  stars = starLayerFrom(name, WinName::ChooseRoadStellarWin, getDepth());

  // Sizes come last, as they apply to the lanes and areas that have just been added.
  addStellars();
  addLanes();
  setStarSizes();
}

void ChooseRoadWin::addStellars() {
  for (const auto row : map_area_config::GetList()) {
    // The layer names its markers by area id. Areas of the table without a marker on this layer
    // are skipped.
    const Handle<Node> marker = stars.serverListBox->find(concat("stellar_", row->Id));
    if (!marker) continue;
    const Handle<ItemStellar> stellar = marker->attach<ItemStellar>();
    stellar->type = ItemStellar::kOnRoute;
    stellar->initData(row);
    stellarItemVos.push_back(stellar);
  }
}

void ChooseRoadWin::addLanes() {
  for (const auto lane : planet_line_config::GetList()) {
    const Handle<Node> from = markerOf(lane->FromAreaId);
    const Handle<Node> to = markerOf(lane->ToAreaId);
    // laneBetween looks in both directions, so rows for 3 to 7 and for 7 to 3 share one line. A
    // lane is also skipped if either end has no marker.
    if (!from || !to || laneBetween(lane->FromAreaId, lane->ToAreaId)) continue;
    const Handle<Node> line = addTemplate("ItemWorldMapLine", stars.movePanel);
    line->setName(laneName(lane->FromAreaId, lane->ToAreaId));
    // Grey until openLanesOf gives the lane its state.
    line->get<Sprite>()->color = ColorType::WhiteGrayColor;
    stretchLane(*line, *from, *to);
    line->setPosition(placeOf(*from));
  }
}

void ChooseRoadWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_get_planet_area_list& reply) { getAreaList(reply); });
}

void ChooseRoadWin::getAreaList(const recv_get_planet_area_list& reply) {
  // An absent record would fail the rest of the list, and every tap after it.
  areaVos = present(reply.area_list);
  putTip(toTip, "ToTip", toAreaId);
  for (const auto& area : areaVos) {
    if (const auto stellar = stellarOf(area->area_id)) stellar->initData(area);
    // The start's own record opens nothing; its lanes are opened by the records of the areas at
    // their other ends.
    if (area->area_id != fromAreaId) openLanesOf(*area);
  }
  if (!WarWin::Instance) return;
  // Replays the earlier route through the same checks as a tap. Its first area is the start, which
  // areaIdVos already holds, so that one is ignored.
  for (const int areaId : List<int>(WarWin::Instance->roadList)) {
    if (const auto stellar = stellarOf(areaId)) chooseStellar(*stellar);
  }
}

// The lanes that lead into a listed area are open, unless it is a camp's area that another camp holds.
void ChooseRoadWin::openLanesOf(const proto_area_info& area) {
  const bool isClosed = map_area_config::GetObj(area.area_id)->Area_Sort == AreaSort::Camp &&
                        holdingCamp(area) != Common::userVo->world_camp_id;
  for (const auto& star : area.star_list) {
    if (!star) continue;
    // The ids in star_list are those of lanes, not of areas.
    const auto lane = planet_line_config::find(star->id);
    const Handle<Node> line = lane ? laneBetween(lane->FromAreaId, lane->ToAreaId) : nullptr;
    if (!line) continue;
    const Handle<Sprite> sprite = line->get<Sprite>();
    // A lane that leads into a closed area stays closed, whichever of its two areas the list gives last.
    if (!isClosed && sprite->spriteName() == kClosedLane) continue;
    sprite->setSprite(isClosed ? kClosedLane : "LineImg");
    sprite->setHeight(kOpenLaneThickness);
    // Only closed lanes are tiled and turn red; open ones keep the colour from addLanes.
    if (!isClosed) continue;
    sprite->fit = Sprite::Fit::Tile;
    sprite->color = ColorType::RedColor;
  }
}

// Begins the route anew, both on opening and on reset.
void ChooseRoadWin::initRoad() {
  copyEnds();
  const Handle<Node> start = markerOf(fromAreaId);
  // areaIdVos is then not set, and as long as it is empty chooseStellar ignores taps.
  if (!start) return;
  // Moves the panel against the start's place, less the box's own offset. With the start at (300,
  // 100) and the box at (0, -20), the panel glides to (-300, -80).
  tween::move(*stars.movePanel, -placeOf(*start) - stars.stellarBox->position(), kGlideSeconds, {.ease = Ease::Out});
  const Handle<Node> mark = stars.movePanel->find(kChooseImg);
  (mark ? mark : addTemplate(kChooseImg, stars.movePanel))->setPosition(placeOf(*start));
  putTip(fromTip, "FromTip", fromAreaId);
  areaIdVos = {fromAreaId};
  loadAllowLine();
  confirmBt->setEnabled(false);
  // The mark and tip may be new nodes, which do not have the current zoom yet.
  setStarSizes();
}

// Makes the tip on the first call and only moves it afterwards. The distance to the marker follows
// the zoom: at 0.5 it is (41, 20).
void ChooseRoadWin::putTip(Handle<Node>& tip, std::string_view templateName, int areaId) {
  const Handle<Node> marker = markerOf(areaId);
  if (!marker) return;
  if (!tip) tip = addTemplate(templateName, stars.movePanel);
  tip->setPosition(placeOf(*marker) + kTipBeside * Common::mapSize);
}

void ChooseRoadWin::stopBlinking() {
  for (const Handle<Node>& child : stars.movePanel->children()) {
    if (!child->component<Sprite>()) continue;
    tween::stop(*child, TweenKind::Alpha);
    // A fade can stop halfway, so the line has to be made fully visible again.
    child->setAlpha(1);
  }
}

// Every lane of the route's end blinks, also the one just travelled and those to areas that cannot be chosen.
void ChooseRoadWin::loadAllowLine() {
  // The lanes of the former end must stop before those of the new one start.
  stopBlinking();
  const int last = areaIdVos.back();
  for (const auto lane : planet_line_config::GetList()) {
    if (!joins(*lane, last)) continue;
    if (const Handle<Node> line = laneBetween(last, otherEnd(*lane, last))) {
      tween::fade(*line, 0, kBlinkSeconds, {.repeat = Repeat::BackAndForth});
    }
  }
}

bool ChooseRoadWin::isComplete() const { return confirmBt->enabled(); }

// Reads the area's record, so chooseStellar first makes sure that the area is in the list.
bool ChooseRoadWin::isClosedToPlayer(const ItemStellar& item) const {
  return item.mapAreaConfigVo->Area_Sort == AreaSort::Camp &&
         holdingCamp(*item.dataVo) != Common::userVo->world_camp_id;
}

// Adds one area to the route if it is new, listed, open to the player and next to the route's end.
// With the route 1, 4 and a lane between 4 and 9, area 9 is accepted and becomes the new end. A
// full route and a closed area give a tip; the other refusals are silent.
void ChooseRoadWin::chooseStellar(ItemStellar& item) {
  if (isComplete()) return IncClass::tipTextWin(text::RouteComplete);
  // Without the start's node on this star layer there is no route to add to.
  if (areaIdVos.empty() || !item.mapAreaConfigVo) return;
  const int areaId = item.mapAreaConfigVo->Id;
  if (areaIdVos.contains(areaId)) return;
  if (!areaVos.any([&](const auto& area) { return area->area_id == areaId; })) return;
  if (isClosedToPlayer(item)) return IncClass::tipWin(text::AreaOfOtherCampClosed);
  const int last = areaIdVos.back();
  // Adjacency is the lane table's, whether a line is drawn or not.
  const auto lanes = planet_line_config::findAll([&](const auto& lane) { return joins(lane, last); });
  if (!lanes.any([&](const auto& lane) { return otherEnd(*lane, last) == areaId; })) return;

  markArea(areaId);
  if (const Handle<Node> from = markerOf(last)) {
    const Handle<Node> line = addTemplate("ItemChooseRoadWinChooseRoadLine", stars.movePanel);
    // No area occurs twice in a route, so each of its lines gets a name of its own.
    line->setName(concat(kRoadLine, last));
    stretchLane(*line, *from, item.node());
    line->setPosition(placeOf(*from));
  }
  // Must come before loadAllowLine, which takes the last entry as the end.
  areaIdVos.push_back(areaId);
  loadAllowLine();
  if (areaId != toAreaId) return;
  // From here on further taps are refused until a reset.
  confirmBt->setEnabled(true);
  // loadAllowLine has just made the target's lanes blink, though no step can follow.
  stopBlinking();
}

void ChooseRoadWin::markArea(int areaId) {
  const Handle<Node> marker = markerOf(areaId);
  if (!marker) return;
  const Handle<Node> mark = addTemplate(kChooseImg, stars.movePanel);
  mark->setPosition(placeOf(*marker));
  // A mark added between two calls of setStarSizes has to take the zoom by itself.
  mark->setScale(Common::mapSize);
}

void ChooseRoadWin::confirm() {
  if (WarWin::Instance) {
    // The route is stored before the request that follows it. The trading window gets it only when
    // no war window is there.
    WarWin::Instance->roadList = areaIdVos;
    WarWin::Instance->sendNeedBattleRes();
  } else if (auto* trading = opened<ITradingWin>()) {
    trading->roadList = areaIdVos;
  }
  closeWin();
}

void ChooseRoadWin::reset() {
  if (!stars.movePanel) return;
  for (const Handle<Node>& child : stars.movePanel->children()) {
    const std::string& name = child->name();
    // Removes the lines and marks of the route; the lanes of the map have other names and stay.
    if (name.find(kRoadLine) != std::string::npos || name.find(kChooseImg) != std::string::npos) child->destroy();
  }
  const auto& markers = stars.serverListBox->children();
  // Begins at 1, so the first child is left alone.
  for (int index = 1; index < markers.size(); ++index) {
    if (const Handle<Node> tax = markers[index]->find("taxTip")) tax->destroy();
  }
  initRoad();
}

void ChooseRoadWin::onUpdate() {
  // closing destroys the layer that the lines below work on.
  if (isClosing()) return;
  zoom();
  if (stars.movePanel) keepStarsInView(*stars.movePanel, *stars.stellarBox, *stars.serverBox, stellarItemVos);
}

void ChooseRoadWin::zoom() { followStarZoom(zoom_, kLeastZoom, kMostZoom, stars.clickBox.get()); }

void ChooseRoadWin::setStarSizes() {
  if (!stars.layer) return;
  const float zoom = Common::mapSize;
  sizeStarLayer(stars, stellarItemVos, get("titleBar")->size().y, get("footBar")->size().y);
  for (const Handle<Node>& child : stars.movePanel->children()) {
    if (child->component<Sprite>()) {
      // Lanes keep their scale along their length and change only in thickness, while marks and
      // tips scale both ways. serverListBox is left out of this loop.
      child->setScale({1, zoom});
    } else if (child != stars.serverListBox) {
      child->setScale(zoom);
    }
  }
  // The distance of a tip depends on the zoom. The first call also makes the start tip, while the
  // target tip is moved only once getAreaList has made it.
  putTip(fromTip, "FromTip", fromAreaId);
  if (toTip) putTip(toTip, "ToTip", toAreaId);
}

void ChooseRoadWin::closing() {
  // Gives back the size from before the window opened; setScale is called after it is restored.
  Common::mapSize = preMapSize;
  Main::Instance->setScale();
  if (stars.layer) stars.layer->destroy();
}

void ChooseRoadWin::destroyed() {
  // The layer lies outside this window, so it is not left to go with the window's own nodes.
  if (stars.layer) stars.layer->destroy();
}

Handle<Node> ChooseRoadWin::markerOf(int areaId) const {
  // Null without a layer or a marker; callers test for it instead of asking whether there is a
  // layer.
  return stars.serverListBox ? stars.serverListBox->find(concat("stellar_", areaId)) : nullptr;
}

Handle<ItemStellar> ChooseRoadWin::stellarOf(int areaId) const {
  const Handle<Node> marker = markerOf(areaId);
  return marker ? marker->component<ItemStellar>() : nullptr;
}

Handle<Node> ChooseRoadWin::laneBetween(int oneAreaId, int otherAreaId) const {
  if (!stars.movePanel) return nullptr;
  // A line carries the name of the direction it was made in. One made for 3 to 7 is found for 7
  // and 3 by the second lookup.
  if (const Handle<Node> line = stars.movePanel->find(laneName(oneAreaId, otherAreaId))) return line;
  return stars.movePanel->find(laneName(otherAreaId, oneAreaId));
}

// Markers lie in serverListBox, but lines, marks and tips lie in movePanel, so the box's position
// is added to bring both into the same coordinates.
Vec2 ChooseRoadWin::placeOf(const Node& marker) const { return stars.serverListBox->position() + marker.position(); }

}  // namespace pelundo
