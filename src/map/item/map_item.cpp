/*
 * Places one map object from its record, builds its picture, and handles its selection and
 * removal. Both place() and refreshInPlace() store the record and its names first and end in
 * initData(), which renews the look, starts the march or the countdown, and last of all may remove
 * the widget. From then on onUpdate() drives the march, a hold or drag, the mark on the mini map
 * and the hiding of covered names. Setting arrangedZoom_ to 0 before applyZoom() forces a new
 * layout of the labels, which an unchanged zoom would otherwise skip.
 */
#include "map/item/map_item.h"

#include <set>

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/goods.h"
#include "app/map_names.h"
#include "app/names.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "engine/resources.h"
#include "engine/tween.h"
#include "map/map.h"
#include "map/ring/map_item_act_box.h"
#include "protocol/proto_user_info.h"
#include "support/log.h"
#include "tables/planet_config.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/templates.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

/// A marching widget that is this near to where it should be marches on without a jump.
constexpr float kTolerableLag = 200;
constexpr float kShipScale = 0.55F;
constexpr float kFormationScale = 0.4F;
constexpr float kChooseSeconds = 0.3F;
/// The selection ring's picture, as laid out.
constexpr float kChooseRingSize = 160;

/// The pictures that have been decoded for some widget.
std::set<std::string> mapTextureList;

int depthOf(int sortId) {
  using namespace MapItemSort;
  if (isAnyOf(sortId, {Planet, StarGate, SmallPlanet, Sun}) || isGuildBuilding(sortId)) return 6;
  return sortId == City ? 7 : 8;
}

std::string nodeNameOf(const proto_map_info& record) {
  // The player's standing fleet is named by its team number, so team 2 becomes "MyStandArmy_2"
  // whatever its record id. Without team_info it falls back to the id, like the rest.
  const bool isMyStandArmy = record.sort_id == MapItemSort::StandArmy && isMine(record) && record.team_info;
  return isMyStandArmy ? concat("MyStandArmy_", record.team_info->team_num) : concat("map_", record.id);
}

}  // namespace

float areaDiagonal() { return glm::length(Vec2{Common::MapWidth, Common::MapHeight}); }

void MapItem::onCreate() {
  movieTexture = get<Sprite>("mapItemTexture");
  mapItemLvBg = get<Sprite>("mapItemLvBg");
  mapItemName = get<Label>("mapItemLvBg/mapItemName");
  mapItemState = get<Label>("mapItemLvBg/mapItemState");
  mapItemLeagueName = get<Label>("mapItemLvBg/mapItemLeagueName");
  mapItemLeagueIcon = get<Sprite>("mapItemLvBg/mapItemLeagueName/mapItemLeagueIcon");
  teamNumLab = get<Label>("mapItemLvBg/teamNumLab");
  lvLab = get<Label>("mapItemLvBg/lvLab");
  campImg = get<Sprite>("mapItemLvBg/campImg");
  bindPointer(movieTexture->node());
  // From afar the mark is all that there is to tap.
  bindPointer(mapItemLvBg->node());
}

void MapItem::bindPointer(Node& picture) {
  onClick(picture, [this] { showControlPanel(); });
  onPress(picture, [this](bool isPressed) { onPressItem(isPressed); });
}

void MapItem::onUpdate() {
  if (!dataVo) return;
  if (isWalk || target) march();
  // pressedAt_ covers the wait before a drag begins, so that a release or a stray movement in that
  // time is noticed too.
  if (isStartDrag || pressedAt_) onDragCheck();
  if (miniIcon) followOnMiniMap();
  giveWay();
}

void MapItem::takeNames(const proto_map_info& record) {
  state = record.state;
  battleId = record.battle_info->battle_id;
  missionId = record.mission_id;
  // The lookups read dataVo and not the argument, so callers must have set dataVo to the same
  // record before.
  name = IncClass::getMapResName(dataVo);
  userName = IncClass::getUserName(dataVo);
  leagueName = IncClass::getGuildName(record.short_guild_info);
  userId = record.user_id;
  worldCampId = campOf(record);
  atkArea = record.atk_area;
}

