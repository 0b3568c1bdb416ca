/*
 * Moves the view over an area by shifting the main layer, which stands at minus the point in the
 * view's centre. Each frame applies the zoom if allowed, holds the layer within the area, derives
 * the centre and the HUD from it and then culls, so every step works on the position the one
 * before has settled. On opening, a cache that matches the current area is shown at once, and
 * otherwise the area is requested. Widgets are found through Common::allMapItemVos, which the
 * march and marks code also searches. A click on empty space opens the action box there, and the
 * cost of moving comes back through requestData.
 */
#include "map/map.h"

#include <array>

#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/contracts/hud.h"
#include "app/dialogs.h"
#include "app/hints.h"
#include "app/main.h"
#include "app/map_location.h"
#include "app/navigation.h"
#include "app/rules.h"
#include "app/sky_box.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "app/window.h"
#include "engine/input_router.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "hud/sys_win.h"
#include "map/area_data.h"
#include "map/effects/map_grid.h"
#include "map/item/map_item.h"
#include "map/ring/map_item_act_box.h"
#include "protocol/108_map.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "tables/map_area_config.h"
#include "texts/map/scene.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

using IncClass::showMapLocationX;
using IncClass::showMapLocationY;

constexpr float kGlideSeconds = 0.5F;
/// The sky turns one degree for so many map units.
constexpr float kUnitsPerSkyDegree = 300;
/// At zoom 1, the arrow to the city shows from this many coordinates away.
constexpr float kArrowDistance = 3.5F;

// The speed is the share of the main layer's shift that a picture follows: when the layer is at
// -1000, bg2 is given -100 and bg1 only -5.
struct Backdrop {
  const char* name;
  float speed;
};
constexpr std::array kBackdrops{Backdrop{"bg1", 0.005F}, Backdrop{"bg2", 0.1F}, Backdrop{"bg3", 0.05F}};

Vec2 areaSize() { return {Common::MapWidth, Common::MapHeight}; }

// Takes the way from the view's centre to the city in map units, but measures it in the
// coordinates shown to the player. The threshold grows with the zoom, from 3.5 at zoom 1 to 7 at
// zoom 2, and the number is rounded up, so 7.2 reads 8.
void pointToCity(SysWin& hud, Vec2 way) {
  const float distance = glm::length(Vec2(showMapLocationX(way.x), showMapLocationY(way.y)));
  hud.locationArrowBt->setActive(distance >= Common::mapSize * kArrowDistance);
  hud.arrowImg->setActive(true);
  hud.locationArrowBt->get("homeImg")->setActive(false);
  hud.arrowImg->setRotation(angleOf(way));
  hud.arrowNum->setText(ceilToInt(distance));
}

// The same button serves when the city has no widget here, so each of the two functions sets both
// pictures and undoes what the other left.
void offerWayHome(SysWin& hud) {
  hud.locationArrowBt->setActive(true);
  hud.arrowImg->setActive(false);
  hud.locationArrowBt->get("homeImg")->setActive(true);
  hud.arrowNum->setText(Inter(text::BackHome));
}

/// A chase has no fixed end, so the cache cannot tell where the chasers have got to since the map was last seen.
void askForChasers(const recv_map_ui_get_city_list& area) {
  send_ref_team_info request{.is_index = IncClass::checkIsIndexArea(area.map_area_id)};
  for (const auto& object : area.map_list) {
    // Only chasers whose is_update is unset are asked for, and with none of them no request is
    // sent.
    if (object->sort_id == MapItemSort::ArmyTeam && object->state == ArmyState::AtkArmyTeam && !object->is_update) {
      request.mission_id_list.push_back(object->id);
    }
  }
  if (!request.mission_id_list.empty()) Net::send(request);
}

}  // namespace

void Map::created() {
  mainLayer = get("mainLayer");
  rigLayer = get("mainLayer/rigLayer");
  roadLayer = get("mainLayer/roadLayer");
  bgLayer = get("bgLayer");
  dragLayer = get("dragLayer");
  get("mainLayer/gridLayer")->attach<MapGrid>();
  mapItemActBox = get("mainLayer/mapItemActBox")->attach<MapItemActBox>();
  scroll_ = mainLayer->attach<ScrollView>();
  scroll_->axes = ScrollView::Axes::Both;
  Main::Instance->skyBox->setPicture("sky_map");
  // Comes last because it needs scroll_, bgLayer and the sky that are set up above.
  checkMapMove();
}