void MapItem::place(const Ref<proto_map_info>& record) {
  dataVo = record;
  id = record->id;
  sortId = record->sort_id;
  takeNames(*record);
  node().setName(nodeNameOf(*record));

  const Vec2 place = planMarch(*record);
  const Vec2 home(Common::userVo->my_x, Common::userVo->my_y);
  useTime = shownDistance(home, place);
  mapX = place.x;
  mapY = place.y;
  // A walking widget 150 units off stays where it is and walks on from there; one 250 off is
  // moved. A standing one is put exactly in place. mapX and mapY take the record's place in either
  // case.
  if (!isWalk || glm::distance(position(), place) > kTolerableLag) node().setPosition(place);
  initData(record);
}

void MapItem::refreshInPlace(const Ref<proto_map_info>& record) {
  dataVo = record;
  takeNames(*record);
  // A city alone is moved here. Other sorts keep their position, mapX and mapY, whatever place the
  // newer record holds.
  if (sortId == MapItemSort::City) {
    stopMove();
    node().setPosition(placeOf(*record));
    mapX = position().x;
    mapY = position().y;
  }
  initData(record);
}

void MapItem::initData(Ref<proto_map_info> record) {
  dataVo = record;
  isCrossActive = sortOfArea(record->map_area_id) == AreaSort::Active;
  if (record->team_info) missionType = record->team_info->mission_type;

  showPicture();
  if (isFleet(sortId) && record->team_info) showShips();
  showNames();
  showRange();
  showEffects();
  refreshPickData();
  showState();

  // A widget that already walks is not started again, except for an ArmyTeam, which starts over
  // with each record. When moveTo() is not called, an end time still ahead starts the countdown.
  if (allDistance > 0 && (!isWalk || sortId == MapItemSort::ArmyTeam)) {
    moveTo();
  } else if (record->last_end_time > serverTime()) {
    startLastTimer();
  } else {
    setBlinking(false);
  }
  arrangedZoom_ = 0;
  applyZoom();

  const bool outlastsItsTime = state == ArmyState::Mine || state == ArmyState::AtkArmyTeam;
  // A fleet with no march time left goes away, unless it mines or attacks a team, as those states
  // outlast the march. This must stay the last step, because the widget may be gone after it.
  if (sortId == MapItemSort::ArmyTeam && moveNeedTime == 0 && !outlastsItsTime) destroyClearData();
}

// The picture

std::string MapItem::pictureName() const {
  using namespace MapItemSort;
  const proto_map_info& record = *dataVo;
  if (record.sort_id == Sun) return planet_config::GetObj(record.id)->Pic;
  if (isAnyOf(record.sort_id, {Planet, SmallPlanet, StarGate})) return IncClass::getMapResPic(dataVo);
  if (record.sort_id == StandArmy) return "standTeam";
  if (record.sort_id == ArmyTeam) {
    // A team that lists no ships counts as a convoy even when it is not trading; a record without
    // team_info does not, unless its state is Trading.
    const bool isConvoy =
        record.state == ArmyState::Trading || (record.team_info && record.team_info->rig_list.empty());
    return isConvoy ? "shipTeam2" : "shipTeam3";
  }
  if (record.sort_id == ManorPortal && record.area_x_y_list.size() == 2) {
    // The end that lies in the first listed area gets the first picture, the other end the second.
    // With any other number of listed ends, the portal is treated like an ordinary object below.
    return record.map_area_id == record.area_x_y_list[0]->map_area_id ? "Manor_Portal_1" : "Manor_Portal_2";
  }
  return pic.empty() && record.res_id > 0 ? IncClass::getMapResPic(dataVo) : pic;
}

void MapItem::showPicture() {
  std::string wanted = pictureName();
  if (wanted == pic) return;
  // Set before the lookup, so that a missing picture is warned about once and not at every
  // refresh.
  pic = std::move(wanted);
  const Picture* picture = resources::picture(pic);
  if (!picture) return logWarning("Map object {} has no picture {}", dataVo->res_id, pic);
  movieTexture->node().setSize(picture->size);
  movieTexture->node().depth = depthOf(sortId);
  if (mapTextureList.contains(pic)) return movieTexture->setSprite(pic);
  // The object may want another picture by the time this one has loaded. The name is noted as
  // decoded either way, but the sprite changes only if it is still the wanted one.
  resources::loadPicture(pic, {this, [this, loaded = pic](const Picture*) {
                                 mapTextureList.insert(loaded);
                                 if (loaded == pic) movieTexture->setSprite(pic);
                               }});
}

void MapItem::showShips() {
  const auto& rigs = dataVo->team_info->rig_list;
  const auto isStale = [&](const ShipIcon& icon) {
    return !rigs.any([&](const auto& rig) { return rig->rig_id == icon.rigId; });
  };
  // The icons are kept when their number matches and the ship of each is still listed.
  // destroyRig() lowers that number, so a later record that still lists all the ships builds the
  // icons anew.
  if (ships_.size() == rigs.size() && !ships_.any(isStale)) return;

  movieTexture->node().destroyChildren();
  ships_.clear();
  for (const auto& rig : rigs) {
    const std::string look = concat("TeamRig", IncClass::getGoodsVo(GoodsSort::Rig, rig->rig_id)->rigSortId);
    if (!templates::exists(look)) continue;
    Node& icon = templates::make(look, movieTexture->node());
    icon.setName(concat("TeamRig_", rig->posi));
    icon.setScale(kShipScale);
    // Offsets shrink with the formation: a ship at (100, 50) is set at (40, 20). A lone ship
    // ignores its offset and keeps the place that its template gives it.
    if (rigs.size() > 1) icon.setPosition(Vec2(rig->x, rig->y) * kFormationScale);
    bindPointer(icon);
    ships_.push_back({rig->rig_id, rig->posi, icon});
  }
}

Vec2 MapItem::getRigLocation(int slot) const {
  // The icon's place is relative to the picture, so the picture's transform comes first and the
  // widget's position is added. This holds while the widget's own node is neither turned nor
  // scaled.
  const Handle<Node> icon = ships_.find([&](const ShipIcon& each) { return each.slot == slot; }).node;
  return icon ? position() + movieTexture->node().toParent().apply(icon->position()) : position();
}

void MapItem::destroyRig(int slot) {
  const int index = ships_.findIndex([&](const ShipIcon& each) { return each.slot == slot; });
  if (index < 0) return;
  ships_[index].node->destroy();
  ships_.removeAt(index);
}

bool MapItem::showPart(Handle<Node>& part, std::string_view templateName, bool isShown) {
  if (!part && isShown) {
    if (templates::exists(templateName)) {
      part = templates::make(templateName, node());
    } else {
      logWarning("There is no template {} for a map object", templateName);
    }
  }
  if (part) part->setActive(isShown);
  return part && isShown;
}

// Selection

void MapItem::showControlPanel() {
  playButtonSound();
  if (sortId == MapItemSort::Sun) return;
  Map& map = *Map::Instance;
  map.mapItemActBox->hideActBox();
  map.nowMapItem = this;
  map.mapItemActBox->show(this);
  map.moveToXY(mapX, mapY);

  showPart(chooseImg, "MapItemChoose");
  chooseImg->setScale(0);
  // The ring grows from nothing to the width of the picture: for one 240 wide it ends at scale
  // 1.5.
  tween::scale(chooseImg, movieTexture->width() / kChooseRingSize, kChooseSeconds, {.ease = Ease::OutBack});
  // The plate moves above the picture at once, out of the ring's way, not at the next change of zoom.
  arrangedZoom_ = 0;
  applyZoom();
}

void MapItem::cancelChoose() {
  if (chooseImg) chooseImg->setActive(false);
  arrangedZoom_ = 0;
  applyZoom();
}

// The end

void MapItem::destroyItem() {
  if (!alive()) return;
  if (auto* nearby = opened<INearMapWin>()) nearby->deleteMapItem(id, sortId);
  // A ring that stayed open would act on nothing, or on the last empty spot.
  if (Map* map = Map::Instance.get(); map && map->mapItemActBox->isOn(*this)) map->mapItemActBox->hideActBox();
  // The list shrinks here, so a loop that walks allMapItemVos itself must not call this on its
  // way.
  Common::allMapItemVos.remove(this);
  node().destroy();
}

// These hang under other parents.
void MapItem::onDestroy() {
  // Ends a hold or drag still under way, whose line and place mark lie on the map's road layer and
  // would outlive the widget there.
  stopDrag();
  if (nowRoadSprite) nowRoadSprite->node().destroy();
  if (miniIcon) miniIcon->destroy();
}

}  // namespace pelundo