void Map::started() {
  if (SysWin::Instance) {
    SysWin::Instance->initData();
  } else {
    openWindow(WinName::SysWin);
  }
  if (Common::mapDataVo) playAreaMusic();
  onClick(*dragLayer, [this] { onClickBlack(); });
  mapItemActBox->setActive(false);
  mapChange();

  const auto& cache = Common::mapDataVo;
  // The cache may be empty or belong to another area, and then the area is requested anew.
  if (cache && !cache->map_list.empty() && cache->map_area_id == Common::mapAreaId) {
    showCachedArea();
  } else {
    IncClass::jumpMapAreaById(Common::mapAreaId);
  }
}

void Map::showCachedArea() {
  const auto area = map_area_config::GetObj(Common::mapAreaId);
  Common::isSafeArea = area->Area_Sort == AreaSort::Safe;
  Common::areaName = area->Name();
  askForChasers(*Common::mapDataVo);
  getMapResList(*Common::mapDataVo);
}

void Map::onUpdate() {
  if (IncClass::checkIsAllowScale()) cameraControl();
  checkMapMove();
  nowDis();
  cull();
}

// Remembers the zoom in preMapSize, then returns everything to zoom 1 while the layers and widgets
// still exist to be scaled.
void Map::closing() {
  Common::preMapSize = Common::mapSize;
  Common::mapSize = 1;
  mapChange();
}

// Also reached without closeWin, when another scene takes this one's place.
void Map::destroyed() {
  Common::allMapItemVos.clear();
  Common::nowAreaGateVos.clear();
  if (Main::Instance && Main::Instance->skyBox) Main::Instance->skyBox->setPicture("sky_base");
}

void Map::clearArea() {
  // The loader stops before the layers are emptied, so that no run goes on filling them with the
  // old area's objects.
  stopLoading();
  rigLayer->destroyChildren();
  roadLayer->destroyChildren();
  mapItemActBox->hideActBox();
  isFirstLoad = true;
  isFirstLoadyMyCity = true;
  lastCulledAt_ = kNowhere;
}

// The view

void Map::cameraControl() {
  Common::mapSize = zoom_.follow(Common::mapSize);
  // Switching dragLayer off during a pinch also keeps the gesture from reaching onClickBlack.
  dragLayer->setActive(!PinchZoom::isPinching());
  mapChange();
}

void Map::mapChange() {
  bgLayer->setScale(Common::mapSize);
  dragLayer->setScale(Common::mapSize);
  mapItemActBox->node().setScale(Common::mapSize);
  for (const Handle<MapItem>& item : Common::allMapItemVos) {
    // The list can hold empty handles, so each is tested before use.
    if (item) item->applyZoom();
  }
  if (Main::Instance) Main::Instance->setScale();
}

void Map::checkMapMove() {
  // The view's centre, not its edge, stops at the area's border.
  const Rect screen = scroll_->viewport();
  scroll_->content = Rect{screen.min, screen.max + areaSize()};
  // The player's drag wins over a running glide, which would otherwise pull the view back to its
  // course.
  if (scroll_->isDragging()) tween::stop(mainLayer, TweenKind::Move);

  // In an area of 2000 by 1000, a layer dragged to (50, -1200) is set to (0, -1000), which centres
  // the view on (0, 1000).
  const Vec2 position = glm::clamp(mainLayer->position(), -areaSize(), Vec2{0});
  mainLayer->setPosition(position);
  // Moving sideways turns the sky about the vertical axis and moving up or down about the
  // horizontal one. At zoom 1 a layer at (-600, -300) gives a rotation of (-1, 2), and at zoom 2
  // half of that.
  Main::Instance->skyBox->rotation = Vec2{position.y, -position.x} / Common::mapSize / kUnitsPerSkyDegree;
  // Each backdrop is paired with its hold by index, so a new picture needs a larger array in the
  // header too.
  static_assert(kBackdrops.size() == std::tuple_size_v<decltype(backdropHolds_)>);
  // Held only while the player drags: a screenshot taken as the view glides to a place shows them where they stood.
  if (!scroll_->isDragging()) backdropHolds_ = {};
  const Affine toScreen = bgLayer->toScreen();
  for (std::size_t index = 0; index < kBackdrops.size(); ++index) {
    const auto& [name, speed] = kBackdrops[index];
    bgLayer->get(name)->setPosition(backdropHolds_[index].follow(position * speed, toScreen));
  }
}

void Map::nowDis() {
  // The layer moves against the view, hence the minus: a layer at (-250, -80) means a centre of
  // (250, 80). viewCentre() returns these values, so they are set before it is used below.
  nowMapX = toInt(-mainLayer->position().x);
  nowMapY = toInt(-mainLayer->position().y);
  SysWin* hud = SysWin::Instance.get();
  if (!hud) return;
  if (myCity) {
    pointToCity(*hud, myCity->position() - viewCentre());
  } else {
    offerWayHome(*hud);
  }
  const Vec2 centre = viewCentre();
  hud->coordinateLab->setText(IncClass::placeTextAt(colored(ColorType::Yellow, Common::areaName), centre.x, centre.y));
}

void Map::glideTo(Vec2 centre) { tween::move(mainLayer, -centre, kGlideSeconds, {.ease = Ease::Out}); }

void Map::jumpTo(Vec2 centre) {
  // A glide still running would carry the view off again after the jump. nowDis() follows so that
  // viewCentre() is right at once and not only after the next frame.
  tween::stop(mainLayer, TweenKind::Move);
  mainLayer->setPosition(-centre);
  nowDis();
}

void Map::moveToXY(float x, float y) {
  Common::moveMapX = 0;
  Common::moveMapY = 0;
  // The flag is used up by the first move after it was set, and later moves glide again.
  if (std::exchange(isChangeArea, false)) return jumpTo({x, y});
  glideTo({x, y});
}

// With a widget the view glides to its present position and the pending target is cleared. Without
// one, a loader run is started and the view goes to the record's place, while the pending target
// stays set.
bool Map::moveToTarget(int64_t id, int sortId, bool) {
  if (const Handle<MapItem> item = findMapItem(id, sortId)) {
    if (sortId != MapItemSort::Sun) IncClass::buttonTip(item->movieTexture->node());
    Common::moveTargetId = 0;
    Common::moveTargetSortId = 0;
    glideTo(item->position());
    return true;
  }
  const auto cache = Common::mapDataVo;
  if (!cache) return false;
  getMapResList(*cache);
  const auto record = cache->map_list.find([&](const auto& each) { return each->id == id && each->sort_id == sortId; });
  if (record) moveToXY(placeOf(*record).x, placeOf(*record).y);
  return static_cast<bool>(record);
}

void Map::moveToCity() {
  const proto_user_info& player = *Common::userVo;
  // A city in another area is reached by changing areas. In this one its widget is preferred, and
  // the player's stored place serves until there is one.
  if (Common::mapAreaId != player.my_area_id) return IncClass::jumpMapAreaById(player.my_area_id);
  glideTo(myCity ? myCity->position() : Vec2(player.my_x, player.my_y));
}

void Map::gotoMyCityLocation() {
  if (!myCity) return IncClass::tipTextWin(text::BaseNotHere);
  jumpTo(myCity->position());
}

// The objects

Handle<MapItem> Map::selectMapItem(int64_t id, int sortId) {
  return Common::allMapItemVos.find(
      [&](const Handle<MapItem>& item) { return item && item->id == id && isSameSort(item->sortId, sortId); });
}

Handle<MapItem> Map::findMapItem(int64_t id, int sortId) {
  const Handle<MapItem> item = selectMapItem(id, sortId);
  return item && item->sortId == sortId ? item : nullptr;
}

// Empty space

Vec2 Map::pointedSpot() const {
  // Holds the spot between 1 and the area's size. At a width of 2000, a point at 2300.5 becomes
  // 1999 and one at -40 becomes 1.
  const Vec2 point = glm::max(mainLayer->fromScreen(stage().input().pointer().position), Vec2{1});
  const auto within = [](float value, float size) { return value > size ? std::trunc(size) - 1 : value; };
  return {within(point.x, Common::MapWidth), within(point.y, Common::MapHeight)};
}

void Map::onClickBlack() {
  // While something is selected or the box is open, a click only closes that, and the next one
  // picks a spot.
  if (nowMapItem || mapItemActBox->active()) {
    mapItemActBox->hideActBox();
    nowMapItem = nullptr;
    return;
  }
  playButtonSound();
  const Vec2 spot = glm::trunc(pointedSpot());
  moveToXY(spot.x, spot.y);
  // The box keeps the whole-numbered spot for the flight that may follow, and is shown before the
  // cost is known, which showMoveCost fills in when the reply comes.
  mapItemActBox->moveX = toInt(spot.x);
  mapItemActBox->moveY = toInt(spot.y);
  mapItemActBox->show(nullptr);
  MapItemActBox::askMoveCost(spot);
}

void Map::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_map_ui_move_user_city_res& reply) { showMoveCost(reply); },
      [this](const recv_move_user_city_paymoney& reply) { offerPaidFlight(reply); });
}

void Map::showMoveCost(const recv_map_ui_move_user_city_res& reply) { mapItemActBox->setMoveCost(reply.particle); }

void Map::offerPaidFlight(const recv_move_user_city_paymoney& reply) {
  // A failed result or a price below 1 ends here without a question. Otherwise the flight is sent
  // as a paid one only after the player agrees.
  if (!IncClass::getBackResult(reply.result) || reply.need_money < 1) return;
  IncClass::confirmWin(Inter(text::PayToJump, reply.need_money), {this, [this] { mapItemActBox->sendFly(true); }});
}

}  // namespace pelundo
